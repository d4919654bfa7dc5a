#pragma once

#include "core/base/sliced_work.h"
#include "platform/clock.h"

#include <QDialog>
#include <QTimer>

class GaugeLines;

/// The progress window of work that the user may stop, by its Cancel button, Esc or closing it. It is modal,
/// so that nothing else changes what the work works on, and the work is done a slice at a time between the
/// events that it handles.
class frmStoppableGauge final : public QDialog {
public:
    /// Does the work, and says whether it was done to its end. Work that is over in an instant is done under
    /// the busy pointer and shows no window.
    static bool Run(QWidget* parent, const QString& title, const QString& caption, SlicedWork& work,
                    const Clock& clock);

private:
    frmStoppableGauge(QWidget* parent, const QString& title, const QString& caption, SlicedWork& work,
                      const Clock& clock);

    void Timer1_Timer();

    SlicedWork& work_;
    const Clock& clock_;
    GaugeLines* lines_;
    QTimer Timer1;
};
