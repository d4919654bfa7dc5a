#include "core/script/recent_files.h"
#include "platform/file_stamp.h"
#include "support/editor.h"
#include "support/script_files.h"
#include "support/stand_in_program.h"
#include "support/stepped_clock.h"
#include "support/system_calls.h"
#include "ui/grid/edit_panel.h"
#include "ui/script/frmConverting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr char OneEvent[] = "[Script Info]\nOriginal Script: Us\n[Events]\n"
                            "Dialogue: Marked=0,0:00:10.00,0:00:12.00,Default,Bo,0000,0000,0000,,Read !\n";

struct FileCommands : EditorTest {
    /// A changed script of the user's own group, which is saved without asking for credits.
    void openChanged(const QString& path = {})
    {
        settings.DefaultCredits.CredGroup = "Us";
        open();
        script.replace({.header = {.OriginalScript = "Us"}, .events = {Dialogue(100, 200, "Mine")}}, path);
        script.markChanged();
    }

    void openFile(const QString& path)
    {
        dialogs.expectFileDialog(path);
        choose("mnuOpen");
    }

    void expectSaveAs(const QString& type, const QString& path)
    {
        dialogs.expectDialog([type, path](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            files.selectNameFilter(files.nameFilters().filter(type).value(0));
            Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        });
    }

    /// Types into the Text field without Enter.
    void typeText(const QString& text) const { control<EditPanel>("Frame1").txtText().setText(text); }
    void typeName(const QString& name) const { control<QComboBox>("cmbName").setEditText(name); }

    /// The commands that offer to save before they replace the script, each with what comes before the offer.
    [[nodiscard]] std::vector<std::pair<const char*, std::function<void()>>> replacingCommands()
    {
        return {
            {"mnuNew", [] {}},
            {"mnuOpen", [] {}},
            {"mnuHistory1", [] {}},
            {"mnuExit", [] {}},
            {"mnuConvToDOS",
             [this] {
                 dialogs.expectFileDialog(PutFile(file("lines.txt"), "one"));
                 dialogs.expectMessage(file("convrted.txt"));
             }},
        };
    }

    /// Seconds of the autosave timer, while it runs.
    void tick(int seconds) const
    {
        auto& timer = control<QTimer>("Timer1");
        for (int second = 0; second < seconds && timer.isActive(); ++second)
            QMetaObject::invokeMethod(&timer, "timeout");
    }

    [[nodiscard]] QString file(const QString& name) const { return folder.filePath(name); }
    [[nodiscard]] bool stillUnsaved() const { return script.ScriptChanged() && script.row(0).Text == "Mine"; }
};

TEST_F(FileCommands, OpeningReportsWhatWasDroppedAndReplaced)
{
    settings.AutoBatchReplace = true;
    settings.BatchReplaceList = {{" !", "!"}};
    open();
    EXPECT_FALSE(control<QAction>("mnuSep12").isVisible());
    const QString path = PutFile(file("R&D.MQL"), QByteArray(OneEvent) + "odd\n");
    dialogs.expectFileDialog(path);
    dialogs.expectMessage("1 lines were not recognised, and were discarded");
    dialogs.expectMessage("1 replacements made");
    choose("mnuOpen");

    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Read!"));
    EXPECT_EQ(window->windowTitle(), "Marquill - " + path.toLower());
    EXPECT_EQ(control<QAction>("mnuHistory1").text(), "&1 " + file("R&&D.MQL"));
    EXPECT_TRUE(control<QAction>("mnuSep12").isVisible());
    EXPECT_FALSE(control<QAction>("mnuHistory2").isVisible());
}

TEST_F(FileCommands, ABatchReplaceStoppedAsAScriptOpensLeavesItAsRead)
{
    devices.clock = std::make_unique<TickingClock>();
    settings.AutoBatchReplace = true;
    settings.BatchReplaceList = GrowAndSwapPairs();
    open();
    const QString path =
        PutFile(file("long.mql"),
                QByteArray(OneEvent) +
                    "Dialogue: Marked=0,0:00:12.00,0:00:13.00,Default,,0000,0000,0000,,PPPPPQQQQQ\n");
    dialogs.expectFileDialog(path);
    // Nothing was replaced, and nothing says otherwise.
    dialogs.expectDialog([](QDialog& gauge) {
        EXPECT_EQ(gauge.objectName(), "frmStoppableGauge");
        Click(gauge, "btnCancel");
    });
    choose("mnuOpen");

    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Read !", "PPPPPQQQQQ"));
    EXPECT_FALSE(script.ScriptChanged());
    EXPECT_FALSE(control<QAction>("mnuUndo").isEnabled());
    EXPECT_EQ(window->windowTitle(), "Marquill - " + path.toLower());
    EXPECT_EQ(control<QAction>("mnuHistory1").text(), "&1 " + path);
}

