#include "core/playback/genlock.h"
#include "support/editor.h"
#include "support/stand_in_program.h"

#include <QAction>
#include <QListWidget>

using testing::ElementsAre;

using GenlockMenu = EditorTest;

TEST(GenlockCommands, AreKnownByTheirWholeTextInAnyCase)
{
    const std::pair<QString, int> cases[] = {
        {" multigen2:comp ", 0},  {"MULTIGEN2:FADE", 16},  {"Multigen2:FadeTime+", 7}, {"Multigen2:A/B", 20},
        {"Multigen2:Zoomed", -1}, {"Multigen2: Comp", -1}, {"Multigen2:", -1},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(FindGenlockCommand(text).value_or(GenlockCommand{"", -1}).number, number)
            << qPrintable(text);
}

TEST_F(GenlockMenu, OffersItsCommandsOnlyForTheGenlockThatItDrives)
{
    open();
    const auto expectDriven = [&](bool driven) {
        EXPECT_EQ(settings.Multigen2, driven);
        EXPECT_EQ(control<QAction>("mnuMultigen2").isChecked(), driven);
        EXPECT_EQ(control<QAction>("mnuOtherGenlock").isChecked(), !driven);
        EXPECT_EQ(control<QAction>("mnuGenlockCmd").isEnabled(), driven);
        EXPECT_EQ(control<QAction>("mnuDirectControl").isEnabled(), driven);
    };
    expectDriven(false);
    choose("mnuMultigen2");
    choose("mnuMultigen2");
    expectDriven(true);
    choose("mnuOtherGenlock");
    expectDriven(false);
    for (const char* item : {"mnuGLock", "mnuPixelock", "mnuVCRLDsetup", "mnuInsertVCRLDCommand"})
        EXPECT_FALSE(control<QAction>(item).isEnabled()) << item;
}

TEST_F(GenlockMenu, MakesTheCurrentRowACommandInOneUndoStep)
{
    settings.Multigen2 = true;
    open({Dialogue(100, 200, "One")});
    dialogs.expectDialog([](QDialog& dialog) { dialog.reject(); });
    choose("mnuGenlockCmd");
    EXPECT_FALSE(script.ScriptChanged());

    dialogs.expectDialog([](QDialog& dialog) {
        Find<QListWidget>(dialog, "lstCommands").setCurrentRow(19);
        Click(dialog, "btnOK");
    });
    choose("mnuGenlockCmd");
    EXPECT_THAT(script.events(), ElementsAre(Event(EventType::Command, 100, 200, "Multigen2:A/B")));
    script.undo();
    EXPECT_THAT(script.events(), ElementsAre(Dialogue(100, 200, "One")));
}

TEST_F(GenlockMenu, DirectControlStartsTheSupportProgramOrSaysThatItIsMissing)
{
    settings.Multigen2 = true;
    open();
    std::optional<StandInProgram> program;
    dialogs.expectDialog([&](QDialog& dialog) {
        Click(dialog, "btnFade");
        program.emplace(folder.filePath("mql-mg2.exe"));
        Click(dialog, "btnA/B");
        Click(dialog, "btnClose");
    });
    dialogs.expectMessage("support program is missing");
    choose("mnuDirectControl");
    ASSERT_TRUE(program && program->waitForRuns(1));
    EXPECT_THAT(program->runs(), ElementsAre(QStringList{"20"}));
}
