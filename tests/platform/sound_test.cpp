#include "platform/sound.h"

#include "support/sound_loopback.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace {

constexpr int Rate = 44100;
constexpr int Patience = 20'000;

SampleSource Steady(SoundFormat format, qint64 frames)
{
    return [format, frames](std::span<qint16> buffer) mutable {
        const qint64 count = std::min<qint64>(frames, std::ssize(buffer) / format.channels);
        std::ranges::fill(buffer.first(count * format.channels), 20000);
        frames -= count;
        return count;
    };
}

// One test, because Qt connects to a sound server once in a process.
TEST(SoundTest, WhatIsPlayedIsCapturedWholeAndBothEndWhenTheServerGoes)
{
    SoundLoopback loopback;
    const auto sound = SystemSound();
    ASSERT_EQ(sound->PeakMeters().size(), 1);
    const auto input = sound->capture(0, Rate);
    ASSERT_TRUE(input);
    qint64 loud = 0;
    bool quiet = false;
    QObject::connect(input.get(), &SoundInput::captured, [&](std::span<const qint16> samples) {
        loud += std::ranges::count_if(samples, [](qint16 sample) { return sample > 5000; });
        quiet = samples.back() == 0;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiet; }, Patience));

    for (const SoundFormat format : {SoundFormat{11025, 1}, {48000, 2}, {44100, 6}}) {
        loud = 0;
        auto output = sound->play(format, Steady(format, format.rate / 10)).value();
        ASSERT_TRUE(QSignalSpy(output.get(), &SoundOutput::ended).wait(Patience));
        output.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return loud > 0 && quiet; }, Patience));
        EXPECT_NEAR(loud, Rate / 10, Rate / 100) << format.rate;
    }

    const auto output = sound->play({Rate}, Steady({Rate}, qint64{Rate} * 3600)).value();
    const QSignalSpy ended(output.get(), &SoundOutput::ended);
    const QSignalSpy lost(input.get(), &SoundInput::lost);
    loopback.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1 && lost.size() == 1; }, Patience));
    EXPECT_FALSE(sound->play({Rate}, Steady({Rate}, 1)));
    EXPECT_FALSE(sound->capture(0, Rate));
}

TEST(SoundTest, AnInputListedLaterIsAddedAfterThoseKnown)
{
    SoundLoopback loopback;
    const auto sound = SystemSound();
    const QStringList first = sound->PeakMeters();
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(QProcess::execute("pactl", {"load-module", "module-remap-source", "master=loop.monitor",
                                          "source_name=later", "source_properties=device.description=Later"}),
              0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return sound->PeakMeters() == first + QStringList("Later/Peak meter"); }, Patience));
}

} // namespace
