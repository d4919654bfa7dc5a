#include "core/playback/readout_table.h"
#include "platform/keys.h"
#include "support/played_script.h"

#include <gtest/gtest.h>

namespace {

class PausedPlacing : public testing::Test, public PlayedScript {
protected:
    PausedPlacing() { style.MarginL = style.MarginR = style.MarginV = 30; }

    void pauseOn(std::vector<EventRow> events)
    {
        play(std::move(events));
        press({'P'});
    }

    void drag(QPoint from, QPoint by)
    {
        run->Form_MouseDown(from);
        run->Form_MouseMove(from + by);
        run->Form_MouseUp();
    }

    /// Where the items are, without the guides over them.
    [[nodiscard]] QRect place()
    {
        press({'P'});
        const QRect box = boxOf();
        press({'P'});
        return box;
    }

    /// As they are written back; 0 for one that is still the style's.
    [[nodiscard]] QString margins(int index = 0)
    {
        const EventRow& row = saved(index);
        return QString("%1 %2 %3").arg(row.MgnL.value()).arg(row.MgnR.value()).arg(row.MgnV.value());
    }

    [[nodiscard]] std::vector<EventRow> itemsOfEveryKind() const
    {
        std::vector<EventRow> events = {picture(0, 999, {60, 40})};
        for (const int alignment : {1, 2, 3, 5, 6, 7, 10})
            events.push_back(Dialogue(0, 999, QString("{\\a%1}A line").arg(alignment)));
        return events;
    }
};

} // namespace

TEST_F(PausedPlacing, ArrowKeysMoveTheMarginsOfTheMode)
{
    struct Case {
        int mode;
        int key;
        int presses;
        Qt::KeyboardModifiers modifiers;
        int grid; ///< 0 for no snapping.
        const char* expected;
    };
    const std::vector<Case> cases = {
        {'L', Vk::Right, 1, {}, 0, "31 0 0"},
        {'L', Vk::Left, 40, {}, 0, "1 0 0"},
        {'L', Vk::Left, 9, Qt::ControlModifier, 0, "10 0 0"},
        {'L', Vk::Up, 1, {}, 0, "0 0 0"},
        {'R', Vk::Right, 40, {}, 0, "0 1 0"},
        {'R', Vk::Left, 70, Qt::ControlModifier, 0, "0 580 0"},
        {'B', Vk::Up, 1, Qt::ControlModifier | Qt::ShiftModifier, 0, "0 0 31"},
        {'A', Vk::Right, 2, Qt::ControlModifier, 0, "50 10 0"},
        {'L', Vk::Left, 1, {}, 10, "20 0 0"},
        {'L', Vk::Right, 2, {}, 50, "100 0 0"},
    };
    for (const Case& c : cases) {
        settings.SnapToGrid = c.grid != 0;
        settings.SnapGridInterval = c.grid;
        pauseOn({Dialogue(0, 999, "I")});
        press({c.mode});
        for (int count = 0; count < c.presses; ++count)
            press({c.key}, c.modifiers);
        press({'A'});
        EXPECT_TRUE(run->PlaybackChanged());
        EXPECT_EQ(margins(), c.expected) << "case " << &c - cases.data();
    }
}

TEST_F(PausedPlacing, AStepAndItsReverseOrAClickLeavesAnItemWhereItWas)
{
    for (const bool directDraw : {true, false}) {
        settings.UseDirectDraw = directDraw;
        for (const EventRow& event : itemsOfEveryKind()) {
            pauseOn({event});
            const QRect before = place();
            press({'A', Vk::Right, Vk::Up, 'A', 'A', Vk::Down, Vk::Left, 'A'});
            drag(before.center(), {});
            for (const QPoint line : {QPoint(29, 300), QPoint(609, 300), QPoint(99, 29), QPoint(99, 449)})
                drag(line, {});
            EXPECT_EQ(place(), before) << event.Text.toStdString();
        }
    }
}

TEST_F(PausedPlacing, ADroppedItemPlaysAgainWhereItWasDropped)
{
    style.Shadow = 3;
    for (const bool directDraw : {true, false}) {
        settings.UseDirectDraw = directDraw;
        for (const EventRow& event : itemsOfEveryKind()) {
            pauseOn({event});
            const QRect before = place();
            drag(before.center(), {-17, 12});
            const QRect dropped = before.translated(-17, event.Text.contains("a10") ? 0 : 12);
            EXPECT_EQ(place(), dropped) << event.Text.toStdString();
            play({saved(0)});
            EXPECT_EQ(boxOf(), dropped) << event.Text.toStdString();
        }
    }
}

