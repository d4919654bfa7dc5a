#include "core/script/reading.h"

#include "support/script_files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct ReadingTest : testing::Test {
    Reading read(const QString& text, const ScriptContents* into = nullptr)
    {
        return ReadOwnFormat(text, {settings, progress, into});
    }

    /// The one row that the lines give, or how many were discarded.
    QString rowOf(const QString& lines)
    {
        const Reading reading = read(lines);
        return Rows(reading.contents.events).value(0, QString("discarded %1").arg(reading.UnrecognisedLines));
    }

    Settings settings = TestSettings();
    Progress progress;
};

TEST_F(ReadingTest, EventLinesOfTheSectionedFormat)
{
    const std::pair<QString, QString> cases[] = {
        {"dialogue:\tMARKED=1 , 0:00:01.00,0:00:03.50, Default ,Bo,0010,7,,Karaoke,  a, b\tc ",
         "*D|0:00:01.00|0:00:03.50|00:02.50|*Default|Bo|0010|7||Karaoke|  a, b c|"},
        {"Build: Marked=0,0:00:01.00,0:00:02.00,default,,0000,0000,0000,,x",
         " B|0:00:01.00|0:00:02.00|00:01.00|default||0000|0000|0000||x|"},
        {"Dialogue : Marked=0,0:00:01.00,0:00:02.00",
         " #|0:00:01.00|0:00:02.00|00:01.00|*Default||0000|0000|0000||0:00:02.00|"},
        {"Format: End, Start, Text\nDialogue: 0:00:02.00,0:00:01.00,a, b",
         " #|0:00:01.00|0:00:02.00|00:01.00|*Default||0000|0000|0000||a, b|"},
        {"Format: Start,Odd,End,Marked,Text\nSound: 0:00:01.00,9,0:00:02.00,,a",
         " S|0:00:01.00|0:00:02.00|00:01.00|*Default||0000|0000|0000||a|"},
        {"Dialogue: Marked=0,0:00:01.00,,Default,,0000,0000,0000,,x\nno colon\n; comment", "discarded 2"},
        // A time of ten hours or more keeps all its hours, also with tenths; another unusual spelling is read
        // by position.
        {"Dialogue: Marked=0,10:00:05.00,10:00:07.00,default,,0000,0000,0000,,x",
         " D|10:00:05.00|10:00:07.00|00:02.00|default||0000|0000|0000||x|"},
        {"Dialogue: Marked=0,9:59:59.00,10:00:01.00,default,,0000,0000,0000,,x",
         " D|9:59:59.00|10:00:01.00|00:02.00|default||0000|0000|0000||x|"},
        {"Dialogue: Marked=0,10:00:05.5,10:00:07.0,default,,0000,0000,0000,,x",
         " D|10:00:05.5|10:00:07.0|00:01.50|default||0000|0000|0000||x|"},
        {"Dialogue: Marked=0,0:00:05,0:00:07.00,default,,0000,0000,0000,,x",
         " D|0:00:05|0:00:07.00|00:01.95|default||0000|0000|0000||x|"},
        {"Format:\nDialogue: x", "discarded 1"},
        {"[Other]\nno colon", "discarded 0"},
    };
    for (const auto& [lines, row] : cases)
        EXPECT_EQ(rowOf("  [script info] \n[Events]\n" + lines), row) << lines.toStdString();
}

TEST_F(ReadingTest, HeaderOfTheSectionedFormat)
{
    const Reading reading =
        read("[Script Info]\r\ntitle:  A: B \r\nOriginal Editting: Ed\r\nTitle : no\r\n"
             "Update Details: one\\ntwo\r\nCollisions: reverse\r\nTimer: 99.5\r\n"
             "LastWav: 2\r\nWav: 150, 980,C:\\a, b.wav\r\nWav: 1, x\r\nWav:-5, 0, b.wav\r\n"
             "PlayResY: 600\r\nPlayResY: 500\r\nPlayDepth: 32\r\nPlayResX: 640\r\n");
    EXPECT_EQ(reading.contents.header,
              ScriptHeader({.Title = "A: B",
                            .OriginalEditing = "Ed",
                            .UpdateDetails = "one\\ntwo",
                            .ScriptCollisions = true,
                            .ClockSpeed = 99.5,
                            .WavList = {{"C:\\a, b.wav", 150, 980}, {"b.wav", -5, 0}},
                            .CurrentWav = 1}));
    EXPECT_EQ(reading.UnrecognisedLines, 1);
    EXPECT_EQ(reading.display.height, 600);
    EXPECT_FALSE(reading.display.depth || reading.display.width);
    EXPECT_FALSE(read("[Script Info]\nWav: 0,0,a\nLastWav: 2").contents.header.CurrentWav);
}

