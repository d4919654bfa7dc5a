#pragma once

#include "core/base/colour.h"

#include <QString>

#include <span>
#include <vector>

inline constexpr int MaxStyles = 64; ///< In the library, and in a script.
inline constexpr int MaxStyleNameLength = 32;
inline constexpr int MaxFontnameLength = 48;
inline constexpr QLatin1StringView DefaultStyleName("*Default");

/// The values of BorderStyle that the style editor writes. A file may hold any other.
inline constexpr int OutlineAndShadow = 1;
inline constexpr int OpaqueBox = 3;

/// How a subtitle looks and where it stands. Lengths are pixels of the play frame.
struct StyleDef {
    QString Name; ///< Begins with "*" in the library, and only there.
    QString Fontname;
    int Fontsize = 0; ///< Points.
    Colour PrimaryColour = Black;
    Colour SecondaryColour = Black;
    Colour TertiaryColour = Black;
    Colour BackColour = Black; ///< Of the outline, the shadow and the opaque box.
    bool Bold = false;
    bool Italic = false;
    int BorderStyle = 0;
    int Outline = 0;
    int Shadow = 0;
    int Alignment = 0; ///< 1 left, 2 centre, 3 right; plus 4 for a top title, or 8 for a middle title.
    int MarginL = 0;
    int MarginR = 0;
    int MarginV = 0;
    int AlphaLevel = 0;
    int Encoding = 0; ///< The font's character set, 0 to 255.

    bool operator==(const StyleDef&) const = default;
};

enum class HorizontalPlace { Left, Centre, Right };
enum class VerticalPlace { Bottom, Top, Middle };

[[nodiscard]] HorizontalPlace HorizontalPlaceOf(int alignment);
[[nodiscard]] VerticalPlace VerticalPlaceOf(int alignment);

/// The style that a new library holds.
[[nodiscard]] StyleDef DefaultStyle();

/// The seventeen values after the name, joined by commas, as scripts and the settings file hold them.
[[nodiscard]] QString FormatStyleValues(const StyleDef& style);

/// What begins the name of each of the library's styles.
inline constexpr QChar LibraryMark = u'*';

/// A style's name as script files hold it: without the library's "*", or blanks around it or after that "*".
/// A reader takes such a name for the library's style where the library has one.
[[nodiscard]] QStringView PlainStyleName(QStringView name);

// The one form of a style's name, wherever it comes from: a tab is a blank, nothing that cannot be seen
// (IsInvisible) is around it, nor after the library's "*", nor is a further "*", and it holds at most
// MaxStyleNameLength characters.

/// The name as the script's own styles hold it, without the library's "*".
[[nodiscard]] QString ScriptStyleName(QStringView text);

/// The name as the library holds it, with its "*".
[[nodiscard]] QString LibraryStyleName(QStringView text);

/// The Style cell of a row that names this style, as a script file gives it back: the library's style where
/// the library has one of that name less its "*", else the script's. So a cell means the style that a save
/// writes for it.
[[nodiscard]] QString StyleCell(QStringView text, std::span<const StyleDef> library);

/// The style of exactly this name, or null.
[[nodiscard]] const StyleDef* FindStyle(std::span<const StyleDef> styles, QStringView name);

/// The style that an event's Style cell means: one of the library when the name begins with "*", else one of
/// the script. An unknown name means the library's first style.
[[nodiscard]] const StyleDef& ResolveStyle(QStringView name, std::span<const StyleDef> library,
                                           std::span<const StyleDef> scriptStyles);

/// Orders by character code, so capitals come first.
void SortStyles(std::span<StyleDef> styles);

/// SortStyles, but the first style keeps its place: it is the default.
void SortLibraryStyles(std::span<StyleDef> library);
