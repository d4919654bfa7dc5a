#pragma once

#include "support/printers.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <gmock/gmock.h>

#include <deque>
#include <functional>

/// The control of this name; a test that asks for one that is not there fails.
template <typename Control>
Control& Find(const QObject& window, const char* name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::logic_error(std::string("No control is named ") + name);
    return *control;
}

/// Clicks the button, check box or option of this name.
void Click(const QObject& window, const char* name);

/// Whether the box is wide enough to show all of its text at once.
[[nodiscard]] bool ShowsWhole(const QLineEdit& box);

/// Plays the user in modal dialogs. Say what is to happen, in order, before running the command. A dialog
/// that nobody expected fails the test and is closed; so does an expected one that never comes.
class DialogDriver : public QObject {
public:
    DialogDriver();
    ~DialogDriver() override;

    /// The step must close the dialog.
    void expectDialog(std::function<void(QDialog&)> step);

    /// A message box whose text holds `text`.
    void expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);

    /// A file dialog, in which this path is chosen; an empty one cancels it.
    void expectFileDialog(const QString& path);

    /// From now on, a dialog that nobody expected is cancelled, as Esc would, and fails nothing.
    void cancelUnexpected() { cancelUnexpected_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> steps_;
    bool cancelUnexpected_ = false;
};
