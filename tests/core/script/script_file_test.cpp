#include "core/base/text.h"
#include "core/document/script_edit.h"
#include "core/script/find_picture.h"
#include "core/script/loading.h"
#include "core/script/writer.h"
#include "core/styles/style_tables.h"
#include "platform/fonts.h"
#include "support/sandbox.h"
#include "support/script_files.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <random>

using testing::ElementsAre;

namespace {

struct ScriptFileTest : testing::Test {
    QByteArray save(const ScriptContents& contents)
    {
        EXPECT_TRUE(SaveScript(path, contents, settings, folders, progress));
        return BytesOf(path);
    }

    const ScriptContents& open(const QByteArray& bytes)
    {
        EXPECT_TRUE(loader.open(PutFile(path, bytes)));
        return script.contents();
    }

    QTemporaryDir folder;
    QString path = folder.filePath("show.mql");
    AppFolders folders{folder.path()};
    Settings settings = TestSettings();
    Progress progress;
    Script script;
    ScriptLoader loader{script, settings, folders, progress};
};

StyleDef Style(const QString& name, const QString& font = "Arial")
{
    StyleDef style = DefaultStyle();
    style.Name = name;
    style.Fontname = font;
    return style;
}

/// Those of the notices, or of the failure.
QStringList TextsOf(const Result<Notices>& notices)
{
    if (!notices)
        return {notices.error().text};
    QStringList texts;
    for (const Failure& notice : *notices)
        texts += notice.text;
    return texts;
}

EventRow InStyle(const QString& style, const QString& text = "Line")
{
    EventRow event = Dialogue(100, 200, text);
    event.Style = style;
    return event;
}

TEST_F(ScriptFileTest, WritesTheEventsThatHaveTextAndTheStylesTheyUse)
{
    settings.LocalStyles.push_back(Style("*Mine"));
    settings.PlayDepth = 16;
    const QByteArray written = save({
        .header = {.UpdateDetails = "a\r\nb\rc", .ClockSpeed = 99.12345678, .WavList = {{"a.wav", -5, 9}}},
        .ScriptStyles = {Style("Own"), Style("Unused")},
        .events = {InStyle("Own", " a, b "),
                   InStyle("Unused", "  "),
                   InStyle("*Mine"),
                   {.Marked = true, .Text = "x"}},
    });
    EXPECT_THAT(
        QString(written).split("\r\n").sliced(5),
        ElementsAre("Title: <untitled>", "Original Script: <unknown>", "Update Details: a\\nb\\nc",
                    "ScriptType: v4.00", "Collisions: Normal", "PlayResY: 480", "PlayDepth: 16",
                    "Wav:-5, 9,a.wav", "LastWav: 0", "Timer: 99.1235", "", "[V4 Styles]", testing::_,
                    "Style: Mine,Arial,20,65535,65535,65535,-2147483640,-1,0,1,3,0,2,30,30,30,0,0",
                    "Style: Own,Arial,20,65535,65535,65535,-2147483640,-1,0,1,3,0,2,30,30,30,0,0", "",
                    "[Events]",
                    "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
                    "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Own,,0000,0000,0000,, a, b ",
                    "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Mine,,0000,0000,0000,,Line",
                    "Comment: Marked=1,0:00:00.00,0:00:00.00,,,,,,,x", ""));
}

TEST_F(ScriptFileTest, ATimerOfZeroIsSavedAsTheRealTimeItPlaysAt)
{
    for (const double stored : {0.0, 0.00004})
        EXPECT_THAT(QString(save({.header = {.ClockSpeed = stored}})).split("\r\n"),
                    testing::Contains("Timer: 100.0000"));
}

TEST_F(ScriptFileTest, ASavedTimerOpensAgainAtTheSpeedItPlaysAt)
{
    // However fast a script has been set to run, its Timer is a number that reads back as the same.
    for (const double stored :
         {99.12345678, 1500.0, 100000.00004, 1e20, 1.8e304, 1e306, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(stored);
        const QStringList lines = QString(save({.header = {.ClockSpeed = stored}})).split("\r\n");
        EXPECT_EQ(lines.filter(QRegularExpression(R"(^Timer: \d+\.\d{4}$)")).size(), 1);
        EXPECT_EQ(EffectiveSpeed(open(BytesOf(path)).header.ClockSpeed), EffectiveSpeed(stored));
    }
}

TEST_F(ScriptFileTest, EverythingSurvivesASaveInEachEncoding)
{
    settings.LocalStyles.push_back(Style("*Mine"));
    settings.EmbedFonts = settings.EmbedGraphics = true;
    const QString picture = PutFile(folder.filePath("Logo.bmp"), "BM");
    ScriptContents contents = {
        .header =
            {"Café", "G", "T", "E", "Ti", "C", "a\\nb", "U", "c\\nd", true, 101.5, {{"a", 1, 2}, {"b"}}, 1},
        .ScriptStyles = {Style("Über", "Liberation Serif")},
        .events = {InStyle("Über", "“€”"), InStyle("*Mine"), Event(EventType::Picture, 0, 1, picture)},
    };
    for (const EventTypeName& type : EventTypeNames)
        contents.events.push_back(Event(type.type, 5, MaxTime, "[x], y"));
    const QString font = folders.TempFont() + "/Liberation Serif_B0.ttf";
    const QString copy = folders.TempGfx() + "/logo.bmp";
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Windows1252, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        QFile::remove(font);
        QFile::remove(copy);
        contents.encoding = encoding;
        EXPECT_EQ(open(save(contents)), contents);
        EXPECT_EQ(BytesOf(font), FontFileData({"Liberation Serif", 20, true}));
        EXPECT_EQ(BytesOf(copy), "BM");
    }
}

TEST_F(ScriptFileTest, EveryLineEndEndsALineOfEachKindOfScript)
{
    const QString older =
        "ScriptType: v3.00\r\nTitle: Old\r\n"
        "Style: Own,Courier New,18,0,0,0,0,-1,0,1,2,2,30,30,30\r\n"
        "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Own,Ana,0000,0000,0000,!Effect,Hi, you\r\n"
        "Dialogue: Marked=0,0:00:01.00,too few\r\n"
        "Comment: Marked=1,0:00:03.00,0:00:04.00,Own,,0000,0000,0000,!Effect,Bye\r\n";
    const auto opened = [&](const QString& file) { return loader.open(file); };
    const std::pair<QString, std::function<Result<Notices>(const QString&)>> kinds[] = {
        {BytesOf(SourcePath("examples/tour.mql")), opened},
        {older, opened},
        {"Ana: Hi, you\r\n\r\nBo: Ho\r\nThe end\r\n",
         [&](const QString& file) { return loader.importText(file); }},
        {BytesOf(SourcePath("examples/effects.mql")),
         [&](const QString& file) {
             script.replace({});
             return loader.insert(file, 0);
         }},
    };
    const QStringList endings[] = {{"\r\n", "\n"}, {"\n", "\n", "\n", "\r\n", "\n"}, {"\r"}, {"\n"}};
    for (const auto& [text, read] : kinds) {
        const QStringList notices = TextsOf(read(PutFile(path, text.toUtf8())));
        const ScriptContents contents = script.contents();
        ASSERT_GE(contents.events.size(), 2) << text.toStdString();
        for (const QStringList& ends : endings) {
            const QString mixed = WithLineEnds(text, ends);
            EXPECT_EQ(TextsOf(read(PutFile(path, mixed.toUtf8()))), notices) << mixed.toStdString();
            EXPECT_EQ(script.contents(), contents) << mixed.toStdString();
        }
    }
}

TEST_F(ScriptFileTest, AFewLinesOfWindows1252AmongUtf8AreReadSoAndSavedInUtf8)
{
    ScriptContents contents = {.header = {.Title = "Grüße", .OriginalScript = "Us"},
                               .ScriptStyles = {Style("Own"), Style("Über")},
                               .events = {InStyle("Own", "A – B"), InStyle("Über", "Ελλάδα, „ja“")}};
    const QByteArray written = save(contents);
    QByteArray mixed = written;
    mixed.replace("A \xE2\x80\x93 B", "A \x96 B");
    ASSERT_NE(mixed, written);
    const auto read = [](const QString& lines) {
        return lines + " characters that are not UTF-8 like the rest, and they were read as Windows-1252.";
    };
    const auto said = [&](const QString& lines) {
        return read(lines) + "\rWhen the file is saved, it is written in UTF-8 throughout.";
    };
    const QString notice = said("1 line of this file holds");

    EXPECT_THAT(TextsOf(loader.open(PutFile(path, mixed))), ElementsAre(notice));
    EXPECT_EQ(script.contents(), contents);
    EXPECT_EQ(save(script.contents()), written);

    // An inserted file is not saved: its text goes into the script, which keeps its encoding.
    script.replace({.encoding = TextEncoding::Windows1252});
    EXPECT_THAT(TextsOf(loader.insert(PutFile(path, mixed), 0)),
                ElementsAre(read("1 line of this file holds")));
    EXPECT_EQ(script.contents().events, contents.events);
    EXPECT_EQ(script.contents().encoding, TextEncoding::Windows1252);

    const QString text =
        PutFile(folder.filePath("lines.txt"), "Ana: Grüße\r\nBo: Straße \x96 schön\r\nCaf\xE9\r\n");
    EXPECT_THAT(TextsOf(loader.importText(text)), ElementsAre(said("2 lines of this file hold")));
    QStringList spoken;
    for (const EventRow& event : script.contents().events)
        spoken += event.Name + ": " + event.Text;
    EXPECT_THAT(spoken, ElementsAre("Ana: Grüße", "Bo: Straße – schön", ": Café"));
    EXPECT_EQ(script.contents().encoding, TextEncoding::Utf8);
}

TEST_F(ScriptFileTest, AScriptIsReadAndSavedInTheEncodingThatMostOfItsLinesAreIn)
{
    ScriptContents contents = {
        .header = {.Title = "Sommer", .OriginalScript = "Us"},
        .events = {InStyle("*Default", "Das macht Spaß…"), InStyle("*Default", "Schön, nicht?"),
                   InStyle("*Default", "C'EST L'ÉTÉ…"), InStyle("*Default", "JOSÉ’S CAR")},
        .encoding = TextEncoding::Windows1252};
    const QByteArray written = save(contents);
    ASSERT_TRUE(written.contains("Spa\xDF\x85") && written.contains("JOS\xC9\x92S"));
    EXPECT_THAT(TextsOf(loader.open(PutFile(path, written))), ElementsAre());
    EXPECT_EQ(script.contents(), contents);
    EXPECT_EQ(save(script.contents()), written);

    // A script in UTF-8 but for one byte keeps the letters of UTF-8 beside it, and is saved with them once.
    contents.events = {InStyle("*Default", "Straße – schön")};
    contents.encoding = TextEncoding::Utf8;
    const QByteArray utf8 = save(contents);
    QByteArray mixed = utf8;
    mixed.replace("\xE2\x80\x93", "\x96");
    EXPECT_EQ(TextsOf(loader.open(PutFile(path, mixed))).size(), 1);
    EXPECT_EQ(script.contents(), contents);
    EXPECT_EQ(save(script.contents()), utf8);
}

TEST_F(ScriptFileTest, ByteOrderMarksBeforeTheFirstSectionLeaveAScriptSectioned)
{
    settings.PlayDepth = 16;
    ScriptContents contents = {.header = {.Title = "Marks", .OriginalScript = "Us"},
                               .ScriptStyles = {Style("Own", "Courier New")},
                               .events = {InStyle("Own", "Hi"), InStyle("*Default", "Bye")}};
    const QString text = QString::fromUtf8(save(contents));
    // As a converter makes UTF-16 of UTF-8 that starts with a mark: with a mark of its own before that one.
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const QByteArray bytes = encoding == TextEncoding::Utf8 ? "\xEF\xBB\xBF\xEF\xBB\xBF" + text.toUtf8()
                                                                : EncodeText(u'\uFEFF' + text, encoding);
        SCOPED_TRACE(bytes.left(8).toHex().toStdString());
        contents.encoding = encoding;
        EXPECT_THAT(TextsOf(loader.open(PutFile(path, bytes))), ElementsAre());
        EXPECT_EQ(script.contents(), contents);
        EXPECT_EQ(save(script.contents()), EncodeText(text, encoding));

        script.replace({});
        EXPECT_THAT(TextsOf(loader.insert(PutFile(path, bytes), 0)), ElementsAre());
        EXPECT_EQ(script.contents().events, contents.events);
        EXPECT_EQ(script.ScriptStyles(), contents.ScriptStyles);
    }
}

