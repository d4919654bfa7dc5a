#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/script/script_builder.h"
#include "core/script/script_format.h"
#include "platform/text_file.h"

#include <algorithm>

namespace {

/// None is before the first header, where no line can be used; Other is a section of another program's.
enum class Section { None, Other, ScriptInfo, Styles, Events, Fonts, Graphics };

Section SectionNamed(QStringView header)
{
    constexpr std::pair<QStringView, Section> known[] = {{u"[Script Info]", Section::ScriptInfo},
                                                         {u"[V4 Styles]", Section::Styles},
                                                         {u"[Events]", Section::Events},
                                                         {u"[Fonts]", Section::Fonts},
                                                         {u"[Graphics]", Section::Graphics}};
    for (const auto& [name, section] : known)
        if (SameIgnoringCase(header, name))
            return section;
    return Section::Other;
}

/// For each position of a line, the position of that field among the fields as we write them.
using FieldMap = std::vector<int>;
constexpr int UnknownField = -1;
constexpr int StyleNameField = 0;
enum class EventField { Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text };

FieldMap MapFields(QStringView format, QStringView knownNames)
{
    const QList<QStringView> known = knownNames.split(u", ");
    FieldMap map;
    for (const QStringView name : format.tokenize(u',')) {
        const auto found = std::ranges::find_if(
            known, [&](QStringView each) { return SameIgnoringCase(each, TrimBlanks(name)); });
        map.push_back(found == known.end() ? UnknownField : static_cast<int>(found - known.begin()));
    }
    return map;
}

class SectionedReader {
public:
    explicit SectionedReader(const ReadContext& context) : context_(context), script_(context) {}

    Reading read(QStringView text) &&
    {
        // Room for the events and as many again: moving a long script's rows costs as much as reading them.
        constexpr qsizetype shortEventLine = 60;
        const auto [lines, unusable] = UsableLines(text);
        script_.reading.UnrecognisedLines += unusable;
        script_.reading.contents.events.reserve(
            2 * std::min(std::ssize(lines), std::ptrdiff_t{text.size() / shortEventLine}));
        qint64 lineNumber = 0;
        for (const QStringView line : lines) {
            context_.progress.reached(++lineNumber);
            readLine(TrimLeadingInvisible(TrimTrailingBlanks(line)));
        }
        ScriptHeader& header = script_.headerReading().contents.header;
        if (lastWav_ >= 1 && lastWav_ <= std::ssize(header.WavList))
            header.CurrentWav = lastWav_ - 1;
        // The open script that takes the events keeps its own version.
        if (version_ != CurrentVersion && !script_.inserting())
            script_.reading.versionNotice =
                IsOlderVersion(version_) ? OlderVersionNotice(version_) : NewerVersionNotice(version_);
        return std::move(script_.reading);
    }

private:
    void readLine(QStringView line)
    {
        // The code has both brackets among its characters, so a line of data can look like a header.
        const bool isData = std::exchange(dataMayFollow_, false) && IsEmbeddedCode(line);
        if (HoldsNothingVisible(line))
            return;
        if (!isData && line.startsWith(u'[') && line.endsWith(u']')) {
            section_ = SectionNamed(line);
            openFile_ = nullptr;
        } else if (!readInSection(line)) {
            ++script_.reading.UnrecognisedLines;
        }
    }

    /// Whether the line was used, or is one that the format lets pass.
    bool readInSection(QStringView line)
    {
        switch (section_) {
        case Section::None:
            return line.startsWith(u';');
        case Section::Other:
            return true;
        case Section::Fonts:
            return readEmbedded(line, FontEntryKey, script_.reading.fonts);
        case Section::Graphics:
            return readEmbedded(line, PictureEntryKey, script_.reading.pictures);
        case Section::ScriptInfo:
        case Section::Styles:
        case Section::Events:
            break;
        }
        return line.startsWith(u';') || readKeyed(line);
    }

    // Those that return a truth value return whether the line was recognised.

    bool readEmbedded(QStringView line, QLatin1StringView entryKey, std::vector<EmbeddedFile>& files)
    {
        if (line.startsWith(entryKey)) {
            files.push_back({.name = Trimmed(line.sliced(entryKey.size()))});
            openFile_ = &files.back();
            dataMayFollow_ = true;
        } else if (openFile_) {
            DecodeEmbeddedLine(line, openFile_->bytes);
            dataMayFollow_ = line.size() >= EmbeddedLineLength;
        }
        return openFile_ != nullptr;
    }