TEST_F(FileCommands, AFileThatCannotBeOpenedLeavesTheScript)
{
    openChanged();
    QDir().mkdir(file("folder.mql"));
    // What the system cannot reach is there, and it says why.
    ASSERT_TRUE(QFile::link(file("loop.mql"), file("loop.mql")));
    ASSERT_TRUE(QFile::link(file("unplugged/show.txt"), file("unplugged.txt")));
    const std::pair<QString, QString> cases[] = {
        {"show", "No file extension found"},
        {"a.b/show", "Unrecognised file extension."},
        {file("gone.mql"), "no longer exists"},
        {file("gone.txt"), "does not exist in specified location"},
        {file("folder.mql"), "could not be read"},
        {file("loop.mql"),
         "could not be read\n\n" + file("loop.mql") + "\nToo many levels of symbolic links"},
        {file("unplugged.txt"),
         "could not be read\n\n" + file("unplugged.txt") + "\nNo such file or directory"},
        {file("show.js"), "xlatr.exe does not exist"},
    };
    for (const auto& [path, message] : cases) {
        dialogs.expectMessage(message);
        window->beginWork(path);
    }
    EXPECT_TRUE(stillUnsaved());
    EXPECT_TRUE(settings.RecentFiles.isEmpty());
}

TEST_F(FileCommands, NothingThrowsAwayAScriptThatWasNotSaved)
{
    settings.RecentFiles = {PutFile(file("other.mql"), OneEvent)};
    openChanged();
    for (const char* item : {"mnuNew", "mnuOpen", "mnuHistory1", "mnuExit"}) {
        dialogs.expectMessage("Save changes?", QMessageBox::Cancel);
        choose(item);

        script.markSaved({});
        script.markChanged();
        dialogs.expectMessage("Save changes?", QMessageBox::Yes);
        dialogs.expectFileDialog({});
        choose(item);

        script.markSaved(file("none/a.mql"));
        script.markChanged();
        dialogs.expectMessage("Save changes?", QMessageBox::Yes);
        dialogs.expectMessage("Cannot Save - Bad Filename");
        choose(item);
        EXPECT_TRUE(stillUnsaved() && window->isVisible()) << item;
    }
    settings.ReverseCollisions = true;
    dialogs.expectMessage("Save changes?", QMessageBox::No);
    choose("mnuNew");
    EXPECT_EQ(script.contents(), ScriptContents({.header = {.ScriptCollisions = true}}));
}

TEST_F(FileCommands, WhatIsTypedCountsBeforeTheScriptIsSavedOrReplaced)
{
    const QString path = PutFile(file("show.mql"), OneEvent);
    settings.RecentFiles = {path};
    settings.DefaultCredits.CredGroup = "Us";
    open();
    openFile(path);
    for (const auto& [item, before] : replacingCommands()) {
        typeText(item);
        before();
        dialogs.expectMessage("Save changes?", QMessageBox::Cancel);
        choose(item);
        EXPECT_EQ(script.row(0).Text, item);
        script.markSaved(path);
    }

    typeText("saved");
    choose("mnuSave");
    EXPECT_TRUE(BytesOf(path).contains("saved"));
    typeText("saved as");
    expectSaveAs("Marquill", file("copy.mql"));
    choose("mnuSaveAs");
    EXPECT_TRUE(BytesOf(file("copy.mql")).contains("saved as"));

    settings.BatchReplaceList = {{" !", "!"}};
    typeText("replaced !");
    dialogs.expectMessage("1 replacements made");
    choose("mnuBatchReplace");
    EXPECT_EQ(script.row(0).Text, "replaced!");

    typeText("before the insert");
    dialogs.expectFileDialog(path);
    dialogs.expectDialog([](QDialog& dialog) { Click(dialog, "btnOK"); });
    choose("mnuInsertScript");
    EXPECT_THAT(Cells(script, Column::Text), Contains("before the insert"));
}

TEST_F(FileCommands, TheNameOfTheFirstRowIsReplacedByWhatIsTypedWhenTheProgramStarts)
{
    // As at start-up: the script is loaded before the window has become active.
    const QString path = PutFile(file("show.mql"), OneEvent);
    window = std::make_unique<frmMain>(settings, script, devices);
    window->show();
    window->beginWork(path);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(Focused(), "cmbName");
    Type("Cy");
    EXPECT_EQ(control<QComboBox>("cmbName").currentText(), "Cy");
}

