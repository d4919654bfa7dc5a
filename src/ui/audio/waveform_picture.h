#pragma once

#include "core/audio/syllables.h"

#include <QWidget>

class WavModel;
class WavTransport;

/// picWav: draws the waveform with its lines, selects with the mouse buttons and sweeps with Ctrl held.
class WaveformPicture : public QWidget {
    Q_OBJECT

public:
    WaveformPicture(WavModel& model, WavTransport& transport);

    /// The position of the scale's slider, 0 to 9.
    void setScale(int position);

    /// What lies before this time of the WAV has been timed, and is drawn darker.
    void setTimedTo(Hundredths time);

    /// They count from the selection's start.
    void setSyllableMarks(std::vector<SyllableMark> marks);
    [[nodiscard]] bool hasSyllableMarks() const { return !marks_.empty(); }

signals:
    void released(Qt::MouseButton button);
    void focusChanged(bool focused);

    /// The event is ignored unless a receiver accepts it.
    void keyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DisplayWav(QPainter& painter, const QRect& area) const;
    void DrawWavMarkers(QPainter& painter) const;
    void DrawKaraokeMarkers(QPainter& painter) const;
    void DrawPlayLine();
    void drawLine(QPainter& painter, int pixel, QRgb colour) const;
    [[nodiscard]] QRect lineAt(int pixel) const;

    WavModel& model_;
    WavTransport& transport_;
    double WavYScale_ = 1;
    Hundredths timedTo_ = 0;
    std::vector<SyllableMark> marks_;
    QRect linWavPlay;
};
