#pragma once

#include "core/base/progress.h"
#include "platform/clock.h"

#include <QFrame>

#include <memory>

class QLabel;
class QProgressBar;

/// A progress window is at least this size.
inline constexpr QSize GaugeDesignedSize(225, 63);
/// Work that is over sooner shows no progress window.
inline constexpr std::chrono::milliseconds UnseenFor(150);
/// A progress window is painted at most this often.
inline constexpr std::chrono::milliseconds BetweenPaints(34);

/// The caption line and the gauge that a progress window shows.
class GaugeLines final : public QWidget {
public:
    GaugeLines();

    void setCaption(const QString& caption);
    /// From 0 to 1.
    void setDone(double done);

private:
    QLabel* Label1;
    QProgressBar* Gauge1;
};

/// The progress window, for as long as it lives. Work that is over in an instant never shows it.
/// It is a panel over its parent's window: a window of its own could not be painted before the event loop
/// had run.
class frmGauge final : public QFrame, public Progress {
public:
    explicit frmGauge(QWidget* parent, std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>());

    void begin(const QString& caption, qint64 steps) override;
    void reached(qint64 step) override;

private:
    void centreOverParent();

    std::unique_ptr<Clock> clock_;
    std::chrono::milliseconds nextPaint_;
    qint64 steps_ = 0;
    GaugeLines* lines_;
};