TEST_F(ScriptFileTest, TheExamplesAreAsTheProgramWritesThem)
{
    settings.PlayDepth = 16;
    for (const char* example : {"examples/tour.mql", "examples/effects.mql"})
        EXPECT_EQ(save(open(BytesOf(SourcePath(example)))), BytesOf(SourcePath(example)));
}

TEST_F(ScriptFileTest, AMangledScriptIsStableFromItsSecondSave)
{
    const QByteArray sectioned = BytesOf(SourcePath("examples/tour.mql"));
    const QByteArray older = QByteArray(sectioned).replace("[Script Info]", "ScriptType: v3.00");
    const QByteArrayList scraps = {",",  ":", "*", "* ",   "\t",    " ", "\n",
                                   "\r", "[", "]", "\xE9", "9e999", "-", ";"};
    std::mt19937 random(1);
    const auto resaved = [&](const QByteArray& bytes) {
        const TextFile file = DecodeText(bytes);
        const auto contents = ReadOwnFormat(file.text, {settings, progress}).contents;
        return EncodeText(FormatScript(contents, settings, folders, progress), file.encoding);
    };
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = round % 2 == 0 ? sectioned : older;
        for (int change = 0; change < 150; ++change)
            bytes.replace(16 + random() % (bytes.size() - 18), random() % 3,
                          scraps[random() % scraps.size()]);
        const QByteArray second = resaved(resaved(bytes));
        ASSERT_EQ(resaved(second), second) << "round " << round;
    }
}

