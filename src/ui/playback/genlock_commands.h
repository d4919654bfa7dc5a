#pragma once

#include <QObject>

struct Workspace;

/// The Genlock and VCR/LD menus.
class GenlockMenuCommands : public QObject {
public:
    explicit GenlockMenuCommands(Workspace& workspace);

private:
    void mnuMultigen2_Click();
    void mnuOtherGenlock_Click();
    void mnuGenlockCmd_Click();
    void mnuDirectControl_Click();
    void mnuVCRLDsetup_Click();
    void unsupportedGenlock_Click();
    void showChosenGenlock();

    Workspace& workspace_;
};
