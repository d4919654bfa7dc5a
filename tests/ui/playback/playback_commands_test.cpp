#include "support/editor.h"
#include "support/played_script.h"
#include "support/virtual_joystick.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class PlaybackMenu : public EditorTest {
protected:
    PlaybackMenu()
    {
        devices.clock.reset(clock);
        settings.UseDirectDraw = true;
    }

    /// Goes as far as the running clock, and gives the playback window.
    QWidget& start(const char* item)
    {
        QWidget& screen = prompt(item, Qt::Key_X);
        Press(Qt::Key_Space);
        return screen;
    }

    /// Clears the start prompt with this key, and gives the playback window, which waits for the start.
    QWidget& prompt(const char* item, Qt::Key key)
    {
        bool prompted = false;
        dialogs.expectDialog([&](QDialog& prompt) {
            EXPECT_EQ(prompt.windowTitle(), "Begin playback");
            QTest::keyPress(prompt.findChild<QPushButton*>(), key);
            prompted = true;
        });
        choose(item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return prompted && Focused() == "frmSubtitle"; }));
        EXPECT_FALSE(window->isVisible());
        return *QApplication::focusWidget();
    }

    /// Sends the window a key held for so many repeats, 40 ms apart, as the window system does.
    void hold(QWidget& screen, Qt::Key key, int repeats, bool pressed = true)
    {
        const auto send = [&](QEvent::Type type, bool marked) {
            QKeyEvent event(type, key, Qt::NoModifier, QKeySequence(key).toString(), marked);
            event.setTimestamp(moment_);
            QApplication::sendEvent(&screen, &event);
        };
        if (pressed)
            send(QEvent::KeyPress, false);
        // The window system marks some repeats, and leaves others as a release and a press of one moment.
        for (int repeat = 0; repeat < repeats; ++repeat) {
            after(40);
            send(QEvent::KeyRelease, repeat % 2 == 0);
            send(QEvent::KeyPress, repeat % 2 == 0);
        }
        after(40);
        send(QEvent::KeyRelease, false);
    }

    void after(int milliseconds)
    {
        clock->advance(std::chrono::milliseconds(milliseconds));
        moment_ += milliseconds;
        // Long enough for the tick, which moves the preview on to the next line.
        QTest::qWait(30);
    }

    void waitForEditor() const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }));
    }

    SteppedClock* clock = new SteppedClock;

private:
    quint64 moment_ = 1000; ///< Of the key events, in milliseconds.
};

} // namespace

TEST_F(PlaybackMenu, ChangesAreOfferedAndKeptOnlyOnYes)
{
    open({Dialogue(100, 200), Dialogue(300, 400)});
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        start("mnuEditPlay");
        Press(Qt::Key_Return);
        clock->advance(std::chrono::milliseconds(700));
        Press(Qt::Key_Tab);
        dialogs.expectMessage("Script was changed during playback. Save Changes?", answer);
        Press(Qt::Key_Escape);
        waitForEditor();
        EXPECT_EQ(script.row(0).End.value(), answer == QMessageBox::Yes ? 70 : 200);
        EXPECT_EQ(script.ScriptChanged(), answer == QMessageBox::Yes);
    }
}

TEST_F(PlaybackMenu, AHeldSpaceTimesOneLineInEitherSetting)
{
    settings.PlayPrevTF = true;
    open({Dialogue(100, 200), Dialogue(300, 400), Dialogue(500, 600)});
    for (const bool spaceUpSetsStart : {false, true}) {
        settings.SpaceTiming = spaceUpSetsStart;
        QWidget& screen = start("mnuEditPlay");
        after(500);
        hold(screen, Qt::Key_Space, 6);
        dialogs.expectMessage("Save Changes?", QMessageBox::Yes);
        Press(Qt::Key_Escape);
        waitForEditor();
        EXPECT_THAT(
            Cells(script, Column::Start),
            testing::ElementsAre(spaceUpSetsStart ? "0:00:00.78" : "0:00:00.74", "0:00:03.00", "0:00:05.00"))
            << "up sets start " << spaceUpSetsStart;
        script.undo();
    }
}

TEST_F(PlaybackMenu, TheKeyThatClearsThePromptOrStartsTheClockTimesNothingWhileItIsHeld)
{
    settings.PlayPrevTF = true;
    open({Dialogue(100, 200), Dialogue(300, 400)});
    for (const bool directDraw : {true, false}) {
        settings.UseDirectDraw = directDraw;
        QWidget& screen = prompt("mnuEditPlay", Qt::Key_Return);
        hold(screen, Qt::Key_Return, 4, false);
        after(500);
        hold(screen, Qt::Key_Return, 10);
        // Nothing was changed, so nothing is asked.
        Press(Qt::Key_Escape);
        waitForEditor();
        EXPECT_FALSE(script.ScriptChanged()) << directDraw;
        EXPECT_THAT(Cells(script, Column::Start), testing::ElementsAre("0:00:01.00", "0:00:03.00"));
    }
}

TEST_F(PlaybackMenu, ALineTypedIntoAnEmptyScriptIsPlayed)
{
    open();
    control<QLineEdit>("txtText").setText("Typed");
    start("mnuPlay");
    EXPECT_THAT(Cells(script, Column::Text), testing::ElementsAre("Typed"));
    Press(Qt::Key_Escape);
    waitForEditor();
}

TEST_F(PlaybackMenu, ALineIsTimedAndTheRunStoppedWithTheJoystick)
{
    settings.JoypadEnabled = true;
    open({Dialogue(100, 200)});
    start("mnuEditPlay");
    VirtualJoystick pad;
    clock->advance(std::chrono::milliseconds(300));
    dialogs.expectMessage("Save Changes?", QMessageBox::Yes);
    pad.setButton(0, true);
    pad.setButton(0, false);
    pad.setButton(3, true);
    waitForEditor();
    EXPECT_EQ(script.row(0).Start.value(), 30);
}

TEST_F(PlaybackMenu, TheFrameFillsTheScreenAndClosingItReturnsToTheLastRowShown)
{
    settings.LocalStyles.front().PrimaryColour = Yellow;
    open({Dialogue(100, 200), Dialogue(300, 400), Dialogue(310, 400), Dialogue(900, 999)});
    script.setCurrentRow(1);
    QWidget& screen = start("mnuDirectSelectedRow");
    const auto text = [&] { return BoxOf(screen.grab().toImage(), Yellow); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text().isNull(); }));
    EXPECT_NEAR(text().center().x(), screen.width() / 2, 6);

    const QRect oneLine = text();
    clock->advance(std::chrono::milliseconds(100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text() != oneLine; }));
    screen.close();
    waitForEditor();
    EXPECT_EQ(script.CurrentRow(), 2);
}

TEST_F(PlaybackMenu, AScriptThatCannotPlayStaysInTheEditorOnTheRowAtFault)
{
    open({Dialogue(100, 200), Event(EventType::Picture, 100, 200, "missing.bmp")});
    dialogs.expectMessage("Could not open picture file");
    choose("mnuPlay");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(script.CurrentRow(), 1);
}
