#pragma once

#include "core/playback/media.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

enum class PlayMode;
struct CompiledScript;
struct Workspace;

/// The Playback menu's four ways to play. While a run lasts its window takes the place of the main window.
class PlaybackCommands : public QObject {
    Q_OBJECT

public:
    /// Gives the WAV that the script is being timed against, while WAV timing is on.
    using TimingWavSource = std::function<std::optional<TimingWav>()>;

    PlaybackCommands(Workspace& workspace, TimingWavSource timingWav);
    ~PlaybackCommands() override;

signals:
    void playingChanged(bool playing);

private:
    struct Session;

    void mnuPlay_Click();
    void mnuDirectSelectedRow_Click();
    void mnuEditPlay_Click();
    void mnuSelectedRow_Click();

    void PlayScript(PlayMode mode, bool fromSelectedRow);
    [[nodiscard]] std::optional<CompiledScript> compile(std::optional<int> startRow);
    void openWindow(CompiledScript compiled, PlayMode mode);
    void begin(PlayMode mode);
    void returnToEditor();

    Workspace& workspace_;
    TimingWavSource timingWav_;
    std::unique_ptr<Session> session_;
};
