#include "platform/files.h"
#include "support/desktop.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

constexpr auto ScriptType = "application/x-marquill-script";

/// How an earlier version described the type: by the first lines as well, whatever the file's name.
constexpr auto EarlierPackage = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-marquill-script">
    <comment>Marquill 4</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.mql" weight="80"/>
    <magic priority="60">
      <match type="string" value="[Script Info]" offset="0:3">
        <match type="string" value="; This is a Marquill " offset="13:20"/>
      </match>
    </magic>
  </mime-type>
</mime-info>
)";

/// What a program of the desktop prints.
QString Output(const Desktop& desktop, const QString& program, const QStringList& arguments)
{
    QProcess process;
    desktop.run(process, program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << qPrintable(program);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// The value of a key of the program's desktop entry.
QString EntryValue(const Desktop& desktop, const QString& key)
{
    const QString entry =
        ReadFile(desktop.home() + "/.local/share/applications/marquill.desktop").value_or("");
    return QRegularExpression("^" + key + "=(.*)$", QRegularExpression::MultilineOption)
        .match(entry)
        .captured(1);
}

bool ProgramShows(const Desktop& desktop)
{
    return !desktop.xdotool({"search", "--class", "^marqui32$"}).isEmpty();
}

TEST(Program, RegistersItsScriptsSoThatEveryDesktopOpensThemInIt)
{
    Desktop desktop;
    const QString script = desktop.path("show.mql");
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), script));
    const QString copy = desktop.path("show.mql.orig");
    ASSERT_TRUE(QFile::copy(script, copy));
    const QString mime = desktop.home() + "/.local/share/mime";
    ASSERT_TRUE(QDir().mkpath(mime + "/packages"));
    ASSERT_TRUE(WriteFile(mime + "/packages/marquill.xml", EarlierPackage));
    Output(desktop, "update-mime-database", {mime});
    const auto typeOf = [&](const QString& file) {
        return Output(desktop, "xdg-mime", {"query", "filetype", file});
    };
    ASSERT_EQ(typeOf(copy), ScriptType);

    desktop.start();
    // The start renews the type soon after the window is up, so that only what the program opens is ours.
    EXPECT_TRUE(WaitUntil([&] { return typeOf(script) == ScriptType && typeOf(copy) != ScriptType; }));
    desktop.press({"alt+f", "x"});
    EXPECT_EQ(desktop.waitForExit(), 0);

    // The launcher's icon is installed, and its windows are known by the class it names.
    const QString icon = EntryValue(desktop, "Icon");
    EXPECT_TRUE(QFile::exists(desktop.home() + "/.local/share/icons/hicolor/scalable/apps/" + icon + ".svg"))
        << qPrintable(icon);
    const QString windowClass = EntryValue(desktop, "StartupWMClass");

    const struct {
        QStringList command;
        QString desktopEnvironment; ///< Empty for none, where the opener finds the handler itself.
    } openers[] = {
        {{"xdg-open"}, ""},
        {{"xdg-open"}, "GNOME"},
        {{"xdg-open"}, "XFCE"},
        {{"gio", "open"}, ""},
    };
    for (const auto& [command, environment] : openers) {
        SCOPED_TRACE(qPrintable(command.join(' ') + " on " + environment));
        QProcessEnvironment variables;
        if (!environment.isEmpty())
            variables.insert("XDG_CURRENT_DESKTOP", environment);
        QProcess opener;
        desktop.run(opener, command.first(), command.mid(1) << script, variables);
        desktop.waitForWindow("show.mql");

        const QString window = desktop.xdotool({"getactivewindow"});
        EXPECT_EQ(Output(desktop, "xprop", {"-notype", "-id", window, "WM_CLASS"}),
                  QString("WM_CLASS = \"%1\", \"%1\"").arg(windowClass));
        EXPECT_THAT(Output(desktop, "xprop", {"-id", window, "_NET_WM_ICON"}).toStdString(),
                    testing::HasSubstr("Icon ("));

        desktop.press({"alt+f", "x"});
        EXPECT_TRUE(WaitUntil([&] { return !ProgramShows(desktop); }));
        EXPECT_TRUE(opener.state() == QProcess::NotRunning || opener.waitForFinished());
        EXPECT_EQ(opener.exitCode(), 0);
    }
}

TEST(Program, RenewsAnEntryThatNoLongerStartsItSoThatTheDesktopOpensScriptsInIt)
{
    Desktop desktop;
    const QString script = desktop.path("show.mql");
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), script));
    const QString entry = desktop.home() + "/.local/share/applications/marquill.desktop";
    const QString program = desktop.path("marqui32");
    desktop.start();
    EXPECT_TRUE(WaitUntil([&] { return EntryValue(desktop, "Exec").startsWith(program); }));
    desktop.press({"alt+f", "x"});
    ASSERT_EQ(desktop.waitForExit(), 0);
    const QString current = ReadFile(entry).value();

    const struct {
        const char* kind;
        QString text;
    } stale[] = {
        {"after the program folder was moved", QString(current).replace(program, "/gone/away/marqui32")},
        {"of an earlier version", "[Desktop Entry]\nType=Application\nName=Marquill\nExec=\"" + program +
                                      "\" %f\nMimeType=application/x-marquill-script;\n"},
    };
    for (const auto& [kind, text] : stale) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(WriteFile(entry, text.toUtf8()));
        desktop.start();
        EXPECT_TRUE(WaitUntil([&] { return ReadFile(entry).value_or("") == current; }));
        desktop.press({"alt+f", "x"});
        ASSERT_EQ(desktop.waitForExit(), 0);

        for (const QStringList& opener : {QStringList{"xdg-open"}, QStringList{"gio", "open"}}) {
            SCOPED_TRACE(qPrintable(opener.join(' ')));
            QProcess open;
            desktop.run(open, opener.first(), opener.mid(1) << script);
            desktop.waitForWindow("show.mql");
            desktop.press({"alt+f", "x"});
            EXPECT_TRUE(WaitUntil([&] { return !ProgramShows(desktop); }));
            EXPECT_TRUE(open.state() == QProcess::NotRunning || open.waitForFinished());
        }
    }
}

} // namespace
