#pragma once

#include "core/audio/wav_file.h"
#include "core/base/time_text.h"

#include <vector>

class Progress;

inline constexpr int MaxZoomSteps = 9;

/// A WAV as the panel knows it: divided into display columns, with one sample of each. However long the file,
/// there are fewer than 1,024 columns for each pixel of the panel. Times count from the first sample.
struct Waveform {
    WavFile file{.format = {.rate = 1}};
    int WavZoomSteps = MaxZoomSteps; ///< The highest zoom position at which a pixel still has a column.
    qint64 WavSamplesPerColumn = 1;
    std::vector<quint8> WavPeaks; ///< The first sample of each column.

    [[nodiscard]] int WavColumnCount() const { return static_cast<int>(WavPeaks.size()); }

    /// Columns a second.
    [[nodiscard]] double WavColumnRate() const;

    [[nodiscard]] int columnAt(qint64 time) const;
    [[nodiscard]] Hundredths timeOfColumn(qint64 column) const;
    [[nodiscard]] Hundredths timeOfSample(qint64 sample) const;
    [[nodiscard]] Hundredths length() const { return timeOfColumn(WavColumnCount()); }
};

/// Reads an 8-bit mono WAV for a panel this many pixels wide.
[[nodiscard]] Result<Waveform> ScanWav(const QString& path, int panelWidth, Progress& progress);