TEST_F(ReadingTest, StyleLinesFollowTheirFormatAndKeepWhatTheyLeaveOut)
{
    const auto styles = read("[Script Info]\n[V4 Styles]\nStyle: Default,Arial,99\n"
                             "Style: One,Serif,20,&HFF&,0,0,-8,-1,0,3,2,1,6,10,11,12,0,128\n"
                             "Format: Fontsize, Odd, Encoding, Name\nStyle: 1e99,5,256," +
                             QString(40, u'x') + ",extra")
                            .contents.ScriptStyles;
    ASSERT_EQ(styles.size(), 2U);
    EXPECT_EQ(FormatStyleValues(styles[0]), "Serif,20,255,0,0,-8,-1,0,3,2,1,6,10,11,12,0,128");
    EXPECT_EQ(FormatStyleValues(styles[1]), FormatStyleValues(styles[0]));
    EXPECT_EQ(styles[1].Name, QString(32, u'x'));
    QString tooMany = "[Script Info]\n[V4 Styles]";
    for (int style = 0; style < 70; ++style)
        tooMany += QString("\nStyle: s%1").arg(style);
    EXPECT_EQ(read(tooMany).contents.ScriptStyles.size(), 64U);
}

TEST_F(ReadingTest, AVersionOfAnotherFormatIsPointedOut)
{
    const std::pair<QString, QString> cases[] = {
        {"[Script Info]", ""},
        {"[Script Info]\nScriptType: v2.99", "Script has incorrect extension"},
        {"[Script Info]\nScriptType: V4.00", "Script created with newer version"},
        {"", ""},
        {"ScriptType: v3.00", ""},
        {"ScriptType: v4.00", "Script created with newer version"},
    };
    for (const auto& [text, title] : cases)
        EXPECT_EQ(read(text).versionNotice.value_or(Failure{}).title, title) << text.toStdString();
}

TEST_F(ReadingTest, WhatCannotBeSeenAndCommentsBeforeTheFirstSectionLeaveItSectioned)
{
    const QString sectioned =
        "[Script Info]\r\nScriptType: v4.00\r\n\r\n[V4 Styles]\r\n"
        "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, BackColour, Bold, "
        "Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding\r\n"
        "Style: Own,Arial,20,1,2,3,4,0,0,1,2,1,2,10,20,30,0,0\r\n\r\n[Events]\r\n"
        "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
        "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Own,,0000,0000,0000,,Hi\r\n";
    const std::pair<QString, bool> leads[] = {
        {"", true},
        {"\r\n", true},
        {" \t \n\n\r", true},
        {"; made by hand\r\n", true},
        {"\r\n;a\r\n \t; b, c: d\r\n\r\n", true},
        {"; made by hand\r\r \t\r", true},
        {"\r\n" + QString(QChar(0)) + "x\r\n", true},
        {"\f\r\n\u00A0\r\n\x1A\r\n", true},
        {"\uFEFF\u200B; made by hand\r\n\uFEFF\u00A0\f\x1A", true},
        {"note\r\n", false},
        {"\f.\r\n", false},
        {"!: remark\r\n", false},
        {"ScriptType: v3.00\r\n", false},
        {"[Events]\r\n", false},
    };
    for (const auto& [lead, isSectioned] : leads) {
        SCOPED_TRACE(lead.toStdString());
        const Reading reading = read(lead + sectioned);
        EXPECT_EQ(Rows(reading.contents.events).size() == 1 && !reading.versionNotice, isSectioned);
        if (isSectioned) {
            EXPECT_THAT(reading.contents.ScriptStyles, ElementsAre(testing::Field(&StyleDef::Shadow, 1)));
            EXPECT_EQ(reading.UnrecognisedLines, lead.count(QChar(0)));
        }
    }
}

