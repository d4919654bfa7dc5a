#pragma once

#include "core/document/event_row.h"
#include "core/textlayout/font_cache.h"

#include <QSize>

#include <optional>
#include <vector>

// Lengths are pixels.

/// Widths and heights stop here, so that a sum of a few of them fits an int.
inline constexpr int MaxTextExtent = 100'000'000;

/// What override codes can change of the way that text is drawn.
struct RunStyle {
    FontChoice font;
    Colour PrimaryColour = Black;
    bool StyleColour = true; ///< False from the first colour code on: the karaoke colours no longer apply.

    bool operator==(const RunStyle&) const = default;
};

/// A word with its space, or the part of one between two brace blocks. It may be empty.
struct TextRun {
    int first = 0; ///< Where its characters begin in the layout's Text.
    int length = 0;
    int style = 0; ///< Index into the layout's RunStyles.
    int Width = 0;
    int Height = 0;
    int Ascent = 0;
    bool HasKaraoke = false; ///< A syllable begins here, and lasts up to the next such run.
    Hundredths KaraokeDuration = 0;
};

/// Its runs stand side by side on one baseline. A line may have none, and then has no height.
struct TextLine {
    std::vector<TextRun> Runs;
    int Width = 0;
    int Height = 0;
    int Ascent = 0;
};

/// A subtitle cut into measured lines. It owns all that it refers to.
struct SubtitleLayout {
    StyleDef Style; ///< The one laid out, with the Alignment that the text asks for.
    EffectKind Effect = EffectKind::None;
    QString Text; ///< The characters that are drawn.
    std::vector<RunStyle> RunStyles;
    std::vector<TextLine> Lines; ///< From the top, without space between them.
    int Width = 0;
    int Height = 0;

    [[nodiscard]] QStringView textOf(const TextRun& run) const
    {
        return QStringView(Text).sliced(run.first, run.length);
    }

    /// What is drawn, on one line: a break between lines becomes a blank.
    [[nodiscard]] QString oneLine() const;
};

struct LayoutOptions {
    int frameWidth = 0; ///< Lines wrap at this less the style's left and right margins.
    bool SmartWrap = false;
    EffectKind Effect = EffectKind::None; ///< A banner is one line, however long.

    /// For the preview: the layout ends with the first line, or word of a banner, that passes this size.
    std::optional<QSize> previewSize;
};

/// Lays out an event's text, codes and all. The style holds the event's effective margins.
[[nodiscard]] SubtitleLayout LayoutSubtitle(QStringView text, const StyleDef& style,
                                            const LayoutOptions& options, FontCache& fonts);