TEST_F(ScriptFileTest, AFailedSaveSaysWhyAndLeavesTheOldFile)
{
    PutFile(path, "old");
    const auto failure = [&](const QString& target) {
        const FullDisk full(100);
        return SaveScript(target, {}, settings, folders, progress).error().text;
    };
    const QString readOnly = PutFile(folder.filePath("read-only.mql"), "old");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    for (const QString& unopened : {folder.filePath("none/a.mql"), readOnly})
        EXPECT_TRUE(failure(unopened).startsWith("Cannot Save - Bad Filename")) << unopened.toStdString();
    EXPECT_EQ(BytesOf(readOnly), "old");
    EXPECT_TRUE(failure(path).startsWith("The file could not be written"));
    EXPECT_TRUE(failure(path).endsWith(QString("\r") + std::strerror(EFBIG)));
    EXPECT_EQ(BytesOf(path), "old");
}

TEST(EmbeddedCode, HasSixtyBytesToALineAndGivesThemBack)
{
    EXPECT_EQ(EncodeEmbedded("abc") + EncodeEmbedded("ab") + EncodeEmbedded("a"), "97*D\r\n97)\r\n91\r\n");
    QByteArray bytes;
    for (int size = 0; size < 260; ++size) {
        const QString text = EncodeEmbedded(bytes);
        QByteArray decoded;
        for (const QStringView line : SplitLines(text))
            DecodeEmbeddedLine(line, decoded);
        ASSERT_EQ(decoded, bytes);
        ASSERT_EQ(text.count(u'\r'), (size + 59) / 60);
        bytes += static_cast<char>(size);
    }
}

