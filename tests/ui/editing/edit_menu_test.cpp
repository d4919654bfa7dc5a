#include "platform/files.h"
#include "platform/spelling.h"
#include "support/editor.h"
#include "support/sandbox.h"
#include "support/stepped_clock.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTest>

#include <functional>

using testing::ElementsAre;

namespace {

struct EditMenu : EditorTest {
    void openThree()
    {
        open({Dialogue(0, 100, "one cat"), Dialogue(100, 200, "two"), Dialogue(200, 300, "a Cat")});
    }
    [[nodiscard]] QLineEdit& txtText() const { return control<QLineEdit>("txtText"); }
    [[nodiscard]] QString texts() const { return Cells(script, Column::Text).join(u'|'); }
    [[nodiscard]] QString caption(const char* item) const { return control<QAction>(item).text(); }
    /// A custom dictionary of these bytes, the one in use; gives its path.
    QString useUserDictionary(QByteArrayView bytes)
    {
        const QString path = UserDictionaryPath(devices.folders, "own.tlx");
        EXPECT_TRUE(WriteUserDictionary(path));
        EXPECT_TRUE(WriteFile(path, bytes));
        settings.UserDictionaries = {path};
        return path;
    }
};

} // namespace

TEST_F(EditMenu, ShortcutsMoveRowsAndTheUndoItemsNameTheSteps)
{
    openThree();
    txtText().setFocus();
    Press(Qt::Key_X, Qt::ControlModifier);
    script.setCurrentRow(2);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texts(), "two|a Cat|one cat");

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(caption("mnuUndo"), "&Undo Delete Row(s)");
    EXPECT_EQ(caption("mnuRedo"), "Re&do Paste Row(s)");
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(txtText().text(), "one cat");
    EXPECT_FALSE(control<QAction>("mnuRedo").isEnabled());

    Load(script, {});
    EXPECT_EQ(caption("mnuUndo"), "&Undo");
    EXPECT_FALSE(control<QAction>("mnuUndo").isEnabled());
}

TEST_F(EditMenu, SplitTakesWhatIsTypedAndCopiesTheWholeEvent)
{
    openThree();
    control<QComboBox>("cmbName").setEditText("Ana");
    txtText().setText("not yet entered");
    txtText().setCursorPosition(8);
    choose("mnuSplit");
    EXPECT_EQ(txtText().text(), "not yet");
    choose("mnuPaste");
    EXPECT_EQ(texts(), "not yet entered|not yet|entered|two|a Cat");
    EXPECT_THAT(Cells(script, Column::Name), ElementsAre("Ana", "Ana", "Ana", "", ""));
}

TEST_F(EditMenu, WhatIsTypedIsEnteredBeforeTheRowsChange)
{
    settings.MainDictionaries = {ListMainDictionaries(AppFolders(BuildPath("bin"))).value(0)};
    openThree();
    const std::vector<EventRow> three = script.events();
    const struct {
        const char* command;
        std::function<void()> run;
        QString texts;
        RowRange selected = RowRange::only(0);
    } cases[] = {
        {"add", [this] { choose("mnuAdd"); }, "|typed cat|two|a Cat"},
        {"delete and undo",
         [this] {
             choose("mnuDelete");
             choose("mnuUndo");
         },
         "typed cat|two|a Cat"},
        {"cut and paste",
         [this] {
             choose("mnuCut");
             choose("mnuPaste");
         },
         "typed cat|two|a Cat"},
        {"paste", [this] { choose("mnuPaste"); }, "a Cat|typed cat|two|a Cat"},
        {"copy and paste",
         [this] {
             choose("mnuCopy");
             choose("mnuPaste");
         },
         "typed cat|typed cat|two|a Cat"},
        {"find",
         [this] {
             dialogs.expectDialog([](QDialog& find) {
                 Find<QLineEdit>(find, "txtText").setText("two");
                 Click(find, "btnOK");
             });
             choose("mnuFind");
         },
         "typed cat|two|a Cat"},
        {"spell",
         [this] {
             dialogs.expectMessage("Spell check complete");
             choose("mnuSpell");
         },
         "typed cat|two|a Cat"},
        // With two rows selected, what is typed goes into both, as Enter would put it.
        {"join", [this] { choose("mnuJoin"); }, "typed cat typed cat|a Cat", {0, 1}},
        {"swap", [this] { choose("mnuSwapRows"); }, "typed cat|typed cat|a Cat", {0, 1}},
        {"replace",
         [this] {
             dialogs.expectDialog([](QDialog& replace) {
                 Find<QLineEdit>(replace, "txtText").setText("cat");
                 Find<QLineEdit>(replace, "txtReplacement").setText("dog");
                 Click(replace, "btnOK");
             });
             dialogs.expectMessage(" 2 occurrences replaced");
             choose("mnuReplace");
         },
         "typed dog|two|a dog"},
    };
    for (const auto& each : cases) {
        Load(script, three);
        script.setCurrentRow(2);
        choose("mnuCopy");
        script.select(each.selected);
        txtText().setText("typed cat");
        each.run();
        EXPECT_EQ(texts(), each.texts) << each.command;
    }
}

