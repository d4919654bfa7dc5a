#include "ui/grid/event_grid.h"

#include "support/editor.h"
#include "ui/grid/edit_panel.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

class EventGridTest : public EditorTest {
protected:
    EventGrid& grid() const { return control<EventGrid>("Grid1"); }
    QModelIndex cell(int row, Column column) const
    {
        return grid().model()->index(row, static_cast<int>(column));
    }
    QString flags(int row) const { return cell(row, Column::Flgs).data().toString(); }

    /// Clicks the cell, first scrolled into sight: the window is small, and has room for few rows.
    void click(int row, Column column, Qt::KeyboardModifiers modifiers = {}) const
    {
        grid().scrollTo(cell(row, column));
        const QPoint point = grid().visualRect(cell(row, column)).topLeft() + QPoint(3, 3);
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, modifiers, point);
    }
};

TEST_F(EventGridTest, ShowsCountsAndColoursOfOverlaps)
{
    EventRow elsewhere = Dialogue(100, 300);
    elsewhere.MgnV = 50;
    open({Dialogue(100, 300), Dialogue(200, 400), elsewhere, Dialogue(400, 500)});
    const auto colours = [&] {
        QList<QColor> result;
        for (int row = 0; row < 5; ++row)
            result += cell(row, Column::Text).data(Qt::ForegroundRole).value<QColor>();
        return result;
    };
    EXPECT_EQ(flags(0) + flags(2) + flags(3), " D+1/2 D+0/2 D");
    EXPECT_EQ(colours(), QList<QColor>({{}, Qt::red, Qt::blue, {}, {}}));

    settings.FlagCollisions = false;
    EXPECT_EQ(flags(0), " D+2");
    EXPECT_EQ(colours(), QList<QColor>({{}, Qt::blue, Qt::blue, {}, {}}));

    settings.FlagOverlaps = false;
    EXPECT_EQ(flags(0), " D");
    EXPECT_EQ(colours(), QList<QColor>(5));
}

TEST_F(EventGridTest, AClickEntersWhatIsTypedAndChoosesTheRowAndTheField)
{
    open({Dialogue(1, 2, "a"), Dialogue(3, 4, "b")});
    Type("Ann");
    click(1, Column::End);
    EXPECT_EQ(script.row(0).Name, "Ann");
    EXPECT_EQ(Focused(), "mskEnd");
    EXPECT_EQ(control<QLineEdit>("txtText").text(), "b");
    script.markSaved(script.ScriptPath());
    click(3, Column::Flgs);
    EXPECT_EQ(script.selection(), RowRange::only(2));
    EXPECT_EQ(Focused(), "txtText");
    click(0, Column::Name, Qt::ShiftModifier);
    EXPECT_EQ(script.selection(), (RowRange{0, 1}));
    QTest::mouseClick(grid().verticalHeader()->viewport(), Qt::LeftButton, {}, {3, settings.RowHeight + 3});
    EXPECT_EQ(script.selection(), RowRange::only(1));
    EXPECT_FALSE(script.ScriptChanged());
}

