#include "core/timing/chrono_sort.h"

#include "core/document/script_edit.h"

#include <algorithm>
#include <utility>
#include <vector>

void SortIntoChronologicalOrder(Script& script, Progress& progress)
{
    const RowRange rows = script.allEvents();

    progress.begin("Searching...", rows.count());
    std::vector<std::pair<Hundredths, int>> startsAndRows;
    startsAndRows.reserve(rows.count());
    for (const int row : rows) {
        startsAndRows.emplace_back(script.row(row).Start.value(), row);
        progress.reached(row);
    }

    progress.begin("Sorting...", rows.count());
    std::ranges::sort(startsAndRows);

    progress.begin("Saving...", rows.count());
    std::vector<int> order;
    order.reserve(rows.count());
    for (const int row : rows) {
        order.push_back(startsAndRows[row].second);
        progress.reached(row);
    }

    ScriptEdit edit(script, "Sort Into Chronological Order");
    edit.reorder(rows.first, std::move(order));
    script.setCurrentRow(0);
}
