#pragma once

#include "platform/key_repeats.h"

#include <QWidget>

class PlaybackRun;

/// The playback window. It shows a run's frames, scaled to the whole screen, and hands it every key and the
/// mouse.
class frmSubtitle : public QWidget {
    Q_OBJECT

public:
    /// `clock` is the run's.
    frmSubtitle(PlaybackRun& run, QScreen* screen, const Clock& clock);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void flip(const QRegion& changed);
    void showPointer();
    void movePointer(QPoint to);
    [[nodiscard]] QTransform frameToWindow() const;
    [[nodiscard]] QPoint pointerIn(const QMouseEvent& event) const;

    PlaybackRun& run_;
    KeyRepeats repeats_;
};
