#include "ui/grid/event_grid.h"

#include "core/base/numbers.h"
#include "core/document/script.h"
#include "core/settings/settings.h"
#include "platform/fonts.h"
#include "ui/common/keyboard.h"
#include "ui/grid/event_table.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct ColumnSettings {
    double Settings::*width;
    bool Settings::*shown; ///< Null for a column that is always shown.
    /// The widest cell of the column's fixed form, each 0 standing for any digit; null for free text. A time
    /// has as many hours as the latest that a script can hold.
    const char* widestCell;
};

constexpr std::array<ColumnSettings, ColumnCount> Columns = {{
    {&Settings::FlagColWidth, nullptr, "*M+0/0"},
    {&Settings::StartColWidth, &Settings::StartCol, "000:00:00.00"},
    {&Settings::EndColWidth, &Settings::EndCol, "000:00:00.00"},
    {&Settings::DurColWidth, &Settings::DurCol, "00:00.00"},
    {&Settings::StyleColWidth, &Settings::StyleCol, nullptr},
    {&Settings::NameColWidth, &Settings::NameCol, nullptr},
    {&Settings::MarginLColWidth, &Settings::MarginCols, "0000"},
    {&Settings::MarginRColWidth, &Settings::MarginCols, "0000"},
    {&Settings::MarginBColWidth, &Settings::MarginCols, "0000"},
    {&Settings::EffectColWidth, &Settings::EffectCol, nullptr},
    {&Settings::TextColWidth, &Settings::TextCol, nullptr},
}};

constexpr int RowNumberWidth = 580 / TwipsPerPixel;
constexpr int NarrowestColumn = 4;
constexpr int WidestColumn = 10'000;

void ReplaceUnusableWidths(Settings& settings)
{
    Settings fallback;
    ResetColumnWidths(fallback);
    fallback.FlagColWidth = 535.0 / TwipsPerPixel;
    for (const ColumnSettings& column : Columns) {
        double& width = settings.*column.width;
        if (width < NarrowestColumn || width > WidestColumn || std::isnan(width))
            width = fallback.*column.width;
    }
}

QChar WidestDigit(const QFontMetrics& metrics)
{
    constexpr QStringView Digits = u"0123456789";
    return *std::ranges::max_element(Digits, {},
                                     [&](QChar digit) { return metrics.horizontalAdvance(digit); });
}

/// Slanted letters reach past their advance.
int InkWidth(const QFontMetrics& metrics, const QString& text)
{
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

/// The overlap colours need a light ground, and the selection must show although the keyboard is elsewhere.
QPalette GridPalette(QPalette palette)
{
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    return palette;
}

} // namespace

FontChoice GridFontOf(const Settings& settings)
{
    return {settings.GridFont, settings.GridFontSize, settings.GridBold, settings.GridItalic};
}

EventGrid::EventGrid(Settings& settings, Script& script)
    : settings_(settings),
      script_(script),
      table_(new EventTable(settings, script, this))
{
    setObjectName("Grid1");
    QTableView::setModel(table_);
    setPalette(GridPalette(palette()));
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAutoScrollMargin(1);

    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // A header that knows the selection walks through all of it whenever it is painted.
        header->setSelectionModel(new QItemSelectionModel(table_, header));
        header->setSectionsClickable(false);
        header->setMinimumSectionSize(NarrowestColumn);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    horizontalHeader()->setMaximumSectionSize(WidestColumn);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumWidth(RowNumberWidth);
    verticalHeader()->viewport()->installEventFilter(this);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int before, int width) {
                const bool hiddenOrShown = before == 0 || width == 0;
                if (hiddenOrShown || width == shownWidthOf(column))
                    return;
                if (const int least = leastWidthOf(column); width < least)
                    return setColumnWidth(column, least);
                settings_.*Columns.at(column).width = width;
            });
    connect(&script, &Script::rowsChanged, this, &EventGrid::followScript);
    connect(&script, &Script::selectionChanged, this, &EventGrid::followScript);
    connect(&script, &Script::replaced, this, [this] {
        table_->setNewEventMarked(false);
        ShowCurrentRow();
    });
    applySettings();
    followScript();
}

void EventGrid::applySettings()
{
    setFont(MakeFont(GridFontOf(settings_)));
    // The grid line below a row is the row's own.
    const int leastHeight = std::max(fontMetrics().height() + 1, horizontalHeader()->sizeHint().height());
    verticalHeader()->setDefaultSectionSize(std::max(settings_.RowHeight, leastHeight));
    horizontalHeader()->setFixedHeight(RowHeight());
    ApplyColumnWidths();
    setMinimumHeight(heightForRows(1));
    viewport()->update();
}

void EventGrid::ApplyColumnWidths()
{
    ReplaceUnusableWidths(settings_);
    for (int index = 0; index < ColumnCount; ++index) {
        const ColumnSettings& column = Columns.at(index);
        // A hidden heading asks for no room.
        setColumnHidden(index, column.shown && !(settings_.*column.shown));
        setColumnWidth(index, shownWidthOf(index));
    }
}

int EventGrid::shownWidthOf(int column) const
{
    return std::max(RoundToLong(settings_.*Columns.at(column).width), leastWidthOf(column));
}

