#include "support/editor.h"
#include "support/wavs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <utility>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

EventRow Karaoke(Hundredths start, Hundredths end, const QString& text)
{
    EventRow row = Dialogue(start, end, text);
    row.Effect = KaraokeEffect;
    return row;
}

/// The WAV has 1,000 samples a second, and lasts two hundredths for each pixel of the waveform.
class WavTimingTest : public EditorTest {
protected:
    void start(std::vector<EventRow> events = {})
    {
        open(std::move(events));
        choose("mnuWavTime");
        QCoreApplication::sendPostedEvents();
        WriteWav(path, Tone(qsizetype{20} * picture().width()));
        openWav(path);
    }

    void openWav(const QString& wav)
    {
        dialogs.expectFileDialog(wav);
        Click(*window, "btnWavOpen");
        regainKeyboard();
    }

    void regainKeyboard() const
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void select(Hundredths from, Hundredths to) const
    {
        QTest::mouseClick(&picture(), Qt::LeftButton, {}, {from / 2, 5});
        QTest::mouseClick(&picture(), Qt::RightButton, {}, {to / 2, 5});
    }

    void typeOffset(const QString& digits) const
    {
        control<QLineEdit>("mskWavOffset").setFocus();
        Press(Qt::Key_Home);
        Type(digits);
        Press(Qt::Key_Return);
    }

    qsizetype playedOut()
    {
        sound.advance(1min);
        return std::ssize(sound.played.back().samples);
    }

    QWidget& picture() const { return control<QWidget>("picWav"); }
    QRgb colourAt(Hundredths time, int y = 0) const { return picture().grab().toImage().pixel(time / 2, y); }
    QString field(const char* name) const { return control<QLineEdit>(name).text(); }
    QString selection() const { return field("txtWavStart") + " " + field("txtWavEnd"); }
    QString caption() const { return control<QLabel>("lblPreview").text(); }

    const QString path = folder.filePath("speech.wav");
};

TEST_F(WavTimingTest, LinesAreTimedOneAfterAnotherWithTheMouseAndTheKeys)
{
    start({Dialogue(0, 100, R"({\k40}a{\k60}b)")});
    typeOffset("0000100");
    select(200, 340);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_G);
    EXPECT_EQ(script.row(0), Dialogue(300, 450, R"({\k60}a{\k90}b)"));
    EXPECT_EQ(selection(), "0:00:03.50 0:00:05.50");

    choose("mnuShiftSelectAfterGrab");
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_THAT(Cells(script, Column::End), ElementsAre("0:00:04.50", "0:00:06.50"));
    EXPECT_EQ(selection(), "0:00:03.50 0:00:05.50");
    EXPECT_TRUE(script.onNewEventRow());
    EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{path, 100, 650}));
    EXPECT_EQ(colourAt(540, picture().height() / 2), qRgb(128, 128, 128));
    EXPECT_EQ(colourAt(560, picture().height() / 2), qRgb(192, 192, 192));

    EXPECT_EQ(script.history().nextUndo()->Desc, "Grab Times");
    script.undo();
    EXPECT_EQ(script.EventCount(), 1);
}

TEST_F(WavTimingTest, SeveralRowsAreGrabbedInOneStepAndNeverEndBeforeTheyStart)
{
    start({Dialogue(0, 100, R"({\k40}a{\k60}b)"), Dialogue(0, 200, R"({\k40}a{\k160}b)")});
    script.select({0, 1});
    select(300, 200);
    Click(*window, "btnWavGrab");
    EXPECT_THAT(script.events(), ElementsAre(Dialogue(300, 350, R"({\k20}a{\k30}b)"),
                                             Dialogue(300, 350, R"({\k10}a{\k40}b)")));
    EXPECT_EQ(script.selection(), (RowRange{0, 1}));
    EXPECT_EQ(script.history().nextUndo()->Desc, "Multiple Grab Times");

    // The offset takes the times past ten hours, of several rows and of one.
    typeOffset("9595900");
    Click(*window, "btnWavGrab");
    EXPECT_THAT(Cells(script, Column::End), ElementsAre("10:00:03.00", "10:00:03.00"));
    script.setCurrentRow(1);
    Click(*window, "btnWavGrab");
    EXPECT_EQ(script.row(1).Start.text() + u'-' + script.row(1).End.text(), "10:00:03.00-10:00:05.00");

    // Only a time that no script can hold is refused.
    auto& offset = control<QLineEdit>("mskWavOffset");
    offset.setText("999:59:59.00");
    offset.setFocus();
    offset.end(false);
    Press(Qt::Key_Backspace);
    dialogs.expectMessage("past 999:59:59.99, the latest time that a script can hold");
    Click(*window, "btnWavGrab");
    EXPECT_EQ(script.row(1).Start.text() + u'-' + script.row(1).End.text(), "10:00:03.00-10:00:05.00");
}

