#pragma once

#include <QCursor>
#include <QGuiApplication>

/// Shows the busy pointer for as long as it lives.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(Hourglass)
};

/// Does the work under the busy pointer, which is gone again before the result can be shown.
template <typename Work>
auto WhileBusy(Work&& work)
{
    const Hourglass busy;
    return work();
}