TEST_F(FileCommands, ALineTypedOnTheNewEventRowIsEnteredFirst)
{
    const QString path = PutFile(file("show.mql"), OneEvent);
    settings.RecentFiles = {path};
    open();
    openFile(path);

    // The new-event row shows default times and the name above it by itself, and a name alone makes no
    // event: none of this asks to be saved.
    choose("mnuNext");
    ASSERT_EQ(control<QComboBox>("cmbName").currentText(), "Bo");
    choose("mnuNew");
    typeName("Cy");
    choose("mnuNew");

    const EditPanel& panel = control<EditPanel>("Frame1");
    for (const auto& [item, before] : replacingCommands()) {
        Load(script, {});
        typeName("Cy");
        typeText(item);
        const EventRow typed = panel.typedRow();
        before();
        dialogs.expectMessage("Save changes?", QMessageBox::Cancel);
        choose(item);
        EXPECT_THAT(script.events(), ElementsAre(typed)) << item;
        EXPECT_EQ(control<QAction>("mnuUndo").text(), "&Undo Text Change");
    }

    Load(script, {});
    typeText("saved");
    dialogs.expectDialog([](QDialog& credits) { credits.reject(); });
    expectSaveAs("Marquill", file("new.mql"));
    choose("mnuSave");
    EXPECT_TRUE(BytesOf(file("new.mql")).contains("saved"));
    EXPECT_FALSE(script.ScriptChanged());
}

TEST_F(FileCommands, ARecentFileIsTheOneChosenThoughASaveMovesIt)
{
    settings.RecentFiles = {PutFile(file("other.mql"), OneEvent)};
    openChanged();
    dialogs.expectMessage("Save changes?", QMessageBox::Yes);
    dialogs.expectFileDialog(file("new.txt"));
    choose("mnuHistory1");
    EXPECT_EQ(script.ScriptPath(), file("other.mql"));
    EXPECT_TRUE(BytesOf(file("new.txt.mql")).contains("Mine"));

    // Names that differ in letter case are two files; another spelling of a listed file moves it up.
    for (const QString& path : {QString("b"), QString("B"), file("./other.mql"), QString("d")})
        UpdateHistory(settings, path);
    EXPECT_THAT(settings.RecentFiles, ElementsAre("d", file("other.mql"), "B", "b"));
}

TEST_F(FileCommands, SaveAsTakesTheNewPathOnlyOnceItIsWritten)
{
    const QString imported = PutFile(file("notes.txt"), "words");
    const QString target = PutFile(file("taken.mql"), "old");
    openChanged(imported);
    const auto saveOver = [&](QMessageBox::StandardButton answer) {
        dialogs.expectFileDialog(target);
        dialogs.expectMessage("Overwrite existing file?", answer);
    };
    saveOver(QMessageBox::No);
    choose("mnuSave");
    {
        const FullDisk full(100);
        saveOver(QMessageBox::Yes);
        dialogs.expectMessage("could not be written");
        choose("mnuSave");
    }
    EXPECT_TRUE(stillUnsaved() && script.ScriptPath() == imported && settings.RecentFiles.isEmpty());
    EXPECT_EQ(BytesOf(target) + BytesOf(imported), "oldwords");

    saveOver(QMessageBox::Yes);
    choose("mnuSave");
    EXPECT_TRUE(!script.ScriptChanged() && script.ScriptPath() == target);
    EXPECT_EQ(control<QAction>("mnuHistory1").text(), "&1 " + target);

    choose("mnuSave");
    EXPECT_EQ(script.ScriptPath(), target);
}

TEST_F(FileCommands, AForeignScriptIsConvertedUnderAFreeName)
{
    const StandInProgram converter(file("xlatr.exe"), R"(cp "$3" "$5.mql")");
    const QString source = PutFile(file("a 'b' & c.JS"), OneEvent);
    PutFile(file("A 'B' & C.mql"), "mine");
    PutFile(file("xlatrerr.log"), "stale");
    open();
    openFile(source);
    EXPECT_THAT(converter.runs(),
                ElementsAre(QStringList{"-nobanner", "mql", source, "-", file("a 'b' & c_1")}));
    EXPECT_THAT(settings.RecentFiles, ElementsAre(file("a 'b' & c_1.mql")));
    EXPECT_EQ(script.EventCount(), 1);
    EXPECT_FALSE(QFile::exists(file("xlatrerr.log")));
}

