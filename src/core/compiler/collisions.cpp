#include "core/compiler/collisions.h"

#include <algorithm>

namespace {

/// Follows which items are on screen as each comes on in turn.
class Screen {
public:
    explicit Screen(std::span<const PlayItem> items) : items_(items) {}

    /// Brings the next item on, and gives all that are on screen then, itself included.
    const std::vector<int>& show(int index)
    {
        std::erase_if(shown_, [&](int other) { return items_[other].End <= items_[index].Start; });
        if (items_[index].isVisible())
            shown_.push_back(index);
        return shown_;
    }

private:
    std::span<const PlayItem> items_;
    std::vector<int> shown_;
};

/// For each item, those that it must make room for.
std::vector<std::vector<int>> ObstaclesOf(std::span<const PlayItem> items, bool reverse)
{
    std::vector<std::vector<int>> obstacles(items.size());
    Screen screen(items);
    for (int later = 0; later < std::ssize(items); ++later) {
        for (const int earlier : screen.show(later)) {
            if (earlier != later && items[later].place != 0 && items[earlier].place == items[later].place)
                obstacles[reverse ? earlier : later].push_back(reverse ? later : earlier);
        }
    }
    return obstacles;
}

void MoveClear(PlayItem& item, std::span<const PlayItem> items, std::vector<int>& obstacles)
{
    // Rows are counted in the direction of the move, so that one rule serves both ways.
    const bool down = VerticalPlaceOf(item.Layout.Style.Alignment) == VerticalPlace::Top;
    const auto nearEdge = [down](const PlayItem& of) {
        return down ? of.position.y() : -of.position.y() - of.size.height();
    };
    std::ranges::sort(obstacles, {}, [&](int index) { return nearEdge(items[index]); });

    int edge = nearEdge(item);
    for (const int index : obstacles) {
        const PlayItem& obstacle = items[index];
        if (nearEdge(obstacle) >= edge + item.size.height())
            break;
        edge = std::min(std::max(edge, nearEdge(obstacle) + obstacle.size.height()), MaxTextExtent);
    }
    item.position.setY(down ? edge : -edge - item.size.height());
}

} // namespace

std::optional<int> FirstItemOverLimit(std::span<const PlayItem> items)
{
    Screen screen(items);
    for (int index = 0; index < std::ssize(items); ++index) {
        if (std::ssize(screen.show(index)) > OnScreenLimit)
            return index;
    }
    return std::nullopt;
}

void ResolveCollisions(std::span<PlayItem> items, bool reverse)
{
    std::vector<std::vector<int>> obstacles = ObstaclesOf(items, reverse);
    for (size_t turn = 0; turn < items.size(); ++turn) {
        const size_t index = reverse ? items.size() - 1 - turn : turn;
        MoveClear(items[index], items, obstacles[index]);
    }
}
