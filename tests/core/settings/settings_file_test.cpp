#include "core/settings/settings_file.h"

#include "platform/files.h"
#include "support/script_files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using testing::ElementsAre;

namespace {

Settings Parsed(const QString& lines, const QString& section = "[MARQUILL 4]")
{
    return ParseSettings(QString(section + u'\n' + lines), TestSettings()).settings;
}

bool HasLine(const Settings& settings, const QString& line)
{
    return FormatSettings(settings).contains("\r\n" + line + "\r\n");
}

/// Style lines of as many names.
QString ManyStyles(int count, const QString& values)
{
    QString lines;
    for (int style = 0; style < count; ++style)
        lines += QString("*Many%1").arg(style) + values;
    return lines;
}

} // namespace

TEST(SettingsFile, WritesTheDefaultsInTheirStoredForms)
{
    const Settings settings = TestSettings();
    const QString text = FormatSettings(settings);
    EXPECT_TRUE(
        text.startsWith("[V4 Styles]\r\n"
                        "*Default=Arial,20,65535,65535,65535,-2147483640,-1,0,1,3,0,2,30,30,30,0,0\r\n"
                        "\r\n[MARQUILL 4]\r\nFlagColWidth4= 720\r\n"));
    EXPECT_TRUE(text.endsWith("RecordRate = 0\r\nUseLastWav = 0\r\n\r\n"));
    for (const char* line :
         {"DurColWidth= 875", "ClockSpeed= 100", "ClockTF=-1 ", "EventClockY= 900 ",
          "PlayPrevBold=-1 \r\nPlayPrevFont=Arial", "Macro4=,, 0, 0", "PreviewHeight= 1200",
          "Collisions=Normal", "BatchReplace={\\sp}{\\cm},{\\cm}, 0, 0"})
        EXPECT_TRUE(HasLine(settings, line)) << line;
    for (const char* absent : {"PlayResY", "Genlock", "File1"})
        EXPECT_FALSE(text.contains(absent)) << absent;
}

TEST(SettingsFile, GivesBackWhatWasSaved)
{
    const QTemporaryDir folder;
    const AppFolders folders(folder.path());
    Settings settings = TestSettings();
    settings.LocalStyles.push_back(
        {.Name = "*a=b; c", .Fontname = "Courier New", .Italic = true, .Encoding = 204});
    settings.MacroTable[2] = {"Well, yes; no, é", "Text", false, true};
    // What cannot be seen may be what a macro types or a pair replaces.
    settings.MacroTable[3] = {"\u200B\t\u00A0", "Name", true, false};
    settings.BatchReplaceList = {
        {", ;", " ", true, false}, {"\u00A0", "\u200B", false, false}, {"\t\f", "\u2060", false, true}};
    settings.RecentFiles = {"/a;b/one.mql", "C:\\two.mql"};
    settings.DefaultCredits.CredGroup = "Ночь; день";
    settings.MainDictionaries = {folder.filePath("a.dic"), "/b.dic"};
    settings.Multigen2 = settings.UseDirectDraw = true;
    settings.UseWindowsResolution = false;
    settings.PlayDepth = 24;
    settings.CurrentPeakMeter = 0;
    settings.ClockSpeed = 99.125;
    settings.SubBackground = 0xFF0000;

    ASSERT_TRUE(SaveIniFile(folders, settings));
    Settings read = TestSettings();
    EXPECT_FALSE(ReadIniFile(folders, read));
    EXPECT_EQ(FormatSettings(read), FormatSettings(settings));
    EXPECT_TRUE(read == settings);
}

TEST(SettingsFile, EveryLineEndEndsALine)
{
    Settings settings = TestSettings();
    settings.LocalStyles.push_back({.Name = "*Mine", .Fontname = "Courier New"});
    settings.RecentFiles = {"/a/one.mql", "/a/two.mql"};
    const QString text = FormatSettings(settings);
    for (const QStringList& ends : {QStringList{"\r\n", "\n"}, {"\n", "\n", "\n", "\r\n", "\n"}, {"\r"}})
        EXPECT_EQ(FormatSettings(ParseSettings(WithLineEnds(text, ends), TestSettings()).settings), text);
}

