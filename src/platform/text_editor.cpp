#include "platform/text_editor.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

/// A value of one of the desktop's files, empty when it is not there. QSettings would mangle ";" and "/".
QString DesktopValue(const QString& path, QStringView group, const QString& key)
{
    const QString text = ReadTextFile(path).value_or(TextFile{}).text;
    bool inGroup = false;
    for (const QStringView line : SplitLines(text)) {
        if (line.startsWith(u'['))
            inGroup = line.trimmed() == group;
        else if (inGroup && line.startsWith(key + u'='))
            return line.sliced(key.size() + 1).trimmed().toString();
    }
    return {};
}

/// The names of the desktop entries for plain text: the user's choice first, then all that offer themselves.
QStringList PlainTextEntries()
{
    QStringList entries;
    const auto add = [&](QStandardPaths::StandardLocation place, const QString& name, QStringView group) {
        for (const QString& list : QStandardPaths::locateAll(place, name))
            entries += DesktopValue(list, group, "text/plain").split(u';', Qt::SkipEmptyParts);
    };
    QStringList lists;
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        lists += desktop.toLower() + "-mimeapps.list";
    lists += "mimeapps.list";
    for (const auto place : {QStandardPaths::GenericConfigLocation, QStandardPaths::ApplicationsLocation})
        for (const QString& list : lists)
            add(place, list, u"[Default Applications]");
    add(QStandardPaths::ApplicationsLocation, "mimeinfo.cache", u"[MIME Cache]");
    return entries;
}

std::optional<ProgramCall> CallOfEntry(const QString& name, const QString& path)
{
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    const auto value = [&](const QString& key) { return DesktopValue(entry, u"[Desktop Entry]", key); };
    QStringList words = QProcess::splitCommand(value("Exec"));
    if (words.isEmpty() || value("Terminal") == "true")
        return std::nullopt;
    ProgramCall call{.program = QStandardPaths::findExecutable(words.takeFirst())};
    if (call.program.isEmpty())
        return std::nullopt;

    // Of the words that begin with "%", these stand for the file; the others may be left out.
    const QStringList fileCodes = {"%f", "%F", "%u", "%U"};
    for (const QString& word : words) {
        if (fileCodes.contains(word))
            call.arguments += path;
        else if (!word.startsWith(u'%'))
            call.arguments += word;
    }
    if (!call.arguments.contains(path))
        call.arguments += path;
    return call;
}

} // namespace

std::optional<ProgramCall> TextEditorCall(const QString& path)
{
    // A full path cannot be mistaken for an option.
    const QString fullPath = FullPath(path);
    for (const QString& entry : PlainTextEntries())
        if (auto call = CallOfEntry(entry, fullPath))
            return call;
    return std::nullopt;
}
