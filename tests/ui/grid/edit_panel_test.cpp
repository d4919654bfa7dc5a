#include "ui/grid/edit_panel.h"

#include "core/document/script_edit.h"
#include "support/editor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

class EditPanelTest : public EditorTest {
protected:
    EditPanel& panel() const { return control<EditPanel>("Frame1"); }
    QLineEdit& box(const char* name) const { return control<QLineEdit>(name); }
    QString name() const { return control<QComboBox>("cmbName").currentText(); }
    QString lastStep() const
    {
        return script.history().nextUndo() ? script.history().nextUndo()->Desc : "none";
    }

    static void enter(const QString& text = {})
    {
        Type(text);
        Press(Qt::Key_Return);
    }
};

TEST_F(EditPanelTest, ADialogueIsTypedWithEnterAlone)
{
    open();
    for (const char* typed : {"Ann", "One", "Bob", "Two", "", "Three"})
        enter(typed);

    EXPECT_EQ(Cells(script, Column::Name), QStringList({"Ann", "Bob", "Ann"}));
    EXPECT_EQ(Cells(script, Column::Text), QStringList({"One", "Two", "Three"}));
    EXPECT_EQ(Cells(script, Column::Start), QStringList({"0:00:05.00", "0:00:08.00", "0:00:11.00"}));
    EXPECT_EQ(Focused(), "cmbName");
    EXPECT_EQ(name(), "Bob");
    EXPECT_EQ(control<QComboBox>("cmbName").count(), 2);

    script.undo();
    script.undo();
    EXPECT_EQ(script.EventCount(), 2);

    // The new event is of the type shown last.
    Click(*window, "optComment");
    choose("mnuBottom");
    choose("mnuNext");
    panel().focusField(Field::Text);
    enter("Four");
    EXPECT_EQ(script.row(2).Type, EventType::Comment);
}

TEST_F(EditPanelTest, EnterCommitsAndLeadsOnAsTheLockSays)
{
    const struct {
        Field field;
        const char *lock, *focus;
        int row;
        const char* step;
    } cases[] = {
        {Field::Start, nullptr, "mskEnd", 0, "Start Time Changes"},
        {Field::End, nullptr, "mskDur", 0, "End Time Change"},
        {Field::Dur, nullptr, "cmbName", 0, "Duration Change"},
        {Field::Style, nullptr, "txtText", 0, "Style Change"},
        {Field::MarginL, nullptr, "mskRight", 0, "LMargin Change"},
        {Field::MarginV, nullptr, "txtText", 0, "VMargin Change"},
        {Field::Text, nullptr, "txtText", 1, "Text Change"},
        {Field::MarginR, "mnuLock", "mskRight", 1, "RMargin Change"},
        {Field::Start, "mnuLockIntoTimes", "mskEnd", 0, "Start Time Changes"},
        {Field::End, nullptr, "mskStart", 1, "End Time Change"},
        {Field::Name, nullptr, "txtText", 0, "Name Change"},
    };
    open();
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Load(script, {Dialogue(100, 300), Dialogue(400, 600)});
        if (test.lock)
            choose(test.lock);
        panel().txtText().setText("Typed");
        panel().focusField(test.field);
        enter();
        EXPECT_EQ(script.row(0), Dialogue(100, 300, "Typed"));
        EXPECT_EQ(Focused(), test.focus);
        EXPECT_EQ(script.CurrentRow(), test.row);
        EXPECT_EQ(lastStep(), test.step);
    }
}

TEST_F(EditPanelTest, ALockedFieldIsRedWhileItHasTheKeyboard)
{
    open();
    const auto isRed = [&](const char* name) { return box(name).palette().text().color() == Qt::red; };
    panel().focusField(Field::End);
    choose("mnuLockIntoTimes");
    EXPECT_TRUE(isRed("mskEnd"));
    Press(Qt::Key_Tab);
    EXPECT_FALSE(isRed("mskEnd") || isRed("mskDur"));
    choose("mnuLock");
    EXPECT_TRUE(isRed("mskDur"));
    EXPECT_FALSE(control<QAction>("mnuLockIntoTimes").isChecked());
}