TEST_F(EditMenu, ALineBreakWaitsInThePanelAndUndoDropsIt)
{
    openThree();
    choose("mnuBreak1");
    EXPECT_EQ(txtText().text(), "one\\ncat");
    EXPECT_EQ(script.row(0).Text, "one cat");
    EXPECT_EQ(caption("mnuUndo"), "&Undo One Line Break");
    choose("mnuUndo");
    EXPECT_EQ(txtText().text(), "one cat");
}

TEST_F(EditMenu, TypeAndCommandItemsWriteTheRowAtOnce)
{
    openThree();
    script.select({0, 1});
    choose("mnuSetTypeSound");
    script.setCurrentRow(2);
    emit control<QAction>("mnuSetTypeCommand").menu()->aboutToShow();
    QCoreApplication::processEvents();
    script.setCurrentRow(3);
    choose("mnuPauseCommand");
    EXPECT_THAT(Cells(script, Column::Flgs), ElementsAre(" S", " S", " C", " C"));
    EXPECT_EQ(script.row(3).Text, "MQL:Pause");
    EXPECT_TRUE(script.row(3).hasTimes());
    choose("mnuUndo");
    EXPECT_EQ(script.EventCount(), 3);
}

TEST_F(EditMenu, TheCommandSubmenuOpensOnceTheNameCanBeEntered)
{
    openThree();
    auto& nameBox = control<QComboBox>("cmbName");
    const auto openCommandMenu = [this] {
        QMenu& edit = *control<QAction>("mnuEdit").menu();
        edit.popup(window->geometry().center());
        QTest::keyClick(&edit, Qt::Key_E);
        QMenu& types = *control<QAction>("mnuSetEventType").menu();
        types.setActiveAction(&control<QAction>("mnuSetTypeCommand"));
        QTest::keyClick(&types, Qt::Key_Right);
        QTest::qWait(50);
    };
    nameBox.setEditText("Smith, J.");
    dialogs.expectMessage("Names cannot have commas");
    openCommandMenu();
    EXPECT_EQ(Cells(script, Column::Flgs), QStringList({" D", " D", " D"}));
    EXPECT_EQ(nameBox.currentText(), "Smith, J.");
    EXPECT_TRUE(window->isVisible());

    nameBox.setEditText("Smith J.");
    openCommandMenu();
    EXPECT_TRUE(control<QAction>("mnuSetTypeCommand").menu()->isVisible());
    EXPECT_EQ(Cells(script, Column::Flgs), QStringList({" C", " D", " D"}));
    EXPECT_EQ(script.row(0).Name, "Smith J.");
}

TEST_F(EditMenu, FindAndReplaceShareOneSearch)
{
    openThree();
    dialogs.expectDialog([](QDialog& find) {
        Find<QLineEdit>(find, "txtText").setText("CAT");
        Click(find, "btnOK");
    });
    choose("mnuFind");
    EXPECT_EQ(txtText().text(), "a Cat");
    dialogs.expectMessage("Pattern not found");
    choose("mnuFindNext");

    dialogs.expectDialog([](QDialog& replace) {
        EXPECT_EQ(Find<QLineEdit>(replace, "txtText").text(), "cat");
        Find<QLineEdit>(replace, "txtReplacement").setText("Cat");
        Click(replace, "btnOK");
        Find<QLineEdit>(replace, "txtReplacement").setText("big\ndog");
        Click(replace, "btnOK");
    });
    dialogs.expectMessage("identical");
    dialogs.expectMessage(" 2 occurrences replaced");
    choose("mnuReplace");
    EXPECT_EQ(texts(), "one big dog|two|a big dog");
    EXPECT_EQ(txtText().text(), "a big dog");
}

TEST_F(EditMenu, AMacroFillsItsFieldAndMovesOn)
{
    settings.MacroTable = {{{.Text = "Ana", .Field = "Name", .NextField = true},
                            {.Text = "Hush", .Field = "Text", .NextRow = true}}};
    openThree();
    txtText().setText("typed");
    Press(Qt::Key_F5);
    EXPECT_EQ(script.row(0).Name, "Ana");
    EXPECT_EQ(script.row(0).Text, "typed");
    EXPECT_EQ(txtText().text(), "typed");
    EXPECT_EQ(Focused(), "txtText");

    script.setCurrentRow(2);
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    EXPECT_EQ(texts(), "typed|two|Hush|Hush");
    EXPECT_TRUE(script.onNewEventRow());
    EXPECT_EQ(caption("mnuUndo"), "&Undo Macro 2");
    choose("mnuUndo");
    EXPECT_EQ(script.EventCount(), 3);
}