TEST_F(FileCommands, AForeignSaveCountsOnlyWhenTheConverterSucceeds)
{
    openChanged();
    dialogs.expectMessage("Save changes?", QMessageBox::Yes);
    expectSaveAs("ZeroG", file("show.ZEG"));
    dialogs.expectMessage("xlatr.exe failed to convert script");
    choose("mnuExit");
    EXPECT_TRUE(stillUnsaved() && window->isVisible());

    // The converter reads a copy that writes over no file of the user's, and is gone afterwards.
    const QString users = PutFile(file("convrted.mql"), "the user's");
    const StandInProgram converter(file("xlatr.exe"), "cp \"$3\" read.mql");
    expectSaveAs("ZeroG", file("show.ZEG"));
    choose("mnuSaveAs");
    ASSERT_EQ(converter.runs().size(), 1);
    const QStringList arguments = converter.runs().front();
    EXPECT_THAT(arguments.mid(0, 2), ElementsAre("-nobanner", "zeg"));
    EXPECT_THAT(arguments.mid(3), ElementsAre("-", file("show")));
    EXPECT_TRUE(BytesOf(file("read.mql")).contains("Mine"));
    EXPECT_FALSE(QFile::exists(arguments[2]));
    EXPECT_EQ(QFileInfo(arguments[2]).path(), folder.path());
    EXPECT_EQ(BytesOf(users), "the user's");
    EXPECT_TRUE(!script.ScriptChanged() && script.ScriptPath().isEmpty());
}

TEST_F(FileCommands, AConverterThatHangsCanBeStopped)
{
    const StandInProgram converter(file("xlatr.exe"), "exec sleep 600");
    openChanged();
    QTimer::singleShot(0, window.get(),
                       [this] { Click(control<frmConverting>("frmConverting"), "btnCancel"); });
    window->beginWork(file("show.js"));
    EXPECT_TRUE(stillUnsaved());
}

TEST_F(FileCommands, InsertAsksWhenTheEventsAreToStart)
{
    open({Dialogue(5999, 7000, "Mine")});
    dialogs.expectFileDialog(PutFile(file("more.txt"), "words"));
    dialogs.expectMessage("Sorry, you can only insert Marquill scripts");
    choose("mnuInsertScript");

    dialogs.expectFileDialog(PutFile(file("more.mql"), OneEvent));
    dialogs.expectDialog([](QDialog& dialog) {
        QTest::keyClick(&Find<QLineEdit>(dialog, "mskStart"), '+');
        Click(dialog, "btnOK");
    });
    choose("mnuInsertScript");
    EXPECT_THAT(Cells(script, Column::Start), ElementsAre("0:01:00.00", "0:00:59.99"));
    EXPECT_TRUE(script.ScriptChanged() && settings.RecentFiles.isEmpty());
}

TEST_F(FileCommands, InsertOffersAndStepsAStartOfAHundredHoursWithAllItsHours)
{
    open({Dialogue(TimeForm::parse(u"123:45:06.78"), TimeForm::parse(u"123:45:08.00"), "Mine")});
    dialogs.expectFileDialog(PutFile(file("more.mql"), OneEvent));
    dialogs.expectDialog([](QDialog& dialog) {
        auto& start = Find<QLineEdit>(dialog, "mskStart");
        EXPECT_EQ(start.text(), "123:45:06.78");
        QTest::keyClick(&start, '+');
        EXPECT_EQ(start.text(), "123:45:06.79");
        Click(dialog, "btnOK");
    });
    choose("mnuInsertScript");
    EXPECT_THAT(Cells(script, Column::Start), ElementsAre("123:45:06.79", "123:45:06.78"));
}

TEST_F(FileCommands, InsertShowsAndTakesEveryStartThatARowCanHoldWhole)
{
    for (const QString start : {"10:00:00.00", "123:45:06.78", "999:59:59.99"}) {
        open({Dialogue(TimeForm::parse(start), LatestScriptTime, "Mine")});
        dialogs.expectFileDialog(PutFile(file("more.mql"), OneEvent));
        dialogs.expectDialog([&start](QDialog& dialog) {
            auto& box = Find<QLineEdit>(dialog, "mskStart");
            EXPECT_EQ(box.text(), start);
            EXPECT_TRUE(ShowsWholeText(box)) << start.toStdString();
            dialog.reject();
        });
        choose("mnuInsertScript");
    }

    // One that the box did not show before is taken pasted.
    open({Dialogue(500, 700, "Mine")});
    dialogs.expectFileDialog(PutFile(file("more.mql"), OneEvent));
    dialogs.expectDialog([](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        QApplication::clipboard()->setText("123:00:00.00");
        auto& box = Find<QLineEdit>(dialog, "mskStart");
        QTest::keySequence(&box, QKeySequence::Paste);
        EXPECT_TRUE(ShowsWholeText(box)) << box.text().toStdString();
        Click(dialog, "btnOK");
    });
    choose("mnuInsertScript");
    EXPECT_THAT(Cells(script, Column::Start), ElementsAre("123:00:00.00", "0:00:05.00"));
}