TEST_F(EditPanelTest, TimesAreTypedAtTheHundredthsAndScaleTheKaraoke)
{
    open({Dialogue(100, 200, "{\\k40}a{\\k60}b")});
    panel().focusField(Field::Start);
    Press(Qt::Key_Tab);
    EXPECT_THAT(control<QLabel>("pnlStatus").text().toStdString(), testing::StartsWith("Enter end time"));
    Type("39+");
    Press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(box("mskDur").text(), "00:01.50");
    EXPECT_FALSE(script.ScriptChanged());
    enter();
    EXPECT_EQ(script.row(0), Dialogue(100, 250, "{\\k60}a{\\k90}b"));
}

TEST_F(EditPanelTest, PassingThroughRowsChangesNothing)
{
    EventRow unusual = Dialogue(0, 2 * OneHour, QString(50'000, u'x'));
    unusual.Style = "Missing";
    unusual.MgnL = MarginCell::fromText(u"30");
    unusual.Marked = true;
    open({unusual});
    EXPECT_EQ(control<QComboBox>("cmbStyle").currentText(), "*Default");
    panel().focusField(Field::Start);
    for (int field = 0; field < 5; ++field)
        enter();
    EXPECT_EQ(script.CurrentRow(), 1);
    EXPECT_FALSE(script.ScriptChanged());

    choose("mnuPrev");
    panel().focusField(Field::Style);
    enter();
    EXPECT_EQ(script.row(0).Style, "*Default");
}

TEST_F(EditPanelTest, NoCommaOrLineEndGetsWhereAFileCannotHoldIt)
{
    open({Dialogue(100, 300, "")});
    dialogs.expectMessage("Names cannot have commas");
    enter("Smith, J.");
    EXPECT_EQ(window->focusWidget()->objectName(), "cmbName");

    QGuiApplication::clipboard()->setText("a,b\r\nc\nd");
    panel().txtText().paste();
    dialogs.expectMessage("Names cannot have commas");
    choose("mnuNext");
    EXPECT_EQ(script.row(0), Dialogue(100, 300, "a,b c d"));
}

TEST_F(EditPanelTest, WhatIsTypedASaveAndAnOpenGiveBack)
{
    open();
    const QString path = folder.filePath("typed.mql");
    script.markSaved(path);
    for (const char* line : {"Ann", "Hello, {\\i1}world{\\i0}", "Борис", "{\\a7}Привет\\NÇa va, très bien",
                             "Cy", "{\\k20\\b1}la{\\k30}la {"})
        enter(QString::fromUtf8(line));
    choose("mnuTop");
    panel().focusField(Field::MarginL);
    Press(Qt::Key_Home);
    enter("0120");
    Press(Qt::Key_Minus);
    enter();
    Press(Qt::Key_Home);
    enter("0040");
    choose("mnuMark");
    QGuiApplication::clipboard()->setText("\tTab");
    panel().txtText().paste();
    choose("mnuNext");
    const std::vector<EventRow> typed = script.events();

    choose("mnuSave");
    dialogs.expectFileDialog(path);
    choose("mnuOpen");
    EXPECT_EQ(script.events(), typed);
    EXPECT_EQ(typed[0].MgnR.text(), "0029");
}

TEST_F(EditPanelTest, WithSeveralRowsOnlyTheOneFieldIsWritten)
{
    open({Dialogue(100, 300, "a"), Dialogue(400, 500, "b"), Dialogue(600, 700, "c")});
    script.select({1, 9});
    panel().txtText().setText("not entered");
    enter("Ann");
    EXPECT_EQ(Cells(script, Column::Name), QStringList({"", "Ann", "Ann"}));
    EXPECT_EQ(Cells(script, Column::Text), QStringList({"a", "b", "c"}));
    EXPECT_EQ(lastStep(), "Multiple Name Changes");
    EXPECT_EQ(Focused(), "cmbName");
    EXPECT_EQ(panel().txtText().text(), "not entered");

    // A time reloads the row shown, but for what is typed in the other fields.
    panel().focusField(Field::Start);
    box("mskStart").setText("0:00:02.00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Cells(script, Column::Start), QStringList({"0:00:01.00", "0:00:02.00", "0:00:02.00"}));
    EXPECT_EQ(Cells(script, Column::Text), QStringList({"a", "b", "c"}));
    EXPECT_EQ(panel().txtText().text(), "not entered");

    Click(*window, "optComment");
    EXPECT_EQ(Cells(script, Column::Flgs), QStringList({" D", " #", " #"}));
    EXPECT_EQ(lastStep(), "Multiple Event Type Changes");
}

TEST_F(EditPanelTest, EveryTimeTypedGoesIntoEachSelectedRow)
{
    const struct {
        std::vector<std::pair<const char*, const char*>> fields;
        Field last;
        Hundredths start, end;
    } cases[] = {
        {{{"mskStart", "0:00:02.00"}, {"mskEnd", "0:00:06.00"}}, Field::End, 200, 600},
        {{{"mskStart", "0:00:02.00"}, {"mskEnd", "0:00:06.00"}}, Field::Start, 200, 600},
        {{{"mskStart", "0:00:02.00"}, {"mskDur", "00:01.00"}}, Field::Dur, 200, 300},
    };
    // A command, and Enter in the field used last.
    const std::function<void()> keys[] = {
        [] { Press(Qt::Key_F3); }, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }};
    open();
    for (const auto& key : keys) {
        for (const auto& test : cases) {
            Load(script, {Dialogue(100, 300, "a"), Dialogue(400, 500, "b"), Dialogue(700, 800, "c")});
            script.select({0, 1});
            panel().focusField(test.last);
            for (const auto& [field, text] : test.fields)
                box(field).setText(text);
            key();
            EXPECT_EQ(script.events(),
                      std::vector({Dialogue(test.start, test.end, "a"), Dialogue(test.start, test.end, "b"),
                                   Dialogue(700, 800, "c")}))
                << &test - cases;
        }
    }
}

TEST_F(EditPanelTest, WhatIsTypedOrSteppedGoesIntoEachRowAsThatRowHoldsIt)
{
    constexpr Hundredths late = 10 * OneHour;
    constexpr Hundredths later = 123 * OneHour + 45 * OneMinute;
    const std::vector rows = {Dialogue(100, 200, "a"),
                              Dialogue(300, 450, "b"),
                              Dialogue(500, 800, "c"),
                              Dialogue(late + 555, late + 747, "d"),
                              Dialogue(later + 678, later + 800, "e"),
                              Dialogue(2000, late, "f")};
    // What the user does in a field: digits typed over all of it, or a step of plus or minus.
    struct Action {
        Field field;
        const char* digits = nullptr;
        int step = 0;
    };
    using Times = std::pair<Hundredths, Hundredths>;
    const struct {
        const char* what;
        std::vector<Action> actions;
        /// What a row of these times becomes, alone or as one of several.
        std::function<Times(Hundredths start, Hundredths end, bool several)> entered;
    } cases[] = {
        {"a Start typed",
         {{Field::Start, "0000101"}},
         [](Hundredths start, Hundredths end, bool several) {
             return several ? Times{101, 101 + end - start} : Times{101, end};
         }},
        {"a Start stepped",
         {{Field::Start, nullptr, 1}},
         [](Hundredths start, Hundredths end, bool several) {
             return several ? Times{101, 101 + end - start} : Times{101, end};
         }},
        {"an End typed",
         {{Field::End, "0000600"}},
         [](Hundredths start, Hundredths, bool several) {
             return Times{start, several ? std::max(600, start + 50) : 600};
         }},
        {"an End stepped",
         {{Field::End, nullptr, -1}},
         [](Hundredths start, Hundredths, bool several) {
             return Times{start, several ? std::max(199, start + 50) : 199};
         }},
        {"a duration typed",
         {{Field::Dur, "000500"}},
         [](Hundredths start, Hundredths, bool) {
             return Times{start, start + 500};
         }},
        {"a duration stepped",
         {{Field::Dur, nullptr, 1}},
         [](Hundredths start, Hundredths, bool) {
             return Times{start, start + 101};
         }},
        {"a Start and an End typed",
         {{Field::Start, "0000200"}, {Field::End, "0000600"}},
         [](Hundredths, Hundredths, bool) {
             return Times{200, 600};
         }},
        {"a duration typed, then a Start",
         {{Field::Dur, "000500"}, {Field::Start, "0000200"}},
         [](Hundredths, Hundredths, bool) {
             return Times{200, 700};
         }},
        {"a Start stepped, then a duration",
         {{Field::Start, nullptr, 1}, {Field::Dur, nullptr, 1}},
         [](Hundredths, Hundredths, bool) {
             return Times{101, 201};
         }},
        {"a duration stepped, then a Start",
         {{Field::Dur, nullptr, 1}, {Field::Start, nullptr, 1}},
         [](Hundredths, Hundredths, bool) {
             return Times{101, 202};
         }},
        {"an End stepped, then a Start typed",
         {{Field::End, nullptr, 1}, {Field::Start, "0000150"}},
         [](Hundredths, Hundredths, bool) {
             return Times{150, 201};
         }},
        {"a Start stepped, then an End",
         {{Field::Start, nullptr, 1}, {Field::End, nullptr, 1}},
         [](Hundredths, Hundredths, bool) {
             return Times{101, 201};
         }},
        // Of the End and the duration, the one given last is what the Start takes along.
        {"a duration typed, then an End, then a Start",
         {{Field::Dur, "000500"}, {Field::End, "0000600"}, {Field::Start, "0000200"}},
         [](Hundredths, Hundredths, bool) {
             return Times{200, 600};
         }},
        {"an End typed, then a duration, then a Start",
         {{Field::End, "0000900"}, {Field::Dur, "000300"}, {Field::Start, "0000200"}},
         [](Hundredths, Hundredths, bool) {
             return Times{200, 500};
         }},
        {"a duration typed, then an End, then a Start stepped",
         {{Field::Dur, "000500"}, {Field::End, "0000600"}, {Field::Start, nullptr, 1}},
         [](Hundredths, Hundredths, bool) {
             return Times{101, 600};
         }},
        {"a duration stepped, then an End typed",
         {{Field::Dur, nullptr, 1}, {Field::End, "0000600"}},
         [](Hundredths start, Hundredths, bool several) {
             return Times{start, several ? std::max(600, start + 50) : 600};
         }},
    };
    // Enter in the field used last, and a command.
    const std::function<void()> keys[] = {
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, [] { Press(Qt::Key_F3); }};
    open();
    for (const int last : {0, 1, 5}) {
        for (const auto& key : keys) {
            for (const auto& test : cases) {
                Load(script, rows);
                script.select({0, last});
                for (const Action& action : test.actions) {
                    panel().focusField(action.field);
                    if (action.digits) {
                        Press(Qt::Key_Home);
                        Type(action.digits);
                    } else {
                        Press(action.step > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier);
                    }
                }
                key();
                std::vector<EventRow> expected = rows;
                for (int row = 0; row <= last; ++row) {
                    const auto [start, end] =
                        test.entered(rows[row].Start.value(), rows[row].End.value(), last > 0);
                    expected[row].Start = start;
                    expected[row].End = end;
                }
                EXPECT_EQ(script.events(), expected) << test.what << " on " << last + 1 << " rows";
            }
        }
    }
}

TEST_F(EditPanelTest, WhatIsTypedOutlastsTheEndThatTheStartOffers)
{
    const struct {
        const char *field, *digits, *end, *duration;
        Hundredths enteredEnd;
    } typings[] = {
        {"mskDur", "000500", "0:00:15.00", "00:05.00", 1000},
        {"mskEnd", "0000800", "0:00:08.00", "00:00.00", 800},
    };
    open();
    for (const int last : {0, 2}) {
        for (const EventRow& row : {Dialogue(1000, 1000, "zero"), Dialogue(1000, 900, "reversed")}) {
            for (const auto& typing : typings) {
                SCOPED_TRACE(testing::Message()
                             << row.Text.toStdString() << " " << typing.field << " " << last);
                Load(script, {row, row, row});
                script.select({0, last});
                box(typing.field).setFocus();
                Press(Qt::Key_Home);
                Type(typing.digits);
                panel().focusField(Field::Start);
                EXPECT_EQ(box("mskEnd").text(), typing.end);
                EXPECT_EQ(box("mskDur").text(), typing.duration);
                Press(Qt::Key_Home);
                Type("0000500");
                Press(Qt::Key_F3);
                for (int entered = 0; entered <= last; ++entered)
                    EXPECT_EQ(script.row(entered), Dialogue(500, typing.enteredEnd, row.Text));
            }
        }
    }
}

TEST_F(EditPanelTest, TimesPastNineHoursAreEnteredWholeAndThoseNoScriptHoldsAreRefused)
{
    constexpr Hundredths late = 10 * OneHour;
    open();
    // A duration that takes the End past 9:59:59.99, on one row and on several.
    Load(script, {Dialogue(late - 1000, late - 900), Dialogue(late - 1, late + 100),
                  Dialogue(late - 200, late - 100)});
    panel().focusField(Field::Dur);
    Press(Qt::Key_Home);
    Type("001500");
    Press(Qt::Key_Return);
    EXPECT_EQ(script.row(0), Dialogue(late - 1000, late + 500));
    EXPECT_EQ(box("mskEnd").text(), "10:00:05.00");

    script.select({1, 2});
    panel().focusField(Field::Dur);
    Press(Qt::Key_Home);
    Type("000500");
    Press(Qt::Key_Return);
    EXPECT_EQ(script.row(1), Dialogue(late - 1, late + 499));
    EXPECT_EQ(script.row(2), Dialogue(late - 200, late + 300));

    // A Start typed into several rows keeps each one's length, however long.
    Load(script, {Dialogue(100, 200), Dialogue(2000, late)});
    script.select({0, 1});
    panel().focusField(Field::Start);
    Press(Qt::Key_Home);
    Type("0003000");
    Press(Qt::Key_Return);
    EXPECT_EQ(script.row(1), Dialogue(3000, late + 1000));

    // A new event is offered times after such a row.
    panel().moveToRow(2);
    EXPECT_EQ(box("mskStart").text(), "10:00:11.00");
    EXPECT_EQ(box("mskEnd").text(), "10:00:13.00");

    // One that would take a row past what a script holds is said so, and nothing is entered.
    const std::vector last = {Dialogue(LatestScriptTime - 300, LatestScriptTime - 250), Dialogue(100, 900)};
    Load(script, last);
    panel().focusField(Field::Dur);
    Press(Qt::Key_Home);
    Type("000500");
    dialogs.expectMessage("This would give row 1 the time 1000:00:01.99, past 999:59:59.99");
    Press(Qt::Key_Return);
    EXPECT_EQ(script.events(), last);
    EXPECT_EQ(box("mskDur").text(), "00:05.00");
    EXPECT_EQ(window->focusWidget()->objectName(), "mskDur");

    Load(script, last);
    script.select({0, 1});
    panel().focusField(Field::Start);
    box("mskStart").setText("999:59:59.00");
    dialogs.expectMessage("This would give row 2 the time 1000:00:07.00, past 999:59:59.99");
    choose("mnuFindNext");
    EXPECT_EQ(script.events(), last);
    EXPECT_FALSE(script.ScriptChanged());
}

TEST_F(EditPanelTest, TheTimeFieldsShowTheLatestTimesWhole)
{
    open({Dialogue(LatestScriptTime - 100, LatestScriptTime)});
    for (const char* field : {"mskStart", "mskEnd"}) {
        EXPECT_EQ(box(field).text().size(), 12) << field;
        EXPECT_TRUE(ShowsWholeText(box(field))) << field;
    }
}

TEST_F(EditPanelTest, AnEntryThatIsRefusedTypesNothing)
{
    const std::vector rows = {Dialogue(LatestScriptTime - 1000, LatestScriptTime - 900, "a"),
                              Dialogue(100, 200, "b")};
    open(rows);
    script.select({0, 1});
    panel().focusField(Field::Dur);
    Press(Qt::Key_Home);
    Type("002000");
    // Enter in the Start enters the Start shown into each row, with the duration typed, which no row can
    // hold.
    panel().focusField(Field::Start);
    dialogs.expectMessage("This would give row 1 the time 1000:00:09.99");
    Press(Qt::Key_Return);
    EXPECT_EQ(script.events(), rows);
    window->activateWindow(); // after the message
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // So the Start is still not typed, and a duration that fits goes in alone.
    panel().focusField(Field::Dur);
    Press(Qt::Key_Home);
    Type("000500");
    Press(Qt::Key_Return);
    EXPECT_EQ(script.events(), std::vector({Dialogue(LatestScriptTime - 1000, LatestScriptTime - 500, "a"),
                                            Dialogue(100, 600, "b")}));
}

TEST_F(EditPanelTest, WhatAFieldOffersOrCannotShowIsNoTyping)
{
    EventRow late = Dialogue(0, 0, "late");
    late.Start = TimeCell::fromText(u"10:00:05.00");
    late.End = TimeCell::fromText(u"10:00:07.00");
    const std::vector rows = {Dialogue(300, 300, "zero"), Dialogue(500, 400, "reversed"), late};
    open(rows);
    // Coming to a time offers an End; leaving the row with nothing typed leaves it as it was.
    for (const int row : {0, 1, 2}) {
        for (const Field field : {Field::Start, Field::End}) {
            panel().moveToRow(row);
            panel().focusField(field);
            choose("mnuNext");
            EXPECT_EQ(script.events(), rows) << row;
        }
    }
    EXPECT_FALSE(script.ScriptChanged());

    // A time of ten hours or more steps as any other, with all its hours.
    panel().moveToRow(2);
    panel().focusField(Field::Start);
    Press(Qt::Key_Plus);
    EXPECT_EQ(box("mskStart").text(), "10:00:05.01");
    EXPECT_EQ(box("mskDur").text(), "00:01.99");

    // Nor does it offer or step from a time that it cannot show in its own form.
    EventRow spelled = Dialogue(0, 0, "spelled");
    spelled.Start = TimeCell::fromText(u"0:00:5.00");
    spelled.End = TimeCell::fromText(u"0:00:07.00");
    Load(script, {spelled});
    panel().focusField(Field::Start);
    Press(Qt::Key_Plus);
    EXPECT_EQ(box("mskStart").text(), "0:00:5.00");
    EXPECT_EQ(box("mskEnd").text(), "0:00:07.00");
    panel().focusField(Field::Name);
    enter("Ann");
    spelled.Name = "Ann";
    EXPECT_EQ(script.row(0), spelled);
    EXPECT_EQ(Cells(script, Column::Dur).value(0), "00:02.00");

    // A time typed into one field goes in with the time that the other cannot show, as the row holds it.
    const struct {
        const char* field;
        const char* typed;
        const char* start;
        const char* end;
    } typings[] = {
        {"mskStart", "0:00:01.00", "0:00:01.00", "10:00:07.00"},
        {"mskEnd", "0:00:08.00", "10:00:05.00", "10:00:05.50"},
        {"mskDur", "00:03.00", "10:00:05.00", "10:00:08.00"},
    };
    for (const auto& typing : typings) {
        Load(script, {late});
        box(typing.field).setFocus();
        box(typing.field).setText(typing.typed);
        Press(Qt::Key_Return);
        EXPECT_EQ(Cells(script, Column::Start), QStringList{typing.start}) << typing.field;
        EXPECT_EQ(Cells(script, Column::End), QStringList{typing.end}) << typing.field;
    }
}

TEST_F(EditPanelTest, TypingOutlastsWhatLeavesItsRowAlone)
{
    open({Dialogue(100, 300, "a"), Dialogue(400, 500, "b")});
    panel().txtText().setText("typed");
    ScriptEdit(script, "").set(1, Dialogue(1, 2));
    window->resize(900, 700);
    EXPECT_EQ(panel().txtText().text(), "typed");
    EXPECT_EQ(script.row(0).Text, "a");

    // A change made to its row from elsewhere wins over what the panel was loaded with.
    ScriptEdit edit(script, "");
    edit.set(0, Dialogue(100, 300, "replaced"));
    EXPECT_TRUE(panel().enterTyped());
    EXPECT_EQ(script.row(0).Text, "replaced");
}

TEST_F(EditPanelTest, WhatIsTypedIsEnteredAsEnterInItsFieldWould)
{
    settings.KaraokeModeTiming = true;
    open();
    EventRow karaoke = Dialogue(100, 300, "{\\k109}Hello {\\k91}world");
    karaoke.Effect = "Karaoke";
    EventRow margin = Dialogue(100, 300, "");
    margin.MgnL = MarginCell(4);
    EventRow longerMargin = margin;
    longerMargin.End = Hundredths(400);
    const struct {
        const char* typed;
        Field last;
        std::vector<std::pair<const char*, const char*>> fields;
        EventRow entered;
        const char* step;
    } cases[] = {
        {"a duration", Field::Dur, {{"mskDur", "00:03.00"}}, Dialogue(100, 400, ""), "Duration Change"},
        {"a short duration", Field::Dur, {{"mskDur", "00:00.20"}}, Dialogue(100, 150, ""), "Duration Change"},
        {"an end before the start",
         Field::End,
         {{"mskEnd", "0:00:00.50"}},
         Dialogue(100, 150, ""),
         "End Time Change"},
        {"a start at the end",
         Field::Start,
         {{"mskStart", "0:00:03.00"}},
         Dialogue(300, 301, ""),
         "Start Time Changes"},
        {"a start, then a duration",
         Field::Dur,
         {{"mskStart", "0:00:02.00"}, {"mskDur", "00:05.00"}},
         Dialogue(200, 700, ""),
         "Duration Change"},
        {"a duration, then a start",
         Field::Start,
         {{"mskStart", "0:00:02.00"}, {"mskDur", "00:05.00"}},
         Dialogue(200, 700, ""),
         "Start Time Changes"},
        {"an end, then a start",
         Field::Start,
         {{"mskStart", "0:00:02.00"}, {"mskEnd", "0:00:04.00"}},
         Dialogue(200, 400, ""),
         "Start Time Changes"},
        {"a margin below the least", Field::MarginL, {{"mskLeft", "L:0002"}}, margin, "LMargin Change"},
        {"a duration, then a margin",
         Field::MarginL,
         {{"mskDur", "00:03.00"}, {"mskLeft", "L:0002"}},
         longerMargin,
         "LMargin Change"},
        {"a first text in karaoke mode", Field::Text, {{"txtText", "Hello world"}}, karaoke, "Text Change"},
    };
    // A command, and Enter in the field used last, which takes what was typed into the others with it.
    const std::function<void()> keys[] = {
        [] { Press(Qt::Key_F3); }, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }};
    for (const auto& key : keys) {
        for (const auto& test : cases) {
            Load(script, {Dialogue(100, 300, "")});
            panel().focusField(test.last);
            for (const auto& [field, text] : test.fields)
                box(field).setText(text);
            key();
            EXPECT_EQ(script.row(0), test.entered) << test.typed;
            EXPECT_EQ(lastStep(), test.step) << test.typed;
        }
    }

    // A name that cannot be entered is said so once more, and the rest is entered without it.
    Load(script, {Dialogue(100, 300, "")});
    control<QComboBox>("cmbName").setEditText("Smith, J.");
    box("mskDur").setText("00:03.00");
    dialogs.expectMessage("Names cannot have commas");
    Press(Qt::Key_F3);
    EXPECT_EQ(script.row(0), Dialogue(100, 400, ""));
}

TEST_F(EditPanelTest, ThePanelsButtonsEnterWhatIsTypedFirst)
{
    dialogs.cancelUnexpected();
    open();
    for (const char* button : {"optComment", "btnEffect", "btnCancelEffect", "btnOverride", "btnNoOverride",
                               "btnKReset", "btnBrowse"}) {
        Load(script, {Dialogue(100, 300, "one")});
        panel().focusField(Field::Dur);
        box("mskDur").setText("00:03.00");
        Click(*window, button);
        EXPECT_EQ(script.row(0).End.value(), 400) << button;
    }

    // Where some of it cannot be entered, the rest goes in as it would before any other key, with the type
    // shown, and the button goes no further.
    for (const char* button : {"optComment", "btnEffect", "btnOverride", "btnBrowse"}) {
        Load(script, {Dialogue(100, 300, "one")});
        panel().txtText().setText("two");
        control<QComboBox>("cmbName").setEditText("Smith, J.");
        dialogs.expectMessage("Names cannot have commas");
        Click(*window, button);
        EXPECT_EQ(script.events(), std::vector{Dialogue(100, 300, "two")}) << button;
        EXPECT_TRUE(control<QToolButton>("optDialogue").isChecked()) << button;
    }
}

TEST_F(EditPanelTest, KaraokeModeGivesCodesToFreshTextOnly)
{
    settings.KaraokeModeTiming = true;
    open({Dialogue(100, 300, "Old")});
    panel().focusField(Field::Text);
    enter(" text");
    enter();
    enter("Hello world");
    EXPECT_EQ(Cells(script, Column::Text), QStringList({"Old text", "{\\k109}Hello {\\k91}world"}));
    EXPECT_EQ(Cells(script, Column::Effect), QStringList({"", "Karaoke"}));
}

TEST_F(EditPanelTest, TheTextFieldAnswersItsGestures)
{
    open({Dialogue(100, 150, "{\\k20}Hel{\\k30}lo")});
    QLineEdit& text = panel().txtText();
    panel().focusField(Field::Text);
    Type("+");
    text.setCursorPosition(4);
    Type("++-");
    EXPECT_EQ(text.text(), "{\\k25}Hel{\\k25}lo+");
    QTest::mouseClick(&text, Qt::LeftButton, Qt::ControlModifier, {1, 5});
    EXPECT_EQ(text.text(), "\\n{\\k25}Hel{\\k25}lo+");

    text.setSelection(2, 3);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(text.selectedText(), "{\\k");
}

TEST_F(EditPanelTest, TheMenusShortcutsWinOverTheBoxes)
{
    open({Dialogue(100, 300, "a"), Dialogue(400, 500, "b")});
    for (const Field field : {Field::Text, Field::Name, Field::Start}) {
        panel().focusField(field);
        Press(Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(script.CurrentRow(), 1);
        Press(Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(script.CurrentRow(), 0);
    }
}

TEST_F(EditPanelTest, BrowseEntersTheFileOfAnEventThatHasOne)
{
    open({Dialogue(100, 300)});
    dialogs.expectMessage("Browse is only available");
    Click(*window, "btnBrowse");

    const QString path = folder.filePath("bell.wav");
    ASSERT_TRUE(QFile(path).open(QFile::WriteOnly));
    Click(*window, "optSound");
    dialogs.expectFileDialog(path);
    Click(*window, "btnBrowse");
    EXPECT_EQ(script.row(0), Event(EventType::Sound, 100, 300, path));
}

} // namespace
