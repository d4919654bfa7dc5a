#include "core/settings/settings_file.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/settings/dictionary_files.h"
#include "core/settings/setting_keys.h"
#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text_file.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr QLatin1StringView IniFileName("MARQUI32.INI");

/// A bare ";" starts a comment.
constexpr QLatin1StringView CodedSemicolon("{\\sc}");

/// NoHeader is before the first header, where no line can be used; Other is a section that the program does
/// not read.
enum class Content { NoHeader, Other, Styles, Keys };

struct Section {
    Content content = Content::Other;
    IniLayout layout = IniLayout::Current;
};

Section SectionNamed(const QString& header)
{
    static const QHash<QString, Section> sections = {
        {"[STYLES]", {Content::Styles, IniLayout::Older}},
        {"[V4 STYLES]", {Content::Styles, IniLayout::Current}},
        {"[MARQUILL]", {Content::Keys, IniLayout::Oldest}},
        {"[MARQUILL 2]", {Content::Keys, IniLayout::Older}},
        {"[MARQUILL 3]", {Content::Keys, IniLayout::Older}},
        {"[MARQUILL 4]", {Content::Keys, IniLayout::Current}},
    };
    return sections.value(header.toUpper());
}

/// The older layouts held keys that the program has since given up, so only the current layout's must all be
/// known.
bool ReadKeyLine(QStringView line, IniLayout layout, Settings& settings)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    const QStringView name = TrimBlanks(line.first(equals));
    const auto key = std::ranges::find_if(SettingKeys(), [name](const SettingKey& known) {
        return TrimBlanks(known.name).compare(name, Qt::CaseInsensitive) == 0;
    });
    if (key == SettingKeys().end())
        return layout != IniLayout::Current;
    key->read(settings, TrimLeadingBlanks(line.sliced(equals + 1)), layout);
    return true;
}

/// The older style line has one depth, which is that of the outline or of the shadow.
void ApplyOlderBorder(StyleDef& style, int depth)
{
    constexpr int dropShadow = 2;
    style.Outline = style.BorderStyle == OutlineAndShadow ? depth : 1;
    if (style.BorderStyle == dropShadow) {
        style.BorderStyle = OutlineAndShadow;
        style.Shadow = depth;
    }
}

std::optional<StyleDef> ParseStyleLine(QStringView line, IniLayout layout)
{
    const auto fields = line.split(u',');
    // The name may hold a "=" of its own.
    const qsizetype equals = fields.front().lastIndexOf(u'=');
    const int fieldsUpToMarginV = layout == IniLayout::Current ? 15 : 14;
    if (equals < 0 || fields.size() < fieldsUpToMarginV)
        return std::nullopt;

    qsizetype position = 0;
    const auto next = [&](int whenMissing = 0) {
        return ++position < fields.size() ? LeadingIntegerIfFits(fields[position]).value_or(0) : whenMissing;
    };
    StyleDef style{
        .Name = LibraryStyleName(line.first(equals)),
        .Fontname = Trimmed(TrimLeadingBlanks(fields.front().sliced(equals + 1)).left(MaxFontnameLength)),
        .Fontsize = next(),
        .PrimaryColour = next(),
        .SecondaryColour = next(),
        .TertiaryColour = next(),
        .BackColour = next(),
        .Bold = next() != 0,
        .Italic = next() != 0,
        .BorderStyle = next(),
    };
    if (layout == IniLayout::Current) {
        style.Outline = next();
        style.Shadow = next();
    } else {
        ApplyOlderBorder(style, next());
    }
    for (int* value : {&style.Alignment, &style.MarginL, &style.MarginR, &style.MarginV})
        *value = next();
    style.AlphaLevel = next(255);
    if (const int encoding = next(); encoding >= 0 && encoding <= 255)
        style.Encoding = encoding;
    return style;
}

bool ReadStyleLine(QStringView line, IniLayout layout, std::vector<StyleDef>& library)
{
    auto style = ParseStyleLine(line, layout);
    if (!style || library.size() >= MaxStyles)
        return false;
    // Rows and script files could not tell two styles of one name apart, so the first of them is the one.
    if (FindStyle(library, style->Name))
        return true;
    if (!IsFontInstalled(style->Fontname))
        style->Fontname = DefaultStyle().Fontname;
    library.push_back(*std::move(style));
    return true;
}

/// Whether the line was used, or is one that the format lets pass.
bool ReadLine(QStringView line, const Section& section, Settings& settings)
{
    switch (section.content) {
    case Content::NoHeader:
        return false;
    case Content::Other:
        return true;
    case Content::Styles:
        return ReadStyleLine(line, section.layout, settings.LocalStyles);
    case Content::Keys:
        return ReadKeyLine(line, section.layout, settings);
    }
    return false;
}

