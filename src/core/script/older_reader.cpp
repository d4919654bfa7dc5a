#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/script/script_builder.h"
#include "core/script/script_format.h"
#include "platform/text_file.h"

#include <algorithm>

namespace {

constexpr QStringView NoEffect = u"!Effect";

/// Later versions put such an event into their scripts for version 1 to show.
bool IsCompatibilityWarning(QStringView line)
{
    const auto warnsOf = [line](QChar version) {
        return line.contains(QString("This is a script for MQL v%1.x\\nYou are running MQL v1.x, "
                                     "which will crash if you use this script")
                                 .arg(version));
    };
    return line.contains(u"which will crash") && std::ranges::any_of(QStringView(u"234"), warnsOf);
}

/// That many fields off `rest`, each without its leading blanks. Fewer when the commas run out.
std::vector<QStringView> TakeFields(QStringView& rest, size_t count)
{
    std::vector<QStringView> fields;
    while (fields.size() < count) {
        const auto field = TakeField(rest);
        if (!field)
            break;
        fields.push_back(TrimLeadingBlanks(*field));
    }
    return fields;
}

/// Version 1 wrote tenths of a second.
bool InTenths(QStringView time)
{
    return time.size() >= 2 && time[time.size() - 2] == u'.';
}

TimeCell ReadTime(QStringView time)
{
    return InTenths(time) ? TimeCell::fromText(time.toString() + u'0') : TimeCell::fromText(time);
}

/// The format has one depth, which its border style makes the outline's or the shadow's.
void SplitBorderDepth(StyleDef& style)
{
    constexpr int shadowed = 2;
    const int depth = style.Outline;
    style.Outline = style.BorderStyle == OutlineAndShadow ? depth : 1;
    style.Shadow = style.BorderStyle == shadowed ? depth : 0;
    if (style.BorderStyle == shadowed)
        style.BorderStyle = OutlineAndShadow;
}

class OlderReader {
public:
    explicit OlderReader(const ReadContext& context) : context_(context), script_(context) {}

    Reading read(QStringView text) &&
    {
        const auto [lines, unusable] = UsableLines(text);
        script_.reading.UnrecognisedLines += unusable;
        qint64 lineNumber = 0;
        for (const QStringView untrimmed : lines) {
            const QStringView line = TrimLeadingInvisible(TrimTrailingBlanks(untrimmed));
            if (HoldsNothingVisible(line) || IsCompatibilityWarning(line))
                continue;
            context_.progress.reached(++lineNumber);
            if (!readLine(KeyedLine::of(line).value_or(KeyedLine{.value = line})))
                ++script_.reading.UnrecognisedLines;
        }
        if (!IsOlderVersion(version_))
            script_.reading.versionNotice = NewerVersionNotice(version_);
        return std::move(script_.reading);
    }

private:
    // Those that return a truth value return whether the line was recognised.

    bool readLine(const KeyedLine& line)
    {
        // The format has no Build events.
        const EventType type = line.is(u"Build") ? EventType::Comment : line.eventType();
        if (type != EventType::Comment || line.is(u"Comment"))
            return readEvent(type, line.value);
        if (line.is(u"Style"))
            return readStyle(line.value);
        if (line.is(u"ScriptType")) {
            version_ = line.value.toString();
            return true;
        }
        if (line.is(u"!") || script_.readHeaderLine(line))
            return true;
        if (line.is(u"PlayResX")) {
            script_.headerReading().display.askWidth(LeadingInteger(line.value));
            return true;
        }
        return line.is(u"Wav") ? readWav(line.value) : readEvent(type, line.value);
    }

    bool readWav(QStringView rest)
    {
        const auto offset = TakeField(rest);
        if (!offset)
            return false;
        WavEntry wav{.Path = Trimmed(rest)};
        ReadNumber(wav.Offset, *offset);
        script_.headerReading().contents.header.WavList.push_back(std::move(wav));
        return true;
    }

    bool readStyle(QStringView rest)
    {
        // The fields up to MarginR are those of the sectioned format, but for its Shadow.
        constexpr int fieldCount = 14;
        constexpr int shadowField = 11;
        const auto fields = TakeFields(rest, fieldCount);
        for (int position = 0; position < std::ssize(fields); ++position) {
            ReadStyleField(style_, position < shadowField ? position : position + 1, fields[position]);
            if (position == 0 && script_.hasStyle(fields[position]))
                return true;
        }
        if (fields.size() < fieldCount)
            return false;
        const auto marginBeforeAlpha = TakeField(rest);
        ReadNumber(style_.MarginV, marginBeforeAlpha.value_or(rest));
        ReadNumber(style_.AlphaLevel, marginBeforeAlpha ? rest : u"255");
        SplitBorderDepth(style_);
        return script_.addStyle(style_);
    }

    bool readEvent(EventType type, QStringView rest)
    {
        enum Field { Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, FieldCount };
        const auto fields = TakeFields(rest, FieldCount);
        if (fields.size() > Start && InTenths(fields[Start]))
            version_ = "v1.xx";
        if (fields.size() < FieldCount)
            return false;
        const auto effect = takeEffect(rest);
        if (!effect)
            return false;
        script_.reading.contents.events.push_back({
            .Marked = fields[Marked].startsWith(u"Marked=1"),
            .Type = type,
            .Start = ReadTime(fields[Start]),
            .End = ReadTime(fields[End]),
            .Style = script_.styleCell(fields[Style]),
            .Name = script_.sharedCell(TrimInvisible(fields[Name])),
            .MgnL = MarginCell::fromText(fields[MarginL]),
            .MgnR = MarginCell::fromText(fields[MarginR]),
            .MgnV = MarginCell::fromText(fields[MarginV]),
            .Effect = script_.sharedCell(*effect == NoEffect ? QStringView() : *effect),
            .Text = rest.toString(),
        });
        return true;
    }

    /// Leaves the text in `rest`. Nothing when the version has an Effect field and the line lacks it.
    std::optional<QStringView> takeEffect(QStringView& rest) const
    {
        if (version_ == u"v2.xx") {
            constexpr QStringView placeholder = u"!Effect,";
            if (const qsizetype found = rest.indexOf(placeholder); found >= 0)
                rest = TrimLeadingBlanks(rest.sliced(found + placeholder.size()));
        } else if (version_ != u"v1.xx") {
            return TakeField(rest);
        }
        return NoEffect;
    }

    const ReadContext& context_;
    ScriptBuilder script_;
    StyleDef style_; ///< A number that does not fit keeps its value from the line before.
    QString version_ = "v2.xx";
};

} // namespace

Reading OpenMQL(QString text, const ReadContext& context)
{
    return OlderReader(context).read(text.replace(u'\t', u' '));
}
