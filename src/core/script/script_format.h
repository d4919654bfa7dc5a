#pragma once

#include "core/document/script_contents.h"
#include "platform/result.h"

#include <array>

// What the readers, the writer and the exports agree on.

inline constexpr QLatin1StringView CurrentVersion("v4.00");

/// Stands for the group that made a script when nobody is credited.
inline constexpr QLatin1StringView UnknownGroup("<unknown>");

/// The fields of a style line and of an event line, in the order that they are written.
inline constexpr QStringView StyleFieldNames =
    u"Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, BackColour, Bold, Italic, "
    u"BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding";
inline constexpr QStringView EventFieldNames =
    u"Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";

/// What begins an entry of [Fonts] and of [Graphics].
inline constexpr QLatin1StringView FontEntryKey("fontname:");
inline constexpr QLatin1StringView PictureEntryKey("filename:");

struct CreditKey {
    QStringView key;
    QString ScriptHeader::*field;
    QLatin1StringView whenEmpty; ///< Without one, an empty credit has no line.
};

inline constexpr std::array<CreditKey, 9> CreditKeys = {{
    {u"Title", &ScriptHeader::Title, QLatin1StringView("<untitled>")},
    {u"Original Script", &ScriptHeader::OriginalScript, UnknownGroup},
    {u"Original Translation", &ScriptHeader::OriginalTranslation},
    {u"Original Editing", &ScriptHeader::OriginalEditing},
    {u"Original Timing", &ScriptHeader::OriginalTiming},
    {u"Original Script Checking", &ScriptHeader::OriginalScriptChecking},
    {u"Synch Point", &ScriptHeader::SynchPoint},
    {u"Script Updated By", &ScriptHeader::ScriptUpdatedBy},
    {u"Update Details", &ScriptHeader::UpdateDetails},
}};

/// How keys and the names of sections and fields are compared.
[[nodiscard]] inline bool SameIgnoringCase(QStringView one, QStringView other)
{
    return one.size() == other.size() && one.compare(other, Qt::CaseInsensitive) == 0;
}

/// The credits as the lines that head a script or a listing.
[[nodiscard]] QString CreditLines(const ScriptHeader& header);

/// Each line break as the two characters "\n", which is how a header value holds one.
[[nodiscard]] QString EscapeLineBreaks(QString text);
[[nodiscard]] QString UnescapeLineBreaks(QString text);

[[nodiscard]] bool IsOlderVersion(QStringView version);
[[nodiscard]] Failure NewerVersionNotice(const QString& version);
[[nodiscard]] Failure OlderVersionNotice(const QString& version);
