#include "platform/files.h"
#include "platform/fonts.h"
#include "support/desktop.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

namespace {

QByteArray ExitThroughTheMenu(Desktop& desktop)
{
    desktop.press({"alt+f", "x"});
    EXPECT_EQ(desktop.waitForExit(), 0);
    return ReadFile(desktop.path("MARQUI32.INI")).value_or("");
}

/// Where the window manager puts a window, it counts its borders twice, but its size is right.
QSize ActiveWindowSize(Desktop& desktop)
{
    QSize window;
    for (const QString& line :
         desktop.xdotool({"getactivewindow", "getwindowgeometry", "--shell"}).split('\n')) {
        if (line.startsWith("WIDTH="))
            window.setWidth(line.section('=', 1).toInt());
        else if (line.startsWith("HEIGHT="))
            window.setHeight(line.section('=', 1).toInt());
    }
    EXPECT_TRUE(window.isValid());
    return window;
}

TEST(Program, StartsEndsAndKeepsItsSettings)
{
    Desktop desktop;
    desktop.start();
    EXPECT_EQ(desktop.activeTitle(), "Marquill - Untitled");
    const QByteArray first = ExitThroughTheMenu(desktop);
    EXPECT_TRUE(first.contains("[MARQUILL 4]"));

    desktop.start();
    EXPECT_EQ(ExitThroughTheMenu(desktop), first);
}

TEST(Program, KeepsSoundSynchAndItsMeterWhileNoSoundInputIsListed)
{
    Desktop desktop;
    ASSERT_TRUE(
        WriteFile(desktop.path("MARQUI32.INI"), "[MARQUILL 4]\r\nSynchMethod=1\r\nCurrentPeakMeter =2\r\n"));
    desktop.start();
    const QByteArray kept = ExitThroughTheMenu(desktop);
    EXPECT_TRUE(kept.contains("\r\nSynchMethod= 1\r\n"));
    EXPECT_TRUE(kept.contains("\r\nCurrentPeakMeter = 2\r\n"));
}

TEST(Program, SaysOnceTheWindowIsUpThatLinesOfItsSettingsCouldNotBeUsed)
{
    Desktop desktop;
    ASSERT_TRUE(WriteFile(desktop.path("MARQUI32.INI"), "[MARQUILL 4]\r\nGridFont=Arial\r\njunk\r\n"));
    desktop.launch();
    desktop.waitForWindow("Unrecognised Lines");
    desktop.press({"Return"});
    desktop.waitForWindow("Marquill - Untitled");
    EXPECT_FALSE(ExitThroughTheMenu(desktop).contains("junk"));
}

TEST(Program, SaysItCannotReadItsSettingsAndLeavesWhatIsThereAlone)
{
    Desktop desktop;
    ASSERT_TRUE(QDir().mkpath(desktop.path("MARQUI32.INI/kept")));
    desktop.launch();
    desktop.waitForWindow("Cannot read settings");
    desktop.press({"Return"});
    desktop.waitForWindow("Marquill - Untitled");
    desktop.press({"alt+f", "x"});
    desktop.waitForWindow("Cannot save settings");
    desktop.press({"Return"});
    EXPECT_EQ(desktop.waitForExit(), 0);
    EXPECT_TRUE(QFileInfo::exists(desktop.path("MARQUI32.INI/kept")));
}

TEST(Program, OpensTheScriptItIsGivenAndAsksBeforeDroppingChanges)
{
    Desktop desktop;
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), desktop.path("My Tour.mql")));
    desktop.start({desktop.path("My Tour.mql")});
    desktop.waitForWindow("my tour.mql");

    desktop.press({"ctrl+a", "alt+F4"});
    desktop.waitForWindow("Script changed");
    desktop.press({"Escape"});
    desktop.waitForWindow("my tour.mql");
    EXPECT_FALSE(QFile::exists(desktop.path("MARQUI32.INI")));

    desktop.press({"alt+F4"});
    desktop.waitForWindow("Script changed");
    desktop.press({"alt+n"});
    EXPECT_EQ(desktop.waitForExit(), 0);
}

