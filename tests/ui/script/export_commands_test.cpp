#include "support/editor.h"
#include "support/recorded_processes.h"
#include "support/script_files.h"
#include "support/stand_in_program.h"
#include "ui/grid/edit_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using testing::ElementsAre;

namespace {

struct Exporting : EditorTest {
    void addToBatch(QDialog& batch, const QString& path)
    {
        dialogs.expectFileDialog(PutFile(path, "script"));
        Click(batch, "cmdAdd");
    }

    /// Types into the Text field without Enter.
    void typeText(const QString& text) const { control<EditPanel>("Frame1").txtText().setText(text); }

    void setBox(const char* name, const QString& text) const { control<QLineEdit>(name).setText(text); }
    [[nodiscard]] QString warning() const { return control<QLabel>("lblWarning").text(); }

    QString target = folder.filePath("out.txt");
};

TEST_F(Exporting, TheTextWindowStaysUntilItHasWrittenAndKeepsItsOptions)
{
    open();
    script.replace({.events = {Dialogue(0, 1, "Café")}, .encoding = TextEncoding::Windows1252});
    choose("mnuSaveAsText");
    const auto& options = control<QDialog>("frmSaveText");
    Click(options, "chkHeader");
    Click(options, "chkComma");
    setBox("txtNrChars", "54.4");
    dialogs.expectMessage("must be 55 or more");
    Click(options, "btnOK");
    setBox("txtNrChars", "54.6");
    dialogs.expectFileDialog({});
    Click(options, "btnOK");
    EXPECT_TRUE(options.isVisible());

    Click(options, "btnCancel");
    choose("mnuSaveAsText");
    dialogs.expectFileDialog(target);
    Click(options, "btnOK");
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(BytesOf(target), "\"\",\"Caf\xE9\"\r\n");

    const FullDisk full(4);
    choose("mnuSaveAsText");
    dialogs.expectFileDialog(target);
    dialogs.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    dialogs.expectMessage("could not be written");
    Click(options, "btnOK");
    EXPECT_EQ(BytesOf(target), "\"\",\"Caf\xE9\"\r\n");
}

TEST_F(Exporting, TimecodesAreCheckedAndMapped)
{
    settings.FramesPerSecond = 25;
    open();
    dialogs.expectMessage("The grid is empty");
    choose("mnuSaveVantacap");
    Load(script, {Dialogue(100, 200, "One"), Dialogue(1100, 1200, "Two")});
    choose("mnuSaveVantacap");
    Click(*window, "cmdSave");
    EXPECT_EQ(warning(), "Error: Requested duration is zero");

    Click(*window, "cmdGrabRow1");
    script.setCurrentRow(1);
    Click(*window, "cmdGrabRow2");
    setBox("txtFirst1", "10:00:00.24");
    setBox("txtSecond1", "10:00:10.25");
    Click(*window, "cmdSave");
    EXPECT_EQ(warning(), "Error: invalid number of frames given in timecode");

    setBox("txtSecond1", "10:00:10.24");
    dialogs.expectFileDialog(target);
    Click(*window, "cmdSave");
    EXPECT_EQ(BytesOf(target), "10:00:00:24\t10:00:01:24\tOne\r\n\r\n10:00:10:24\t10:00:11:24\tTwo\r\n\r\n");
    EXPECT_FALSE(script.ScriptChanged());
    choose("mnuSaveVantacap");
    EXPECT_EQ(control<QLineEdit>("txtFirst1").text(), "00:00:00.00");
}

TEST_F(Exporting, AutoRampRetimesInOneStepOrSaysWhyNot)
{
    open({Dialogue(100, 200, "{\\k40}a{\\k60}b")});
    choose("mnuAutoRampShift");
    EXPECT_FALSE(control<QWidget>("cmdGrabFromWav1").isVisible() ||
                 control<QWidget>("chkAddNames").isVisible());
    Click(*window, "chkAutoRamp");
    Click(*window, "cmdGrabFromWav1");
    EXPECT_EQ(warning(), "Error: You are not currently timing from wav");

    setBox("txtSecond2", "00:00:00.10");
    setBox("txtSecond1", "99:00:00.00");
    Click(*window, "cmdSave");
    EXPECT_TRUE(
        warning().startsWith("Error: This would give row 1 the time 1980:00:00.00, past 999:59:59.99"));
    EXPECT_FALSE(script.ScriptChanged());

    setBox("txtSecond2", "00:00:01.00");
    setBox("txtSecond1", "00:00:02.00");
    Click(*window, "cmdSave");
    EXPECT_EQ(script.row(0), Dialogue(200, 400, "{\\k80}a{\\k120}b"));
    EXPECT_EQ(script.history().nextUndo()->Desc, "Auto ramp and shift");
    EXPECT_FALSE(control<QDialog>("frmSaveVantacap").isVisible());
}

TEST_F(Exporting, TheTimesOfRowsAreGrabbedAndReadWithAllTheirHours)
{
    open({Dialogue(TimeForm::parse(u"12:00:00.00"), TimeForm::parse(u"12:00:01.00")),
          Dialogue(TimeForm::parse(u"123:45:06.78"), TimeForm::parse(u"123:45:08.00"))});
    choose("mnuAutoRampShift");
    Click(*window, "cmdGrabRow1");
    script.setCurrentRow(1);
    Click(*window, "cmdGrabRow2");
    EXPECT_EQ(control<QLineEdit>("txtFirst2").text(), "12:00:00.00");
    EXPECT_EQ(control<QLineEdit>("txtSecond2").text(), "123:45:06.78");
    EXPECT_TRUE(ShowsWholeText(control<QLineEdit>("txtSecond2")));
    setBox("txtFirst1", "12:00:01.00");
    setBox("txtSecond1", "99:00:00.00");
    Click(*window, "cmdSave");
    EXPECT_THAT(Cells(script, Column::Start), ElementsAre("12:00:01.00", "99:00:00.00"));
}

TEST_F(Exporting, AnyTimeThatARowCanHoldIsShownAndPastedWholeAsATimeInTheScriptOrARealTime)
{
    open({Dialogue(TimeForm::parse(u"12:00:00.00"), TimeForm::parse(u"12:00:01.00")),
          Dialogue(TimeForm::parse(u"123:45:06.78"), TimeForm::parse(u"123:45:08.00"))});
    const auto paste = [this](const char* box, const QString& text) {
        // The keys go to the window that the user has brought up, not to the main window's menus.
        QApplication::setActiveWindow(&control<QDialog>("frmSaveVantacap"));
        QApplication::clipboard()->setText(text);
        QTest::keySequence(&control<QLineEdit>(box), QKeySequence::Paste);
    };
    const auto showsEachWhole = [this] {
        for (const char* box : {"txtFirst1", "txtFirst2", "txtSecond1", "txtSecond2"})
            EXPECT_TRUE(ShowsWholeText(control<QLineEdit>(box))) << box;
    };
    choose("mnuAutoRampShift");
    Click(*window, "cmdGrabRow1");
    paste("txtSecond2", "123:45:06.78");
    paste("txtFirst1", "12:00:01.00");
    paste("txtSecond1", "999:00:00.00");
    showsEachWhole();
    EXPECT_EQ(control<QLineEdit>("txtSecond1").text(), "999:00:00.00");
    Click(*window, "cmdSave");
    EXPECT_THAT(Cells(script, Column::Start), ElementsAre("12:00:01.00", "999:00:00.00"))
        << warning().toStdString();

    // A time code, also one that a window still open keeps from an actual time, counts all its hours.
    choose("mnuAutoRampShift");
    paste("txtFirst1", "123:00:00.00");
    choose("mnuSaveVantacap");
    paste("txtSecond1", "124:00:00.00");
    setBox("txtSecond2", "01:00:00.00");
    showsEachWhole();
    dialogs.expectFileDialog(target);
    Click(*window, "cmdSave");
    EXPECT_THAT(BytesOf(target).toStdString(), testing::StartsWith("35:00:01:00\t"))
        << warning().toStdString();
}

TEST_F(Exporting, WhatIsTypedIsExportedAndRetimed)
{
    open({Dialogue(100, 200, "One")});
    typeText("listed");
    choose("mnuSaveAsText");
    dialogs.expectFileDialog(target);
    Click(control<QDialog>("frmSaveText"), "btnOK");
    EXPECT_TRUE(BytesOf(target).contains("listed"));

    typeText("timed");
    choose("mnuSaveVantacap");
    control<QCheckBox>("chkAutoRamp").setChecked(false);
    dialogs.expectFileDialog(target);
    dialogs.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    Click(*window, "cmdSave");
    EXPECT_TRUE(BytesOf(target).contains("timed"));

    typeText("ramped");
    choose("mnuAutoRampShift");
    control<QCheckBox>("chkAutoRamp").setChecked(false);
    Click(*window, "cmdSave");
    EXPECT_EQ(script.row(0).Text, "ramped");

    // The window stays open beside the panel, whose typing its buttons take in too.
    choose("mnuSaveVantacap");
    control<QLineEdit>("mskStart").setText("0:00:01.50");
    typeText("grabbed");
    Click(*window, "cmdGrabRow1");
    EXPECT_EQ(control<QLineEdit>("txtFirst2").text(), "00:00:01.50");
    EXPECT_EQ(script.row(0).Text, "grabbed");
}

TEST_F(Exporting, ALineTypedIntoAnEmptyScriptIsExported)
{
    open();
    typeText("timed");
    choose("mnuSaveVantacap");
    control<QCheckBox>("chkAutoRamp").setChecked(false);
    dialogs.expectFileDialog(target);
    Click(*window, "cmdSave");
    EXPECT_TRUE(BytesOf(target).contains("timed"));

    script.setCurrentRow(script.EventCount());
    typeText("listed");
    choose("mnuSaveAsText");
    dialogs.expectFileDialog(target);
    dialogs.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    Click(control<QDialog>("frmSaveText"), "btnOK");
    EXPECT_THAT(Cells(script, Column::Text), ElementsAre("timed", "listed"));
    EXPECT_TRUE(BytesOf(target).contains("listed"));
}

TEST_F(Exporting, ABatchLeavesTheScriptsThatFailedListed)
{
    const StandInProgram converter(folder.filePath("xlatr.exe"), R"(case "$5" in *two*) status=1;; esac)");
    const QString first = folder.filePath("o n e.mql");
    const QString second = folder.filePath("'two' & $x.mql");
    settings.BatchConvUseSameDir = false;
    open();
    dialogs.expectDialog([&](QDialog& batch) {
        Find<QComboBox>(batch, "cmbFormat").setCurrentText("Macsub (.scr)");
        Find<QLineEdit>(batch, "txtDefaultDir").setText("/typed");
        for (const QString& path : {first, second, folder.filePath("three.js")})
            addToBatch(batch, path);
        dialogs.expectMessage("1 scripts failed to convert");
        Click(batch, "cmdConvert");
        const auto& list = Find<QTableWidget>(batch, "Grid1");
        EXPECT_EQ(list.item(0, 0)->text() + list.item(1, 0)->text(), second);
        Click(batch, "cmdClose");
    });
    choose("mnuBatch");
    EXPECT_THAT(converter.runs(), ElementsAre(QStringList{"-dumpaspvals", "all", "-nobanner", "scr", first,
                                                          "-", "/typed/o n e"},
                                              testing::_, testing::_));
}

TEST_F(Exporting, ABatchAsksBeforeItReplacesAFile)
{
    const StandInProgram converter(folder.filePath("xlatr.exe"), R"(echo new > "$7.$4")");
    QDir().mkdir(folder.filePath("in"));
    QDir().mkdir(folder.filePath("out"));
    const struct {
        const char* format;
        bool sameDir;
        const char* defaultDir;
        const char* existing;
        const char* written;
    } cases[] = {
        {"Marquill (.mql)", true, "", "in/SHOW.mql", "in/show.mql"},
        {"Macsub (.scr)", false, "out", "out/show.scr", "out/show.scr"},
        {"ZeroG (.zeg)", false, "", "show.zeg", "show.zeg"},
    };
    open();
    for (const auto& each : cases) {
        PutFile(folder.filePath(each.existing), "old");
        dialogs.expectDialog([&](QDialog& batch) {
            Find<QComboBox>(batch, "cmbFormat").setCurrentText(each.format);
            Find<QCheckBox>(batch, "chkSameDir").setChecked(each.sameDir);
            Find<QLineEdit>(batch, "txtDefaultDir")
                .setText(each.defaultDir[0] ? folder.filePath(each.defaultDir) : "");
            addToBatch(batch, folder.filePath("in/show.js"));
            // The program made the name, so the question says it.
            const QString question = folder.filePath(each.written) + "\n\nOverwrite existing file?";
            dialogs.expectMessage(question, QMessageBox::No);
            Click(batch, "cmdConvert");
            EXPECT_FALSE(Find<QTableWidget>(batch, "Grid1").item(0, 0)->text().isEmpty()) << each.format;
            dialogs.expectMessage(question, QMessageBox::Yes);
            Click(batch, "cmdConvert");
            Click(batch, "cmdClose");
        });
        choose("mnuBatch");
        EXPECT_EQ(BytesOf(folder.filePath(each.written)), "new\n") << each.format;
    }
    EXPECT_EQ(converter.runs().size(), std::size(cases));
}

TEST_F(Exporting, TheBatchWindowShowsScriptsAndTheLogInTheTextEditor)
{
    const auto& processes = RecordedProcesses::installIn(devices);
    const QString source = folder.filePath("a & b.js");
    const QString log = folder.filePath("xlatrerr.log");
    open();
    dialogs.expectDialog([&](QDialog& batch) {
        Click(batch, "cmdEdit");
        addToBatch(batch, source);
        Click(batch, "cmdEdit");
        dialogs.expectMessage("xlatr.exe does not exist");
        Click(batch, "cmdConvert");
        dialogs.expectMessage("No error log");
        Click(batch, "cmdViewLog");
        PutFile(log, "complaint");
        Click(batch, "cmdViewLog");
        Click(batch, "cmdRemove");
        Click(batch, "cmdEdit");
        Click(batch, "cmdClose");
    });
    choose("mnuBatch");
    EXPECT_THAT(processes.editedFiles, ElementsAre(source, log));
}

} // namespace
