#pragma once

#include <QProcess>

/// A private sound server whose one input hears what is played on its one output. It serves this process and
/// those it starts. Qt connects once in a process, so make it before the first use of real sound.
class SoundLoopback {
public:
    SoundLoopback();
    ~SoundLoopback();
    Q_DISABLE_COPY_MOVE(SoundLoopback)

    /// Takes the devices away from under whoever uses them.
    void stop();

private:
    QProcess server_;
};

/// Plays a WAV file into the loop-back from another process, and waits for its end.
void PlayIntoLoopback(const QString& path);

/// Hears the loop-back from another process while it lives.
class LoopbackListener {
public:
    /// 8-bit mono samples at this rate.
    explicit LoopbackListener(int rate);
    ~LoopbackListener();
    Q_DISABLE_COPY_MOVE(LoopbackListener)

    /// All that was heard so far. It grows while events are processed.
    [[nodiscard]] const QByteArray& heard();

private:
    QProcess recorder_;
    QByteArray heard_;
};