TEST_F(FileCommands, OpenAndInsertReadAScriptInItsFormatAfterBlankLinesAndComments)
{
    open();
    const QString path = PutFile(file("led.mql"), "\r\n; by hand\r\n\r\n" + QByteArray(OneEvent));
    openFile(path);
    dialogs.expectFileDialog(path);
    dialogs.expectDialog([](QDialog& dialog) { Click(dialog, "btnOK"); });
    choose("mnuInsertScript");
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Read !", "Read !"));
    EXPECT_EQ(script.header().OriginalScript, "Us");
}

TEST_F(FileCommands, AUnicodeScriptIsSavedInItsOwnByteOrder)
{
    open();
    const QString path = file("unicode.mql");
    for (const TextEncoding order : {TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        openFile(PutFile(path, EncodeText(QString(OneEvent) + "Comment: Marked=0,0:00:20.00,0:00:22.00,"
                                                              "Default,,0000,0000,0000,,Ünï ☃\n",
                                          order)));
        EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Read !", "Ünï ☃"));
        choose("mnuSave");
        const TextFile saved = DecodeText(BytesOf(path));
        EXPECT_EQ(saved.encoding, order);
        EXPECT_TRUE(saved.text.contains(",Ünï ☃\r\n"));
    }
}

TEST_F(FileCommands, UnicodeEndingInHalfACharacterIsReadAsUnicodeAndTheHalfReported)
{
    open();
    for (const TextEncoding order : {TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const QString path =
            PutFile(file("odd.mql"),
                    EncodeText(QString(OneEvent) + "\r\n[V4 Styles]\r\nStyle: Own,Arial,20", order) + '\n');
        dialogs.expectFileDialog(path);
        dialogs.expectMessage("1 lines were not recognised, and were discarded");
        choose("mnuOpen");
        EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Read !"));
        ASSERT_EQ(script.ScriptStyles().size(), 1);
        EXPECT_EQ(script.ScriptStyles().front().Fontsize, 20);

        // The copy in PC format keeps the half, so opening it says the same.
        const bool copied = QFile::exists(file("convrted.mql"));
        dialogs.expectFileDialog(path);
        if (copied)
            dialogs.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        dialogs.expectMessage(file("convrted.mql"));
        dialogs.expectMessage("1 lines were not recognised, and were discarded");
        choose("mnuConvToDOS");
        EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Read !"));
        EXPECT_EQ(DecodeText(BytesOf(file("convrted.mql"))).encoding, order);
    }
}

TEST_F(FileCommands, ConvertingToPcFormatOpensTheCopy)
{
    openChanged();
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No}) {
        EXPECT_TRUE(stillUnsaved());
        const bool copied = QFile::exists(file("convrted.txt"));
        dialogs.expectFileDialog(PutFile(file("lines.txt"), "Ana:\tone\rtwo\nthree"));
        if (copied)
            dialogs.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        dialogs.expectMessage(file("convrted.txt"));
        dialogs.expectMessage("About to load converted file.", answer);
        if (answer == QMessageBox::Yes)
            dialogs.expectFileDialog({});
        choose("mnuConvToDOS");
    }
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("one", "two", "three"));
}

TEST_F(FileCommands, ConvertingToPcFormatAsksBeforeItWritesOverAFileAndNeverLoadsTheScriptAsTheCopy)
{
    const QString copy = PutFile(file("convrted.mql"), OneEvent);
    openChanged(copy);
    script.noteFileStamp(StampOf(copy));
    const QString source = PutFile(file("show.mql"), QByteArray(OneEvent).replace("Read !", "Converted"));
    const auto convert = [&](QMessageBox::StandardButton overwrite) {
        dialogs.expectFileDialog(source);
        dialogs.expectMessage(copy + "\n\nOverwrite existing file?", overwrite);
        if (overwrite == QMessageBox::Yes) {
            dialogs.expectMessage("File saved as:\n\n" + copy);
            dialogs.expectMessage("About to load converted file.", QMessageBox::Yes);
        }
    };

    convert(QMessageBox::No);
    choose("mnuConvToDOS");
    EXPECT_EQ(BytesOf(copy), OneEvent);
    EXPECT_TRUE(stillUnsaved());

    // The script's own file holds the copy now, so Yes asks for a name. Given that file again, the script
    // stays, and the copy that it wrote over is not loaded in its place.
    convert(QMessageBox::Yes);
    expectSaveAs("Marquill", copy);
    dialogs.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    dialogs.expectMessage(copy + " was changed by another program", QMessageBox::Yes);
    dialogs.expectMessage("The converted file was written over before it could be loaded");
    choose("mnuConvToDOS");
    EXPECT_TRUE(BytesOf(copy).contains("Mine"));
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Mine"));

    script.markChanged();
    convert(QMessageBox::Yes);
    expectSaveAs("Marquill", file("mine.mql"));
    choose("mnuConvToDOS");
    EXPECT_TRUE(BytesOf(file("mine.mql")).contains("Mine"));
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("Converted"));
    EXPECT_EQ(script.ScriptPath(), copy);
}

