#pragma once

#include <QObject>

class QWidget;
struct Settings;

/// Gives the main window the size and the place that the settings ask for.
class WindowSizer : public QObject {
    Q_OBJECT

public:
    WindowSizer(QWidget& window, Settings& settings);

    /// Shows the window, and lets the play frame follow the screen.
    void SizeMainWindow();

signals:
    /// The window's screen has another resolution.
    void displayChanged();

    /// The window was moved to another screen, and the play frame has followed.
    void screenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void watchScreen();

    QWidget& window_;
    Settings& settings_;
    QMetaObject::Connection screenWatch_;
};