TEST_F(EventGridTest, WhatIsTypedIsEnteredBeforeAClickOrAKeyChoosesAnotherRow)
{
    dialogs.cancelUnexpected(); // "No more marks"
    open();
    const auto inGrid = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [this, key, modifiers] {
            grid().enter();
            Press(key, modifiers);
        };
    };
    const auto inPanel = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [key, modifiers] { Press(key, modifiers); };
    };
    const struct {
        const char* gesture;
        std::function<void()> choose;
    } gestures[] = {
        {"click", [this] { click(0, Column::Name); }},
        {"shift click", [this] { click(0, Column::Start, Qt::ShiftModifier); }},
        {"click on a row number",
         [this] {
             QTest::mouseClick(grid().verticalHeader()->viewport(), Qt::LeftButton, {}, {3, 3});
         }},
        {"press and drag",
         [this] {
             QTest::mousePress(grid().viewport(), Qt::LeftButton, {}, {3, 3});
         }},
        {"Up", inGrid(Qt::Key_Up)},
        {"Down", inGrid(Qt::Key_Down)},
        {"Shift+Up", inGrid(Qt::Key_Up, Qt::ShiftModifier)},
        {"Page Up", inGrid(Qt::Key_PageUp)},
        {"Page Down", inGrid(Qt::Key_PageDown)},
        {"Home", inGrid(Qt::Key_Home)},
        {"End", inGrid(Qt::Key_End)},
        {"Ctrl+N", inPanel(Qt::Key_N, Qt::ControlModifier)},
        {"Ctrl+P", inPanel(Qt::Key_P, Qt::ControlModifier)},
        {"Ctrl+U", inPanel(Qt::Key_U, Qt::ControlModifier)},
        {"Ctrl+D", inPanel(Qt::Key_D, Qt::ControlModifier)},
        {"Ctrl+T", inPanel(Qt::Key_T, Qt::ControlModifier)},
        {"Ctrl+B", inPanel(Qt::Key_B, Qt::ControlModifier)},
        {"Ctrl+K", inPanel(Qt::Key_K, Qt::ControlModifier)},
        {"F3", inPanel(Qt::Key_F3)},
        {"the toolbar's next mark", [this] { control<QAction>("GotoNextMarked").trigger(); }},
    };
    for (const int typedRow : {1, 2}) {
        for (const auto& [gesture, choose] : gestures) {
            Load(script, {Dialogue(100, 200, "a"), Dialogue(300, 400, "b")});
            script.setCurrentRow(typedRow);
            control<EditPanel>("Frame1").focusField(Field::Text);
            control<QLineEdit>("mskDur").setText("00:03.00");
            Type("typed");
            EventRow entered = control<EditPanel>("Frame1").typedRow();
            entered.End = entered.Start.value() + 300;
            choose();
            QTest::mouseRelease(grid().viewport(), Qt::LeftButton);
            window->activateWindow(); // after a message
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            ASSERT_GT(script.EventCount(), typedRow) << gesture;
            EXPECT_EQ(script.row(typedRow), entered)
                << gesture << (typedRow == 2 ? " from the new-event row" : "");
        }
    }
}