TEST_F(PausedPlacing, ADropStaysInTheFrameAndSnapsAsItsOutputDoes)
{
    struct Case {
        bool directDraw;
        bool snap;
        QPoint by;
        const char* expected;
    };
    settings.SnapGridInterval = 10;
    const std::vector<Case> cases = {
        {true, false, {999, 999}, "580 1 1"},
        {false, false, {-999, -999}, "1 579 434"},
        {true, true, {7, -14}, "299 281 40"},
        {false, true, {5, -14}, "290 290 45"},
    };
    for (const Case& c : cases) {
        settings.UseDirectDraw = c.directDraw;
        settings.SnapToGrid = c.snap;
        pauseOn({picture(0, 999, {60, 45})});
        drag({320, 430}, c.by);
        EXPECT_EQ(margins(), c.expected) << "case " << &c - cases.data();
    }
}

TEST_F(PausedPlacing, ThePreviewStripsGroundLiesUnderTheItems)
{
    constexpr Colour Blue = 0xFF0000;
    settings.PlayPrevTF = true;
    settings.PlayPrevOverlay.UseDefBackColour = false;
    settings.PlayPrevOverlay.BackColour = Blue;
    EventRow raised = picture(0, 999, {60, 40});
    raised.MgnV = 200;
    for (const bool directDraw : {true, false}) {
        settings.UseDirectDraw = directDraw;
        play({Dialogue(0, 999, "{\\a10}Middle title"), raised});
        const QImage running = run->frame();
        press({'P'});
        const QImage& paused = run->frame();
        int shown = 0;
        int covered = 0;
        for (int y = 0; y < running.height(); ++y)
            for (int x = 0; x < running.width(); ++x)
                if (ToColour(running.pixelColor(x, y)) == Yellow) {
                    ++shown;
                    covered += ToColour(paused.pixelColor(x, y)) == Blue;
                }
        EXPECT_GT(shown, 2'400);
        EXPECT_EQ(covered, 0) << "DirectDraw " << directDraw;
        EXPECT_EQ(BoxOf(paused, Blue).topLeft(), BoxOf(running, Blue).topLeft());
    }
}

TEST_F(PausedPlacing, AMarginModePutsThePointerOnTheLinesItMoves)
{
    const std::tuple<const char*, int, QPoint> cases[] = {
        {"I", 'L', {29, 240}}, {"I", 'R', {609, 240}},      {"I", 'B', {320, 449}},
        {"I", 'A', {29, 449}}, {"{\\a6}I", 'B', {320, 29}}, {"{\\a10}I", 'A', {29, 240}},
    };
    for (const auto& [text, mode, pointer] : cases) {
        pauseOn({Dialogue(0, 999, text)});
        QPoint moved;
        QObject::connect(run.get(), &PlaybackRun::pointerMoved, [&moved](QPoint to) { moved = to; });
        press({mode});
        EXPECT_EQ(moved, pointer) << text << ' ' << char(mode);
    }
}

TEST_F(PausedPlacing, MarginLinesAreDraggedOnlyInDirectDrawAndKeepApart)
{
    for (const bool directDraw : {true, false}) {
        settings.UseDirectDraw = directDraw;
        pauseOn({Dialogue(0, 999, "{\\a5}I")});
        drag({300, 29}, {0, 20});
        drag({609, 300}, {-100, 0});
        drag({29, 300}, {600, 0});
        EXPECT_EQ(margins(), directDraw ? "500 130 50" : "0 0 0");
    }
}

TEST_F(PausedPlacing, ADragOrAModeHoldsThePauseUntilEscapeEndsIt)
{
    pauseOn({Dialogue(0, 999)});
    const QRect before = place();
    run->Form_MouseDown(before.center());
    run->Form_MouseMove({100, 100});
    press({'P', Vk::Escape});
    run->Form_MouseUp();
    press({'L', 'P', 'G', Vk::Period, Vk::Escape});
    EXPECT_EQ(run->state(), PlayState::Paused);
    EXPECT_FALSE(settings.ShowSnapGrid);
    EXPECT_FALSE(run->PlaybackChanged());
    EXPECT_EQ(place(), before);

    press({'G', 'N'});
    EXPECT_TRUE(settings.ShowSnapGrid && settings.SnapToGrid);
}

TEST_F(PausedPlacing, AKeyHeldDownSwitchesOnceAndStepsAtEachRepeat)
{
    settings.PlayPrevTF = true;
    const int stripAt = settings.PlayPrevOverlay.Y;
    const struct {
        std::vector<int> first; ///< Pressed and let go while paused.
        int held;               ///< Then held for five repeats.
        std::vector<int> then;
        const char* expected;
    } cases[] = {
        {{}, 'P', {}, "running, grid 0 snap 0, strip 0, speed 100.0000, margins 0 0 0"},
        {{'P'}, 'P', {}, "paused, grid 0 snap 0, strip 0, speed 100.0000, margins 0 0 0"},
        {{}, 'G', {}, "paused, grid 1 snap 0, strip 0, speed 100.0000, margins 0 0 0"},
        {{}, 'N', {}, "paused, grid 0 snap 1, strip 0, speed 100.0000, margins 0 0 0"},
        {{}, 'L', {Vk::Right, 'L'}, "paused, grid 0 snap 0, strip 0, speed 100.0000, margins 31 0 0"},
        {{}, 'V', {Vk::Down, 'V'}, "paused, grid 0 snap 0, strip 1, speed 100.0000, margins 0 0 0"},
        {{'L'}, Vk::Right, {'L'}, "paused, grid 0 snap 0, strip 0, speed 100.0000, margins 36 0 0"},
        {{}, Vk::Period, {}, "paused, grid 0 snap 0, strip 0, speed 100.0006, margins 0 0 0"},
    };
    for (const auto& c : cases) {
        settings.ShowSnapGrid = settings.SnapToGrid = false;
        settings.PlayPrevOverlay.Y = stripAt;
        pauseOn({Dialogue(0, 999, "I")});
        for (const int key : c.first)
            press({key});
        run->Form_KeyDown(c.held);
        for (int repeat = 0; repeat < 5; ++repeat)
            run->Form_KeyDown(c.held, {}, true);
        run->Form_KeyUp(c.held);
        for (const int key : c.then)
            press({key});
        const QString state = run->state() == PlayState::Paused ? "paused" : "running";
        const QString shown = QString("%1, grid %2 snap %3, strip %4, ")
                                  .arg(state)
                                  .arg(settings.ShowSnapGrid)
                                  .arg(settings.SnapToGrid)
                                  .arg(settings.PlayPrevOverlay.Y - stripAt);
        // Written back with the margins.
        const QString written = "margins " + margins();
        const QString speed = QString("speed %1, ").arg(script.header().ClockSpeed, 0, 'f', 4);
        EXPECT_EQ((shown + speed + written).toStdString(), c.expected) << "case " << &c - cases;
    }
}

TEST_F(PausedPlacing, TheLatestItemIsChosenAndThoseToComeStillPlay)
{
    std::vector<EventRow> events = {Dialogue(0, 2), Dialogue(0, 2)};
    for (int start = 2; start < 40; ++start)
        events.push_back(Dialogue(start, start + 1));
    pauseOn(events);
    const QRect stacked = place();
    press({'B', Vk::Up, 'B'});
    EXPECT_EQ(place(), stacked.adjusted(0, -1, 0, 0));
    EXPECT_EQ(margins(0), "0 0 0");

    press({'P'});
    for (int tick = 1; tick < 40; ++tick) {
        wait(1);
        ASSERT_FALSE(boxOf().isNull()) << "at " << tick;
    }
}

TEST_F(PausedPlacing, AReadoutIsYellowWhileItMovesAndStopsShortOfTheEdge)
{
    settings.SpeedTF = true;
    settings.SpeedOverlay.X = 16;
    const int y = settings.SpeedOverlay.Y;
    pauseOn({Dialogue(900, 999)});
    press({'O', 'L', 'S'});
    EXPECT_FALSE(boxOf().isNull());
    press({Vk::Left, Vk::Left, Vk::Down}, Qt::ControlModifier);
    EXPECT_EQ(settings.SpeedOverlay.X, 6);
    press({Vk::Left, Vk::Left, 'L', Vk::Down});

    EXPECT_EQ(QPoint(settings.SpeedOverlay.X, settings.SpeedOverlay.Y), QPoint(5, y + 10));
    EXPECT_TRUE(boxOf().isNull());
    EXPECT_FALSE(run->PlaybackChanged());
}

TEST_F(PausedPlacing, TheReadoutBeingMovedIsYellowButThePreviewStripInPictureBoxesIsFramed)
{
    constexpr Colour Green = 0x00FF00;
    for (const ReadoutEntry& entry : ReadoutTable) {
        settings.*entry.shown = true;
        (settings.*entry.overlay).Colour = Green;
    }
    for (const bool directDraw : {true, false}) {
        settings.UseDirectDraw = directDraw;
        for (const ReadoutEntry& entry : ReadoutTable) {
            pauseOn({Dialogue(900, 999)});
            const auto framed = [&] {
                const OverlayItem& strip = settings.PlayPrevOverlay;
                return ToColour(run->frame().pixelColor(strip.X, strip.Y)) == Green;
            };
            const bool byFrame = !directDraw && entry.readout == Readout::Preview;
            for (const bool moving : {true, false}) {
                press({entry.key});
                EXPECT_EQ(framed(), moving && byFrame) << entry.key << " in DirectDraw " << directDraw;
                EXPECT_EQ(boxOf().isNull(), !moving || byFrame)
                    << entry.key << " in DirectDraw " << directDraw;
            }
        }
    }
}

TEST_F(PausedPlacing, TheFrameOfThePreviewStripBeingMovedHasAllFourSidesOnTheFrame)
{
    constexpr Colour Green = 0x00FF00;
    settings.UseDirectDraw = false;
    settings.PlayPrevTF = true;
    settings.PlayPrevOverlay.Colour = Green;
    for (const int scrollSize : {0, 14, 30}) {
        settings.ScrollSize = scrollSize;
        pauseOn({Dialogue(900, 999)});
        press({'V'});
        const QImage& frame = run->frame();
        const QRect box = BoxOf(frame, Green);
        ASSERT_FALSE(box.isNull());
        const auto green = [&](int x, int y) { return ToColour(frame.pixelColor(x, y)) == Green; };
        for (int y = box.top(); y <= box.bottom(); ++y)
            ASSERT_TRUE(green(box.left(), y) && green(box.right(), y))
                << "scroll " << scrollSize << " row " << y;
        for (int x = box.left(); x <= box.right(); ++x)
            ASSERT_TRUE(green(x, box.top()) && green(x, box.bottom()))
                << "scroll " << scrollSize << " column " << x;
    }
}

TEST_F(PausedPlacing, PlaybackGoesOnFromAMovedClockWhicheverKeyEndsTheMode)
{
    settings.ClockTF = true;
    for (const int ending : {int{'C'}, int{'L'}, Vk::Escape}) {
        pauseOn({Dialogue(0, 999), Dialogue(95, 999)});
        press({'C', Vk::Minus});
        press({Vk::Equals}, Qt::ControlModifier);
        press({Vk::Subtract, ending, 'P'});
        wait(4);
        EXPECT_TRUE(boxOf().isNull());
        wait(1);
        press({'P', 'C', 'C'});
        EXPECT_FALSE(place().isNull());
    }
}

TEST_F(PausedPlacing, AReadoutPastTheRightEdgeShowsItsWholeLettersAndMovesNoFurther)
{
    constexpr Colour Green = 0x00FF00;
    settings.TwinClocks = true;
    for (const ReadoutEntry& entry : ReadoutTable)
        (settings.*entry.overlay).Colour = Green;
    const Settings start = settings;
    const auto inkAtTheEdge = [&] {
        const QImage& frame = run->frame();
        for (int y = 0; y < frame.height(); ++y)
            if (ToColour(frame.pixelColor(frame.width() - 1, y)) == Green)
                return true;
        return false;
    };
    for (const int scrollSize : {14, 0})
        for (const bool directDraw : {true, false})
            for (const ReadoutEntry& entry : ReadoutTable) {
                settings.ScrollSize = scrollSize;
                settings.UseDirectDraw = directDraw;
                settings.*entry.shown = true;
                (settings.*entry.overlay).X = (start.*entry.overlay).X;
                pauseOn({Dialogue(900, 999, "A line of the preview strip that is wider than the frame")});
                EXPECT_FALSE(BoxOf(run->frame(), Green).isNull()) << entry.key;
                OverlayItem& overlay = settings.*entry.overlay;
                // Narrower than any readout, and more than the widest letter.
                for (int room = 1; room < 30; room += 2) {
                    const int x = overlay.X = settings.PlayResX - room;
                    press({entry.key, Vk::Right, entry.key});
                    const auto where = testing::Message()
                                       << entry.key << " with " << room << " pixels left, scroll "
                                       << scrollSize << " in DirectDraw " << directDraw;
                    EXPECT_FALSE(inkAtTheEdge()) << where;
                    EXPECT_EQ(overlay.X, x) << where;
                }
                settings.*entry.shown = false;
            }
}
