#pragma once

#include "platform/movie.h"

/// A movie player that notes what it is told. A test sends the frames: `emit movie.frameReady(image)`.
class ScriptedMovie final : public MoviePlayer {
public:
    void prepare() override {}
    void play(const QString& path) override
    {
        playing = path;
        paused = false;
    }
    void setPaused(bool pause) override { paused = pause; }
    void stop() override { playing.clear(); }

    QString playing;
    bool paused = false;
};
