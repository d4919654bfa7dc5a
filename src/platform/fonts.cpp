#include "platform/fonts.h"

#include "platform/files.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringDecoder>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <memory>
#include <ranges>
#include <string_view>
#include <type_traits>

namespace {

constexpr int MaxPoints = 2160;

struct StandIns {
    const char* family;
    std::array<const char*, 3> candidates;
    const char* lastResort = nullptr; ///< A generic name: any face of that kind will do.
};

constexpr std::array<const char*, 3> SansFaces = {"Liberation Sans", "Arimo", "Nimbus Sans"};
constexpr std::array<const char*, 3> SerifFaces = {"Liberation Serif", "Tinos", "Nimbus Roman"};
constexpr std::array<const char*, 3> MonoFaces = {"Liberation Mono", "Cousine", "Nimbus Mono PS"};

constexpr auto StandInTable = std::to_array<StandIns>({
    {"Arial", SansFaces, "sans-serif"},
    {"MS Sans Serif", SansFaces, "sans-serif"},
    {"System", SansFaces, "sans-serif"},
    {"Small Fonts", SansFaces, "sans-serif"},
    {"Courier New", MonoFaces, "monospace"},
    {"Fixedsys", MonoFaces, "monospace"},
    {"Helvetica", SansFaces},
    {"Courier", MonoFaces},
    {"Times New Roman", SerifFaces},
    {"Times", SerifFaces},
    {"Arial Narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"}},
    {"Book Antiqua", {"P052"}},
    {"Palatino Linotype", {"P052"}},
    {"Bookman Old Style", {"URW Bookman"}},
    {"Century Schoolbook", {"C059"}},
    {"Calibri", {"Carlito"}},
    {"Cambria", {"Caladea"}},
    {"Georgia", {"Gelasio"}},
});

struct CodePage {
    int characterSet;
    const char* name;
};

constexpr auto CodePages = std::to_array<CodePage>({
    {77, "macintosh"},
    {128, "Shift_JIS"},
    {129, "windows-949"},
    {134, "GBK"},
    {136, "Big5"},
    {161, "windows-1253"},
    {162, "windows-1254"},
    {163, "windows-1258"},
    {177, "windows-1255"},
    {178, "windows-1256"},
    {186, "windows-1257"},
    {204, "windows-1251"},
    {222, "windows-874"},
    {238, "windows-1250"},
    {255, "IBM437"},
});

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern Wanted(const QString& family, const FontChoice& choice)
{
    Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(qUtf8Printable(family)));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, choice.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, choice.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
}

Pattern MatchFont(const QString& family, const FontChoice& choice)
{
    FcResult result{};
    return {FcFontMatch(nullptr, Wanted(family, choice).get(), &result), FcPatternDestroy};
}

QByteArray Property(const FcPattern* font, const char* name)
{
    FcChar8* value = nullptr;
    if (!font || FcPatternGetString(font, name, 0, &value) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(value);
}

using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, decltype(&FT_Done_Face)>;

/// How far a glyph reaches above and below the baseline, in the face's own units.
struct Reach {
    FT_Pos top = 0;
    FT_Pos bottom = 0;
};

/// Nothing where the face maps no glyph to the character, or draws nothing for it.
std::optional<Reach> ReachOf(FT_Face face, char character)
{
    const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<unsigned char>(character));
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
        return std::nullopt;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    if (metrics.width <= 0 || metrics.height <= 0)
        return std::nullopt;
    return Reach{metrics.horiBearingY, metrics.horiBearingY - metrics.height};
}

/// Whether the face draws the Latin letters and digits as such. A symbol face may map their codes to its
/// pictures, and names its glyphs as it likes, so the letters are known by how they stand to one another:
/// the short small letters are well below the capitals, the tall ones rise above them and the descending
/// ones reach below them. Pictures do not keep to those lines.
bool DrawsLatin(FT_Face face)
{
    std::array<Reach, 128> reach{};
    const auto at = [&](char character) -> Reach& { return reach.at(static_cast<unsigned char>(character)); };
    for (const char character :
         std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")) {
        const auto drawn = ReachOf(face, character);
        if (!drawn)
            return false;
        at(character) = *drawn;
    }
    const auto span = [&](std::string_view letters, FT_Pos Reach::*edge) {
        return std::ranges::minmax(letters | std::views::transform([&](char c) { return at(c).*edge; }));
    };
    // J and Q may descend, and figures may be of either height.
    const FT_Pos capitals = span("ABCDEFGHIKLMNOPRSTUVWXYZ", &Reach::top).min;
    constexpr std::string_view Short = "acemnorsuvwxz";
    const auto shortTops = span(Short, &Reach::top);
    constexpr double HighestXHeight = 0.9; // of the capitals' height
    return static_cast<double>(shortTops.max) < HighestXHeight * static_cast<double>(capitals) &&
           span("bdhkl", &Reach::top).min > shortTops.max &&
           span("gpqy", &Reach::bottom).max < span(Short, &Reach::bottom).min;
}

