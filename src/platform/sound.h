#pragma once

#include "platform/result.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>

/// The full scale of a sample, and of a peak meter.
inline constexpr int MaxLevel = 32767;

/// Samples are signed 16-bit numbers; a frame is one sample for each channel.
struct SoundFormat {
    int rate = 0; ///< Frames a second.
    int channels = 1;

    bool operator==(const SoundFormat&) const = default;
};

/// Fills the buffer with whole frames and returns their number. Fewer than fit is the end of the sound.
using SampleSource = std::function<qint64(std::span<qint16> buffer)>;

/// A sound that is being played. Destroying it cuts it off, and may be done from its signals.
class SoundOutput : public QObject {
    Q_OBJECT

signals:
    /// Many times a second, with the number of frames that have left the loudspeaker.
    void heard(qint64 frames);

    /// All of it has been heard, or the device is gone.
    void ended();
};

/// An input that is being listened to, in mono. Destroying it closes it, and may be done from its signals.
class SoundInput : public QObject {
    Q_OBJECT

signals:
    /// The samples are valid during the call, and while the input lives.
    void captured(std::span<const qint16> samples);

    void lost();
};

/// The machine's loudspeaker and sound inputs.
class Sound {
public:
    virtual ~Sound() = default;

    /// One name for each input that has been listed so far, the default first. An input that was listed keeps
    /// its place.
    [[nodiscard]] virtual QStringList PeakMeters() = 0;

    /// Several sounds may play at once. No signal comes before this has returned.
    [[nodiscard]] virtual Result<std::unique_ptr<SoundOutput>> play(SoundFormat format,
                                                                    SampleSource source) = 0;

    /// Listens to one of PeakMeters(); to the default input when `meter` names none. Null when it cannot.
    [[nodiscard]] virtual std::unique_ptr<SoundInput> capture(std::optional<int> meter, int rate) = 0;
};

/// The sound devices of this machine, which are not looked for until they are used.
[[nodiscard]] std::unique_ptr<Sound> SystemSound();
