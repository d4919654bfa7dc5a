#include "support/editor.h"
#include "support/script_files.h"
#include "ui/shell/start_up.h"

#include <QDir>

using MainWindow = EditorTest;

TEST(CommandLine, NamesOneScript)
{
    const std::pair<QStringList, QString> cases[] = {
        {{}, ""},
        {{"\""}, ""},
        {{"\"/my films/a.mql\""}, "/my films/a.mql"},
        {{"/my", "films/a.mql"}, "/my films/a.mql"},
        {{"a.mql"}, QDir::current().filePath("a.mql")},
    };
    for (const auto& [arguments, path] : cases)
        EXPECT_EQ(CommandLinePath(arguments), path);
}

TEST_F(MainWindow, ItsCaptionFollowsTheScript)
{
    open();
    script.markSaved("/Films/Ep01.mql");
    EXPECT_EQ(window->windowTitle(), "Marquill - /films/ep01.mql");
    script.replace({});
    EXPECT_EQ(window->windowTitle(), "Marquill - Untitled");
}

TEST_F(MainWindow, ClosesEvenWhenTheSettingsCannotBeSaved)
{
    open();
    const FullDisk full(10);
    dialogs.expectMessage("The settings could not be saved");
    choose("mnuExit");
    EXPECT_FALSE(window->isVisible());
}
