#pragma once

#include "ui/audio/button_row.h"

#include <optional>

class WavPanel;
struct Workspace;

/// Karaoke Mode and Reset Karaoke, and during WAV timing the syllables' marks and their play buttons.
class KaraokeTiming : public QObject {
    Q_OBJECT

public:
    KaraokeTiming(Workspace& workspace, WavPanel& wav);

    /// Whether the current row's syllables are to be timed before moving on.
    [[nodiscard]] bool inKaraokeWork() const;

    /// Shows the marks and the buttons.
    void showSyllables();

    /// Hides the marks, and shows the buttons for a karaoke event during WAV timing.
    void followRow();

    /// Each of them enters what is typed in the edit panel first, since they play the current row.
    ButtonRow pnlKPlay;

private:
    void mnuKaraokeMode_Click(bool on);
    void btnKPlay_Click();
    void btnKPlayNext_Click();
    void btnKPlayPrev_Click();
    void btnKReset_Click();
    void playAt(std::optional<qsizetype> caret);
    void followPanel();
    void DrawKaraokeMarkers();
    void hideMarkers();
    [[nodiscard]] bool isKaraokeEvent() const;

    Workspace& workspace_;
    WavPanel& wav_;
    bool wasKaraokeEvent_ = false;
};
