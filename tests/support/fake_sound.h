#pragma once

#include "platform/sound.h"

#include <QPointer>

#include <chrono>
#include <deque>
#include <vector>

struct Devices;

/// A sound card that plays and hears only when it is told to.
class FakeSound final : public Sound {
public:
    struct Played {
        SoundFormat format;
        SampleSource source;
        QPointer<SoundOutput> output;
        std::vector<qint16> samples; ///< What has been heard so far.
    };

    /// Takes the place of the real one.
    static FakeSound& installIn(Devices& devices);

    QStringList PeakMeters() override { return meters; }
    Result<std::unique_ptr<SoundOutput>> play(SoundFormat format, SampleSource source) override;
    std::unique_ptr<SoundInput> capture(std::optional<int> meter, int rate) override;

    /// Lets this much be heard of every sound that is playing.
    void advance(std::chrono::milliseconds time);

    /// Delivers samples of this value to the open input.
    void hear(qint16 value, int count = 100) const;

    /// Takes the device away from whatever is playing or listening.
    void unplug();

    [[nodiscard]] bool playing() const;
    [[nodiscard]] bool listening() const { return !input_.isNull(); }

    QStringList meters = {"Line in/Peak meter", "Microphone/Peak meter"};
    bool present = true;       ///< Otherwise nothing can be opened.
    std::deque<Played> played; ///< Every sound that was started.
    std::optional<int> inputMeter;
    int inputRate = 0;

private:
    QPointer<SoundInput> input_;
};
