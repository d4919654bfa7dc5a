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

    /// Shows the window at the size that the settings ask for, with the first row current.
    void ArrangeMainWindow();

    /// The last step of start-up: opens the script, unless the path is empty, and takes the keyboard.
    void beginWork(const QString& scriptPath);

    /// Offers to save the script, and saves the settings. False when the user wants to go on working.
    [[nodiscard]] bool EndProgram();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applySettings();
    void showScriptPath();

    struct Members;
    std::unique_ptr<Members> members_;
};
