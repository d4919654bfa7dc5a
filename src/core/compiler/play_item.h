#pragma once

#include "core/document/event_row.h"
#include "core/textlayout/layout.h"

#include <QRect>

#include <vector>

/// The most items that a script may have on screen at once.
inline constexpr int OnScreenLimit = 10;

/// One stretch of a karaoke line, and when it is highlighted.
struct KaraokeStep {
    Hundredths StepTime = 0; ///< After the item's Start, so that the steps follow a line that is re-timed.
    QRect StepRect;          ///< In the item's rendered picture.

    bool operator==(const KaraokeStep&) const = default;
};

/// The course of a scroll (in rows of the frame) or a banner (in columns).
struct Movement {
    int EffectDelay = 0;    ///< Passes for each pixel; 1 or less moves it on every pass.
    int EffectStartPos = 0; ///< Where it enters: the band's lower line, or the frame's right edge.
    int EffectEndPos = 0;   ///< Where it leaves; never beyond EffectStartPos.

    bool operator==(const Movement&) const = default;
};

/// One event, ready to be played. Lengths are pixels of the play frame.
struct PlayItem {
    // The small fields come first and side by side, since a long script has very many items.
    EventType Kind = EventType::Dialogue; ///< Never None, Comment or Build.
    bool Mark = false;
    int GridRow = 0;
    Hundredths Start = 0; ///< When it comes on.
    Hundredths End = 0;
    Hundredths lead = 0; ///< How much earlier than its row a karaoke line starts: the row's is Start + lead.
    int place = 0;       ///< Shared by the items that make room for each other; 0 for one that stands alone.
    QString Name;
    QString Text; ///< The subtitle with its codes, the path of the file to open, or the command.

    /// Only a subtitle is laid out, but every item keeps its style here, once: its Style holds the margins in
    /// force, and the alignment that the text asks for. A picture or a movie has alignment 0, and is centred
    /// while its left margin is 0.
    SubtitleLayout Layout;

    QPoint position;  ///< Of its picture's top-left corner.
    QSize size{0, 0}; ///< Of its picture, without a run-in. A movie's is known only from its first frame.

    EffectKind Effect = EffectKind::None;
    Movement movement;
    std::vector<KaraokeStep> KaraokeSteps; ///< In order of time.

    /// Sounds and commands are not.
    [[nodiscard]] bool isVisible() const { return Kind != EventType::Sound && Kind != EventType::Command; }
    [[nodiscard]] QRect rect() const { return {position, size}; }
};