TEST_F(WavTimingTest, NoPartOfAWavBeforeTheScriptIsGrabbed)
{
    const std::vector rows = {Karaoke(500, 700, R"({\k100}a{\k100}b)"),
                              Karaoke(800, 900, R"({\k50}c{\k50}d)")};
    start(rows);
    // The WAV starts two seconds before the script.
    auto& offset = control<QLineEdit>("mskWavOffset");
    offset.setText("-0:00:02.00");
    offset.setFocus();
    offset.end(false);
    Press(Qt::Key_Backspace);
    const struct {
        Hundredths from, to;
        const char* refusal; ///< Null where the grab is taken.
    } selections[] = {
        {100, 300, "This would give row 1 the time -0:00:01.00, before 0:00:00.00"},
        {40, 160, "This would give row 1 the time -0:00:01.60, before 0:00:00.00"},
        {198, 400, "This would give row 1 the time -0:00:00.02, before 0:00:00.00"},
        {200, 400, nullptr},
    };
    for (const int last : {0, 1}) {
        for (const auto& test : selections) {
            SCOPED_TRACE(testing::Message() << test.from << " on " << last + 1 << " rows");
            Load(script, rows);
            script.select({0, last});
            select(test.from, test.to);
            if (test.refusal)
                dialogs.expectMessage(test.refusal);
            Click(*window, "btnWavGrab");
            regainKeyboard();
            if (test.refusal) {
                EXPECT_EQ(script.events(), rows);
                EXPECT_FALSE(script.ScriptChanged());
            } else {
                EXPECT_EQ(script.row(0), Karaoke(0, 200, R"({\k100}a{\k100}b)"));
            }
        }
    }
}

TEST_F(WavTimingTest, WhilePlayRunsNothingIsSelectedOrGrabbed)
{
    start({Dialogue(0, 100)});
    Click(*window, "btnWavPlay");
    sound.advance(1500ms);
    EXPECT_EQ(control<QPushButton>("btnWavPlay").text(), "Sto&p");
    select(600, 700);
    Press(Qt::Key_G);
    EXPECT_FALSE(script.ScriptChanged());
    EXPECT_EQ(colourAt(150), qRgb(255, 255, 255));

    Press(Qt::Key_S);
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(selection(), "0:00:01.50 0:00:03.50");
    EXPECT_EQ(colourAt(150), qRgb(255, 255, 128));
    EXPECT_EQ(colourAt(350), qRgb(255, 0, 0));
}

TEST_F(WavTimingTest, RowsArePlayedWhenTheyLieWithinTheWav)
{
    start({Dialogue(100, 250), Dialogue(300, 320), Dialogue(400, OneHour)});
    Click(*window, "btnPlayPrev");
    EXPECT_FALSE(sound.playing());
    Click(*window, "btnPlayRow");
    EXPECT_EQ(playedOut(), 1500);
    Click(*window, "btnPlayNext");
    EXPECT_EQ(playedOut(), 200);
    dialogs.expectMessage("Timings for this row do not fall within the wav file");
    Click(*window, "btnPlayNext");
    Click(*window, "btnPlayNext");
    EXPECT_EQ(script.CurrentRow(), 2);
    EXPECT_FALSE(sound.playing());
}

TEST_F(WavTimingTest, ThePlayButtonsEnterWhatIsTypedFirst)
{
    start();
    for (const char* row : {"pnlGridPlay", "pnlKPlay"}) {
        for (QPushButton* button : control<QWidget>(row).findChildren<QPushButton*>()) {
            Load(script, {Karaoke(100, 200, R"({\k100}a)"), Karaoke(300, 400, R"({\k100}b)")});
            control<QLineEdit>("mskDur").setText("00:03.00");
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(script.row(0).End.value(), 400) << button->objectName().toStdString();
        }
    }
}

TEST_F(WavTimingTest, WithoutASoundDeviceTimesCanStillBeGrabbed)
{
    sound.present = false;
    start();
    dialogs.expectMessage("no sound device");
    Click(*window, "btnWavPlay");
    select(100, 200);
    Click(*window, "btnWavGrab");
    EXPECT_EQ(script.row(0).Dur(), 100);
}

