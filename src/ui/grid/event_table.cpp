#include "ui/grid/event_table.h"

#include "core/document/script.h"
#include "core/editing/shown_cell.h"
#include "core/settings/settings.h"
#include "platform/fonts.h"

#include <QColor>

#include <array>

namespace {

constexpr std::array<const char*, ColumnCount> Headings = {"Flgs", "Start", "End",  "Dur",    "Style", "Name",
                                                           "MgnL", "MgnR",  "MgnV", "Effect", "Text"};

/// More than any column shows; the rest of an absurd text would only be slow to shape.
constexpr qsizetype LongestShownText = 1000;

int RowsFor(int eventCount)
{
    constexpr int fewestRows = 99;
    return std::max(eventCount + 1, fewestRows);
}

} // namespace

EventTable::EventTable(const Settings& settings, const Script& script, QObject* parent)
    : QAbstractTableModel(parent),
      settings_(settings),
      script_(script),
      eventCount_(script.EventCount())
{
}

void EventTable::followEventCount()
{
    if (eventCount_ == script_.EventCount())
        return;
    newEventMarked_ = false;
    const int before = RowsFor(eventCount_);
    const int after = RowsFor(script_.EventCount());
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    eventCount_ = script_.EventCount();
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
}

int EventTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowsFor(eventCount_);
}

int EventTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EventTable::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ForegroundRole)
        return highlight(index.row());
    if (role != Qt::DisplayRole)
        return {};
    const auto column = static_cast<Column>(index.column());
    if (column == Column::Flgs)
        return flagsText(index.row());
    return InCharacterSet(CellText(script_.row(index.row()), column).left(LongestShownText),
                          settings_.GridEncoding);
}

QVariant EventTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? QString(Headings.at(section))
                                         : QString::asprintf("%04d", section + 1);
}

QString EventTable::flagsText(int row) const
{
    if (row >= script_.EventCount())
        return newEventMarked_ && row == script_.EventCount() ? "*" : "";
    return ShownCell(script_, settings_, row, Column::Flgs);
}

QVariant EventTable::highlight(int row) const
{
    const int current = script_.CurrentRow();
    if (!settings_.FlagOverlaps || row == current || std::max(row, current) >= script_.EventCount() ||
        !script_.overlaps().overlap(row, current))
        return {};
    return QColor(settings_.FlagCollisions && script_.overlaps().collide(row, current) ? Qt::red : Qt::blue);
}
