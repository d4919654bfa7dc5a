#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <optional>

/// Whether the condition came true before our patience ran out.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// An X server and a window manager of the test's own, on which a copy of the built program runs from a
/// scratch program folder. Whatever is waited for in vain fails the test.
class Desktop {
public:
    explicit Desktop(QSize screen = {1024, 768});
    ~Desktop();
    Q_DISABLE_COPY_MOVE(Desktop)

    /// A file in the program folder, such as "MARQUI32.INI".
    [[nodiscard]] QString path(const QString& name) const;

    /// The home folder of everything that runs on this desktop.
    [[nodiscard]] QString home() const { return folder_.path(); }

    /// Starts the program, and waits until the splash has gone and the main window has the keyboard. The
    /// variables given add to the desktop's own.
    void start(const QStringList& arguments = {}, const QProcessEnvironment& variables = {});

    /// Starts the program and waits for nothing.
    void launch(const QStringList& arguments = {}, const QProcessEnvironment& variables = {});

    [[nodiscard]] bool running() const { return program_.state() != QProcess::NotRunning; }

    /// The program's exit code; nothing when it crashed or did not end.
    [[nodiscard]] std::optional<int> waitForExit();

    /// Waits until the title of the window that has the keyboard holds this text.
    void waitForWindow(const QString& title) const;
    [[nodiscard]] QString activeTitle() const;

    /// Keys by their X names, one after another: {"alt+f", "x"}.
    void press(const QStringList& keys) const;
    void type(const QString& text) const;

    /// For all else. Gives what xdotool printed.
    QString xdotool(const QStringList& arguments) const;

    /// What is on the screen now, without the pointer.
    [[nodiscard]] QImage grab() const;

    /// Starts another program on this desktop, in its home folder and with its variables.
    void run(QProcess& process, const QString& program, const QStringList& arguments,
             const QProcessEnvironment& variables = {}) const;

private:
    void startServer(QSize screen);
    void startWindowManager();

    QTemporaryDir folder_;
    QString display_;
    QProcess server_;
    QProcess windowManager_;
    QProcess program_;
};