TEST(SettingsFile, ALineBreakInAValueCannotStartAnotherKeyAndSettlesAfterOneWriting)
{
    Settings settings = TestSettings();
    settings.GridFont = "Tall\r\nDefEventDur=999\n";
    const QString once = FormatSettings(ParseSettings(FormatSettings(settings), TestSettings()).settings);
    EXPECT_TRUE(once.contains("\r\nGridFont=Tall  DefEventDur=999\r\n"));
    EXPECT_TRUE(once.contains("\r\nDefEventDur= 200\r\n"));
    EXPECT_EQ(FormatSettings(ParseSettings(once, TestSettings()).settings), once);
}

TEST(SettingsFile, AppliesEachKeysReadingRule)
{
    const struct {
        const char* read;
        const char* written;
        const char* section = "[MARQUILL 4]";
    } cases[] = {
        {"  mindURATION = 7 5 ; a comment", "MinDuration= 75"},
        {"Min Duration=75", "MinDuration= 50"},
        {"MinDuration=75", "MinDuration= 50", "[ MARQUILL 4 ]"},
        {"MinDuration=7.5", "MinDuration= 75", "[Marquill]"},
        {"MinDuration=7.5", "MinDuration= 8", "[MARQUILL 2]"},
        {"ScrollSize=3000000000", "ScrollSize= 14"},
        {"RowHeight=40", "RowHeight= 32"},
        {"RowHeight=40", "RowHeight= 18", "[MARQUILL 3]"},
        {"SubBackground=&HFF00", "SpeedBackColour= 65280 "},
        {"Directdraw=-1\nPlayResY=720\nPlayDepth=32", "PlayResY= 480\r\nPlayDepth= 16"},
        {"Directdraw=-1\nPlayResY=600\nEnable480=0\nEnable600=0", "PlayResY= 480"},
        {"Enable32=-1", "Enable32= 0"},
        {"Genlock=multigen2", "Zoom= 0\r\nTimerResolution= 100"},
        {"SnapGridInterval=0", "SnapGridInterval= 10"},
        {"TriggerLimit =9999", "TriggerLimit = 600"},
        {"File3=a\nFile3=b", "File1=a\r\nFile2=b"},
        {"Macro1=Hello,Name", "Macro1=Hello,, 0, 0"},
        {"BatchReplace=a,b,0\nBatchReplace=c,d,0,-1",
         "SynchMethod= 0\r\nBatchReplace=c,d, 0,-1\r\nAutoBatchReplace= 0"},
        {"LastDir=/no/such/folder\nLastDir=/\nLastDir=/nor/this", "LastDir=/"},
        {"*Old=Arial,9,1,2,3,4,-1,0,2,3,5,6,7,8", "*Old=Arial,9,1,2,3,4,-1,0,1,1,3,5,6,7,8,255,0",
         "[Styles]"},
        {"*Old=Not Installed,9,1,2,3,4,0,0,1,3,5,6,7,8,9", "*Old=Arial,9,1,2,3,4,0,0,1,3,0,5,6,7,8,9,0",
         "[Styles]"},
    };
    for (const auto& [read, written, section] : cases)
        EXPECT_TRUE(HasLine(Parsed(read, section), written)) << read;
}

TEST(SettingsFile, RewritesAnOlderLayoutInTheCurrentOneAndThenKeepsIt)
{
    const QString styles = "[Styles]\r\n"
                           "*Sign=Courier New,24,255,65535,0,0,0,-1,2,3,8,10,10,10\r\n"
                           "*Plain=Arial,20,65535,65535,65535,0,-1,0,1,2,2,30,30,30\r\n";
    const QString keys = "DefEventDur=20\r\nRowHeight=24\r\nGridFont=Arial\r\nFile1=C:\\SUBS\\EP01.MQL\r\n"
                         "Macro1=Hello,Text,-1,0\r\nBatchReplace=a,b,0,0\r\n";
    const struct {
        const char* header;
        const char* duration;
    } layouts[] = {{"[Marquill]", "DefEventDur= 200"},
                   {"[MARQUILL 2]", "DefEventDur= 20"},
                   {"[Marquill 3]", "DefEventDur= 20"}};
    for (const auto& [header, duration] : layouts) {
        const ParsedSettings older = ParseSettings(styles + header + "\r\n" + keys, TestSettings());
        EXPECT_EQ(older.UnrecognisedLines, 0) << header;
        const QString rewritten = FormatSettings(older.settings);
        EXPECT_EQ(FormatSettings(ParseSettings(rewritten, TestSettings()).settings), rewritten) << header;
        EXPECT_FALSE(rewritten.contains("[Styles]") || rewritten.contains(header)) << header;
        for (const char* line :
             {duration, "[MARQUILL 4]", "RowHeight= 18", "GridFont=Arial",
              "*Sign=Courier New,24,255,65535,0,0,0,-1,1,1,3,8,10,10,10,255,0",
              "*Plain=Arial,20,65535,65535,65535,0,-1,0,1,2,0,2,30,30,30,255,0", "File1=C:\\SUBS\\EP01.MQL",
              "Macro1=Hello,Text,-1, 0", "BatchReplace=a,b, 0, 0"})
            EXPECT_TRUE(rewritten.contains("\r\n" + QString(line) + "\r\n")) << header << ": " << line;
    }
}

