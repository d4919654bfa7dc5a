#include "platform/file_association.h"
#include "platform/files.h"
#include "support/editor.h"
#include "support/recorded_processes.h"
#include "support/sandbox.h"
#include "support/stand_in_program.h"

#include <QDir>
#include <QIcon>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

using testing::ElementsAre;

namespace {

/// What one of the desktop's tools prints; it must succeed.
QString Ask(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << qPrintable(tool);
    return QString::fromUtf8(process.readAll()).trimmed();
}

class HelpMenu : public EditorTest {
protected:
    void associate(const QString& expectedMessage)
    {
        bool told = false;
        dialogs.expectDialog([&](QDialog& box) {
            EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(),
                        testing::HasSubstr(expectedMessage.toStdString()));
            told = true;
            box.accept();
        });
        choose("mnuAssociate");
        EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 30'000));
    }
};

} // namespace

TEST_F(HelpMenu, AssociationLetsTheDesktopOpenAScriptFromAnyProgramFolder)
{
    const QString file = folder.filePath("a script.mql");
    ASSERT_TRUE(WriteFile(file, "[Script Info]\r\n"));
    const struct {
        QString appDir;
        QString data; ///< The user's data folder, where not the usual one.
    } places[] = {
        {folder.filePath(R"(my "odd" $HOME \ folder)"), {}},
        {folder.filePath("100% odd\nfolder"), {}},
        {folder.filePath("100% odd"), folder.filePath("my data")},
        {folder.filePath(R"(another "odd" $HOME \ folder)"), folder.filePath("my data")},
    };
    open();
    for (const auto& [appDir, data] : places) {
        SCOPED_TRACE(qPrintable(appDir + " with data in " + data));
        ASSERT_TRUE(QDir().mkpath(appDir));
        devices.folders = AppFolders(appDir);
        const auto restoreData = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        if (!data.isEmpty())
            qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        const StandInProgram program(appDir + "/marqui32");
        associate("now associated");

        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              "/applications/marquill.desktop";
        EXPECT_EQ(Ask("desktop-file-validate", {entry}), "");
        // The desktop's tool of that name does not look in a data folder whose path holds a blank.
        if (data.isEmpty()) {
            EXPECT_EQ(Ask("xdg-mime", {"query", "default", "application/x-marquill-script"}),
                      "marquill.desktop");
        }
        Ask("gio", {"open", file});
        ASSERT_TRUE(program.waitForRuns(1));
        // Without a desktop environment, the opener finds the program itself, and wants a display to do so.
        {
            const auto restoreDisplay = qScopeGuard([] { qunsetenv("DISPLAY"); });
            qputenv("DISPLAY", ":0");
            Ask("xdg-open", {file});
        }
        ASSERT_TRUE(program.waitForRuns(2));
        EXPECT_THAT(program.runs(), ElementsAre(QStringList{file}, QStringList{file}));
    }

    const QString entry = QDir::home().filePath(".local/share/applications/marquill.desktop");

    // The launcher's icon, looked up as the desktop does, in the theme that all others fall back on.
    const QString launcher = ReadFile(entry).value();
    EXPECT_TRUE(launcher.contains("\nIcon=marquill\n")) << qPrintable(launcher);
    QIcon::setThemeSearchPaths(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                         QStandardPaths::LocateDirectory));
    QIcon::setThemeName("hicolor");
    EXPECT_FALSE(QIcon::fromTheme("marquill").isNull());
}

TEST_F(HelpMenu, AssociationNamesOurScriptsByTheirExtensionAloneAsTheProgramOpensThem)
{
    open();
    associate("now associated");

    constexpr auto Ours = "application/x-marquill-script";
    const struct {
        const char* name;
        const char* text;
        bool ours;
    } files[] = {
        {"show.mql", "[Script Info]\r\n", true},
        {"show.mql", "plain words\n", true},
        {"SHOW.Mql", "[Script Info]\r\n", true},
        {"saved", "\xEF\xBB\xBF[Script Info]\r\n; This is a Marquill v4 script.\r\n", false},
        {"show.mql4", "[Script Info]\n; This is a Marquill v4 script.\n", false},
        {"show.mql.orig", "[Script Info]\r\n; This is a Marquill v4 script.\r\n", false},
        {"other", "[Script Info]\r\nTitle: another program's\r\n", false},
        {"settings.ini", "[Script Info]\r\n", false},
        {"notes.txt", "[Script Info]\r\n; This is a Marquill v4 script.\r\n", false},
    };
    for (const auto& [name, text, ours] : files) {
        const QTemporaryDir place;
        const QString file = place.filePath(name);
        ASSERT_TRUE(WriteFile(file, text));
        // The desktop's own opener, and the one that the desktops without one use.
        const QString byGlib = Ask("gio", {"info", "-a", "standard::content-type", file});
        const QString byXdg = Ask("xdg-mime", {"query", "filetype", file});
        EXPECT_EQ(byGlib.endsWith(Ours), ours) << name << ": " << text << qPrintable(byGlib);
        EXPECT_EQ(byXdg == Ours, ours) << name << ": " << text << qPrintable(byXdg);
    }

    // An association that an earlier version described otherwise counts as missing, so that it is renewed.
    const QString package = QDir::home().filePath(".local/share/mime/packages/marquill.xml");
    ASSERT_TRUE(WriteFile(package, ReadFile(package).value().replace("<glob", "<magic/><glob")));
    EXPECT_FALSE(IsFileTypeKnown(devices.folders));
}

