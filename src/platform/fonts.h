#pragma once

#include <QByteArray>
#include <QFont>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

/// A font as styles and settings name it.
struct FontChoice {
    QString family;
    int points = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontChoice&) const = default;
    friend size_t qHash(const FontChoice& font, size_t seed = 0)
    {
        return qHashMulti(seed, font.family, font.points, font.bold, font.italic);
    }
};

/// Whether the family, or a stand-in with the same metrics, is installed. Arial, Courier New, MS Sans Serif,
/// System, Small Fonts and Fixedsys are, as long as any font draws Latin letters. A stand-in always does: a
/// symbol face never takes the place of a letter face, though it is drawn where it is asked for by name.
[[nodiscard]] bool IsFontInstalled(const QString& family);

/// Gives the windows Arial's stand-in where the desktop's font cannot draw Latin letters. False when no font
/// can, so that no text can be read.
[[nodiscard]] bool UseReadableInterfaceFont();

/// The installed families, each once and by its name alone, as a style stores it.
[[nodiscard]] QStringList InstalledFamilies();

/// Hard edges are for subtitles: a blended pixel would leave a fringe on the key colour.
enum class Edges { Smooth, Hard };

/// The font at 96 dots an inch, with its size brought within 1 to 2160 points. Arial takes the place of a
/// family that is not installed.
[[nodiscard]] QFont MakeFont(const FontChoice& choice, Edges edges = Edges::Smooth);

/// What the text's Windows-1252 bytes mean in the code page of a font's character set. A text that has no
/// such bytes is Unicode already and stays as it is.
[[nodiscard]] QString InCharacterSet(const QString& text, int characterSet);

/// The font's file; nothing when the family is not installed, or is neither TrueType nor OpenType.
[[nodiscard]] std::optional<QByteArray> FontFileData(const FontChoice& choice);

/// Makes the font in this file available until the program ends. A file that holds none is passed over.
void AddFontFile(const QString& path);