TEST(SettingsFile, CountsTheLinesThatItCannotUseAndSaysSoWithItsPath)
{
    const QString style = "=Arial,9,1,2,3,4,0,0,1,3,0,5,6,7,8\r\n";
    const std::pair<QString, int> cases[] = {
        {"; note\r\n\r\nbefore any header\r\n[V4 Styles]\r\n*A" + style, 1},
        {"[V4 Styles]\r\n*Short=Arial,9,1\r\nno equals\r\n*A" + style, 2},
        {"[V4 Styles]\r\n" + ManyStyles(MaxStyles + 2, style), 2},
        {"[MARQUILL 4]\r\nGridFont=Arial ; note\r\nno equals\r\nNoSuchKey=1\r\n", 2},
        {"[Marquill 2]\r\nFlagColWidth=700\r\nno equals\r\n", 1},
        {"[Other]\r\nanything at all\r\n", 0},
        // What cannot be seen is no line.
        {"\uFEFF[MARQUILL 4]\r\n\f\r\n\u200B\r\n\t\r\n\u00A0\uFEFF ; note\r\n\u200BGridFont=Arial\r\n\x1A",
         0},
    };
    for (const auto& [text, discarded] : cases)
        EXPECT_EQ(ParseSettings(text, TestSettings()).UnrecognisedLines, discarded) << text.toStdString();
    const ParsedSettings nul =
        ParseSettings(QString("[MARQUILL 4]\r\nGridFont=Ar") + QChar(u'\0') + "ial\r\n", TestSettings());
    EXPECT_EQ(nul.UnrecognisedLines, 1);
    EXPECT_EQ(nul.settings.GridFont, TestSettings().GridFont);

    const QTemporaryDir folder;
    const QString path = folder.filePath("MARQUI32.INI");
    ASSERT_TRUE(WriteFile(path, "[MARQUILL 4]\r\nGridFont=Arial\r\njunk\r\n"));
    Settings settings = TestSettings();
    const auto notice = ReadIniFile(AppFolders(folder.path()), settings);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text,
              "1 lines of the settings file were not recognised, and were discarded\r\r" + path);
    EXPECT_EQ(notice->title, "Unrecognised Lines");
    EXPECT_EQ(settings.GridFont, "Arial");
}

TEST(SettingsFile, ReadsALineOfWindows1252AmongUtf8AsSuchAndSaysSo)
{
    const QTemporaryDir folder;
    const AppFolders folders(folder.path());
    const QString path = folder.filePath("MARQUI32.INI");
    Settings settings = TestSettings();
    settings.DefaultCredits.CredGroup = "Grüße";
    settings.DefaultCredits.CredTitle = "Café";
    ASSERT_TRUE(SaveIniFile(folders, settings));
    const QByteArray saved = BytesOf(path);
    QByteArray mixed = saved;
    mixed.replace("Caf\xC3\xA9", "Caf\xE9").replace("[MARQUILL 4]\r\n", "[MARQUILL 4]\r\njunk\r\n");
    ASSERT_TRUE(WriteFile(path, mixed));

    Settings read = TestSettings();
    const auto notice = ReadIniFile(folders, read);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "1 lines of the settings file were not recognised, and were discarded\r\r"
                            "1 line of this file holds characters that are not UTF-8 like the rest, and they "
                            "were read as Windows-1252.\r"
                            "When the file is saved, it is written in UTF-8 throughout.\r\r" +
                                path);
    EXPECT_TRUE(read == settings);
    ASSERT_TRUE(SaveIniFile(folders, read));
    EXPECT_EQ(BytesOf(path), saved);
}