TEST_F(HelpMenu, EveryPartOfTheAssociationThatDiffersFromWhatThisProgramWouldTellIsRenewed)
{
    const QString data = QDir::home().filePath(".local/share");
    const QString entry = data + "/applications/marquill.desktop";
    const auto rewrite = [](const QString& path, const QString& from, const QString& to) {
        ASSERT_TRUE(WriteFile(path, QString(ReadFile(path).value()).replace(from, to).toUtf8()));
    };
    const QString plain = folder.filePath("plain");
    const QString odd = folder.filePath("an odd folder");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the program folder moved", [&] { devices.folders = AppFolders(odd); }},
        {"the link to it names another", [&] { ASSERT_TRUE(QFile::remove(data + "/marquill/marqui32")); }},
        {"the program folder moved back", [&] { devices.folders = AppFolders(plain); }},
        {"an earlier entry",
         [&] { rewrite(entry, "Exec=" + plain + "/marqui32", "Exec=\"" + plain + "/marqui32\""); }},
        {"without an icon or a window class",
         [&] {
             rewrite(entry, "Icon=marquill\n", "");
             rewrite(entry, "StartupWMClass=marqui32\n", "");
         }},
        {"the icon gone",
         [&] { ASSERT_TRUE(QFile::remove(data + "/icons/hicolor/scalable/apps/marquill.svg")); }},
        {"an earlier type", [&] { rewrite(data + "/mime/packages/marquill.xml", "<glob", "<magic/><glob"); }},
    };
    for (const QString& appDir : {plain, odd})
        ASSERT_TRUE(QDir().mkpath(appDir));
    const StandInProgram plainProgram(plain + "/marqui32");
    const StandInProgram oddProgram(odd + "/marqui32");
    devices.folders = AppFolders(plain);
    open();
    associate("now associated");
    ASSERT_TRUE(IsFileTypeKnown(devices.folders));
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_FALSE(IsFileTypeKnown(devices.folders));
        associate("now associated");
        EXPECT_TRUE(IsFileTypeKnown(devices.folders));
    }

    const QString file = folder.filePath("show.mql");
    ASSERT_TRUE(WriteFile(file, "[Script Info]\r\n"));
    Ask("gio", {"open", file});
    ASSERT_TRUE(plainProgram.waitForRuns(1));
    EXPECT_TRUE(oddProgram.runs().empty());
}

TEST_F(HelpMenu, ATypeThatAnotherProgramGaveTheExtensionIsLeftAlone)
{
    const QString mime = QDir::home().filePath(".local/share/mime");
    ASSERT_TRUE(QDir().mkpath(mime + "/packages"));
    ASSERT_TRUE(WriteFile(mime + "/packages/other.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-other-program"><glob pattern="*.mql"/></mime-type>
</mime-info>
)"));
    Ask("update-mime-database", {mime});
    EXPECT_TRUE(IsFileTypeKnown(devices.folders));
}

TEST_F(HelpMenu, AnAssociationThatFailsIsReported)
{
    RecordedProcesses::installIn(devices).outcome = Fail("No such program");
    open();
    associate("could not be associated");
}

TEST_F(HelpMenu, AboutStartsTheSystemInformationOrSaysThatThereIsNone)
{
    const auto& processes = RecordedProcesses::installIn(devices);
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(folder.path()));
    open();
    dialogs.expectDialog([&](QDialog& about) {
        EXPECT_EQ(about.windowTitle(), "About Marquill v4.08");
        Click(about, "cmdSysInfo");
        const StandInProgram program(folder.filePath("hardinfo"));
        Click(about, "cmdSysInfo");
        Click(about, "cmdOK");
    });
    dialogs.expectMessage("System Information Is Unavailable At This Time");
    choose("mnuAbout");
    EXPECT_THAT(processes.calls, ElementsAre(ProgramCall{.program = folder.filePath("hardinfo")}));
}

TEST_F(HelpMenu, EachItemShowsItsPageOrSaysThatItIsMissing)
{
    open();
    choose("mnuHelpContents");
    const auto& viewer = control<QTextBrowser>("txtHelp");
    EXPECT_TRUE(viewer.toPlainText().contains("missing"));

    ASSERT_TRUE(QFile::link(BuildPath("bin/Help"), folder.filePath("Help")));
    const std::pair<const char*, QString> pages[] = {{"mnuHelpIntro", "Introduction"},
                                                     {"mnuHelpOptimise", "Optimising performance"},
                                                     {"mnuHelpContents", "Contents"}};
    for (const auto& [item, title] : pages) {
        choose(item);
        EXPECT_EQ(viewer.documentTitle(), title);
    }
}

TEST(HelpPages, AreAllInTheContentsAndLinkOnlyToEachOther)
{
    const QDir help(BuildPath("bin/Help"));
    const QRegularExpression link(R"(href="([^"#]+))");
    const QString contents = ReadFile(help.filePath("contents.html")).value();
    for (const QString& page : help.entryList({"*.html"})) {
        EXPECT_TRUE(page == "contents.html" || contents.contains(page)) << qPrintable(page);
        for (const auto& match : link.globalMatch(QString(ReadFile(help.filePath(page)).value())))
            EXPECT_TRUE(help.exists(match.captured(1))) << qPrintable(page + ": " + match.captured(1));
    }
}
