#include "core/audio/waveform.h"

#include "core/base/numbers.h"
#include "core/base/progress.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr qint64 BlockSize = 65'536;

void LayOutColumns(Waveform& waveform, qint64 panelWidth)
{
    const qint64 samples = waveform.file.frameCount;
    while (panelWidth << waveform.WavZoomSteps > samples)
        --waveform.WavZoomSteps;
    waveform.WavSamplesPerColumn = samples / (panelWidth << waveform.WavZoomSteps);
    waveform.WavPeaks.assign(samples / waveform.WavSamplesPerColumn, Silence8);
}

/// Returns how many samples the file really holds.
qint64 ReadPeaks(Waveform& waveform, Progress& progress)
{
    QFile file(waveform.file.path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !file.seek(waveform.file.dataOffset))
        return 0;
    progress.begin("Scanning...", waveform.file.frameCount / BlockSize);
    std::vector<char> block(BlockSize);
    qint64 done = 0;
    int column = 0;
    while (done < waveform.file.frameCount) {
        const qint64 count = file.read(block.data(), BlockSize);
        if (count <= 0)
            break;
        for (; column < waveform.WavColumnCount(); ++column) {
            const qint64 index = column * waveform.WavSamplesPerColumn - done;
            if (index >= count)
                break;
            waveform.WavPeaks[column] = static_cast<quint8>(block[index]);
        }
        done += count;
        progress.reached(done / BlockSize);
    }
    return done;
}

} // namespace

double Waveform::WavColumnRate() const
{
    return file.format.rate / static_cast<double>(WavSamplesPerColumn);
}

int Waveform::columnAt(qint64 time) const
{
    return RoundToLong(static_cast<double>(time) * WavColumnRate() / OneSecond);
}

Hundredths Waveform::timeOfColumn(qint64 column) const
{
    return timeOfSample(column * WavSamplesPerColumn);
}

Hundredths Waveform::timeOfSample(qint64 sample) const
{
    return ClampTime(RoundToLong(static_cast<double>(sample) * OneSecond / file.format.rate));
}

Result<Waveform> ScanWav(const QString& path, int panelWidth, Progress& progress)
{
    const auto file = ReadTimingWavHeader(path);
    if (!file)
        return Fail(file.error());
    const qint64 width = std::max(panelWidth, 1);
    if (file->frameCount < 2 * width)
        return WavLoadFailed("This wav file is too small to do anything sensible with");

    Waveform waveform{*file};
    LayOutColumns(waveform, width);
    // Some programs count the pad byte and do not write it.
    if (ReadPeaks(waveform, progress) < file->frameCount - 1)
        return WavLoadFailed("Wav file is corrupt and cannot be opened");
    return waveform;
}