TEST_F(FileCommands, ConvertingToPcFormatNamesTheFileThatALinkInPlaceOfTheCopyLeadsTo)
{
    open();
    const QString episode = QFileInfo(PutFile(file("episode.mql"), OneEvent)).canonicalFilePath();
    const QString copy = file("convrted.mql");
    ASSERT_TRUE(QFile::link(episode, copy));
    dialogs.expectFileDialog(PutFile(file("show.mql"), "Converted"));
    dialogs.expectMessage(copy + " (a link to " + episode + ")\n\nOverwrite existing file?", QMessageBox::No);
    choose("mnuConvToDOS");
    EXPECT_EQ(BytesOf(episode), OneEvent);
}

TEST_F(FileCommands, AutosaveWritesACopyEveryTenMinutes)
{
    openChanged();
    const auto& timer = control<QTimer>("Timer1");
    EXPECT_FALSE(timer.isActive());
    dialogs.expectMessage(file("autosave.mql"));
    choose("mnuAutoSave");
    tick(590);
    EXPECT_FALSE(QFile::exists(file("autosave.mql")));
    tick(11);
    const QByteArray saved = BytesOf(file("autosave.mql"));
    EXPECT_TRUE(saved.contains("Mine"));
    EXPECT_TRUE(stillUnsaved() && script.ScriptPath().isEmpty() && timer.isActive());
    {
        const FullDisk full(100);
        dialogs.expectMessage("could not be written");
        tick(601);
    }
    EXPECT_EQ(BytesOf(file("autosave.mql")), saved);
    EXPECT_TRUE(stillUnsaved() && timer.isActive());
    choose("mnuAutoSave");
    EXPECT_FALSE(timer.isActive() || settings.Autosave);
}

TEST_F(FileCommands, NothingWritesOverWhatAnotherProgramWroteIntoTheScriptUnasked)
{
    // Opened from the autosave file, so that autosave writes over the script's own file too.
    const QString path = PutFile(file("autosave.mql"), OneEvent);
    settings.DefaultCredits.CredGroup = "Us";
    open();
    openFile(path);
    dialogs.expectMessage("Every ten minutes");
    choose("mnuAutoSave");
    const QString question = path + " was changed by another program";

    std::vector<std::pair<const char*, std::function<void()>>> writers = {
        {"mnuSave", [] {}},
        {"mnuSaveAs",
         [&] {
             expectSaveAs("Marquill", path);
             dialogs.expectMessage("Overwrite existing file?", QMessageBox::Yes);
         }},
        {"autosave", [] {}},
    };
    for (const auto& [item, before] : replacingCommands())
        writers.emplace_back(item, [&, before] {
            before();
            dialogs.expectMessage("Save changes?", QMessageBox::Yes);
        });
    for (const auto& [item, before] : writers) {
        script.markChanged();
        QFile theirs(path);
        ASSERT_TRUE(theirs.open(QIODevice::Append));
        theirs.write("Comment: Marked=0,0:00:20.00,0:00:22.00,Default,,0000,0000,0000,,Theirs\n");
        theirs.close();
        const QByteArray written = BytesOf(path);

        before();
        dialogs.expectMessage(question, QMessageBox::No);
        if (item == std::string("autosave"))
            tick(601);
        else
            choose(item);
        EXPECT_EQ(BytesOf(path), written) << item;
        EXPECT_TRUE(script.ScriptChanged() && window->isVisible()) << item;
    }

    dialogs.expectMessage(question, QMessageBox::Yes);
    choose("mnuSave");
    EXPECT_FALSE(BytesOf(path).contains("Theirs") || script.ScriptChanged());
    // What the program wrote itself is no other program's change, nor is a file that was deleted.
    script.markChanged();
    tick(601);
    choose("mnuSave");
    script.markChanged();
    ASSERT_TRUE(QFile::remove(path));
    choose("mnuSave");
    EXPECT_TRUE(BytesOf(path).contains("Read !") && !script.ScriptChanged());

    // A file saved under a new name is watched from then on.
    const QString copy = file("copy.mql");
    expectSaveAs("Marquill", copy);
    choose("mnuSaveAs");
    PutFile(copy, "theirs");
    script.markChanged();
    dialogs.expectMessage(copy + " was changed by another program", QMessageBox::No);
    choose("mnuSave");
    EXPECT_EQ(BytesOf(copy), "theirs");
}

