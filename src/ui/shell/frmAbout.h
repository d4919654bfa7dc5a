#pragma once

#include <QDialog>

class Processes;

/// The logo, the acknowledgements and a way to the system's information.
class frmAbout : public QDialog {
public:
    frmAbout(QWidget* parent, Processes& processes);

private:
    void StartSysInfo();

    Processes& processes_;
};
