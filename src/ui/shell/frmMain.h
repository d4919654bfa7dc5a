#pragma once

#include <QMainWindow>

#include <memory>

class Script;
struct Devices;
struct Settings;

/// The main window. It only composes: each folder of `ui` brings its own panels and handlers.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    frmMain(Settings& settings, Script& script, Devices& devices);
    ~frmMain() override;

private:
    struct Members;
    std::unique_ptr<Members> members_;
};
