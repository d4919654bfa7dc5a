#include "ui/shell/window_sizer.h"

#include "core/settings/display_modes.h"
#include "core/settings/window_size.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WindowSizer::WindowSizer(QWidget& window, Settings& settings) : window_(window), settings_(settings) {}

void WindowSizer::SizeMainWindow()
{
    FitPlayFrameToScreen(settings_, window_.screen()->size());
    const bool wasShown = window_.isVisible();
    place();
    if (wasShown)
        return;
    window_.windowHandle()->installEventFilter(this);
    watchScreen();
    connect(window_.windowHandle(), &QWindow::screenChanged, this, [this] {
        watchScreen();
        FitPlayFrameToScreen(settings_, window_.screen()->size());
        emit screenChanged();
    });
}

bool WindowSizer::eventFilter(QObject* watched, QEvent* event)
{
    // Only now is it known how much room the title bar and the borders take.
    if (event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &WindowSizer::place, Qt::QueuedConnection);
    }
    return false;
}

void WindowSizer::place()
{
    const WindowChoice choice = WindowChoiceOf(settings_.ScrnSize);
    const QScreen& screen = *window_.screen();
    const QRect frame = WindowFrame(choice, screen.availableGeometry(), screen.size());
    if (choice.mode == WindowMode::Maximised) {
        // The size to go back to, and the one that holds where no window manager runs.
        if (!window_.isVisible())
            window_.setGeometry(frame);
        return window_.showMaximized();
    }
    const QMargins borders = window_.isVisible() ? window_.windowHandle()->frameMargins() : QMargins();
    window_.setWindowState(Qt::WindowNoState);
    window_.resize(frame.size().shrunkBy(borders));
    window_.move(frame.topLeft());
    window_.show();
}

void WindowSizer::watchScreen()
{
    disconnect(screenWatch_);
    screenWatch_ = connect(window_.screen(), &QScreen::geometryChanged, this, &WindowSizer::displayChanged,
                           Qt::QueuedConnection);
}