TEST(Program, SaysWhichFontsAreMissingAndEndsWhereNoFontDrawsLettersAndStartsWhereOneDoes)
{
    Desktop desktop;
    const QDir fonts(desktop.path("fonts"));
    ASSERT_TRUE(fonts.mkpath("."));
    ASSERT_TRUE(WriteFile(desktop.path("fonts.conf"), "<fontconfig><dir>" + fonts.path().toUtf8() +
                                                          "</dir><cachedir>" + fonts.path().toUtf8() +
                                                          "</cachedir></fontconfig>\n"));
    QProcessEnvironment onlyThose;
    onlyThose.insert("FONTCONFIG_FILE", desktop.path("fonts.conf"));
    // Each face alone: first none at all, then a dingbats face, then faces that draw letters under glyph
    // names of their own.
    const struct {
        const char* family;
        bool starts;
    } faces[] = {{"", false}, {"D050000L", false}, {"IPAGothic", true}, {"NanumBarunGothic", true}};
    for (const auto& [family, starts] : faces) {
        SCOPED_TRACE(family);
        for (const QString& font : fonts.entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(fonts.filePath(font)));
        if (*family) {
            ASSERT_TRUE(WriteFile(fonts.filePath("face"), FontFileData({family}).value()));
        }
        if (starts) {
            desktop.start({}, onlyThose);
            ExitThroughTheMenu(desktop);
            continue;
        }
        QProcess program;
        desktop.run(program, desktop.path("marqui32"), {}, onlyThose);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        EXPECT_THAT(program.readAllStandardError().toStdString(),
                    testing::HasSubstr(
                        "Required fonts missing: Cannot start Marquill. One or more of the following "
                        "fonts are missing:\nArial, Courier New, System, Small Fonts\n\nPlease install"));
        EXPECT_FALSE(QFile::exists(desktop.path("MARQUI32.INI")));
    }
}

TEST(Program, FitsTheScreenAtTwiceTheSizeWithEveryMenuWithinReach)
{
    Desktop desktop({1024, 768});
    QProcessEnvironment twice;
    twice.insert("QT_SCALE_FACTOR", "2");
    desktop.start({}, twice);
    const QSize screen(1024, 768);
    const QSize window = ActiveWindowSize(desktop);
    EXPECT_EQ(window.boundedTo(screen), window);

    // The menus that find no room on the bar are behind its arrow, and their keys still open them. The
    // largest dialog fits, too.
    desktop.press({"alt+o", "Return"});
    desktop.waitForWindow("Preferences");
    const QSize preferences = ActiveWindowSize(desktop);
    EXPECT_EQ(preferences.boundedTo(screen), preferences);
    desktop.press({"Escape"});
    desktop.waitForWindow("Marquill");
    EXPECT_FALSE(ExitThroughTheMenu(desktop).isEmpty());
}

/// Enough rows to keep the reader busy for a good part of a second.
QByteArray LongScript()
{
    QByteArray script = "[Script Info]\nScriptType: v4.00\n\n[Events]\n";
    for (int row = 0; row < 600'000; ++row)
        script += "Dialogue: Marked=0,0:00:01.00,0:00:02.00,*Default,,0000,0000,0000,,A row among many\n";
    return script;
}

/// The splash is a dark picture in the middle of the screen, where the main window's grid is light.
bool ShowsTheSplash(const QImage& screen)
{
    const QRect splash(screen.rect().center() - QPoint(144, 100), QSize(289, 200));
    const QImage middle = screen.copy(splash).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return qGray(middle.pixel(0, 0)) < 128;
}

TEST(Program, ShowsItsWindowRatherThanTheSplashWhileTheScriptItIsGivenLoads)
{
    Desktop desktop;
    ASSERT_TRUE(WriteFile(desktop.path("long.mql"), LongScript()));
    desktop.launch({desktop.path("long.mql")});
    ASSERT_TRUE(WaitUntil([&] { return ShowsTheSplash(desktop.grab()); }));
    // The title names the script once it has been read.
    EXPECT_TRUE(WaitUntil(
        [&] { return !ShowsTheSplash(desktop.grab()) && desktop.activeTitle() == "Marquill - Untitled"; }));
    desktop.waitForWindow("long.mql");
}

} // namespace