int EventGrid::leastWidthOf(int column) const
{
    const int heading = horizontalHeader()->sectionSizeHint(column);
    const char* widest = Columns.at(column).widestCell;
    if (!widest)
        return heading;
    const QFontMetrics metrics = fontMetrics();
    const QString cell = QString(widest).replace(u'0', WidestDigit(metrics));
    // As the style leaves on either side of a cell's text, and the grid line.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    return std::max(heading, InkWidth(metrics, cell) + margins);
}

void EventGrid::ShowCurrentRow(bool stepOne)
{
    followScript();
    const int row = script_.CurrentRow();
    const int page = RowsPerPage();
    if (row >= TopRow() && row < TopRow() + page)
        return;
    int top = row;
    if (row >= script_.EventCount() - page)
        top = std::max(row + 1, script_.EventCount()) - page;
    else if (stepOne && row == TopRow() + page)
        top = TopRow() + 1;
    updateGeometries(); // The scroll bar may not know of new rows yet.
    verticalScrollBar()->setValue(top);
}

int EventGrid::TopRow() const
{
    return verticalScrollBar()->value();
}

int EventGrid::RowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

int EventGrid::RowsPerPage() const
{
    return std::max((height() - heightForRows(0)) / RowHeight(), 1);
}

int EventGrid::heightForRows(int rows) const
{
    return (rows + 1) * verticalHeader()->defaultSectionSize() + horizontalScrollBar()->sizeHint().height() +
           2 * frameWidth();
}

void EventGrid::enter()
{
    setEntered(true);
    setFocus();
}

bool EventGrid::newEventMarked() const
{
    return table_->newEventMarked();
}

void EventGrid::toggleNewEventMark()
{
    table_->setNewEventMarked(!table_->newEventMarked());
    viewport()->update();
}

bool EventGrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool onRowNumbers = watched == verticalHeader()->viewport();
    if (!onRowNumbers || !dynamic_cast<QMouseEvent*>(event))
        return QTableView::eventFilter(watched, event);
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    QMouseEvent leftOfCells(mouse.type(), QPointF(-1 - horizontalOffset(), mouse.position().y()),
                            mouse.globalPosition(), mouse.button(), mouse.buttons(), mouse.modifiers());
    viewportEvent(&leftOfCells);
    return true;
}

void EventGrid::keyPressEvent(QKeyEvent* event)
{
    const auto moveTo = [&](int row) {
        choose(row, event->modifiers().testFlag(Qt::ShiftModifier));
        scrollTo(table_->index(looseEnd(), std::max(columnAt(0), 0)));
    };
    switch (event->key()) {
    case Qt::Key_Up:
        return moveTo(looseEnd() - 1);
    case Qt::Key_Down:
        return moveTo(looseEnd() + 1);
    case Qt::Key_PageUp:
        return moveTo(looseEnd() - RowsPerPage());
    case Qt::Key_PageDown:
        return moveTo(looseEnd() + RowsPerPage());
    case Qt::Key_Home:
        return moveTo(0);
    case Qt::Key_End:
        return moveTo(script_.EventCount() - 1);
    default:
        // The view's own keys would move a current cell, and type into it.
        QAbstractScrollArea::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
    }
}

void EventGrid::focusInEvent(QFocusEvent* event)
{
    // A table would frame one of its cells, but here whole rows are chosen.
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void EventGrid::focusOutEvent(QFocusEvent* event)
{
    if (!IsFocusOnLoan(*event))
        setEntered(false);
    QTableView::focusOutEvent(event);
}

void EventGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragY_ = event->pos().y();
    choose(rowNear(*dragY_), event->modifiers().testFlag(Qt::ShiftModifier));
    // A box that choosing brought up took the release, and with it the drag.
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        dragY_.reset();
}

void EventGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragY_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    dragY_ = event->pos().y();
    choose(rowNear(*dragY_), true);
    if (*dragY_ < 0 || *dragY_ >= viewport()->height())
        startAutoScroll();
}

void EventGrid::mouseReleaseEvent(QMouseEvent* event)
{
    dragY_.reset();
    stopAutoScroll();
    if (!GridEntered_)
        emit columnClicked(static_cast<Column>(std::max(columnAt(event->pos().x()), 0)));
}

void EventGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dragY_)
        choose(rowNear(*dragY_), true);
}

void EventGrid::followScript()
{
    table_->followEventCount();
    const RowRange rows = script_.selection();
    if (anchor_ != rows.last)
        anchor_ = rows.first;
    selectionModel()->select({table_->index(rows.first, 0), table_->index(rows.last, ColumnCount - 1)},
                             QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

int EventGrid::rowNear(int y) const
{
    return TopRow() + std::clamp(y / RowHeight(), 0, RowsPerPage() - 1);
}

int EventGrid::looseEnd() const
{
    const RowRange rows = script_.selection();
    return anchor_ == rows.first ? rows.last : rows.first;
}

void EventGrid::choose(int row, bool extend)
{
    if (beforeChoosing_ && !beforeChoosing_())
        return;
    // A selection that is extended upwards from the new-event row leaves that row behind.
    if (extend && row < script_.EventCount())
        anchor_ = std::min(anchor_, script_.EventCount() - 1);
    script_.select({extend ? anchor_ : row, row});
}

void EventGrid::setEntered(bool entered)
{
    if (std::exchange(GridEntered_, entered) != entered)
        emit enteredChanged(entered);
}
