#include "core/audio/waveform.h"

#include "core/base/progress.h"
#include "support/printers.h"
#include "support/wavs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

class WaveformTest : public testing::Test {
protected:
    Result<Waveform> scan() { return ScanWav(path, 500, progress); }

    QTemporaryDir folder;
    const QString path = folder.filePath("a.wav");
    Progress progress;
};

TEST_F(WaveformTest, EachColumnHoldsItsFirstSample)
{
    const std::array<int, 4> cases[] = {
        // Samples, zoom steps, samples to a column, columns.
        {1000, 1, 1, 1000},
        {100'000, 7, 1, 100'000},
        {600'000, 9, 2, 300'000},
        {800'000, 9, 3, 266'666},
    };
    for (const auto& [count, steps, perColumn, columns] : cases) {
        QByteArray samples;
        for (int sample = 0; sample < count; ++sample)
            samples += static_cast<char>(sample % 251);
        WriteWav(path, samples);
        std::vector<quint8> expected;
        for (int column = 0; column < columns; ++column)
            expected.push_back(column * perColumn % 251);

        const Waveform waveform = scan().value();
        EXPECT_EQ(waveform.WavZoomSteps, steps);
        EXPECT_EQ(waveform.WavSamplesPerColumn, perColumn);
        EXPECT_TRUE(waveform.WavPeaks == expected) << count;
    }
}

TEST_F(WaveformTest, RefusesTooLittleSoundAndLessThanTheHeaderPromises)
{
    WriteWav(path, Tone(999));
    EXPECT_EQ(scan().error().text, "This wav file is too small to do anything sensible with");

    QFile file(WriteWav(path, Tone(2000)));
    file.resize(file.size() - 1);
    EXPECT_TRUE(scan());
    file.resize(file.size() - 1);
    EXPECT_EQ(scan().error().text, "Wav file is corrupt and cannot be opened");

    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(40));
    file.write("\xFF\xFF\xFF\xFF");
    file.close();
    EXPECT_EQ(scan().error().text, "Wav file is corrupt and cannot be opened");
}

} // namespace
