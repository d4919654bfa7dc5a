#include "platform/movie.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

/// A player with its outputs. Each movie has its own, so that no late frame of one is taken for the next.
struct Pipeline {
    Pipeline()
    {
        player.setVideoSink(&pictures);
        // An output without a device would hold the pictures up too.
        if (!QMediaDevices::defaultAudioOutput().isNull())
            player.setAudioOutput(new QAudioOutput(&player));
    }

    QVideoSink pictures;
    QMediaPlayer player;
};

class QtMoviePlayer final : public MoviePlayer {
public:
    void prepare() override
    {
        if (!next_)
            next_ = std::make_unique<Pipeline>();
    }

    void play(const QString& path) override
    {
        stop();
        const QFileInfo file(path);
        if (!file.isFile())
            return;
        prepare();
        current_ = std::move(next_);
        // Queued, so that the listener may stop the movie; the frames still under way go with the pipeline.
        connect(
            &current_->pictures, &QVideoSink::videoFrameChanged, &current_->player,
            [this](const QVideoFrame& frame) { deliver(frame); }, Qt::QueuedConnection);
        current_->player.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        current_->player.play();
    }

    void setPaused(bool paused) override
    {
        // A movie that has reached its end would start again.
        if (!current_ || current_->player.mediaStatus() == QMediaPlayer::EndOfMedia)
            return;
        if (paused)
            current_->player.pause();
        else
            current_->player.play();
    }

    void stop() override { current_.reset(); }

private:
    void deliver(const QVideoFrame& frame)
    {
        // When decoding outruns drawing, only the newest frame is worth converting.
        if (!frame.isValid() || frame != current_->pictures.videoFrame())
            return;
        if (const QImage image = frame.toImage(); !image.isNull())
            emit frameReady(image);
    }

    std::unique_ptr<Pipeline> current_;
    std::unique_ptr<Pipeline> next_;
};

} // namespace

std::unique_ptr<MoviePlayer> SystemMoviePlayer()
{
    return std::make_unique<QtMoviePlayer>();
}
