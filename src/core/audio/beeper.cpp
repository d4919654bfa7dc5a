#include "core/audio/beeper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int Rate = 22050;
constexpr int Pitch = 880;
constexpr qint64 Length = Rate / 8;

qint16 ToneAt(qint64 frame)
{
    // It swells and fades, or its ends would click.
    const auto time = static_cast<double>(frame);
    const double loudness = std::sin(std::numbers::pi * time / Length) * MaxLevel / 2;
    return static_cast<qint16>(loudness * std::sin(2 * std::numbers::pi * Pitch * time / Rate));
}

} // namespace

void Beeper::beep()
{
    auto output = sound_.play({Rate}, [next = qint64{0}](std::span<qint16> buffer) mutable {
        const qint64 frames = std::min<qint64>(std::ssize(buffer), Length - next);
        for (qint16& sample : buffer.first(frames))
            sample = ToneAt(next++);
        return frames;
    });
    if (!output)
        return;
    output_ = std::move(*output);
    QObject::connect(output_.get(), &SoundOutput::ended, output_.get(), [this] { output_.reset(); });
}
