#include "support/compiling.h"

#include <QDir>

using testing::ElementsAre;
using testing::Field;

using Compile = CompilerTest;

namespace {

std::vector<int> Rows(const std::vector<PlayItem>& items)
{
    std::vector<int> rows;
    for (const PlayItem& item : items)
        rows.push_back(item.GridRow);
    return rows;
}

} // namespace

TEST_F(Compile, SortsWhatPlaysAndKeepsTheOrderOfEqualStarts)
{
    EventRow untimed = Dialogue(0, 0);
    untimed.End = {};
    const auto compiled = items({Dialogue(500, 600), Event(EventType::Comment, 0, 9, "c"),
                                 Event(EventType::Sound, 100, 100, " a.wav "), untimed, Dialogue(100, 200),
                                 Event(EventType::Build, 0, 9, "b"), Event(EventType::None, 0, 9, "n"),
                                 Event(EventType::Command, 100, 100, "MQL:Pause")});
    EXPECT_THAT(Rows(compiled), ElementsAre(2, 4, 7, 0));
    EXPECT_EQ(compiled[0].Text, "a.wav");
}

TEST_F(Compile, StartsAtTheSelectedRowAtTheScriptsSpeed)
{
    header.ClockSpeed = 200;
    options.startRow = 0;
    const auto compiled = compile({Dialogue(901, 950), Dialogue(100, 200)}).value();
    EXPECT_EQ(compiled.startItem, 1);
    EXPECT_EQ(compiled.StartOffset, 451);

    const std::pair<int, QString> refused[] = {
        {0, "Cannot start from a comment"}, {1, "Invalid grid row"}, {3, "Invalid grid row"}};
    for (const auto& [row, text] : refused) {
        options.startRow = row;
        EXPECT_EQ(compile({Event(EventType::Comment, 0, 9, "c"), {}, Dialogue(0, 9)}).error().failure.text,
                  text);
    }
}

TEST_F(Compile, StopsAtTheEventThatCannotBePlayed)
{
    EventRow narrow = Dialogue(0, 100);
    narrow.MgnL = 610;
    EventRow high = picture();
    high.MgnV = 480;
    const EventRow cut = picture("cut.png");
    ASSERT_TRUE(QFile::resize(cut.Text, 70));

    const struct {
        bool directDraw;
        EventRow event;
        const char* text;
        QString title = "Playback aborted";
    } cases[] = {
        {false, WithEffect(Dialogue(0, 100), "karaoke"), "transition effects"},
        {true, Event(EventType::Movie, 0, 100, "a.avi"), "movie"},
        {true, narrow, "no room"},
        {true, high, "no room"},
        {true, Event(EventType::Picture, 0, 100, "nowhere.bmp"), "Could not open picture file", "File error"},
        {true, cut, "Could not open picture file", "File error"},
    };
    for (const auto& c : cases) {
        settings.UseDirectDraw = c.directDraw;
        const auto compiled = compile({Dialogue(500, 600), c.event});
        ASSERT_FALSE(compiled) << c.text;
        EXPECT_THAT(compiled.error().failure.text.toStdString(), testing::HasSubstr(c.text));
        EXPECT_EQ(compiled.error().failure.title, c.title);
        EXPECT_EQ(compiled.error().row, 1);
    }
    EXPECT_EQ(compile({Event(EventType::Comment, 0, 9, "c")}).error().failure.title, "Playback aborted");
}

TEST_F(Compile, AllowsTenItemsOnScreenAndAnyNumberOfUnseenOnes)
{
    std::vector<EventRow> events(9, Dialogue(0, 100));
    events.insert(events.end(), {picture(), Event(EventType::Sound, 0, 100, "a.wav"), Dialogue(100, 200)});
    EXPECT_TRUE(compile(events));

    events.insert(events.begin(), Dialogue(99, 200));
    const auto compiled = compile(events);
    ASSERT_FALSE(compiled);
    EXPECT_EQ(compiled.error().failure.text, "Sorry, you cannot have more than 10 events onscreen at once");
    EXPECT_EQ(compiled.error().row, 0);
}

TEST_F(Compile, FindsAnEmbeddedPictureByItsName)
{
    QDir().mkpath(folders.TempGfx());
    const QString unpacked = picture("TempGfx/logo.bmp").Text;
    EXPECT_THAT(items({Event(EventType::Picture, 0, 100, R"(C:\ART\LOGO.BMP)")}),
                ElementsAre(Field(&PlayItem::Text, unpacked)));
}

TEST_F(Compile, WarnsOnceAboutWaitingForAudioWithoutAPeakMeter)
{
    const std::vector events(2, Event(EventType::Command, 0, 0, " mql:WAIT for audio trigger"));
    EXPECT_EQ(compile(events).value().warnings.size(), 1U);
    options.hasPeakMeter = true;
    EXPECT_TRUE(compile(events).value().warnings.empty());
}

TEST_F(Compile, ReadsTheCourseOfScrollsAndBanners)
{
    const std::pair<QString, Movement> cases[] = {
        {"Scroll up", {0, 480, 0}},
        {"Scroll up;3;0;100", {3, 480, 100}},
        {"Scroll up;2.6;50;400", {3, 400, 50}},
        {"Scroll up;1E30;-1E30;1E30", {MaxTextExtent, MaxTextExtent, -MaxTextExtent}},
        {"Banner;-5", {-5, 640, 0}},
    };
    for (const auto& [effect, movement] : cases)
        EXPECT_EQ(items({WithEffect(Dialogue(0, 100), effect)})[0].movement, movement) << qPrintable(effect);
}

TEST_F(Compile, LeadsKaraokeLinesInWithoutMovingASyllable)
{
    settings.KaraokeLead = 50;
    const auto sung = [](Hundredths start) {
        return WithEffect(Dialogue(start, 900, "{\\k20}la"), "Karaoke");
    };
    const std::vector events = {sung(30), Dialogue(480, 600), sung(500)};

    const auto compiled = items(events);
    EXPECT_THAT(Rows(compiled), ElementsAre(0, 2, 1));
    EXPECT_EQ(compiled[0].Start, 0);
    EXPECT_EQ(compiled[0].Start + compiled[0].KaraokeSteps.at(0).StepTime, 30);
    EXPECT_EQ(compiled[1].Start, 450);
    EXPECT_EQ(compiled[1].Start + compiled[1].KaraokeSteps.at(0).StepTime, 500);

    options.startRow = 1;
    EXPECT_THAT(Rows(items(events)), ElementsAre(0, 1, 2)) << "a line after the start row must not be lost";
}
