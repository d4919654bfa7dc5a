#pragma once

#include "core/document/event_row.h"

#include <QTableView>

#include <functional>
#include <optional>

class EventTable;
class Script;
struct FontChoice;
struct Settings;

/// The font of the grid, and of the edit panel's Text box.
[[nodiscard]] FontChoice GridFontOf(const Settings& settings);

/// Grid1: a view of the script's rows. It follows the script's signals by itself, but scrolls only when it is
/// told to. It chooses rows, and takes the keyboard only after enter().
class EventGrid : public QTableView {
    Q_OBJECT

public:
    EventGrid(Settings& settings, Script& script);

    /// Shows the font, row height, columns and overlap flags that the settings now ask for.
    void applySettings();

    /// Scrolls the current row onto the page; with `stepOne`, by one row when it is just below it.
    void ShowCurrentRow(bool stepOne = true);

    /// The setting's, or more where the grid font needs more.
    [[nodiscard]] int RowHeight() const;

    [[nodiscard]] int TopRow() const;
    [[nodiscard]] int RowsPerPage() const;

    /// The height that shows this many rows below the headings.
    [[nodiscard]] int heightForRows(int rows) const;

    /// Takes the keyboard, and keeps it through clicks until it is moved on.
    void enter();

    /// The mark that the event made from the new-event row will have.
    [[nodiscard]] bool newEventMarked() const;
    void toggleNewEventMark();

    /// Asked before a click, a drag or a key chooses rows, so that what the edit panel holds is entered
    /// first; nothing is chosen where it says no.
    void setBeforeChoosing(std::function<bool()> mayChoose) { beforeChoosing_ = std::move(mayChoose); }

signals:

    /// Not while the grid is entered. A click on a row's number counts as one on its flags.
    void columnClicked(Column column);

    void enteredChanged(bool entered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ApplyColumnWidths();
    [[nodiscard]] int shownWidthOf(int column) const;
    [[nodiscard]] int leastWidthOf(int column) const;
    void followScript();
    [[nodiscard]] int rowNear(int y) const;
    [[nodiscard]] int looseEnd() const;
    void choose(int row, bool extend);
    void setEntered(bool entered);

    Settings& settings_;
    Script& script_;
    EventTable* table_;
    std::function<bool()> beforeChoosing_;
    int anchor_ = 0;           ///< The end of the selection that stays while it is extended.
    std::optional<int> dragY_; ///< Where the pointer is while it drags.
    bool GridEntered_ = false;
};
