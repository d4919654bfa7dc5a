#include "core/textlayout/line_breaks.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

/// How much wider than the line above it a balanced line may be.
constexpr double Tolerance = 0.1;

qint64 Sum(std::span<const int> words)
{
    return std::accumulate(words.begin(), words.end(), qint64{0});
}

qint64 WidestLine(std::span<const int> words, std::span<const int> lines)
{
    qint64 widest = 0;
    for (const int count : lines) {
        widest = std::max(widest, Sum(words.first(count)));
        words = words.subspan(count);
    }
    return widest;
}

} // namespace

std::vector<int> GreedyWrap(std::span<const int> words, qint64 availableWidth)
{
    std::vector<int> lines = {0};
    qint64 width = 0;
    for (const int word : words) {
        if (width + word > availableWidth) {
            lines.push_back(0);
            width = 0;
        }
        ++lines.back();
        width += word;
    }
    return lines;
}

std::vector<int> BalancedWrap(std::span<const int> words, qint64 availableWidth)
{
    std::vector<int> greedy = GreedyWrap(words, availableWidth);
    if (greedy.size() == 1)
        return greedy;

    const qint64 target = Sum(words) / std::ssize(greedy);
    std::vector<int> lines(greedy.size());
    auto next = words.begin();
    double limit = std::numeric_limits<double>::infinity();
    for (int& count : lines) {
        qint64 width = 0;
        for (; width < target && next != words.end() && static_cast<double>(width + *next) <= limit; ++count)
            width += *next++;
        limit = static_cast<double>(width) + Tolerance * static_cast<double>(width);
    }
    const bool better = next == words.end() && WidestLine(words, lines) <= WidestLine(words, greedy);
    return better ? lines : greedy;
}