    bool readKeyed(QStringView text)
    {
        const auto line = KeyedLine::of(text);
        if (!line)
            return false;
        if (section_ == Section::ScriptInfo)
            return readInfo(*line);
        if (section_ == Section::Events) {
            if (!line->is(u"Format"))
                return readEvent(*line);
            EventFieldMap = MapFields(line->value, EventFieldNames);
            return true;
        }
        if (line->is(u"Style"))
            return readStyle(line->value);
        if (!line->is(u"Format"))
            return false;
        StyleFieldMap = MapFields(line->value, StyleFieldNames);
        return true;
    }

    bool readInfo(const KeyedLine& line)
    {
        if (line.is(u"Wav"))
            return readWav(line.value);
        if (line.is(u"ScriptType"))
            version_ = line.value.toString();
        else if (line.is(u"LastWav"))
            lastWav_ = LeadingInteger(line.value);
        else
            script_.readHeaderLine(line);
        return true;
    }

    bool readWav(QStringView rest)
    {
        const auto offset = TakeField(rest);
        const auto timedTo = TakeField(rest);
        if (!offset || !timedTo)
            return false;
        WavEntry wav{.Path = Trimmed(rest)};
        ReadNumber(wav.Offset, *offset);
        ReadNumber(wav.TimedTo, *timedTo);
        script_.headerReading().contents.header.WavList.push_back(std::move(wav));
        return true;
    }

    bool readStyle(QStringView values)
    {
        auto field = StyleFieldMap.cbegin();
        for (const QStringView value : values.tokenize(u',')) {
            if (field == StyleFieldMap.cend())
                break;
            if (*field != UnknownField)
                ReadStyleField(style_, *field, TrimBlanks(value));
            if (*field++ == StyleNameField && script_.hasStyle(value))
                return true;
        }
        return script_.addStyle(style_);
    }

    bool readEvent(const KeyedLine& line)
    {
        EventRow event{.Type = EventType::Comment, .Style = defaultStyle_, .MgnL = 0, .MgnR = 0, .MgnV = 0};
        QStringView rest = line.value;
        const size_t FieldsBeforeText = std::max<size_t>(EventFieldMap.size() - 1, 1);
        for (size_t position = 0; position < FieldsBeforeText; ++position) {
            // In a line that is cut short, the last piece is both its field and the text.
            const auto piece = TakeField(rest);
            readEventField(event, EventField{EventFieldMap[position]}, TrimBlanks(piece.value_or(rest)),
                           line);
            if (!piece)
                break;
        }
        if (!event.hasTimes())
            return false;
        event.Text = rest.toString();
        script_.reading.contents.events.push_back(std::move(event));
        return true;
    }

    void readEventField(EventRow& event, EventField field, QStringView piece, const KeyedLine& line)
    {
        switch (field) {
        case EventField::Marked:
            event.Marked = piece.startsWith(u"Marked=1", Qt::CaseInsensitive);
            event.Type = line.eventType();
            break;
        case EventField::Start:
            event.Start = TimeCell::fromText(piece);
            break;
        case EventField::End:
            event.End = TimeCell::fromText(piece);
            break;
        case EventField::Style:
            event.Style = script_.styleCell(piece);
            break;
        case EventField::Name:
            event.Name = script_.sharedCell(TrimInvisible(piece));
            break;
        case EventField::MarginL:
            event.MgnL = MarginCell::fromText(piece);
            break;
        case EventField::MarginR:
            event.MgnR = MarginCell::fromText(piece);
            break;
        case EventField::MarginV:
            event.MgnV = MarginCell::fromText(piece);
            break;
        case EventField::Effect:
            event.Effect = script_.sharedCell(piece);
            break;
        case EventField::Text:
            break;
        }
    }

    const ReadContext& context_;
    ScriptBuilder script_;
    Section section_ = Section::None;
    FieldMap StyleFieldMap = MapFields(StyleFieldNames, StyleFieldNames);
    FieldMap EventFieldMap = MapFields(EventFieldNames, EventFieldNames);
    StyleDef style_; ///< A field that a style line leaves out keeps its value from the line before.
    QString defaultStyle_ = DefaultStyleName;
    QString version_ = CurrentVersion;
    int lastWav_ = 0;
    EmbeddedFile* openFile_ = nullptr;
    bool dataMayFollow_ = false; ///< The line before named a file, or was a full line of data.
};

} // namespace

Reading OpenMQL4(QString text, const ReadContext& context)
{
    return SectionedReader(context).read(text.replace(u'\t', u' '));
}
