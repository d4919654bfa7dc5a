#include "core/script/batch_list.h"
#include "core/script/export_text.h"
#include "core/script/listing.h"
#include "core/script/pc_format.h"
#include "core/script/smpte.h"
#include "core/script/timecode_list.h"
#include "platform/text_file.h"
#include "support/script_files.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// With "|" for each line end.
QString Listing(std::vector<EventRow> events, const ListingOptions& options)
{
    Progress progress;
    return FormatListing({.header = {.SynchPoint = "Logo"}, .events = std::move(events)}, options, progress)
        .replace(LineEnd, "|");
}

QString Timecodes(const std::vector<EventRow>& events, const TimecodeOptions& options)
{
    Progress progress;
    return FormatTimecodeList(events, options, progress).replace(LineEnd, "|");
}

std::vector<EventRow> OneOfEachType()
{
    std::vector<EventRow> events = {Dialogue(0, 0, "  ")};
    for (const EventTypeName& type : EventTypeNames)
        events.push_back(Event(type.type, 0, 0, QChar(type.letter)));
    return events;
}

TEST(Listing, HasTheHeaderAndTheChosenKindsOfEvent)
{
    EXPECT_EQ(Listing(OneOfEachType(), {.names = false}),
              "Title: <untitled>|Original Script: <unknown>|Synch Point: Logo||D||#||B||P||");
    EXPECT_EQ(
        Listing(
            OneOfEachType(),
            {.names = false, .header = false, .comments = false, .moviesEtc = true, .doubleSpaced = false}),
        "D|B|P|S|M|C|");
}

