#include "support/fake_sound.h"

#include "platform/devices.h"

#include <algorithm>

FakeSound& FakeSound::installIn(Devices& devices)
{
    devices.sound = std::make_unique<FakeSound>();
    return static_cast<FakeSound&>(*devices.sound);
}

Result<std::unique_ptr<SoundOutput>> FakeSound::play(SoundFormat format, SampleSource source)
{
    if (!present)
        return Fail("There is no sound device");
    auto output = std::make_unique<SoundOutput>();
    played.push_back({format, std::move(source), output.get()});
    return output;
}

std::unique_ptr<SoundInput> FakeSound::capture(std::optional<int> meter, int rate)
{
    if (!present)
        return nullptr;
    auto input = std::make_unique<SoundInput>();
    input_ = input.get();
    inputMeter = meter;
    inputRate = rate;
    return input;
}

void FakeSound::advance(std::chrono::milliseconds time)
{
    // By index, since a receiver may start another sound.
    for (size_t index = 0, count = played.size(); index < count; ++index) {
        Played& sound = played[index];
        if (!sound.output)
            continue;
        const int channels = sound.format.channels;
        const qint64 wanted = time.count() * sound.format.rate / 1000;
        std::vector<qint16> buffer(wanted * channels);
        const qint64 frames = sound.source(buffer);
        sound.samples.insert(sound.samples.end(), buffer.begin(), buffer.begin() + frames * channels);
        emit sound.output->heard(std::ssize(sound.samples) / channels);
        if (sound.output && frames < wanted)
            emit sound.output->ended();
    }
}

void FakeSound::hear(qint16 value, int count) const
{
    if (input_)
        emit input_->captured(std::vector<qint16>(count, value));
}

void FakeSound::unplug()
{
    present = false;
    for (const Played& sound : played)
        if (sound.output)
            emit sound.output->ended();
    if (input_)
        emit input_->lost();
}

bool FakeSound::playing() const
{
    return std::ranges::any_of(played, [](const Played& sound) { return !sound.output.isNull(); });
}