TEST(SettingsFile, KeepsTheFirstStyleFirstAndDropsShortLines)
{
    const QString values = "=Arial,9,1,2,3,4,0,0,1,3,0,5,6,7,8\n";
    const Settings settings =
        Parsed("*Zeta" + values + "*beta" + values + "*Short=Arial,9,1\n*Gamma" + values, "[v4 styles]");
    QStringList names;
    for (const StyleDef& style : settings.LocalStyles)
        names.append(style.Name);
    EXPECT_EQ(names.join(u' '), "*Zeta *Gamma *beta");
    EXPECT_EQ(Parsed(ManyStyles(70, values), "[V4 Styles]").LocalStyles.size(), MaxStyles);
}

TEST(SettingsFile, ALibraryNameHasOneFormAndTheFirstStyleOfANameIsTheOne)
{
    const QString values = "=Arial,%1,1,2,3,4,0,0,1,3,0,5,6,7,8\n";
    const Settings settings =
        Parsed("*Main" + values.arg(20) + "* Main" + values.arg(21) + "Main\t" + values.arg(22) + "Solo" +
                   values.arg(23) + "*\tSolo" + values.arg(24) + u'*' + QString(40, u'n') + values.arg(25) +
                   QString::fromUtf8("*\u200BMain\u00A0") + values.arg(26),
               "[V4 Styles]");
    QStringList styles;
    for (const StyleDef& style : settings.LocalStyles)
        styles.append(style.Name + u' ' + QString::number(style.Fontsize));
    EXPECT_THAT(styles, ElementsAre("*Main 20", "*Solo 23", u'*' + QString(31, u'n') + " 25"));
}

TEST(SettingsFile, StartsOnTheProgramFoldersFileUntilTheUserHasOneOfTheirOwn)
{
    const QTemporaryDir program;
    const QTemporaryDir user;
    const AppFolders folders(program.path(), user.path());
    const QString shipped = "[V4 Styles]\r\n*Sign=Arial,18,255,255,255,0,0,0,1,2,0,8,10,10,10,0,0\r\n"
                            "[MARQUILL 4]\r\nCredGroup=Our group\r\nSmartWrap=-1\r\n";
    ASSERT_TRUE(WriteFile(program.filePath("MARQUI32.INI"), shipped.toUtf8()));

    Settings settings = TestSettings();
    EXPECT_FALSE(ReadIniFile(folders, settings));
    EXPECT_EQ(settings.LocalStyles.front().Name, "*Sign");
    EXPECT_EQ(settings.DefaultCredits.CredGroup, "Our group");
    settings.SmartWrap = false;
    ASSERT_TRUE(SaveIniFile(folders, settings));
    EXPECT_EQ(ReadFile(program.filePath("MARQUI32.INI")), shipped.toUtf8());

    Settings again = TestSettings();
    EXPECT_FALSE(ReadIniFile(folders, again));
    EXPECT_EQ(again.DefaultCredits.CredGroup, "Our group");
    EXPECT_FALSE(again.SmartWrap);
}

TEST(SettingsFile, FindsTheDictionariesOfAProgramFolderThatHasMoved)
{
    const QTemporaryDir parent;
    const QString before = parent.filePath("before");
    const QString after = parent.filePath("after");
    ASSERT_TRUE(QDir().mkpath(before));
    const AppFolders folders(before);
    Settings settings = TestSettings();
    settings.MainDictionaries = {before + "/MainDictionaries/en_GB.dic", "/usr/share/hunspell/de_DE.dic"};
    settings.UserDictionaries = {before + "/UserDictionaries/names.tlx"};
    ASSERT_TRUE(SaveIniFile(folders, settings));
    const QByteArray written = ReadFile(before + "/MARQUI32.INI").value_or("");
    EXPECT_TRUE(written.contains("MainDictionary=MainDictionaries/en_GB.dic\r\n"));
    EXPECT_TRUE(written.contains("MainDictionary=/usr/share/hunspell/de_DE.dic\r\n"));
    ASSERT_TRUE(QDir().rename(before, after));

    Settings moved = TestSettings();
    EXPECT_FALSE(ReadIniFile(AppFolders(after), moved));
    EXPECT_THAT(moved.MainDictionaries,
                ElementsAre(after + "/MainDictionaries/en_GB.dic", "/usr/share/hunspell/de_DE.dic"));
    EXPECT_THAT(moved.UserDictionaries, ElementsAre(after + "/UserDictionaries/names.tlx"));
}