/// A chosen display mode must be one that exists, with at least one depth and one size on offer.
void CheckDisplayMode(Settings& s)
{
    if (s.UseWindowsResolution)
        return;
    if (s.UseDirectDraw && !s.Enable8 && !s.Enable16 && !s.Enable24) {
        s.Enable16 = true;
        s.PlayDepth = 16;
    }
    if (s.UseDirectDraw && !s.Enable400 && !s.Enable480 && !s.Enable600 && !s.Enable768) {
        s.Enable480 = true;
        s.PlayResY = 480;
    }
    if (s.PlayDepth != 8 && s.PlayDepth != 24)
        s.PlayDepth = 16;
    const QSize frame = PlayFrameOfHeight(s.PlayResY).value_or(QSize(640, 480));
    s.PlayResX = frame.width();
    s.PlayResY = frame.height();
}

QString Line(const QString& name, const QString& value)
{
    QString line = name + u'=' + value;
    return line.replace(u';', CodedSemicolon).replace(u'\r', u' ').replace(u'\n', u' ') + LineEnd;
}

/// The system's reason, for a file that is there but cannot be read.
std::optional<QString> WhyUnreadable(const QString& path)
{
    if (IsAbsent(path))
        return std::nullopt;
    const auto bytes = ReadFile(path);
    return bytes ? std::nullopt : std::optional(bytes.error().text);
}

/// Where the settings are saved, or why they cannot be. A settings file that is there but cannot be read is
/// never written over: it may hold all that the user has set up, and the program has not seen it.
Result<QString> SavedSettingsPath(const AppFolders& folders)
{
    QString path = folders.writable(IniFileName);
    if (const auto reason = WhyUnreadable(path))
        return Fail("The settings file cannot be read, so it is kept as it is, and the settings of this "
                    "session were not saved:\r\r" +
                        path + u'\r' + *reason,
                    "Cannot save settings");
    return path;
}

Failure UnreadableNotice(const AppFolders& folders, const QString& path, const QString& reason)
{
    const auto savedIn = SavedSettingsPath(folders);
    return {"The settings file could not be read, so the program starts from its defaults:\r\r" + path +
                u'\r' + reason + "\r\rThe file is kept as it is, and the settings of this session " +
                (savedIn ? "will be saved in\r" + *savedIn : QString("will not be saved.")),
            "Cannot read settings"};
}

} // namespace

ParsedSettings ParseSettings(QStringView text, Settings settings)
{
    auto formerStyles = std::exchange(settings.LocalStyles, {});
    auto formerPairs = std::exchange(settings.BatchReplaceList, {});

    auto [lines, UnrecognisedLines] = UsableLines(text);
    Section section{.content = Content::NoHeader};
    for (const QStringView raw : lines) {
        const QString line = TrimLeadingInvisible(TrimTrailingBlanks(raw.left(raw.indexOf(u';'))))
                                 .toString()
                                 .replace(CodedSemicolon, ";");
        if (HoldsNothingVisible(line))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = SectionNamed(line);
        else if (!ReadLine(line, section, settings))
            ++UnrecognisedLines;
    }

    if (settings.LocalStyles.empty())
        settings.LocalStyles = std::move(formerStyles);
    if (settings.BatchReplaceList.empty())
        settings.BatchReplaceList = std::move(formerPairs);
    SortLibraryStyles(settings.LocalStyles);
    CheckDisplayMode(settings);
    return {std::move(settings), UnrecognisedLines};
}

QString FormatSettings(const Settings& settings)
{
    QString text = QString("[V4 Styles]") + LineEnd;
    for (const StyleDef& style : settings.LocalStyles)
        text += Line(Trimmed(style.Name), FormatStyleValues(style));
    text += LineEnd + QString("[MARQUILL 4]") + LineEnd;
    for (const SettingKey& key : SettingKeys())
        for (const QString& value : key.write(settings))
            text += Line(key.name, value);
    return text + LineEnd;
}

std::optional<Failure> ReadIniFile(const AppFolders& folders, Settings& settings)
{
    const QString path = folders.readable(IniFileName);
    if (IsAbsent(path))
        return std::nullopt;
    const auto file = ReadTextFile(path);
    if (!file)
        return UnreadableNotice(folders, path, file.error().text);
    ParsedSettings parsed = ParseSettings(file->text, std::move(settings));
    parsed.UnrecognisedLines += file->strayByte ? 1 : 0;
    settings = std::move(parsed.settings);
    FindStoredDictionaries(folders, settings);
    std::optional<Failure> notice = MixedEncodingNotice(file->windows1252Lines);
    if (parsed.UnrecognisedLines > 0)
        notice = Failure{QString::number(parsed.UnrecognisedLines) +
                             " lines of the settings file were not recognised, and were discarded" +
                             (notice ? "\r\r" + notice->text : QString()),
                         "Unrecognised Lines"};
    if (notice)
        notice->text += "\r\r" + path;
    return notice;
}

Result<void> SaveIniFile(const AppFolders& folders, const Settings& settings)
{
    const auto path = SavedSettingsPath(folders);
    if (!path)
        return Fail(path.error());
    if (const auto written =
            WriteTextFile(*path, FormatSettings(WithStoredDictionaryPaths(folders, settings)));
        !written)
        return Fail("The settings could not be saved in " + *path + "\r" + written.error().text,
                    "Cannot save settings");
    return {};
}