TEST_F(ReadingTest, EventLinesOfTheOlderFormat)
{
    const QString fields = " 0:00:01.00,0:00:02.00,Own,Bo,0001,0002,0003,";
    const QString cells = "|0:00:01.00|0:00:02.00|00:01.00|Own|Bo|0001|0002|0003|";
    const std::pair<QString, QString> cases[] = {
        {"Dialogue: Marked=1,0:00:01.5,0:00:02.5,Default,Bob,0000,0000,0000,!Effect, Hello",
         "*D|0:00:01.50|0:00:02.50|00:01.00|*Default|Bob|0000|0000|0000||!Effect, Hello|"},
        {"Movie: MARKED=1," + fields + "!Effect, Hello", " M" + cells + "|Hello|"},
        {"Build: Marked=0," + fields + " Hello, you", " #" + cells + "| Hello, you|"},
        {"ScriptType: v3.00\nOdd: ," + fields + "!Effect,Hello, world", " #" + cells + "|Hello, world|"},
        {"ScriptType: v3.00\nDialogue: ," + fields + "Karaoke,Hi", " D" + cells + "Karaoke|Hi|"},
        {"ScriptType: v3.00\nDialogue: ," + fields + "Hi", "discarded 1"},
        {"Dialogue: 1,2,3,4,5,6,7,8\nWav: 5\nStyle: a,b\nwords\n!: remark\nTitle: t", "discarded 4"},
        {"Dialogue: ," + fields +
             "This is a script for MQL v3.x\\nYou are running MQL v1.x, which will crash if you use this "
             "script",
         "discarded 0"},
    };
    for (const auto& [lines, row] : cases)
        EXPECT_EQ(rowOf(lines), row) << lines.toStdString();
}

TEST_F(ReadingTest, StylesAndHeaderOfTheOlderFormat)
{
    const Reading reading =
        read("Wav: 150, a.wav\nPlayResX: 800\nSynch Point: here\nStyle: Default ,cut short\n"
             "Style: a,Serif,20,1,2,3,4,-1,0,2,3,6,10,11,12\n"
             "Style: b,Serif,20,1,2,3,4,0,-1,1,2,6,10,11,12,77\n"
             "Style: c,Serif,20,1,2,3,4,0,0,3,9,6,10,11,12,0");
    QStringList values;
    for (const StyleDef& style : reading.contents.ScriptStyles)
        values += FormatStyleValues(style);
    EXPECT_THAT(values, ElementsAre("Serif,20,1,2,3,4,-1,0,1,1,3,6,10,11,12,255,0",
                                    "Serif,20,1,2,3,4,0,-1,1,2,0,6,10,11,12,77,0",
                                    "Serif,20,1,2,3,4,0,0,3,1,0,6,10,11,12,0,0"));
    EXPECT_EQ(reading.contents.header, ScriptHeader({.SynchPoint = "here", .WavList = {{"a.wav", 150}}}));
    EXPECT_EQ(reading.display.width, 800);
    EXPECT_EQ(reading.UnrecognisedLines, 0);
}

TEST_F(ReadingTest, InsertingTakesNoHeaderAndNoStyleThatIsThere)
{
    const ScriptContents into = {.ScriptStyles = {{.Name = "Old"}}};
    const QString values = ",Arial,1,1,1,1,1,0,0,1,1,2,1,1,1\n";
    const QString styles = "Style: Old" + values + "Style: New" + values + "Style: New" + values;
    for (const QString& text :
         {"[Script Info]\nTitle: t\nScriptType: v9\nWav: 1,2,a\nPlayResY: 600\nodd\n[V4 Styles]\n" + styles,
          "Title: t\nWav: 1,a\nPlayResY: 600\nPlayResX: 800\nodd\n" + styles}) {
        const Reading reading = read(text, &into);
        EXPECT_EQ(reading.contents.header, ScriptHeader());
        EXPECT_FALSE(reading.display.height || reading.display.width);
        EXPECT_THAT(reading.contents.ScriptStyles, ElementsAre(testing::Field(&StyleDef::Name, "New")));
        EXPECT_THAT(NoticesOf(reading), ElementsAre(testing::Field(&Failure::title, "Unrecognised Lines")));
    }
}