TEST_F(ScriptFileTest, APictureTravelsInTheScriptEvenWhenOnlyItsCopyIsLeft)
{
    // Its lines of data look like section headers.
    QByteArray picture;
    DecodeEmbeddedLine(u'[' + QString(78, u';') + "][EVENTS]", picture);
    const QString source = PutFile(folder.filePath("Logo.BMP"), picture);
    settings.EmbedGraphics = true;
    const EventRow shown = Event(EventType::Picture, 0, 100, source);
    const QByteArray first = save({.events = {shown, shown, Event(EventType::Picture, 0, 100, "gone.bmp")}});
    EXPECT_EQ(first.count("filename: "), 1);

    QFile::remove(source);
    EXPECT_EQ(save(open(first)), first);
    EXPECT_EQ(FindPicture("C:\\Pics\\LOGO.bmp", folders), folders.TempGfx() + "/logo.bmp");
    EXPECT_EQ(BytesOf(folders.TempGfx() + "/logo.bmp"), picture);
    EXPECT_FALSE(FindPicture("C:\\Pics\\", folders));
}

TEST_F(ScriptFileTest, AnEmbeddedFontIsInstalledAndAMissingOneBecomesArial)
{
    settings.EmbedFonts = true;
    const QByteArray written =
        save({.ScriptStyles = {Style("a", "Liberation Serif"), Style("b", "Liberation Serif")},
              .events = {InStyle("a"), InStyle("b"), Dialogue(0, 1)}});
    EXPECT_EQ(written.count("fontname:"), 1);
    open(written);
    QByteArray font = BytesOf(folders.TempFont() + "/Liberation Serif_B0.ttf");
    ASSERT_TRUE(font == FontFileData({"Liberation Serif", 20, true}));

    // The same font under a name that no machine has; a font holds its names in both widths.
    const auto wide = [](const QString& name) -> QByteArray {
        return QStringEncoder(QStringEncoder::Utf16BE)(name);
    };
    font.replace("Liberation Serif", "Ferryboats Serif");
    font.replace(wide("Liberation Serif"), wide("Ferryboats Serif"));
    const QByteArray styles = "[Script Info]\r\n[V4 Styles]\r\nStyle: a,Ferryboats Serif\r\n";
    EXPECT_EQ(open(styles).ScriptStyles.at(0).Fontname, "Arial");
    EXPECT_EQ(
        open(styles + "[Fonts]\r\nfontname: f.ttf\r\n" + EncodeEmbedded(font)).ScriptStyles.at(0).Fontname,
        "Ferryboats Serif");
}