TEST_F(FileCommands, AsksAboutAnotherProgramOnlyWhenTheFileHoldsOtherBytes)
{
    const QString path = PutFile(file("show.mql"), OneEvent);
    settings.DefaultCredits.CredGroup = "Us";
    open();
    openFile(path);
    const auto renameOver = [&](const QByteArray& bytes) {
        const QString other = PutFile(path + ".new", bytes);
        ASSERT_EQ(rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> sameBytes = {
        {"a save in place that failed on a full disk and put the old text back",
         [&] {
             ASSERT_EQ(
                 link(QFile::encodeName(path).constData(), QFile::encodeName(file("other.mql")).constData()),
                 0);
             const FullDisk full(BytesOf(path).size() + 1);
             dialogs.expectMessage("The file could not be written, and is as it was before");
             choose("mnuSave");
             ASSERT_EQ(BytesOf(path), OneEvent);
         }},
        {"touched",
         [&] {
             QFile touched(path);
             ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
             ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                             QFileDevice::FileModificationTime));
         }},
        {"the same bytes written in place",
         [&] {
             const QByteArray bytes = BytesOf(path);
             QFile same(path);
             ASSERT_TRUE(same.open(QIODevice::WriteOnly));
             ASSERT_EQ(same.write(bytes), bytes.size());
         }},
        {"a copy of the same bytes renamed over it", [&] { renameOver(BytesOf(path)); }},
        {"its mode changed",
         [&] { ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)); }},
    };
    for (const auto& [situation, change] : sameBytes) {
        SCOPED_TRACE(situation);
        change();
        script.markChanged();
        choose("mnuSave");
        EXPECT_FALSE(script.ScriptChanged());
    }

    // Replaced by a link to another file: the question names the file that Yes writes.
    const QString other = QFileInfo(PutFile(file("theirs.mql"), "theirs")).canonicalFilePath();
    ASSERT_TRUE(QFile::remove(path) && QFile::link(other, path));
    script.markChanged();
    dialogs.expectMessage(path + " (a link to " + other + ") was changed by another program",
                          QMessageBox::Yes);
    choose("mnuSave");
    EXPECT_TRUE(BytesOf(other).contains("Read !") && QFileInfo(path).isSymLink());
}

TEST_F(FileCommands, ASaveWhoseNameTheDiskMayNotKeepIsToldAsWrittenAndCountsAsSaved)
{
    const QString path = PutFile(file("show.mql"), OneEvent);
    settings.DefaultCredits.CredGroup = "Us";
    open();
    openFile(path);
    typeText("Changed");
    {
        // The script's folder is synced once the new text has taken its name.
        FailAfter failing(SYS_renameat, SYS_fsync, EIO);
        dialogs.expectMessage("The new text was written, but the disk may not keep it");
        choose("mnuSave");
        ASSERT_TRUE(failing.stop());
    }
    EXPECT_TRUE(BytesOf(path).contains("Changed"));
    // So nothing asks about it: not Exit, nor the next save about another program's changes.
    EXPECT_FALSE(script.ScriptChanged());
    script.markChanged();
    choose("mnuSave");
    EXPECT_FALSE(script.ScriptChanged());
}

/// As a user types it, into the field that has the keyboard, where the dialog's list does not take it back.
void TypeIntoFileDialog(DialogDriver& dialogs, const QString& path)
{
    dialogs.expectDialog([path](QDialog& dialog) {
        auto& field = Find<QLineEdit>(dialog, "fileNameEdit");
        QApplication::setActiveWindow(&dialog);
        field.setFocus();
        ASSERT_TRUE(field.hasFocus());
        field.setText(path);
        dialog.accept();
    });
}

TEST_F(FileCommands, AFileDialogNamesTheFileThatTheSystemNamesByThePathTyped)
{
    // "lnk/.." is "data", where the link leads up from.
    ASSERT_TRUE(QDir(folder.path()).mkpath("data/sub"));
    ASSERT_TRUE(QFile::link(file("data/sub"), file("lnk")));
    const QString beside = PutFile(file("new.mql"), "another script");
    PutFile(file("data/theirs.mql"), OneEvent);
    const QString typed = file("lnk/../");
    const auto type = [&](const QString& path) { TypeIntoFileDialog(dialogs, path); };
    open();
    type(typed + "theirs.mql");
    choose("mnuOpen");
    EXPECT_EQ(script.ScriptPath(), file("data/theirs.mql"));

    openChanged();
    type(typed + "new.mql");
    choose("mnuSaveAs");
    EXPECT_EQ(script.ScriptPath(), file("data/new.mql"));
    EXPECT_TRUE(BytesOf(file("data/new.mql")).contains("Mine"));
    EXPECT_EQ(BytesOf(beside), "another script");
    EXPECT_EQ(settings.LastDir, file("data"));
}

