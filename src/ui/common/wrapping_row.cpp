#include "ui/common/wrapping_row.h"

#include <QWidget>

#include <algorithm>
#include <numeric>
#include <span>

namespace {

int Least(const QLayoutItem& item)
{
    return item.minimumSize().width();
}

int Wanted(const QLayoutItem& item)
{
    return std::max(item.sizeHint().width(), Least(item));
}

int HeightAt(const QLayoutItem& item, int width)
{
    const int wanted = item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
    // A grid whose row holds a control of fixed height beside a taller one may give a maximum below its
    // minimum.
    const int least = item.minimumSize().height();
    return std::clamp(wanted, least, std::max(least, item.maximumSize().height()));
}

} // namespace

WrappingRow::WrappingRow(int spacing)
{
    setSpacing(spacing);
    setContentsMargins({});
}

WrappingRow::~WrappingRow()
{
    // Taken out first: a group that is a layout takes itself out of this one as it goes.
    while (!groups_.empty()) {
        const QLayoutItem* item = groups_.back().item;
        groups_.pop_back();
        delete item;
    }
}

void WrappingRow::addGroup(QLayout* group, int stretch)
{
    addChildLayout(group);
    groups_.push_back({group, stretch});
    invalidate();
}

void WrappingRow::addGroup(QWidget* group, int stretch)
{
    addChildWidget(group);
    groups_.push_back({new QWidgetItem(group), stretch});
    invalidate();
}

void WrappingRow::addItem(QLayoutItem* item)
{
    groups_.push_back({item, 0});
    invalidate();
}

int WrappingRow::count() const
{
    return static_cast<int>(groups_.size());
}

QLayoutItem* WrappingRow::itemAt(int index) const
{
    return index >= 0 && index < count() ? groups_[index].item : nullptr;
}

QLayoutItem* WrappingRow::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* taken = groups_[index].item;
    groups_.erase(groups_.begin() + index);
    invalidate();
    return taken;
}

QSize WrappingRow::sizeHint() const
{
    QSize line(spacing() * std::max(count() - 1, 0), 0);
    for (const Group& group : groups_)
        line = {line.width() + group.item->sizeHint().width(),
                std::max(line.height(), group.item->sizeHint().height())};
    return line;
}

QSize WrappingRow::minimumSize() const
{
    QSize widest;
    for (const Group& group : groups_)
        widest = widest.expandedTo(group.item->minimumSize());
    return widest;
}

Qt::Orientations WrappingRow::expandingDirections() const
{
    return Qt::Horizontal;
}

int WrappingRow::heightForWidth(int width) const
{
    return arrange({0, 0, width, 0}, false);
}

void WrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingRow::arrange(const QRect& room, bool place) const
{
    const int gap = spacing();
    int top = room.top();
    for (auto first = groups_.begin(); first != groups_.end();) {
        // As many groups as fit at their least width, and always one.
        auto end = std::next(first);
        for (int used = Least(*first->item);
             end != groups_.end() && used + gap + Least(*end->item) <= room.width(); ++end)
            used += gap + Least(*end->item);
        const std::vector<int> widths =
            widthsOf({first, end}, room.width() - gap * static_cast<int>(end - first - 1));

        int lineHeight = 0;
        for (auto group = first; group != end; ++group)
            lineHeight = std::max(lineHeight, HeightAt(*group->item, widths[group - first]));
        for (auto [group, left] = std::pair(first, room.left()); place && group != end; ++group) {
            const int width = widths[group - first];
            const int height = HeightAt(*group->item, width);
            group->item->setGeometry({left, top + lineHeight - height, width, height});
            left += width + gap;
        }
        first = end;
        top += lineHeight + (end != groups_.end() ? gap : 0);
    }
    return top - room.top();
}

std::vector<int> WrappingRow::widthsOf(std::span<const Group> line, int room)
{
    std::vector<int> widths;
    int lacking = 0;
    for (const Group& group : line) {
        widths.push_back(Least(*group.item));
        lacking += Wanted(*group.item) - Least(*group.item);
    }
    // Each group grows towards the width it would like, in proportion to what it lacks, then by its stretch.
    int spare = room - std::accumulate(widths.begin(), widths.end(), 0);
    const int growing = std::clamp(spare, 0, lacking);
    int stretches = 0;
    for (size_t index = 0; index < line.size(); ++index) {
        const int lacks = Wanted(*line[index].item) - Least(*line[index].item);
        widths[index] += lacking > 0 ? static_cast<int>(qint64{lacks} * growing / lacking) : 0;
        stretches += line[index].stretch;
    }
    spare = room - std::accumulate(widths.begin(), widths.end(), 0);
    for (size_t index = 0; index < line.size(); ++index) {
        if (stretches > 0 && spare > 0)
            widths[index] += static_cast<int>(qint64{spare} * line[index].stretch / stretches);
        widths[index] = std::min(widths[index], line[index].item->maximumSize().width());
    }
    return widths;
}