TEST(SettingsFile, SaysWhyItCouldNotBeReplaced)
{
    const QTemporaryDir folder;
    const AppFolders folders(folder.path());
    {
        const FullDisk full(10);
        const auto saved = SaveIniFile(folders, TestSettings());
        ASSERT_FALSE(saved);
        EXPECT_TRUE(saved.error().text.endsWith(std::strerror(EFBIG)));
    }
    const ClosedFolder closed(folder.path());
    const auto saved = SaveIniFile(folders, TestSettings());
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().text.contains(folder.filePath("MARQUI32.INI")));
}

/// A settings file that the user cannot read: their own without read permission, or another user's, as a
/// run as root leaves it.
struct UnreadableFile {
    const char* what;
    uint owner;
    QFile::Permissions mode;
};

TEST(SettingsFile, KeepsAFileThatCannotBeReadAndSaysWhereTheSettingsGo)
{
    const QByteArray held = "[MARQUILL 4]\r\nCredGroup=Ours\r\n";
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const UnreadableFile files[] = {
        {"the user's own", OrdinaryUser(), QFile::WriteOwner},
        {"another user's", 0, QFile::ReadOwner | QFile::WriteOwner},
    };
    for (const auto& [what, owner, mode] : files) {
        SCOPED_TRACE(what);
        if (owner != OrdinaryUser() && !CanGiveFilesAway())
            continue;
        for (const bool programFolderWritable : {true, false}) {
            const QTemporaryDir program;
            const QTemporaryDir user;
            for (const QTemporaryDir* folder : {&program, &user})
                ASSERT_TRUE(QFile::setPermissions(folder->path(), open));
            const QString file = program.filePath("MARQUI32.INI");
            ASSERT_TRUE(WriteFile(file, held));
            ASSERT_EQ(chown(QFile::encodeName(file).constData(), owner, owner), 0);
            ASSERT_TRUE(QFile::setPermissions(file, mode));
            const QString savedIn = user.filePath("MARQUI32.INI");

            EXPECT_TRUE(AsOrdinaryUser([&] {
                const AppFolders folders = programFolderWritable ? AppFolders(program.path())
                                                                 : AppFolders(program.path(), user.path());
                Settings settings = TestSettings();
                const auto notice = ReadIniFile(folders, settings);
                const QString where = programFolderWritable
                                          ? "the settings of this session will not be saved."
                                          : "the settings of this session will be saved in\r" + savedIn;
                const auto saved = SaveIniFile(folders, settings);
                return notice && notice->title == "Cannot read settings" &&
                       notice->text.contains(file + u'\r' + std::strerror(EACCES)) &&
                       notice->text.endsWith(where) && settings == TestSettings() &&
                       (programFolderWritable ? !saved && saved.error().text.contains(file)
                                              : saved.has_value());
            }));
            QFile::setPermissions(file, open);
            EXPECT_EQ(BytesOf(file), held);
            EXPECT_EQ(QFile::exists(savedIn), !programFolderWritable);
        }
    }
}

TEST(SettingsFile, KeepsWhatStandsInItsPlace)
{
    const QTemporaryDir folder;
    const AppFolders folders(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkpath("MARQUI32.INI/inside"));
    Settings settings = TestSettings();
    const auto notice = ReadIniFile(folders, settings);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->text.contains(folder.filePath("MARQUI32.INI") + "\rNot a regular file\r"));
    EXPECT_FALSE(SaveIniFile(folders, settings));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("MARQUI32.INI/inside")));
}

