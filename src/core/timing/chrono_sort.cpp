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
    std::vector<EventRow> sorted;
    sorted.reserve(rows.count());
    for (const int row : rows) {
        sorted.push_back(script.row(startsAndRows[row].second));
        progress.reached(row);
    }

    ScriptEdit edit(script, "Sort Into Chronological Order");
    for (const int row : rows)
        edit.set(row, std::move(sorted[row]));
    script.setCurrentRow(0);
}
