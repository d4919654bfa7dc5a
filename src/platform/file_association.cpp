#include "platform/file_association.h"

#include "platform/devices.h"
#include "platform/files.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Done = std::function<void(Result<void>)>;

constexpr QLatin1StringView MimeType("application/x-marquill-script");
constexpr QLatin1StringView DesktopName("marquill");
constexpr QLatin1StringView EntryName("marquill.desktop");
constexpr QLatin1StringView WindowClass("marqui32");
constexpr QLatin1StringView Icon(":/logo.svg");

/// The glob's weight is above the usual 50, so that the extension is ours even where another type claims it.
/// There is no rule on the contents: the program opens a script by its extension alone, so a copy under
/// another name ("show.mql.orig") is not to be offered to it.
constexpr QLatin1StringView MimePackage(R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="%1">
    <comment>Marquill 4</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.mql" weight="80"/>
  </mime-type>
</mime-info>
)");

constexpr QLatin1StringView DesktopEntry(R"([Desktop Entry]
Type=Application
Name=Marquill
Comment=Edit and play timed subtitle scripts
Icon=%1
Exec=%2 %f
StartupWMClass=%3
Categories=AudioVideo;AudioVideoEditing;
MimeType=%4;
)");

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString MimePackagePath(const QString& data)
{
    return data + "/mime/packages/marquill.xml";
}

QByteArray MimePackageText()
{
    return MimePackage.arg(MimeType).toUtf8();
}

bool IsPlainWord(const QString& path)
{
    const QString plain = QString::fromLatin1("/._+-");
    return std::ranges::all_of(path, [&](QChar c) { return c.isLetterOrNumber() || plain.contains(c); });
}

/// The path as one word of an Exec line, which is unescaped twice: as a text, then as a command.
QString ExecWord(QString path)
{
    if (IsPlainWord(path))
        return path;
    for (const QChar special : {u'\\', u'"', u'`', u'$'})
        path.replace(special, QString(u'\\') + special);
    return u'"' + path.replace(u'\\', "\\\\").replace(u'\n', "\\n").replace(u'%', "%%") + u'"';
}

/// Where the desktop entry names the program when its own path needs quoting. Where there is no desktop
/// environment, the opener splits the command at its blanks whatever its quotes, so such a program is named
/// by a link in the user's data folder, where that one needs none. GLib looks for the program by the word
/// as it stands, with a "%" doubled, so a program whose path holds one is named by the link also where that
/// needs quoting. The program finds its own folder through the link.
std::optional<QString> LauncherLink(const QString& program, const QString& data)
{
    const QString link = data + "/marquill/marqui32";
    const bool plainer = IsPlainWord(link) || (program.contains(u'%') && !link.contains(u'%'));
    if (IsPlainWord(program) || !plainer)
        return std::nullopt;
    return link;
}

/// All that this version tells the desktop, as it would be in the user's data folder.
struct Association {
    std::vector<std::pair<QString, QByteArray>> files; ///< Each path with its contents.
    std::optional<QString> link;                       ///< LauncherLink, to `program`.
    QString program;
};

Association WantedAssociation(const QString& program, const QString& data)
{
    Association wanted{.link = LauncherLink(program, data), .program = program};
    const QString entry =
        DesktopEntry.arg(DesktopName, ExecWord(wanted.link.value_or(program)), WindowClass, MimeType);
    wanted.files.emplace_back(data + "/applications/" + EntryName, entry.toUtf8());
    // Icon themes fall back on this one, so the icon is found whatever theme the desktop uses.
    wanted.files.emplace_back(data + "/icons/hicolor/scalable/apps/" + DesktopName + ".svg",
                              ReadFile(Icon).value_or(QByteArray()));
    wanted.files.emplace_back(MimePackagePath(data), MimePackageText());
    return wanted;
}

bool IsInPlace(const Association& wanted)
{
    const bool linked = !wanted.link || QFileInfo(*wanted.link).symLinkTarget() == wanted.program;
    return linked && std::ranges::all_of(wanted.files, [](const auto& file) {
               const auto installed = ReadFile(file.first);
               return installed && *installed == file.second;
           });
}

/// Whether any of it is there, as this or an earlier version left it.
bool IsAnyInPlace(const Association& wanted)
{
    return std::ranges::any_of(wanted.files, [](const auto& file) { return QFile::exists(file.first); });
}

tl::unexpected<Failure> NotAssociated(const QString& reason)
{
    return Fail("Marquill could not be associated with .mql files.\r" + reason);
}

Result<void> Install(const QString& path, QByteArrayView bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    if (const auto written = WriteFile(path, bytes); !written)
        return NotAssociated(path + ": " + written.error().text);
    return {};
}

Result<void> Install(const Association& wanted)
{
    for (const auto& [path, bytes] : wanted.files)
        if (auto installed = Install(path, bytes); !installed)
            return installed;
    if (!wanted.link)
        return {};
    QDir().mkpath(QFileInfo(*wanted.link).path());
    QFile::remove(*wanted.link);
    if (!QFile::link(wanted.program, *wanted.link))
        return NotAssociated(*wanted.link + ": the link to the program could not be made.");
    return {};
}

void RunInTurn(Processes& processes, QList<ProgramCall> calls, QObject& owner, const Done& done)
{
    if (calls.isEmpty())
        return done({});
    const ProgramCall call = calls.takeFirst();
    processes.run(call, owner, [&processes, calls, &owner, done, tool = call.program](int exitCode) {
        if (exitCode == 0)
            RunInTurn(processes, calls, owner, done);
        else
            done(NotAssociated(QString("The desktop's tool \"%1\" is missing or has failed.").arg(tool)));
    });
}

} // namespace

void IdentifyProgram()
{
    QGuiApplication::setApplicationName(WindowClass);
    QGuiApplication::setDesktopFileName(DesktopName);
    QGuiApplication::setWindowIcon(QIcon(Icon));
}

bool IsFileTypeKnown(const AppFolders& folders)
{
    const Association wanted = WantedAssociation(folders.shipped("marqui32"), DataFolder());
    if (IsAnyInPlace(wanted) && !IsInPlace(wanted))
        return false;
    return !QMimeDatabase().mimeTypesForFileName("script.mql").isEmpty();
}

void AssociateFileType(Devices& devices, QObject& owner, const Done& done)
{
    const QString data = DataFolder();
    if (const auto installed = Install(WantedAssociation(devices.folders.shipped("marqui32"), data));
        !installed)
        return done(installed);

    // xdg-mime does not make the folder that it writes to. The type becomes known last, so that an attempt
    // that is cut short is made again at the next start.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    RunInTurn(*devices.processes,
              {{.program = "xdg-mime", .arguments = {"default", EntryName, MimeType}},
               {.program = "update-mime-database", .arguments = {data + "/mime"}}},
              owner, done);
}