/// Whether the font's face draws Latin letters and digits at every size; a face that maps only a symbol
/// encoding does not, nor does a face of bitmaps, which the windows and subtitles would ask for at sizes it
/// lacks and which then show no letters.
bool DrawsLatin(const FcPattern* font)
{
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0)
        return false;
    const Library library(opened, FT_Done_FreeType);
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FT_Face loaded = nullptr;
    if (FT_New_Face(library.get(), Property(font, FC_FILE).constData(), index, &loaded) != 0)
        return false;
    const Face face(loaded, FT_Done_Face);
    if (!FT_IS_SCALABLE(face.get()) || FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) != 0)
        return false;
    return DrawsLatin(face.get());
}

/// The first installed family, in fontconfig's order of preference for a generic name, that draws Latin
/// letters; none when there is none, whatever the generic names that Qt lists.
std::optional<QString> FaceOfKind(const char* generic)
{
    FcResult result{};
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(
        FcFontSort(nullptr, Wanted(generic, {}).get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    for (int face = 0; faces && face < faces->nfont; ++face) {
        const QString family = QString::fromUtf8(Property(faces->fonts[face], FC_FAMILY));
        if (!family.isEmpty() && QFontDatabase::hasFamily(family) && DrawsLatin(faces->fonts[face]))
            return family;
    }
    return std::nullopt;
}

/// The installed family that is drawn for this one.
std::optional<QString> InstalledFamily(const QString& asked)
{
    const QString family = asked.trimmed();
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        return family;
    const auto standIns = std::ranges::find_if(StandInTable, [&](const StandIns& entry) {
        return family.compare(QLatin1StringView(entry.family), Qt::CaseInsensitive) == 0;
    });
    if (standIns == StandInTable.end())
        return std::nullopt;
    for (const char* candidate : standIns->candidates)
        if (candidate && QFontDatabase::hasFamily(candidate))
            return candidate;
    return standIns->lastResort ? FaceOfKind(standIns->lastResort) : std::nullopt;
}

} // namespace

bool IsFontInstalled(const QString& family)
{
    return InstalledFamily(family).has_value();
}

bool UseReadableInterfaceFont()
{
    QFont font = QGuiApplication::font();
    if (const QString family = QFontInfo(font).family();
        !family.isEmpty() && DrawsLatin(MatchFont(family, {}).get()))
        return true;
    const auto standIn = InstalledFamily("Arial");
    if (!standIn)
        return false;
    font.setFamilies({*standIn});
    QGuiApplication::setFont(font);
    return true;
}

QStringList InstalledFamilies()
{
    QStringList families = QFontDatabase::families();
    for (QString& family : families) {
        // The database names a family that more than one foundry makes "family [foundry]", which neither
        // another machine nor fontconfig would find.
        if (const auto foundry = family.lastIndexOf(u" ["); foundry > 0 && family.endsWith(u']'))
            family.truncate(foundry);
    }
    // The database also lists the generic names, such as "Monospace", as if they were installed.
    families.removeIf([](const QString& family) { return !QFontDatabase::hasFamily(family); });
    families.removeDuplicates();
    return families;
}

QFont MakeFont(const FontChoice& choice, Edges edges)
{
    auto family = InstalledFamily(choice.family);
    if (!family)
        family = InstalledFamily("Arial");
    QFont font(family.value_or(QString()));
    font.setPixelSize(qRound(std::clamp(choice.points, 1, MaxPoints) * 96.0 / 72));
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    if (edges == Edges::Hard) {
        font.setStyleStrategy(QFont::NoAntialias);
        // Without smoothing, only letters fitted to whole pixels keep even stems and gaps.
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setKerning(false);
    }
    return font;
}

QString InCharacterSet(const QString& text, int characterSet)
{
    const auto page = std::ranges::find(CodePages, characterSet, &CodePage::characterSet);
    if (page == CodePages.end() || std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    const auto bytes = ToWindows1252(text);
    if (!bytes)
        return text;
    QStringDecoder decoder(page->name, QStringDecoder::Flag::Stateless);
    return decoder.isValid() ? QString(decoder(*bytes)) : text;
}

std::optional<QByteArray> FontFileData(const FontChoice& choice)
{
    const auto family = InstalledFamily(choice.family);
    if (!family)
        return std::nullopt;
    // Qt lists a family that comes from several foundries as "Family [foundry]".
    const Pattern font = MatchFont(family->section(" [", 0, 0), choice);
    if (const QByteArray format = Property(font.get(), FC_FONTFORMAT);
        format != "TrueType" && format != "CFF")
        return std::nullopt;
    auto bytes = ReadFile(QFile::decodeName(Property(font.get(), FC_FILE)));
    return bytes ? std::optional(*std::move(bytes)) : std::nullopt;
}

void AddFontFile(const QString& path)
{
    QFontDatabase::addApplicationFont(path);
}