TEST_F(EditMenu, ARefusedMacroLeavesNoEventBehind)
{
    settings.MacroTable = {{{" ", "Text"}, {"a,b", "Name"}, {"Default", "Style"}}};
    open();
    dialogs.expectMessage("Macro not defined");
    dialogs.expectMessage("Sorry, Names cannot have commas in them");
    dialogs.expectMessage("Create style Default before");
    for (const char* item : {"Macro1", "Macro2", "Macro3"})
        choose(item);
    EXPECT_FALSE(script.ScriptChanged());
}

TEST_F(EditMenu, TheMacroDialogAllowsOneWayOn)
{
    open();
    dialogs.expectDialog([](QDialog& macros) {
        Find<QLineEdit>(macros, "MacroText").setText("Ana");
        for (const char* name : {"Check2", "Check1", "btnOK"})
            Click(macros, name);
    });
    choose("mnuDefineMacros");
    EXPECT_EQ(settings.MacroTable[0], (MacroDef{.Text = "Ana", .Field = "Name", .NextRow = true}));
}

TEST_F(EditMenu, BatchReplaceRunsThePairsAsEdited)
{
    // A run that reads the clock this seldom is over in an instant, and shows no progress window.
    devices.clock = std::make_unique<TickingClock>();
    settings.BatchReplaceList = {{"one", "1"}, {"two", "2"}};
    openThree();
    dialogs.expectDialog([](QDialog& batch) {
        Find<QListWidget>(batch, "List1").setCurrentRow(0);
        Click(batch, "btnDelete");
        EXPECT_FALSE(Find<QAbstractButton>(batch, "btnDelete").isEnabled());
        Find<QLineEdit>(batch, "txtSearch").setText("cat");
        Click(batch, "btnAdd");
        Find<QLineEdit>(batch, "txtReplace").setText("dog");
        for (const char* name : {"chkCase", "btnReplace", "chkAutoRun", "btnClose"})
            Click(batch, name);
    });
    choose("mnuDefineBatchReplace");
    EXPECT_TRUE(settings.AutoBatchReplace);

    dialogs.expectMessage("Batch Replace: 2 replacements made");
    choose("mnuBatchReplace");
    EXPECT_EQ(texts(), "one dog|2|a Cat");
    EXPECT_EQ(txtText().text(), "one dog");
}

TEST_F(EditMenu, BatchReplaceNamesAPairThatDidNotSettleAndTheRowsItLeft)
{
    // As "ab" to "bbaa" on "abb", with a "%1" that the report shows as typed. The clock stands still, so
    // that growing the rows to the bound, long as it takes, shows no progress window.
    devices.clock = std::make_unique<SteppedClock>();
    settings.BatchReplaceList = {{"x%1", "%1%1xx"}, {"..", ". ."}};
    open({Dialogue(0, 100, "x%1%1"), Dialogue(100, 200, "Wait..."), Dialogue(200, 300, "x%1%1...")});
    dialogs.expectMessage(
        "Batch Replace: 4 replacements made\n\n\"x%1\" --> \"%1%1xx\" would make a row longer "
        "than 1,000,000 characters, so it was not applied to 2 rows.");
    choose("mnuBatchReplace");
    EXPECT_EQ(texts(), "x%1%1|Wait. . .|x%1%1. . .");
}

TEST_F(EditMenu, ALongBatchReplaceShowsItsProgressAndIsStoppedWithEveryRowAsItWas)
{
    devices.clock = std::make_unique<TickingClock>();
    settings.BatchReplaceList = GrowAndSwapPairs();
    open({Dialogue(0, 100, "two"), Dialogue(100, 200, "PPPPPQQQQQ"), Dialogue(200, 300, "PQ")});
    const struct {
        const char* way;
        std::function<void(QDialog&)> stop;
    } ways[] = {
        {"Esc", [](QDialog&) { Press(Qt::Key_Escape); }},
        {"Cancel", [](QDialog& gauge) { Click(gauge, "btnCancel"); }},
        {"closing", [](QDialog& gauge) { gauge.close(); }},
    };
    for (const auto& [way, stop] : ways) {
        SCOPED_TRACE(way);
        dialogs.expectDialog([&stop](QDialog& gauge) {
            EXPECT_EQ(gauge.objectName(), "frmStoppableGauge");
            EXPECT_EQ(Find<QLabel>(gauge, "Label1").text(), "Replacing...");
            EXPECT_GT(Find<QProgressBar>(gauge, "Gauge1").value(), 0);
            ASSERT_TRUE(QTest::qWaitFor([] { return Focused() == "btnCancel"; }));
            stop(gauge);
        });
        choose("mnuBatchReplace");
        EXPECT_EQ(texts(), "two|PPPPPQQQQQ|PQ");
        EXPECT_FALSE(script.ScriptChanged());
        EXPECT_FALSE(control<QAction>("mnuUndo").isEnabled());
    }
}

