#pragma once

#include <algorithm>

/// Consecutive rows, both ends included. Rows count from 0; only the grid shows them from 1.
struct RowRange {
    int first = 0;
    int last = -1;

    [[nodiscard]] static constexpr RowRange only(int row) { return {row, row}; }

    [[nodiscard]] constexpr int count() const { return std::max(last - first + 1, 0); }
    [[nodiscard]] constexpr bool empty() const { return last < first; }
    [[nodiscard]] constexpr bool contains(int row) const { return row >= first && row <= last; }

    bool operator==(const RowRange&) const = default;

    /// For `for (const int row : range)`.
    struct Iterator {
        int row;
        constexpr int operator*() const { return row; }
        constexpr void operator++() { ++row; }
        bool operator==(const Iterator&) const = default;
    };
    [[nodiscard]] constexpr Iterator begin() const { return {first}; }
    [[nodiscard]] constexpr Iterator end() const { return {first + count()}; }
};
