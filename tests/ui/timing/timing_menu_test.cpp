#include "support/editor.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using testing::Contains;
using testing::ElementsAre;

namespace {

struct TimingMenu : EditorTest {
    void SetUp() override { open({Dialogue(1000, 3000), Dialogue(2000, 4000), Dialogue(5000, 6000)}); }

    void expectRamp(const QString& seconds, const char* option)
    {
        dialogs.expectDialog([=](QDialog& ramp) {
            Find<QLineEdit>(ramp, "txtRamp").setText(seconds);
            Click(ramp, option);
            Click(ramp, "btnOK");
        });
    }
};

} // namespace

TEST_F(TimingMenu, ShiftRemembersItsChoicesUntilCancelled)
{
    // The last row ends a second before the latest time that a script can hold.
    open({Dialogue(1000, 3000), Dialogue(2000, 4000), Dialogue(5000, LatestScriptTime - 100)});
    script.setCurrentRow(1);
    dialogs.expectDialog([](QDialog& shift) {
        Find<QLineEdit>(shift, "mskShift").setText("0:00:02.00");
        Click(shift, "btnOK");
        Find<QLineEdit>(shift, "mskShift").setText("0:00:01.00");
        Click(shift, "optBackward");
        Click(shift, "btnOK");
    });
    dialogs.expectMessage("This would give row 3 the time 1000:00:00.99, past 999:59:59.99");
    for (const char* button : {"btnOK", "btnCancel", "btnOK"})
        dialogs.expectDialog([button](QDialog& shift) { Click(shift, button); });
    for (int time = 0; time < 4; ++time)
        choose("mnuShift");
    EXPECT_THAT(Cells(script, Column::Start), ElementsAre("0:00:10.00", "0:00:18.00", "0:00:48.00"));
}

TEST_F(TimingMenu, OkStoresTheSpeedOfARamp)
{
    dialogs.expectDialog([](QDialog& timer) {
        Click(timer, "btnRamp");
        EXPECT_EQ(Find<QLineEdit>(timer, "mskClockSpeed").text(), "090.9091%");
        Click(timer, "btnOK");
    });
    expectRamp("6", "optEntire");
    choose("mnuTimer");
    EXPECT_DOUBLE_EQ(script.header().ClockSpeed, 90.9091);
    EXPECT_EQ(script.row(2).End.value(), 6000);
}

TEST_F(TimingMenu, TimerSpeedShowsTheSpeedInForceAndOkKeepsItUntilAnotherIsTyped)
{
    const struct {
        double stored;
        QString shown;
        const char* typed; ///< At the start of the field.
        double kept;
    } cases[] = {
        {1500, "1500.0000%", "", 1500},
        {100000, "100000.0000%", "", 100000},
        {1e306, QString::number(1e306, 'f', 4) + '%', "", 1e306},
        {0, "100.0000%", "", 0},
        {55.5, "055.5000%", "", 55.5},
        {100.00005, "100.0001%", "", 100.00005},
        {1500, "1500.0000%", "2", 2500},
        {100000, "100000.0000%", "02", 20000},
        {55.5, "055.5000%", "1", 155.5},
        {0, "100.0000%", "050", 50},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.stored << " typed " << each.typed);
        script.replace({.header = {.ClockSpeed = each.stored}, .events = {Dialogue(1000, 3000)}});
        dialogs.expectDialog([&](QDialog& timer) {
            auto& field = Find<QLineEdit>(timer, "mskClockSpeed");
            EXPECT_EQ(field.text(), each.shown);
            QTest::keyClicks(&field, each.typed);
            Click(timer, "btnOK");
        });
        choose("mnuTimer");
        EXPECT_DOUBLE_EQ(script.header().ClockSpeed, each.kept);
        EXPECT_EQ(script.ScriptChanged(), each.kept != each.stored);
        EXPECT_EQ(script.history().nextUndo() != nullptr, each.kept != each.stored);
    }
}