TEST_F(WavTimingTest, ARefusedFileLeavesTheLoadedOne)
{
    start();
    select(100, 200);
    dialogs.expectFileDialog(WriteWav(folder.filePath("tiny.wav"), Tone(10), {.rate = 8000}));
    dialogs.expectMessage("too small");
    Click(*window, "btnWavOpen");
    EXPECT_EQ(caption(), path + " x1");
    EXPECT_EQ(script.header().WavList.size(), 1U);
    Click(*window, "btnWavPlaySel");
    EXPECT_EQ(playedOut(), 1000);
}

TEST_F(WavTimingTest, TheLastWavComesBackWithItsOffset)
{
    settings.UseLastWav = true;
    start();
    typeOffset("0010000");
    Click(*window, "btnWavPlay");
    choose("mnuWavTime");
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(caption(), "Preview");
    choose("mnuWavTime");
    EXPECT_EQ(field("mskWavOffset"), "0:01:00.00");
    EXPECT_EQ(Focused(), "picWav");
    EXPECT_FALSE(script.ScriptChanged());

    Click(*window, "btnSwitch");
    EXPECT_EQ(caption(), "Preview");
    EXPECT_EQ(Focused(), "txtText");
    Click(*window, "btnSwitch");
    EXPECT_EQ(caption(), path + " x1");
}

TEST_F(WavTimingTest, EachWavKeepsTheOffsetThatTheFieldShows)
{
    settings.UseLastWav = true;
    start();
    const QString first = folder.filePath("first.wav");
    const QString early = folder.filePath("early.wav");
    WriteWav(first, Tone(qsizetype{20} * picture().width()));
    WriteWav(early, Tone(qsizetype{20} * picture().width()));
    const auto reopen = [&](const WavEntry& stored) {
        script.replace({.header = {.WavList = {stored}, .CurrentWav = 0}});
        choose("mnuWavTime");
        choose("mnuWavTime");
        regainKeyboard();
    };

    // A WAV new to the list starts where the field says.
    reopen({first, 1000, 0});
    EXPECT_EQ(field("mskWavOffset"), "0:00:10.00");
    openWav(path);
    EXPECT_EQ(field("mskWavOffset"), "0:00:10.00");
    EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{first, 1000, 0}, WavEntry{path, 1000, 0}));

    // A WAV that starts before the script keeps its offset through a grab.
    reopen({early, -200, 0});
    EXPECT_EQ(field("mskWavOffset"), "-0:00:02.00");
    select(300, 600);
    Click(*window, "btnWavGrab");
    EXPECT_EQ(script.row(0), Dialogue(100, 400, {}));
    EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{early, -200, 400}));

    // What is typed over it keeps its sign.
    typeOffset("0000050");
    EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{early, -50, 400}));

    // One of ten hours or more shows all its hours, before the script or after it, and a digit typed lands
    // where the caret is, keeping them.
    const struct {
        Hundredths offset;
        const char* shown;
        int caret;
        const char *digit, *typed;
        Hundredths entered;
    } offsets[] = {
        {-200, "-0:00:02.00", 7, "3", "-0:00:03.00", -300},
        {4000000, "11:06:40.00", 7, "3", "11:06:43.00", 4000300},
        {4000000, "11:06:40.00", 3, "9", "11:96:40.00", 11 * OneHour + 96 * OneMinute + 4000},
        {-4000000, "-11:06:40.00", 0, "3", "-31:06:40.00", -11200000},
        {-LatestScriptTime, "-999:59:59.99", 0, "1", "-199:59:59.99", -(200 * OneHour - 1)},
    };
    for (const auto& test : offsets) {
        reopen({early, test.offset, 0});
        auto& box = control<QLineEdit>("mskWavOffset");
        EXPECT_EQ(box.text(), test.shown);
        EXPECT_TRUE(ShowsWholeText(box)) << test.shown;
        box.setFocus();
        box.setCursorPosition(test.caret);
        Type(test.digit);
        EXPECT_EQ(box.text(), test.typed);
        EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{early, test.entered, 0})) << test.shown;
    }

    // Until a WAV is loaded again, the field shows the offset of the one used last, which a new one takes.
    settings.UseLastWav = false;
    reopen({first, -200, 0});
    EXPECT_EQ(field("mskWavOffset"), "-0:00:02.00");
    openWav(path);
    EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{first, -200, 0}, WavEntry{path, -200, 0}));
}

