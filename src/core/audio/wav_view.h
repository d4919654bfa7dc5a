#pragma once

#include <QtGlobal>

/// Which of a waveform's columns the panel shows. The scroll position counts eighths of the panel.
class WavView {
public:
    static constexpr int ScrollStepsPerPanel = 8;

    /// Shows the start of the WAV, magnified by two to the power of `zoomPosition`.
    WavView(int columnCount, int panelWidth, int zoomPosition);

    [[nodiscard]] int WavPanelWidth() const { return width_; }
    [[nodiscard]] int WavZoom() const { return 1 << zoomPosition_; }
    [[nodiscard]] int WavColumnsPerPixel() const;
    [[nodiscard]] int WavViewStart() const { return start_; }
    [[nodiscard]] int WavViewSpan() const;

    [[nodiscard]] int pixelOf(qint64 column) const;
    [[nodiscard]] qint64 columnAt(int pixel) const { return qint64{pixel} * WavColumnsPerPixel() + start_; }

    [[nodiscard]] int scrollMaximum() const;
    [[nodiscard]] int scrollPosition() const;
    void scrollTo(int position);

    /// Leaves the column an eighth of the panel from its left edge.
    void zoom(int position, int column);

    /// When the column is out of sight, scrolls it to about that place.
    void seek(int column);

    void setPanelWidth(int width);

private:
    void startAt(qint64 column);
    void startBefore(int column);

    int columnCount_;
    int width_;
    int zoomPosition_;
    int start_ = 0;
};