TEST_F(TimingMenu, ASecondRampForSelectedRowsCanBeApplied)
{
    script.select({0, 1});
    dialogs.expectDialog([](QDialog& timer) {
        Click(timer, "btnRamp");
        Click(timer, "btnRamp");
        EXPECT_FALSE(Find<QAbstractButton>(timer, "btnOK").isEnabled());
        Click(timer, "btnApplyToSelected");
    });
    expectRamp("6", "optEntire");
    expectRamp("3", "optSelected");
    choose("mnuTimer");
    EXPECT_THAT(Cells(script, Column::End), ElementsAre("0:00:32.00", "0:00:43.00", "0:01:00.00"));
}

TEST_F(TimingMenu, ToolsOfferTheSelectedRowsWhenThereAreSeveral)
{
    settings.ContinuousInterval = 0;
    script.select({1, 2});
    dialogs.expectDialog([](QDialog& dialog) {
        EXPECT_TRUE(Find<QLabel>(dialog, "Label1").text().contains("(.5 seconds)"));
        Click(dialog, "btnOK");
    });
    choose("mnuMakeEventsContinuous");
    EXPECT_THAT(Cells(script, Column::End), ElementsAre("0:00:30.00", "0:00:50.00", "0:01:00.00"));

    script.setCurrentRow(2);
    dialogs.expectDialog([](QDialog& dialog) { Click(dialog, "btnOK"); });
    dialogs.expectMessage("1 End Times were changed");
    choose("mnuRemoveOverlaps");
    EXPECT_EQ(script.row(0).End.value(), 2000);
}

TEST_F(TimingMenu, WholeScriptToolsAskFirst)
{
    Load(script, {Dialogue(900, 950, "late"), Dialogue(100, 150, "early")});
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        EXPECT_FALSE(script.ScriptChanged());
        dialogs.expectMessage("re-order all rows", answer);
        choose("mnuChronoSort");
        dialogs.expectMessage("Default Duration (2 seconds)", answer);
        choose("mnuDefTimes");
    }
    EXPECT_THAT(script.events(), ElementsAre(Dialogue(500, 700, "early"), Dialogue(800, 1000, "late")));
}

TEST_F(TimingMenu, WhatIsTypedIsEnteredBeforeTheRowsAreRetimed)
{
    const auto clickOk = [this] { dialogs.expectDialog([](QDialog& dialog) { Click(dialog, "btnOK"); }); };
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"mnuShift",
         [this] {
             dialogs.expectDialog([](QDialog& shift) {
                 Find<QLineEdit>(shift, "mskShift").setText("0:00:01.00");
                 Click(shift, "btnOK");
             });
         }},
        {"mnuTimer",
         [this] {
             dialogs.expectDialog([](QDialog& timer) {
                 Find<QLineEdit>(timer, "mskClockSpeed").setText("050");
                 Click(timer, "btnApplyToScript");
             });
         }},
        {"mnuDefTimes", [this] { dialogs.expectMessage("Default Duration", QMessageBox::Yes); }},
        {"mnuChronoSort", [this] { dialogs.expectMessage("re-order all rows", QMessageBox::Yes); }},
        {"mnuRemoveOverlaps",
         [&] {
             clickOk();
             dialogs.expectMessage("End Times were changed");
         }},
        {"mnuMakeEventsContinuous", clickOk},
    };
    for (const auto& [item, answer] : commands) {
        control<QLineEdit>("txtText").setText(item);
        answer();
        choose(item);
        EXPECT_THAT(Cells(script, Column::Text), Contains(item)) << item;
    }

    // The typed time is shifted, not the one it replaces.
    script.setCurrentRow(2);
    control<QLineEdit>("mskStart").setText("0:00:00.50");
    commands[0].second();
    choose("mnuShift");
    EXPECT_EQ(script.row(2).Start.text(), "0:00:01.50");
}