TEST_F(WavTimingTest, TheWavIsDarkerUpToTheGreatestEndGrabbedWhateverItsOffset)
{
    settings.UseLastWav = true;
    start();
    const auto timedUpTo = [&](Hundredths time) {
        const int middle = picture().height() / 2;
        return colourAt(time - 10, middle) == qRgb(128, 128, 128) &&
               colourAt(time + 10, middle) == qRgb(192, 192, 192);
    };
    const struct {
        Hundredths offset;
        Hundredths TimedTo;
        Hundredths timedPart; ///< In the WAV.
    } cases[] = {
        {100, 650, 550},
        {-200, 400, 600},
        {10 * OneHour, 10 * OneHour + 500, 500},
        {123 * OneHour + 4506, 123 * OneHour + 4506 + 700, 700},
        {LatestScriptTime - 900, LatestScriptTime, 900},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offset);
        script.replace({.header = {.WavList = {{path, each.offset, each.TimedTo}}, .CurrentWav = 0}});
        choose("mnuWavTime");
        choose("mnuWavTime");
        EXPECT_TRUE(timedUpTo(each.timedPart));
    }

    // A grab takes it on from there.
    script.replace({.header = {.WavList = {{path, 10 * OneHour, 0}}, .CurrentWav = 0}});
    choose("mnuWavTime");
    choose("mnuWavTime");
    select(300, 400);
    Click(*window, "btnWavGrab");
    EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{path, 10 * OneHour, 10 * OneHour + 400}));
    EXPECT_TRUE(timedUpTo(400));
}

TEST_F(WavTimingTest, AnotherScriptsWavsAreNotTakenForTheLoadedOne)
{
    start();
    script.replace({.header = {.WavList = {{"other.wav", 500, 0}}, .CurrentWav = 0}});
    select(100, 200);
    Click(*window, "btnWavGrab");
    EXPECT_THAT(script.header().WavList, ElementsAre(WavEntry{"other.wav", 500, 0}, WavEntry{path, 0, 200}));
}

TEST_F(WavTimingTest, TheZoomStopsWhereTheWavAllowsAndTheKeysScroll)
{
    start();
    control<QSlider>("sldZoom").setValue(9);
    EXPECT_EQ(control<QSlider>("sldZoom").value(), 4);
    EXPECT_EQ(settings.Zoom, 4);
    EXPECT_EQ(caption(), path + " x16");
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_F, Qt::Key_PageDown, Qt::Key_F, Qt::Key_End})
        Press(key);
    EXPECT_EQ(control<QScrollBar>("scrlWav").value(), 2);
}

TEST_F(WavTimingTest, SyllablesAreMarkedAndPlayedOneByOne)
{
    constexpr QRgb Blue = qRgb(0, 0, 255);
    constexpr QRgb White = qRgb(255, 255, 255);
    start({Karaoke(0, 100, R"({\k20}a{\k30}b{\k50}c)"), Karaoke(400, 500, R"({\k40}plain)")});
    select(100, 300);
    Click(*window, "btnWavGrab");
    EXPECT_EQ(script.CurrentRow(), 0);
    EXPECT_TRUE(control<QWidget>("pnlKPlay").isVisible());
    EXPECT_EQ(colourAt(140), Blue);

    Click(*window, "btnKPlay");
    EXPECT_EQ(playedOut(), 400);
    Click(*window, "btnKPlayNext");
    EXPECT_EQ(playedOut(), 600);
    EXPECT_THAT((std::array{colourAt(140), colourAt(200), colourAt(300)}), ElementsAre(White, White, Blue));
    Click(*window, "btnKPlayPrev");
    EXPECT_EQ(playedOut(), 400);

    regainKeyboard();
    Press(Qt::Key_Return);
    EXPECT_EQ(script.CurrentRow(), 1);
    EXPECT_THAT(colourAt(140), testing::Not(testing::AnyOf(Blue, White)));
}

TEST_F(WavTimingTest, ResetKaraokeSharesEachRowsDurationAmongItsWords)
{
    open({Dialogue(0, 100, "solo"), Dialogue(0, 300, R"({\k5}solo)")});
    choose("mnuKaraokeMode");
    EXPECT_TRUE(control<QWidget>("btnKReset").isVisible());
    Click(*window, "btnKReset");
    Click(*window, "btnKReset");
    EXPECT_EQ(script.row(0), Karaoke(0, 100, R"({\k100}solo)"));
    script.undo();
    EXPECT_EQ(script.history().nextUndo(), nullptr);

    script.select({0, 1});
    Click(*window, "btnKReset");
    EXPECT_THAT(script.events(),
                ElementsAre(Karaoke(0, 100, R"({\k100}solo)"), Karaoke(0, 300, R"({\k300}solo)")));
}

} // namespace