TEST_F(ScriptFileTest, EmbeddedFilesStayInsideTheirFolder)
{
    const QString outside = PutFile(folder.filePath("outside"), "safe");
    QFile::link(outside, folders.TempGfx() + "/link");
    QByteArray text = "[Script Info]\n[Graphics]\n";
    for (const char* name : {"../outside", "..\\up", "link", "..", ".", "", "a/"})
        text += "filename: " + QByteArray(name) + "\n97*D\n";
    open(text);
    EXPECT_EQ(BytesOf(outside), "safe");
    EXPECT_THAT(QDir(folders.TempGfx()).entryList(QDir::Files | QDir::NoSymLinks),
                ElementsAre("link", "outside", "up"));
}

TEST_F(ScriptFileTest, NamesTheEmbeddedFilesThatCouldNotBeWrittenAndWhy)
{
    const QString script =
        PutFile(path, "[Script Info]\n[Graphics]\nfilename: Logo.bmp\n97*D\nfilename: b.bmp\n97)\n");
    const FullDisk full(2);
    const auto notices = loader.open(script);
    ASSERT_TRUE(notices);
    ASSERT_EQ(notices->size(), 1);
    EXPECT_TRUE(notices->front().text.endsWith(QString("\r\rlogo.bmp: ") + std::strerror(EFBIG)));
    EXPECT_EQ(BytesOf(folders.TempGfx() + "/b.bmp"), "ab");
}

TEST_F(ScriptFileTest, InsertingMovesTheEventsAsOneUndoStep)
{
    save({.ScriptStyles = {Style("New")},
          .events = {Dialogue(6000, 6100), Dialogue(100, 5600), InStyle("New")}});
    Load(script, {Dialogue(1, 2), Dialogue(3, 4)});
    script.setUndoEnabled(true);
    script.setCurrentRow(1);

    EXPECT_EQ(
        loader.insert(path, LatestScriptTime - 50).error().text,
        "This would give row 2 the time 1000:00:00.49, past 999:59:59.99, the latest time that a script "
        "can hold.\rNo times were changed.");
    EXPECT_FALSE(script.ScriptChanged());

    ASSERT_TRUE(loader.insert(path, 10 * OneHour));
    EXPECT_THAT(Cells(script, Column::End).mid(1, 3), ElementsAre("10:00:01.00", "9:59:56.00", "9:59:02.00"));
    script.undo();

    ASSERT_TRUE(loader.insert(path, 500));
    EXPECT_THAT(Cells(script, Column::Start),
                ElementsAre("0:00:00.01", "0:00:05.00", "0:00:00.00", "0:00:00.00", "0:00:00.03"));
    EXPECT_EQ(script.row(2).End.value(), 100);
    EXPECT_EQ(script.ScriptStyles().size(), 1U);
    EXPECT_EQ(script.CurrentRow(), 1);
    script.undo();
    EXPECT_EQ(script.EventCount(), 2);

    ASSERT_TRUE(loader.insert(path, 0));
    EXPECT_EQ(script.row(1).Start.value(), 6000);
}

