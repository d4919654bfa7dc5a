#include "platform/file_association.h"

#include "platform/devices.h"
#include "platform/files.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>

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

/// The program as the desktop entry names it. Where there is no desktop environment, the opener splits the
/// command at its blanks whatever its quotes, so a program whose path needs quoting is named by a link in the
/// user's data folder, where that one needs none. The program finds its own folder through the link.
QString Launcher(const QString& program, const QString& data)
{
    const QString link = data + "/marquill/marqui32";
    if (IsPlainWord(program) || !IsPlainWord(link))
        return ExecWord(program);
    QDir().mkpath(QFileInfo(link).path());
    QFile::remove(link);
    return QFile::link(program, link) ? link : ExecWord(program);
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

bool IsFileTypeKnown()
{
    if (const auto installed = ReadFile(MimePackagePath(DataFolder()));
        installed && *installed != MimePackageText())
        return false;
    return !QMimeDatabase().mimeTypesForFileName("script.mql").isEmpty();
}

void AssociateFileType(Devices& devices, QObject& owner, const Done& done)
{
    const QString data = DataFolder();
    const QString entry = DesktopEntry.arg(DesktopName, Launcher(devices.folders.shipped("marqui32"), data),
                                           WindowClass, MimeType);
    // Icon themes fall back on this one, so the icon is found whatever theme the desktop uses.
    const QString icon = data + "/icons/hicolor/scalable/apps/" + DesktopName + ".svg";
    const auto installed = Install(data + "/applications/" + EntryName, entry.toUtf8())
                               .and_then([] { return ReadFile(Icon); })
                               .and_then([&](const QByteArray& drawing) { return Install(icon, drawing); })
                               .and_then([&] { return Install(MimePackagePath(data), MimePackageText()); });
    if (!installed)
        return done(installed);

    // xdg-mime does not make the folder that it writes to. The type becomes known last, so that an attempt
    // that is cut short is made again at the next start.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    RunInTurn(*devices.processes,
              {{.program = "xdg-mime", .arguments = {"default", EntryName, MimeType}},
               {.program = "update-mime-database", .arguments = {data + "/mime"}}},
              owner, done);
}
