#pragma once

#include <QImage>
#include <QObject>

#include <memory>

/// Plays one movie at a time. Its sound goes to the speakers, and its pictures to whoever draws them.
class MoviePlayer : public QObject {
    Q_OBJECT

public:
    /// Gets the decoders ready, which takes long enough to make a cue late. Without it `play` does so.
    virtual void prepare() = 0;

    /// Takes the place of the movie that is playing. A file that cannot be played gives no frames.
    virtual void play(const QString& path) = 0;

    virtual void setPaused(bool paused) = 0;

    /// No frame follows.
    virtual void stop() = 0;

signals:
    /// The picture to show from now on, at the movie's own size.
    void frameReady(const QImage& frame);
};

[[nodiscard]] std::unique_ptr<MoviePlayer> SystemMoviePlayer();
