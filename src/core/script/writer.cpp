#include "core/script/writer.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/script/embedded_files.h"
#include "core/script/script_format.h"
#include "platform/files.h"

#include <QSet>

namespace {

bool IsWritten(const EventRow& event)
{
    return !IsBlank(event.Text);
}

template <typename... Parts>
void AppendLine(QString& text, const Parts&... parts)
{
    ((text += parts), ...);
    text += LineEnd;
}

void AppendScriptInfo(QString& text, const ScriptHeader& header, const Settings& settings)
{
    AppendLine(text, "[Script Info]");
    AppendLine(text, "; This is a Marquill v4 script.");
    AppendLine(text, "; For Marquill info and downloads,");
    AppendLine(text, "; go to the program's Help menu");
    AppendLine(text, "; or email whoever gave you the program");
    text += CreditLines(header);
    AppendLine(text, "ScriptType: ", CurrentVersion);
    AppendLine(text, header.ScriptCollisions ? "Collisions: Reverse" : "Collisions: Normal");
    AppendLine(text, "PlayResY:", SignedForm(settings.PlayResY));
    AppendLine(text, "PlayDepth:", SignedForm(settings.PlayDepth));
    for (const WavEntry& wav : header.WavList)
        AppendLine(text, "Wav:", SignedForm(wav.Offset), ",", SignedForm(wav.TimedTo), ",", wav.Path);
    if (!header.WavList.empty())
        AppendLine(text, "LastWav:", SignedForm(header.CurrentWav ? *header.CurrentWav + 1 : 0));
    AppendLine(text, "Timer: ", QString::number(EffectiveSpeed(header.ClockSpeed), 'f', 4));
}

/// Those of the library first, under the names that the file gives them.
std::vector<StyleDef> UsedStyles(const ScriptContents& script, const Settings& settings)
{
    QSet<QStringView> names;
    for (const EventRow& event : script.events)
        if (IsWritten(event))
            names.insert(TrimBlanks(event.Style));

    std::vector<StyleDef> used;
    for (const auto* table : {&settings.LocalStyles, &script.ScriptStyles})
        for (const StyleDef& style : *table)
            if (names.contains(TrimBlanks(style.Name))) {
                used.push_back(style);
                used.back().Name = PlainStyleName(style.Name).toString();
            }
    return used;
}

/// A cell names a style in its one form (StyleCell), which a reader gives back from the plain name.
QStringView WrittenStyle(QStringView cell)
{
    cell = TrimBlanks(cell);
    return cell == DefaultStyleName ? cell : PlainStyleName(cell);
}

/// A line without its times would be discarded when it is read, and its text with it.
QString WrittenTime(const TimeCell& time)
{
    return time.isBlank() ? FormatTime(0) : time.text();
}

void AppendEvent(QString& text, const EventRow& event)
{
    const auto appendField = [&text](QStringView field) { text.append(TrimBlanks(field)).append(u','); };
    text.append(NameOf(event.Type).name).append(QStringView(event.Marked ? u": Marked=1," : u": Marked=0,"));
    appendField(WrittenTime(event.Start));
    appendField(WrittenTime(event.End));
    appendField(WrittenStyle(event.Style));
    appendField(event.Name);
    for (const MarginCell* margin : {&event.MgnL, &event.MgnR, &event.MgnV})
        appendField(margin->text());
    appendField(event.Effect);
    AppendLine(text, event.Text);
}

void AppendEmbedded(QString& text, const char* section, QLatin1StringView entryKey,
                    const std::vector<EmbeddedFile>& files)
{
    if (!files.empty())
        AppendLine(text, LineEnd, section);
    for (const EmbeddedFile& file : files) {
        if (file.bytes.isEmpty())
            continue;
        AppendLine(text, entryKey, " ", file.name);
        text += QLatin1StringView(EncodeEmbedded(file.bytes));
    }
}

} // namespace

QString FormatScript(const ScriptContents& script, const Settings& settings, const AppFolders& folders,
                     Progress& progress)
{
    constexpr qsizetype usualLineLength = 128;
    progress.begin("Saving...", std::ssize(script.events));
    QString text;
    text.reserve(usualLineLength * std::ssize(script.events));
    AppendScriptInfo(text, script.header, settings);

    const std::vector<StyleDef> styles = UsedStyles(script, settings);
    AppendLine(text, LineEnd, "[V4 Styles]");
    AppendLine(text, "Format: ", StyleFieldNames);
    for (const StyleDef& style : styles)
        AppendLine(text, "Style: ", style.Name, ",", FormatStyleValues(style));

    AppendLine(text, LineEnd, "[Events]");
    AppendLine(text, "Format: ", EventFieldNames);
    qint64 row = 0;
    for (const EventRow& event : script.events) {
        if (IsWritten(event))
            AppendEvent(text, event);
        progress.reached(++row);
    }

    if (settings.EmbedFonts)
        AppendEmbedded(text, "[Fonts]", FontEntryKey, FontsToEmbed(styles));
    if (settings.EmbedGraphics)
        AppendEmbedded(text, "[Graphics]", PictureEntryKey, PicturesToEmbed(script.events, folders));
    return text;
}

Result<WrittenFile> SaveScript(const QString& path, const ScriptContents& script, const Settings& settings,
                               const AppFolders& folders, Progress& progress)
{
    return SaveBytes(path, EncodeText(FormatScript(script, settings, folders, progress), script.encoding));
}

Result<WrittenFile> SaveBytes(const QString& path, QByteArrayView bytes)
{
    const auto replaced = Replace(path, [&](QFileDevice& file) { return WriteAll(file, bytes); });
    if (replaced)
        return WrittenFile{StampOf(path, bytes), {}};
    const ReplaceFailure& failure = replaced.error();
    const QString what = failure.left == Left::Untouched ? "Cannot Save - Bad Filename" : WhatIsLeft(failure);
    const QString told = what + "\r\r" + path + u'\r' + failure.reason;
    if (failure.left == Left::NewTextUnsure)
        return WrittenFile{StampOf(path, bytes), Failure{told, "Disk error"}};
    return Fail(told, "Cannot save");
}