TEST_F(EventGridTest, ABoxThatTakesTheReleaseEndsTheDrag)
{
    open(ManyEvents(100));
    control<QComboBox>("cmbName").setEditText("Smith, J.");
    dialogs.expectDialog([](QDialog& box) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mousePress(grid().viewport(), Qt::LeftButton, {}, {3, 3});
    grid().verticalScrollBar()->setValue(40);
    EXPECT_EQ(script.selection(), RowRange::only(0));
}

TEST_F(EventGridTest, ARowIsNotLeftWithTypingThatCannotBeEntered)
{
    open(ManyEvents(10));
    auto& name = control<QComboBox>("cmbName");
    name.setEditText("Smith, J.");
    dialogs.expectMessage("Names cannot have commas");
    click(3, Column::Text);
    EXPECT_EQ(script.selection(), RowRange::only(0));
    EXPECT_EQ(name.currentText(), "Smith, J.");
}

TEST_F(EventGridTest, AClickGivesTheFieldTheKeyboardAfreshForTheRowItChose)
{
    EventRow picture = Dialogue(1, 2, "a.png");
    picture.Type = EventType::Picture;
    EventRow backwards = Dialogue(9, 4);
    open({picture, Dialogue(3, 4), backwards});
    const auto status = [&] { return control<QLabel>("pnlStatus").text().toStdString(); };
    click(0, Column::Text);
    EXPECT_THAT(status(), testing::StartsWith("Enter path to picture file"));
    click(1, Column::Text);
    EXPECT_THAT(status(), testing::StartsWith("Enter text spoken by character"));

    // The Start field offers an End after the Start whenever it takes the keyboard.
    click(1, Column::Start);
    click(2, Column::Start);
    EXPECT_EQ(control<QLineEdit>("mskEnd").text(), "0:00:02.09");
}

TEST_F(EventGridTest, KeepsTheKeyboardOnlyOnceItIsEntered)
{
    open(ManyEvents(10));
    Press(Qt::Key_G, Qt::ControlModifier);
    click(2, Column::Start);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(script.selection(), (RowRange{2, 3}));
    for (int times = 0; times < 3; ++times)
        Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(script.selection(), (RowRange{0, 2}));
    EXPECT_EQ(Focused(), "Grid1");
    EXPECT_TRUE(control<QWidget>("linGrid").isVisible());
    EXPECT_FALSE(control<QComboBox>("cmbName").lineEdit()->hasSelectedText());

    Press(Qt::Key_Tab);
    EXPECT_FALSE(control<QWidget>("linGrid").isVisible());
    click(0, Column::Start);
    EXPECT_EQ(Focused(), "mskStart");
}

TEST_F(EventGridTest, NavigationScrollsToTheRow)
{
    open(ManyEvents(200));
    const int page = grid().RowsPerPage();
    const struct {
        int from;
        const char* item;
        int row, top;
    } cases[] = {
        {30, "mnuNext", 31, 30},
        {29 + page, "mnuNext", 30 + page, 31},
        {30, "mnuPrev", 29, 29},
        {30, "mnuPageDown", 30 + page, 30 + page},
        {200, "mnuPageDown", 199, 200 - page},
        {1, "mnuPageUp", 0, 0},
        {30, "mnuBottom", 199, 200 - page},
        {199, "mnuNext", 200, 201 - page},
        {30, "mnuTop", 0, 0},
    };
    for (const auto& test : cases) {
        script.setCurrentRow(test.from);
        grid().verticalScrollBar()->setValue(30);
        choose(test.item);
        EXPECT_EQ(script.CurrentRow(), test.row) << &test - cases;
        EXPECT_EQ(grid().TopRow(), test.top) << &test - cases;
    }
}

TEST_F(EventGridTest, MarksAreToggledFoundAndCleared)
{
    open({Dialogue(1, 2), Dialogue(3, 4), Dialogue(5, 6)});
    script.setCurrentRow(1);
    choose("mnuMark");
    EXPECT_TRUE(script.ScriptChanged());
    script.select({0, 2});
    choose("mnuMark");
    EXPECT_EQ(Cells(script, Column::Flgs), QStringList({"*D", " D", "*D"}));
    choose("mnuNextMark");
    EXPECT_EQ(script.selection(), RowRange::only(2));
    script.markSaved(folder.filePath("marked.mql"));
    choose("mnuClearMarks");
    EXPECT_TRUE(script.ScriptChanged());

    choose("mnuNext");
    choose("mnuMark");
    EXPECT_EQ(flags(3), "*");
    Press(Qt::Key_Return);
    EXPECT_EQ(Cells(script, Column::Flgs), QStringList({" D", " D", " D", "*D"}));
    EXPECT_EQ(flags(4), "");
    dialogs.expectMessage("No more marks");
    choose("mnuNextMark");
}

TEST_F(EventGridTest, EveryRowAndColumnHoldsItsHeadingAndItsWidestTimeInTheChosenFont)
{
    settings.MarginCols = settings.EffectCol = true;
    settings.DurColWidth = 20; // As a column dragged nearly shut is.
    EventRow marked = Dialogue(3'111'838, 3'111'896);
    marked.Marked = true;
    marked.MgnL = 8888;
    for (const auto& [family, points, italic] :
         {std::tuple("MS Sans Serif", 8, false), {"Courier New", 11, true}, {"Arial", 16, false}}) {
        settings.GridFont = family;
        settings.GridFontSize = points;
        settings.GridItalic = italic;
        // The latest hours that a script holds have three digits.
        open({marked, Dialogue(3'111'838, 3'111'839),
              Dialogue(880 * OneHour + 3'111'838, 880 * OneHour + 3'111'896)});
        const QHeaderView& headings = *grid().horizontalHeader();
        const auto& cells = static_cast<const QAbstractItemView&>(grid());
        EXPECT_GE(grid().rowHeight(0), cells.sizeHintForRow(0)) << family;
        EXPECT_GE(headings.height(), headings.sizeHint().height()) << family;
        for (int column = 0; column < ColumnCount; ++column) {
            const bool fixedForm =
                column < static_cast<int>(Column::Style) || column == static_cast<int>(Column::MgnL);
            const int needed =
                std::max(headings.sectionSizeHint(column), fixedForm ? cells.sizeHintForColumn(column) : 0);
            EXPECT_GE(grid().columnWidth(column), needed) << family << ", column " << column;
        }
    }
}

TEST_F(EventGridTest, ColumnWidthsAreKeptInTheSettings)
{
    settings.FlagColWidth = -1;
    settings.StartColWidth = 1e30;
    settings.DurColWidth = 58.4;
    settings.MarginLColWidth = 99;
    open();
    grid().setColumnWidth(static_cast<int>(Column::End), 120);
    EXPECT_DOUBLE_EQ(settings.FlagColWidth * 15, 535);
    EXPECT_EQ(settings.StartColWidth, 70);
    EXPECT_EQ(settings.EndColWidth, 120);
    EXPECT_EQ(settings.DurColWidth, 58.4);
    EXPECT_EQ(settings.MarginLColWidth, 99);

    // Reset, the column is as wide as the other, which is as wide as a time with all its hours needs.
    choose("mnuResetCellDimensions");
    EXPECT_EQ(settings.EndColWidth, 70);
    EXPECT_EQ(grid().columnWidth(static_cast<int>(Column::End)),
              grid().columnWidth(static_cast<int>(Column::Start)));
    EXPECT_TRUE(grid().isColumnHidden(static_cast<int>(Column::MgnL)));
}

} // namespace
