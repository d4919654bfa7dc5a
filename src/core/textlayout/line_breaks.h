#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

// Each takes the widths of a hard line's words, and gives the number of words on each line.

/// Fills each line as far as it goes. No word is cut: a first word that is too wide leaves an empty line.
[[nodiscard]] std::vector<int> GreedyWrap(std::span<const int> words, qint64 availableWidth);

/// Evens out the greedy lines, the upper ones rather the wider; keeps them where that takes more room.
[[nodiscard]] std::vector<int> BalancedWrap(std::span<const int> words, qint64 availableWidth);