TEST_F(FileCommands, AFileDialogFindsTheHomeFolderOfAUserTypedByName)
{
    // A home that is not there, so that nothing is written.
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || QFileInfo::exists(nobody->pw_dir))
        GTEST_SKIP() << "No user whose home folder is not there";
    const QString home = QFile::decodeName(nobody->pw_dir);
    openChanged();
    TypeIntoFileDialog(dialogs, "~nobody/gone.mql");
    dialogs.expectMessage("\n" + QDir(home).filePath("gone.mql") + "\n");
    choose("mnuSaveAs");
    EXPECT_EQ(settings.LastDir, home);
    EXPECT_TRUE(script.ScriptChanged());
}

TEST_F(FileCommands, OpeningAFileWhoseSaveWasCutShortSaysWhereItsOldTextIs)
{
    const QString path = PutFile(file("show.mql"), OneEvent);
    ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(file("other.mql")).constData()), 0);
    CutShortInPlace(path, "[Script Info]\r\n");
    open();
    dialogs.expectFileDialog(path);
    dialogs.expectMessage("A save of " + path +
                          " was cut short, and the file may hold only part of the new "
                          "text.\nIts old text is kept in " +
                          path + ".old");
    choose("mnuOpen");
    EXPECT_EQ(BytesOf(path + ".old"), OneEvent);
    // Told once.
    openFile(path);
}

TEST_F(FileCommands, SavingOffersTheCreditsByWhoseScriptItIs)
{
    settings.DefaultCredits = {.CredGroup = "Us", .CredTitle = "Series"};
    open();
    struct Case {
        QString maker, updaters;
        QString shown; ///< Group, title, updaters and whether the title can be changed; empty for no window.
    };
    const Case cases[] = {
        {"", "Them", "Us|Series||1"},          {"Us", "", ""},          {"Them", "Users", ""},
        {"<unknown>", "", "<unknown>|T|Us|1"}, {"us", "", "us|T|Us|0"}, {"Them", "US", "Them|T|US, Us|0"},
    };
    for (const Case& each : cases) {
        script.replace(
            {.header = {.Title = "T", .OriginalScript = each.maker, .ScriptUpdatedBy = each.updaters}},
            file("a.mql"));
        if (!each.shown.isEmpty())
            dialogs.expectDialog([&](QDialog& dialog) {
                const auto& title = Find<QLineEdit>(dialog, "txtTitle");
                EXPECT_EQ(QStringList({Find<QLineEdit>(dialog, "txtGroup").text(), title.text(),
                                       Find<QLineEdit>(dialog, "txtUpdGroup").text(),
                                       QString::number(title.isEnabled())})
                              .join(u'|'),
                          each.shown);
                Click(dialog, "btnCancel");
            });
        choose("mnuSave");
    }
    EXPECT_TRUE(BytesOf(file("a.mql")).contains("Script Updated By: US, Us\r\n"));
}

TEST_F(FileCommands, TypedCreditsAreTrimmedAndKeptOnOneLine)
{
    open();
    dialogs.expectDialog([](QDialog& dialog) {
        EXPECT_FALSE(Find<QWidget>(dialog, "txtUpdates").isEnabled());
        Find<QLineEdit>(dialog, "txtGroup").setText("  Our group ");
        Find<QPlainTextEdit>(dialog, "txtSynch").setPlainText("one\ntwo ");
        Click(dialog, "btnOK");
    });
    choose("mnuDefCredits");
    EXPECT_EQ(settings.DefaultCredits, Credits({.CredGroup = "Our group", .CredSynch = "one\\ntwo"}));
    EXPECT_FALSE(script.ScriptChanged());

    dialogs.expectDialog([](QDialog& dialog) {
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "txtSynch").toPlainText(), "one\ntwo");
        Click(dialog, "btnOK");
    });
    choose("mnuScriptCredits");
    EXPECT_EQ(script.header(), ScriptHeader({.OriginalScript = "Our group", .SynchPoint = "one\\ntwo"}));
    EXPECT_TRUE(script.ScriptChanged());
}

} // namespace
