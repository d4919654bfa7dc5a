#include "core/script/loading.h"

#include "core/document/script_edit.h"
#include "core/document/script_time.h"
#include "core/script/embedded_files.h"
#include "platform/file_lookup.h"
#include "platform/file_stamp.h"
#include "platform/files.h"
#include "platform/fonts.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

Result<TextFile> LoadText(const QString& path, Failure whenMissing)
{
    if (IsAbsent(path))
        return Fail(std::move(whenMissing));
    return LoadBytes(path).map(DecodeText);
}

/// Half a character at the end of UTF-16 is a line that cannot be used.
Result<Reading> ReadScriptFile(const QString& path, Failure whenMissing,
                               const std::function<Reading(QString text)>& reader)
{
    return LoadText(path, std::move(whenMissing)).map([&](TextFile&& file) {
        Reading reading = reader(std::move(file.text));
        reading.contents.encoding = file.encoding;
        reading.UnrecognisedLines += file.strayByte ? 1 : 0;
        reading.Windows1252Lines = file.windows1252Lines;
        return reading;
    });
}

Result<Reading> ReadScriptFile(const QString& path, const ReadContext& context)
{
    return ReadScriptFile(path, VanishedScript(),
                          [&](QString text) { return ReadOwnFormat(std::move(text), context); });
}

/// Makes this machine ready for the script, and the script fit for this machine. Adds to the notices what
/// the user is to be told of it.
void Install(Reading& reading, Settings& settings, const AppFolders& folders, Notices& notices)
{
    const QStringList failed =
        UnpackFonts(reading.fonts, folders) + UnpackPictures(reading.pictures, folders);
    if (!failed.isEmpty())
        notices.push_back(
            {"These files that the script carries could not be written, so it may not look as it "
             "should:\r\r" +
                 failed.join(u'\r'),
             "Embedded files"});
    for (StyleDef& style : reading.contents.ScriptStyles)
        if (!IsFontInstalled(style.Fontname))
            style.Fontname = "Arial";
    AdoptWantedDisplay(settings, reading.display);
    SelectEnabledPlayRes(settings);
}

/// The events are to be inserted from `firstRow` on.
Result<void> MoveToStartAt(std::vector<EventRow>& events, Hundredths start, int firstRow)
{
    if (start == 0 || events.empty())
        return {};
    const qint64 InsertShift = qint64{events.front().Start.value()} - start;
    for (size_t index = 0; index < events.size(); ++index)
        for (TimeCell* time : {&events[index].Start, &events[index].End}) {
            const qint64 moved = time->value() - InsertShift;
            if (const auto held =
                    CheckScriptTime(moved, firstRow + static_cast<int>(index), "Insert script failed");
                !held)
                return held;
            *time = ClampScriptTime(moved);
        }
    return {};
}

} // namespace

Result<ScriptKind> ScriptKindOf(const QString& path)
{
    if (!path.contains(u'.'))
        return Fail("No file extension found, cannot identify script type", "Cannot load script");
    if (HasOwnExtension(path))
        return ScriptKind::Own;
    const QString extension = path.section(u'.', -1).toLower();
    if (extension == "txt")
        return ScriptKind::PlainText;
    if (QStringList{"zeg", "tts", "mac", "ms", "scr", "js", "sub", "rt", "pjs"}.contains(extension))
        return ScriptKind::Foreign;
    return Fail("Unrecognised file extension.", "Cannot load script.");
}

bool HasOwnExtension(const QString& path)
{
    return path.endsWith(".mql", Qt::CaseInsensitive);
}

QString WithoutExtension(const QString& path)
{
    return path.left(path.lastIndexOf(u'.'));
}

Failure VanishedScript()
{
    return {"Script file no longer exists in specified location", "File not found"};
}

Result<QByteArray> LoadBytes(const QString& path)
{
    return ReadFile(path).map_error([&](const Failure& reason) {
        return Failure{"The file could not be read\r\r" + path + u'\r' + reason.text, "Cannot load script"};
    });
}

void StartNewScript(Script& script, const Settings& settings)
{
    script.replace({.header = {.ScriptCollisions = settings.ReverseCollisions}});
}

Failure CutShortNotice(const CutShortWrite& write)
{
    return {"A save of " + write.file +
                " was cut short, and the file may hold only part of the new text.\rIts old text is kept in " +
                write.oldText,
            "Save cut short"};
}

Notices CutShortNotices(const QString& path)
{
    Notices notices;
    for (const CutShortWrite& write : TakeCutShortWrites(path))
        notices.push_back(CutShortNotice(write));
    return notices;
}

Result<Notices> ScriptLoader::open(const QString& path) const
{
    // Taken before reading, so that a change made while the file is read shows as one.
    const auto stamp = StampOf(path);
    auto reading = ReadScriptFile(path, {settings, progress});
    if (!reading)
        return Fail(reading.error());
    Notices notices = CutShortNotices(path);
    std::ranges::move(NoticesOf(*reading), std::back_inserter(notices));
    Install(*reading, settings, folders, notices);
    script.replace(std::move(reading->contents), path);
    script.noteFileStamp(stamp);
    return notices;
}

Result<Notices> ScriptLoader::importText(const QString& path) const
{
    const ReadContext context{settings, progress};
    auto reading =
        ReadScriptFile(path, {"Script file does not exist in specified location", "File not found"},
                       [&](const QString& text) { return OpenTXT(text, context); });
    if (!reading)
        return Fail(reading.error());
    script.replace(std::move(reading->contents), path);
    Notices notices = CutShortNotices(path);
    std::ranges::move(NoticesOf(*reading), std::back_inserter(notices));
    return notices;
}

Result<Notices> ScriptLoader::insert(const QString& path, Hundredths insertStart) const
{
    auto reading = ReadScriptFile(path, {settings, progress, &script.contents()});
    if (!reading)
        return Fail(reading.error());
    ScriptContents& inserted = reading->contents;
    if (const auto moved = MoveToStartAt(inserted.events, insertStart, script.CurrentRow()); !moved)
        return Fail(moved.error());
    Notices notices = CutShortNotices(path);
    std::ranges::move(NoticesOf(*reading, true), std::back_inserter(notices));
    Install(*reading, settings, folders, notices);

    std::vector<StyleDef> styles = script.ScriptStyles();
    styles.insert(styles.end(), inserted.ScriptStyles.begin(), inserted.ScriptStyles.end());
    script.setScriptStyles(std::move(styles));

    ScriptEdit edit(script, "Insert script");
    edit.insert(script.CurrentRow(), std::move(inserted.events));
    script.setCurrentRow(script.CurrentRow());
    script.markChanged();
    return notices;
}