TEST(Listing, ColumnsAreCutOrQuoted)
{
    EventRow event = Dialogue(100, 250, R"(Hé, "you"\nabcdefg)");
    event.Name = "The \"Captain\"";
    ListingOptions all = {true, true, true, true, true, true, false};
    all.width = MinListingWidth;
    const QString next = u'|' + QString(52, u' ');
    const QStringList pieces = {"Hé,", " \"y", "ou\"", " ab", "cde", "fg"};
    EXPECT_EQ(Listing({event}, all),
              "D 0:00:01.00 0:00:02.50 Default         The \"Capta: " + pieces.join(next) + "||");
    all.commaSeparated = true;
    EXPECT_EQ(Listing({event}, all),
              R"(D,0:00:01.00,0:00:02.50,"Default","The ""Captain""","Hé, ""you"" abcdefg"|)");

    // A cut never splits a character that takes two units, in a column or in the text.
    event.Name = "Mrs Smi\U0001F600\U0001F600";
    event.Text = "ab\U0001F600\U0001F600";
    all.commaSeparated = false;
    EXPECT_EQ(Listing({event}, all), "D 0:00:01.00 0:00:02.50 Default         Mrs Smi\U0001F600 : ab|" +
                                         QString(52, u' ') + "\U0001F600|" + QString(52, u' ') +
                                         "\U0001F600||");
}

TEST(Listing, TextLosesItsCodesAndIsWrappedOrBroken)
{
    const QString word(50, u'x');
    const std::tuple<QString, bool, QString> cases[] = {
        {R"({\b1}Hello{\b0}  {}world )", false, "Hello world"},
        {"a } b {c}", false, "a } b {c}"},
        {"a{b}c{d", false, "ac{d"},
        {R"({\k50}Ka{\k100}ra {\k20}ko)", false, "Kara ko"},
        {"a {x}{y}b", false, "a b"},
        {R"(One \n\n Two\NThree)", false, R"(One Two\NThree)"},
        {R"(One\n Two\N)" + word + word, true, "One|   Two|  " + word + word},
        {word + " ab", false, word + " ab"},
        {word + " abc", false, word + " |  abc"},
    };
    for (const auto& [text, retain, listed] : cases) {
        const ListingOptions options = {.flags = true,
                                        .names = false,
                                        .header = false,
                                        .retainBreaks = retain,
                                        .doubleSpaced = false,
                                        .width = 55};
        EXPECT_EQ(Listing({Dialogue(0, 1, text)}, options), "D " + listed + u'|');
    }
}

TEST(Exports, WriteEveryTimeThatAScriptHoldsWhole)
{
    const std::vector<EventRow> events = {
        Dialogue(TimeForm::parse(u"10:00:05.55"), TimeForm::parse(u"10:00:07.47")),
        Dialogue(TimeForm::parse(u"123:45:06.78"), TimeForm::parse(u"123:45:08.00")), Dialogue(100, 250)};
    const ListingOptions times = {
        .start = true, .end = true, .names = false, .header = false, .doubleSpaced = false};
    EXPECT_EQ(
        Listing(events, times),
        "10:00:05.55  10:00:07.47  Line|123:45:06.78 123:45:08.00 Line|0:00:01.00   0:00:02.50   Line|");
    ListingOptions commas = times;
    commas.commaSeparated = true;
    EXPECT_EQ(
        Listing(events, commas),
        R"(10:00:05.55,10:00:07.47,"Line"|123:45:06.78,123:45:08.00,"Line"|0:00:01.00,0:00:02.50,"Line"|)");
    // The time codes have two digits of the hours.
    EXPECT_EQ(
        Timecodes(events, {.framesPerSecond = 25}),
        "10:00:05:14\t10:00:07:12\tLine||23:45:06:20\t23:45:08:00\tLine||00:00:01:00\t00:00:02:13\tLine||");

    // Wider times leave the text its room beside every other column, however narrow the line.
    ListingOptions all = {true, true, true, true, true, true, false};
    all.width = MinListingWidth;
    EventRow named = events[1];
    named.Text = "abcdef";
    EXPECT_EQ(Listing({named}, all), "D 123:45:06.78 123:45:08.00 Default         " + QString(10, u' ') +
                                         ": abc|" + QString(56, u' ') + "def||");
}

TEST(Exports, AreOfferedUnderTheScriptsName)
{
    EXPECT_EQ(ProposedExportName(""), "txt");
    EXPECT_EQ(ProposedExportName("/s/a.b.mql"), "/s/a.b.txt");
    EXPECT_EQ(ProposedExportName("/s/a.TXT"), "/s/a.TXT");
}

TEST(Smpte, RoundsToTheNearestFrameAndCarries)
{
    const std::tuple<Hundredths, int, const char*> written[] = {
        {50, 30, "00:00:00:15"},     {98, 30, "00:00:00:29"},          {99, 30, "00:00:01:00"},
        {359999, 30, "01:00:00:00"}, {360099, 30, "01:00:01:00"},      {50, 25, "00:00:00:13"},
        {98, 25, "00:00:01:00"},     {112 * OneHour, 1, "12:00:00:00"}};
    for (const auto& [time, rate, code] : written)
        EXPECT_EQ(FormatSMPTE(time, rate), code);
    const std::tuple<const char16_t*, int, Hundredths> read[] = {
        {u"00:00:00:15", 30, 50},
        {u"10:02:01:29", 30, 10 * OneHour + 2 * OneMinute + 197},
        {u"01:00:00:00", 30, OneHour},
        {u"00:00:00:35", 30, 117},
        {u"00:00:00.15", 25, 60},
        {u"123:45:06.15", 25, 123 * OneHour + 45 * OneMinute + 660},
        {u"1234:00:00.00", 25, 123 * OneHour},
        {u"1:2", 25, OneHour}};
    for (const auto& [code, rate, time] : read)
        EXPECT_EQ(ParseSMPTE(code, rate), time);
}

TEST(TimecodeList, HasCaptionsOnlyWithFurtherLinesIndented)
{
    EXPECT_EQ(Timecodes(OneOfEachType(), {}).remove("00:00:00:00\t"), "D||B||P||");
    EventRow event = Dialogue(100, 250, R"({\i1}H{\i0}i\N There\nyou)");
    event.Name = "Ana";
    EXPECT_EQ(Timecodes({event}, {.ramp = *Ramp::through({200, 0}, {300, 200}), .addNames = true}),
              "00:00:00:00\t00:00:01:00\tAna\tHi|\t\t\t\t\tThere|\t\t\t\t\tyou||");
}

TEST(TimecodeList, KeepsAGapBeforeAnEventThatFollowsClosely)
{
    // At a hundred frames a second the codes show hundredths.
    const std::tuple<Hundredths, Hundredths, const char*> cases[] = {
        {0, 501, "04:98"}, {0, 500, "04:97"}, {0, 504, "05:00"}, {0, 499, "05:00"}, {495, 501, "05:00"}};
    for (const auto& [start, next, end] : cases)
        EXPECT_EQ(Timecodes({Dialogue(start, 500), Dialogue(next, 900)},
                            {.framesPerSecond = 100, .removeOverlaps = true})
                      .sliced(18, 5),
                  end);
}

TEST(Ramp, RetimesTheScriptThroughTwoPoints)
{
    Script script;
    script.replace({.header = {.ClockSpeed = 90}, .events = {Dialogue(0, 6000), Dialogue(66000, 126000)}});
    ASSERT_TRUE(AutoRampAndShift(script, *Ramp::through({6000, 6200}, {126000, 126440})));
    EXPECT_THAT(Cells(script, Column::Start), ElementsAre("0:00:01.88", "0:11:03.20"));
    EXPECT_THAT(Cells(script, Column::End), ElementsAre("0:01:02.00", "0:21:04.40"));
    EXPECT_EQ(script.header().ClockSpeed, 100);

    const ScriptContents before = script.contents();
    EXPECT_FALSE(AutoRampAndShift(script, *Ramp::through({100000, 0}, {100001, MaxTime})));
    EXPECT_EQ(script.contents(), before);
}

TEST(Ramp, NeedsPointsInOrder)
{
    EXPECT_EQ(Ramp::through({5, 5}, {4, 4}).error().text, "Error: Requested end time < requested start time");
    EXPECT_EQ(Ramp::through({5, 5}, {4, 5}).error().text, "Error: Requested duration is zero");
    EXPECT_EQ(Ramp::through({5, 5}, {4, 6}).error().text, "Error: Script end time < script start time");
    EXPECT_EQ(Ramp::through({5, 5}, {5, 6}).error().text, "Error: Script duration is zero");
}

TEST(PcFormat, PairsLineEndsAndBlanksTabs)
{
    const std::pair<QByteArray, QByteArray> cases[] = {{"", ""},
                                                       {"a\tb\r\n\t", "a b\r\n "},
                                                       {"a\r\rb\r", "a\r\n\r\nb\r\n"},
                                                       {"\n\n\xE9\n\r", "\r\n\r\n\xE9\r\n\r\n"}};
    // "Ċ" has the byte of a line feed in UTF-16.
    const auto inUtf16 = [](const QByteArray& bytes, TextEncoding order) {
        return EncodeText("Ċ" + QString::fromLatin1(bytes), order);
    };
    for (const auto& [source, converted] : cases) {
        EXPECT_EQ(ToPcFormat(source), converted);
        for (const TextEncoding order : {TextEncoding::Utf16LE, TextEncoding::Utf16BE})
            EXPECT_EQ(ToPcFormat(inUtf16(source, order)), inUtf16(converted, order));
    }
}

TEST(PcFormat, CopyLiesBesideItsSourceWhichItMayBe)
{
    const QTemporaryDir folder;
    const std::pair<QString, QString> names[] = {{"show.old.mql", "convrted.old.mql"},
                                                 {"readme", "convrted.readme"},
                                                 {"convrted.txt", "convrted.txt"}};
    for (const auto& [source, copy] : names) {
        const QString path = PutFile(folder.filePath(source), "a\n");
        EXPECT_EQ(PcFormatCopyOf(path), folder.filePath(copy));
        EXPECT_TRUE(ConvertToPcFormat(path, PcFormatCopyOf(path)));
        EXPECT_EQ(BytesOf(folder.filePath(copy)), "a\r\n");
    }
    EXPECT_FALSE(ConvertToPcFormat(folder.filePath("missing.mql"), folder.filePath("convrted.mql")));
}

TEST(BatchList, TakesAHundredScriptsThatNeedConverting)
{
    Settings settings = TestSettings();
    settings.BatchConvUseSameDir = false;
    settings.BatchConvDir = "/out";
    const BatchFormat& macsub = BatchFormats[4];
    BatchList list;
    ASSERT_TRUE(list.add({"/i.n/a.MS", "/i.n/readme", "/i.n/b.c.scr"}, macsub, settings));
    settings.BatchConvUseSameDir = true;
    EXPECT_TRUE(list.add(QStringList(100, "/in/d.js"), macsub, settings).error().text.endsWith("not added"));
    EXPECT_TRUE(list.add({"/in/e.js"}, macsub, settings).error().text.endsWith("at a time"));

    list.remove({3, 99});
    list.remove({50, 60});
    list.setTargetFolder({2, 9}, "/other/");
    QStringList targets;
    for (const BatchScript& script : list.scripts())
        targets += script.target();
    EXPECT_THAT(targets, ElementsAre("/out/b.c", "/in/d", "/other/d"));
}

} // namespace