TEST_F(ReadingTest, EveryLineThatCannotBeUsedIsCountedWhetherOpenedOrInserted)
{
    const QString style = "Style: S%1,Arial,20,1,2,3,4,0,0,1,2,2,10,10,10\n";
    QString manyStyles;
    for (int n = 0; n <= MaxStyles; ++n)
        manyStyles += style.arg(n);
    const QString event = "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi\n";
    const std::pair<QString, int> cases[] = {
        {"[Script Info]\n; note\nTitle: t\nOdd: passes\n[Events]\n" + event, 0},
        {"[Script Info]\n[Other]\nanything at all\n[Events]\n" + event, 0},
        {"[Script Info]\nno colon\n[V4 Styles]\nStile: S,Arial\n[Events]\n" + event, 2},
        {"[Script Info]\n[Fonts]\nABCD\nfontname: a.ttf\nABCD\n[Graphics]\nABCD\n", 2},
        {"[Script Info]\n[V4 Styles]\n" + manyStyles, 1},
        {"ScriptType: v3.00\n" + manyStyles, 1},
        {"ScriptType: v3.00\nno colon\nOdd: too few fields\n" + event, 2},
    };
    const ScriptContents into;
    for (const auto& [text, discarded] : cases) {
        EXPECT_EQ(read(text).UnrecognisedLines, discarded) << text.toStdString();
        EXPECT_EQ(read(text, &into).UnrecognisedLines, discarded) << text.toStdString();
    }
    EXPECT_EQ(OpenMQL4("before any section\n; note\n[Script Info]\n", {settings, progress}).UnrecognisedLines,
              1);
}

TEST_F(ReadingTest, EveryReaderDiscardsAndCountsTheLinesThatHoldANulCharacter)
{
    const QString nul(QChar(u'\0'));
    const QString event = "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi";
    const QString lines = "Title: A" + nul + "B\n" + event + nul + '\n' + event + '\n' + nul;
    const std::pair<const char*, Reading> readings[] = {
        {"sectioned",
         read("[Script Info]\n" + lines.section(u'\n', 0, 0) + "\n[Events]\n" + lines.section(u'\n', 1))},
        {"older", read("ScriptType: v3.00\n" + lines)},
        {"plain text", OpenTXT(lines, {settings, progress})},
    };
    for (const auto& [reader, reading] : readings) {
        SCOPED_TRACE(reader);
        EXPECT_EQ(reading.UnrecognisedLines, 3);
        ASSERT_EQ(reading.contents.events.size(), 1);
        EXPECT_FALSE(Rows(reading.contents.events).front().contains(nul));
        EXPECT_TRUE(reading.contents.header.Title.isEmpty());
    }
}

TEST_F(ReadingTest, PlainTextGetsNamesAndDefaultTimings)
{
    settings.ReverseCollisions = true;
    const auto contents = OpenTXT(u"Smith, J : at 12:30\n  \n: no name\n\t\n", {settings, progress}).contents;
    EXPECT_THAT(Rows(contents.events),
                ElementsAre(" D|0:00:05.00|0:00:07.00|00:02.00|*Default|Smith  J|0000|0000|0000||at 12:30|",
                            " D|0:00:08.00|0:00:10.00|00:02.00|*Default||0000|0000|0000||no name|"));
    EXPECT_FALSE(contents.header.ScriptCollisions);
}

/// Lines that hold nothing that can be seen, each with a line end.
const QString InvisibleLines = "\f\r\n\u200B\r\n\t \t\r\n\uFEFF\r\n\u00A0\u2060\u00AD\r\n \x1A\r\n";

TEST_F(ReadingTest, WhatCannotBeSeenIsNoLineAndNoPartOfAName)
{
    const Reading text =
        OpenTXT("\u200BAna\u00A0: Hello there\r\n" + InvisibleLines + "Bob\u200D : \u00A0Second line\r\n\x1A",
                {settings, progress});
    EXPECT_THAT(
        Rows(text.contents.events),
        ElementsAre(" D|0:00:05.00|0:00:07.00|00:02.00|*Default|Ana|0000|0000|0000||Hello there|",
                    " D|0:00:08.00|0:00:10.00|00:02.00|*Default|Bob|0000|0000|0000||\u00A0Second line|"));
    EXPECT_EQ(text.UnrecognisedLines, 0);

    const QString event =
        "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,\u200BAna\u00A0,0000,0000,0000,,Hi\r\n";
    const QString older =
        "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,\u200BAna\u00A0,0000,0000,0000,!Effect,Hi\r\n";
    for (const QString& script :
         {"[Script Info]\r\n" + InvisibleLines + "\uFEFF[Events]\r\n" + InvisibleLines + "\u200B" + event +
              InvisibleLines + "\x1A",
          "ScriptType: v2.99\r\n" + InvisibleLines + "\uFEFF\u00A0" + older + InvisibleLines + "\x1A"}) {
        SCOPED_TRACE(script.toStdString());
        const Reading reading = read(script);
        EXPECT_THAT(Rows(reading.contents.events),
                    ElementsAre(" D|0:00:01.00|0:00:02.00|00:01.00|*Default|Ana|0000|0000|0000||Hi|"));
        EXPECT_EQ(reading.UnrecognisedLines, 0);
    }
}

} // namespace