TEST_F(ScriptFileTest, EachRowReopensWithTheStyleItHadHoweverItsStylesCameToBeNamed)
{
    const auto sized = [](const QString& name, int size) {
        StyleDef style = Style(name);
        style.Fontsize = size;
        return style;
    };
    // A file of the same names that a library without "*Lib" wrote, with other sizes.
    const QString inserted = folder.filePath("inserted.mql");
    save(
        {.ScriptStyles = {sized("Lib", 60), sized("Main", 70)}, .events = {InStyle("Lib"), InStyle("Main")}});
    ASSERT_TRUE(QFile::rename(path, inserted));

    const std::vector<StyleDef> library = {DefaultStyle(), sized("*Lib", 40)};
    const ScriptContents first = {.ScriptStyles = {sized("Main", 24), sized("Other", 28)},
                                  .events = {InStyle("Main"), InStyle("*Lib"), InStyle("Other")}};
    const std::pair<const char*, std::function<void(StyleTables&)>> ways[] = {
        {"a new library style",
         [&](StyleTables& tables) {
             if (tables.store(StyleList::Local, std::ssize(library), sized("Main", 50)))
                 ScriptEdit(script, "Restyle").change(1, [](EventRow& row) { row.Style = "*Main"; });
         }},
        {"a new library style with a blank after its mark",
         [&](StyleTables& tables) {
             if (tables.store(StyleList::Local, std::ssize(library), sized("* Main", 50)))
                 ScriptEdit(script, "Restyle").change(1, [](EventRow& row) { row.Style = "* Main"; });
         }},
        {"a library style renamed",
         [&](StyleTables& tables) { std::ignore = tables.store(StyleList::Local, 1, sized("Main", 40)); }},
        {"a library style renamed with a blank after its mark",
         [&](StyleTables& tables) { std::ignore = tables.store(StyleList::Local, 1, sized("* Lib", 40)); }},
        {"a script style renamed",
         [&](StyleTables& tables) { std::ignore = tables.store(StyleList::Script, 1, sized("Lib", 28)); }},
        {"a script style copied to the library",
         [&](StyleTables& tables) { std::ignore = tables.moveToLibrary(0); }},
        {"a script inserted", [&](StyleTables&) { ASSERT_TRUE(loader.insert(inserted, 0)); }},
    };
    const auto looks = [&] {
        std::vector<std::pair<QString, StyleDef>> each;
        for (const EventRow& row : script.events())
            each.emplace_back(Trimmed(row.Style),
                              ResolveStyle(row.Style, settings.LocalStyles, script.ScriptStyles()));
        return each;
    };
    for (const auto& [way, make] : ways) {
        SCOPED_TRACE(way);
        settings.LocalStyles = library;
        script.replace(first);
        StyleTables tables(settings.LocalStyles, script);
        make(tables);
        const auto before = looks();
        open(save(script.contents()));
        EXPECT_EQ(looks(), before);
    }
}

