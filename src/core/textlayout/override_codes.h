#pragma once

#include "core/base/style_def.h"
#include "core/base/time_text.h"

#include <QString>

#include <optional>

/// What the codes of one brace block ask for. A code whose number does not fit its field counts as absent.
struct OverrideCodes {
    bool reset = false;                        ///< \r, which comes before the others wherever it stands.
    std::optional<QString> Fontname;           ///< \fn
    std::optional<int> Fontsize;               ///< \fs
    std::optional<int> Encoding;               ///< \fe
    std::optional<bool> Bold;                  ///< \b1, \b0
    std::optional<bool> Italic;                ///< \i1, \i0
    std::optional<Colour> PrimaryColour;       ///< \c
    std::optional<int> Alignment;              ///< \a
    std::optional<int> AlphaLevel;             ///< \ak
    std::optional<Hundredths> KaraokeDuration; ///< \k

    bool operator==(const OverrideCodes&) const = default;
};

/// Reads what stands between a block's braces. Each code counts once, where it first occurs.
[[nodiscard]] OverrideCodes ReadOverrideCodes(QStringView block);

/// The block's alignment code with its number, as a part of `block`; null when it has none.
[[nodiscard]] QStringView AlignmentCodeIn(QStringView block);

/// A reset goes back to `eventStyle`, but keeps the alignment: that belongs to the whole subtitle.
void ApplyBlock(const OverrideCodes& codes, const StyleDef& eventStyle, StyleDef& style);

/// The style in force after the first `position` characters: `eventStyle` changed by each block that opens
/// among them.
[[nodiscard]] StyleDef ApplyOverrideCodes(QStringView text, qsizetype position, const StyleDef& eventStyle);

/// The font and colour codes, without braces, that turn one style into the other.
[[nodiscard]] QString CodesBetween(const StyleDef& from, const StyleDef& to);

/// The alignment code, without braces, that does so; empty when they agree.
[[nodiscard]] QString AlignmentCodeBetween(const StyleDef& from, const StyleDef& to);

/// The codes between braces; empty for none.
[[nodiscard]] QString OverrideBlock(const QString& codes);