TEST(SettingsFile, SaysSoWhenTheFileBecameUnreadableSinceItWasRead)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::WriteOther |
                                                         QFile::ExeOther));
    const QString file = folder.filePath("MARQUI32.INI");
    const QByteArray held = "[MARQUILL 4]\r\nCredGroup=Ours\r\n";
    ASSERT_TRUE(WriteFile(file, held));
    ASSERT_EQ(chown(QFile::encodeName(file).constData(), OrdinaryUser(), OrdinaryUser()), 0);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        const AppFolders folders(folder.path());
        Settings settings = TestSettings();
        const bool read = !ReadIniFile(folders, settings) && settings.DefaultCredits.CredGroup == "Ours";
        settings.DefaultCredits.CredGroup = "Changed";
        const bool hidden = QFile::setPermissions(file, QFile::WriteOwner);
        const auto saved = SaveIniFile(folders, settings);
        return read && hidden && !saved && saved.error().title == "Cannot save settings" &&
               saved.error().text.contains(file + u'\r' + std::strerror(EACCES));
    }));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(BytesOf(file), held);
}

/// The system cannot tell whether these are there: what lies behind them may be all that the user has set up.
TEST(SettingsFile, TellsAtStartUpAFileThatIsThereButCannotBeReached)
{
    const QByteArray shipped = "[MARQUILL 4]\r\nCredGroup=Shipped\r\n";
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    enum class Where { LoopOfLinks, LinkToWhatIsGone, LinkIntoClosedFolder, UserCopyInClosedFolder };
    const std::pair<Where, int> cases[] = {
        {Where::LoopOfLinks, ELOOP},
        {Where::LinkToWhatIsGone, ENOENT},
        {Where::LinkIntoClosedFolder, EACCES},
        {Where::UserCopyInClosedFolder, EACCES},
    };
    for (const auto& [where, reason] : cases) {
        SCOPED_TRACE(static_cast<int>(where));
        const QTemporaryDir program;
        const QTemporaryDir user;
        const QTemporaryDir closed;
        ASSERT_TRUE(QFile::setPermissions(program.path(), open));
        ASSERT_TRUE(WriteFile(program.filePath("MARQUI32.INI"), shipped));
        ASSERT_TRUE(WriteFile(closed.filePath("MARQUI32.INI"), shipped));
        QString unreachable = user.filePath("MARQUI32.INI");
        switch (where) {
        case Where::LoopOfLinks:
            ASSERT_TRUE(QFile::link(unreachable, unreachable));
            break;
        case Where::LinkToWhatIsGone:
            ASSERT_TRUE(QFile::link(user.filePath("unplugged/MARQUI32.INI"), unreachable));
            break;
        case Where::LinkIntoClosedFolder:
            unreachable = program.filePath("MARQUI32.INI");
            ASSERT_TRUE(QFile::remove(unreachable));
            ASSERT_TRUE(QFile::link(closed.filePath("MARQUI32.INI"), unreachable));
            break;
        case Where::UserCopyInClosedFolder:
            ASSERT_TRUE(WriteFile(unreachable, "[MARQUILL 4]\r\nCredGroup=Ours\r\n"));
            break;
        }
        ASSERT_TRUE(QFile::setPermissions(closed.path(), {}));
        const QByteArray userFolder = QFile::encodeName(user.path());
        ASSERT_EQ(chown(userFolder.constData(), OrdinaryUser(), OrdinaryUser()), 0);
        ASSERT_TRUE(QFile::setPermissions(user.path(), where == Where::UserCopyInClosedFolder
                                                           ? QFile::ReadOwner | QFile::WriteOwner
                                                           : open));

        EXPECT_TRUE(AsOrdinaryUser([&] {
            const AppFolders folders = where == Where::LinkIntoClosedFolder
                                           ? AppFolders(program.path())
                                           : AppFolders(program.path(), user.path());
            Settings settings = TestSettings();
            const auto notice = ReadIniFile(folders, settings);
            return notice && notice->title == "Cannot read settings" &&
                   notice->text.contains(unreachable + u'\r' + std::strerror(reason)) &&
                   notice->text.endsWith("will not be saved.") && settings == TestSettings() &&
                   !SaveIniFile(folders, settings);
        }));
        QFile::setPermissions(user.path(), open);
        QFile::setPermissions(closed.path(), open);
        EXPECT_EQ(BytesOf(closed.filePath("MARQUI32.INI")), shipped);
    }
}