TEST_F(ScriptFileTest, EveryRowKeepsItsStyleUnderTheOneFormOfItsNameAndASaveWritesEachStyleOnce)
{
    const QString longName = "Narrator_Offscreen_In_Flashback_Italic";
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    StyleDef main = Style("*Main");
    main.Fontsize = 40;
    settings.LocalStyles.push_back(main);
    const auto styleLine = [](const QString& name, int size) {
        return "Style: " + name + ",Arial," + QString::number(size) + "\r\n";
    };
    const auto eventLine = [](const QString& style) {
        return "Dialogue: Marked=0,0:00:01.00,0:00:02.00," + style + ",,0000,0000,0000,,Line\r\n";
    };
    const struct {
        QString styles;
        QStringList rowStyles;
        std::vector<int> sizes; ///< Of each row's style.
        QStringList written;    ///< The names of the Style lines that a save writes.
    } cases[] = {
        {styleLine(longName, 30), {longName}, {30}, {longName.left(MaxStyleNameLength)}},
        {styleLine("Song\t", 25) + styleLine("Song", 26), {"Song", "Song\t"}, {25, 25}, {"Song"}},
        {styleLine("*Main", 27) + styleLine(" Main", 28),
         {"*Main", "Main", "* Main", "Main\t"},
         {40, 40, 40, 40},
         {"Main"}},
        {styleLine("*Own", 29), {"Own", "*Own", "* Own"}, {29, 29, 29}, {"Own"}},
        // A name that looks the same is the same name.
        {styleLine(QString::fromUtf8("\u200BSign"), 24) + styleLine(QString::fromUtf8("Sign\u00A0"), 23),
         {"Sign", QString::fromUtf8("Sign\u00A0")},
         {24, 24},
         {"Sign"}},
        // The cut leaves no half of a character that a file cannot hold.
        {styleLine(QString(31, u'A') + smile + "x", 31),
         {QString(31, u'A') + smile},
         {31},
         {QString(31, u'A')}},
        {styleLine(QString(30, u'A') + smile + "x", 32),
         {QString(30, u'A') + smile + "y"},
         {32},
         {QString(30, u'A') + smile}},
    };
    const auto sizes = [&] {
        std::vector<int> each;
        for (const EventRow& row : script.events())
            each.push_back(ResolveStyle(row.Style, settings.LocalStyles, script.ScriptStyles()).Fontsize);
        return each;
    };
    for (const auto& [styles, rowStyles, expectedSizes, written] : cases) {
        SCOPED_TRACE(qPrintable(styles));
        QString text = "[Script Info]\r\n[V4 Styles]\r\n" + styles + "[Events]\r\n";
        for (const QString& style : rowStyles)
            text += eventLine(style);
        open(text.toUtf8());
        EXPECT_EQ(sizes(), expectedSizes);

        QStringList styleNames;
        for (const QString& line : QString(save(script.contents())).split("\r\n"))
            if (line.startsWith("Style: "))
                styleNames.append(line.sliced(7).section(u',', 0, 0));
        EXPECT_EQ(styleNames, written);
        open(BytesOf(path));
        EXPECT_EQ(sizes(), expectedSizes);
    }
}

TEST_F(ScriptFileTest, AScriptChoosesAmongTheEnabledDisplayModes)
{
    const auto modeAfter = [&](const QByteArray& lines, std::initializer_list<bool Settings::*> enabled) {
        settings.Enable400 = settings.Enable480 = settings.Enable600 = settings.Enable768 = false;
        settings.Enable8 = settings.Enable16 = settings.Enable24 = settings.Enable32 = false;
        for (const auto mode : enabled)
            settings.*mode = true;
        open("[Script Info]\n" + lines);
        return QString("%1x%2x%3").arg(settings.PlayResX).arg(settings.PlayResY).arg(settings.PlayDepth);
    };
    using S = Settings;
    settings.UseDirectDraw = false;
    settings.PlayDepth = 32;
    EXPECT_EQ(modeAfter("PlayResY: 600\nPlayDepth: 8", {&S::Enable600, &S::Enable8}), "640x480x32");
    settings.UseDirectDraw = settings.UseWindowsResolution = true;
    EXPECT_EQ(modeAfter("PlayResY: 500", {&S::Enable600}), "640x480x32");
    EXPECT_EQ(modeAfter("PlayResY: 600\nPlayDepth: 8", {&S::Enable600, &S::Enable8}), "800x600x8");
    EXPECT_EQ(modeAfter("PlayDepth: 24", {&S::Enable480, &S::Enable768, &S::Enable8, &S::Enable16}),
              "1024x768x16");
    EXPECT_EQ(modeAfter("", {&S::Enable400, &S::Enable8, &S::Enable32}), "640x400x32");
    EXPECT_EQ(modeAfter("", {}), "640x480x16");
    EXPECT_TRUE(settings.Enable480 && settings.Enable16 && !settings.UseWindowsResolution);
}

} // namespace
