#pragma once

#include "core/audio/wav_file.h"
#include "core/base/time_text.h"

#include <QFile>

/// Plays one stretch of a WAV file at a time, streamed from the disk. Each start cuts off the sound before
/// it.
class WavPlayer : public QObject {
    Q_OBJECT

public:
    explicit WavPlayer(Sound& sound) : sound_(sound) {}

    /// The frames from `first` up to `end`, as far as the file has them.
    [[nodiscard]] Result<void> play(const WavFile& wav, qint64 first, qint64 end);

    /// The same between two times that count from the file's first sample.
    [[nodiscard]] Result<void> playSection(const WavFile& wav, Hundredths start, Hundredths end);

    /// Moves the end of what is being played.
    void setEnd(qint64 end);

    void stop();

    [[nodiscard]] bool playing() const { return output_ != nullptr; }

    /// The frame that is being heard, or that was heard last.
    [[nodiscard]] qint64 position() const { return position_; }

signals:
    void moved();

    /// The sound came to its end, or the device went away. Not after stop().
    void finished();

private:
    qint64 read(std::span<qint16> buffer);
    void advanceTo(qint64 position);
    void finish();

    Sound& sound_;
    WavFile wav_;
    QFile file_;
    qint64 position_ = 0;
    qint64 nextToRead_ = 0;
    qint64 end_ = 0;
    std::unique_ptr<SoundOutput> output_;
};
