#pragma once

#include <QDialog>

struct Devices;

/// A remote control for the genlock: one button for each action.
class frmGenlockControl : public QDialog {
public:
    frmGenlockControl(QWidget* parent, Devices& devices);
};