TEST_F(EditMenu, ALongBatchReplaceThatRunsToItsEndIsOneStep)
{
    devices.clock = std::make_unique<TickingClock>();
    settings.BatchReplaceList = {{" .", "."}};
    open(std::vector<EventRow>(1000, Dialogue(0, 100, "Wait .")));
    dialogs.expectDialog([](QDialog& gauge) {
        QEventLoop untilDone;
        QObject::connect(&gauge, &QDialog::finished, &untilDone, &QEventLoop::quit);
        untilDone.exec();
        EXPECT_EQ(gauge.result(), QDialog::Accepted);
    });
    dialogs.expectMessage("Batch Replace: 1000 replacements made");
    choose("mnuBatchReplace");
    EXPECT_EQ(texts(), QStringList(1000, "Wait.").join(u'|'));
    EXPECT_TRUE(script.ScriptChanged());

    choose("mnuUndo");
    EXPECT_EQ(texts(), QStringList(1000, "Wait .").join(u'|'));
    EXPECT_FALSE(control<QAction>("mnuUndo").isEnabled());
}

TEST_F(EditMenu, SpellingIsCheckedWithAShippedDictionary)
{
    open({Dialogue(0, 1, "Fine"), Dialogue(0, 1, "{\\i1}Zorblat recieved\\Nthe the Zorblat")});
    dialogs.expectMessage("You have not selected any dictionaries");
    choose("mnuSpell");

    settings.MainDictionaries = {ListMainDictionaries(AppFolders(BuildPath("bin"))).value(0)};
    dialogs.expectDialog([this](QDialog& spell) {
        EXPECT_EQ(txtText().selectedText(), "Zorblat");
        for (const char* name : {"btnAdd", "btnChange", "btnChange"})
            Click(spell, name);
    });
    dialogs.expectMessage("Spell check complete");
    choose("mnuSpell");
    EXPECT_EQ(txtText().text(), "{\\i1}Zorblat received\\Nthe Zorblat");
    ASSERT_EQ(settings.UserDictionaries, ListUserDictionaries(devices.folders));
    EXPECT_THAT(ReadUserDictionary(settings.UserDictionaries.value(0)).value().words, ElementsAre("Zorblat"));
}

TEST_F(EditMenu, AddingAWordToADictionaryOfMixedLinesSaysHowManyWereReadAsWindows1252)
{
    const QString path = useUserDictionary("Gr\xC3\xBC\xC3\x9F"
                                           "e\r\nCaf\xE9\r\n");
    settings.MainDictionaries = {ListMainDictionaries(AppFolders(BuildPath("bin"))).value(0)};
    open({Dialogue(0, 1, "Zorblat")});
    dialogs.expectDialog([](QDialog& spell) { Click(spell, "btnAdd"); });
    dialogs.expectMessage(
        "1 line of this file holds characters that are not UTF-8 like the rest, and they were read as "
        "Windows-1252.\nWhen "
        "the file is saved, it is written in UTF-8 throughout.\n\n" +
        path);
    dialogs.expectMessage("Spell check complete");
    choose("mnuSpell");
    EXPECT_EQ(ReadFile(path).value(), QString("Grüße\r\nCafé\r\nZorblat\r\n").toUtf8());
}

TEST_F(EditMenu, TheSpellingDialogLeadsToItsOptionsAndDictionaries)
{
    const QString path = useUserDictionary("old\r\nCaf\xE9\r\nGr\xC3\xBC\xC3\x9F"
                                           "e\r\n");
    openThree();
    dialogs.expectDialog([](QDialog& spell) {
        for (const char* name : {"btnOptions", "btnDictionaries", "btnCancel"})
            Click(spell, name);
    });
    dialogs.expectDialog([](QDialog& options) {
        Click(options, "chkIgnoreAllCaps");
        Click(options, "btnOK");
    });
    dialogs.expectMessage("1 line of this file holds characters that are not UTF-8 like the rest");
    dialogs.expectDialog([](QDialog& words) {
        Find<QListWidget>(words, "lstWords").setCurrentRow(0);
        Find<QLineEdit>(words, "txtWord").setText("new");
        for (const char* name : {"btnDelete", "btnAdd", "btnClose"})
            Click(words, name);
    });
    choose("mnuSpell");
    EXPECT_TRUE(settings.IgnoreAllCaps);
    EXPECT_THAT(ReadUserDictionary(path).value().words, ElementsAre("old", "Grüße", "new"));
}
