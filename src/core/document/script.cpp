#include "core/document/script.h"

#include <algorithm>
#include <numeric>

namespace {

/// Following a row costs a pass over the script; beyond this many, one sweep is quicker.
constexpr qsizetype MostRowsToFollow = 16;

/// Growing one record without end would copy it again and again, into ever larger blocks.
constexpr size_t MostRowsToMerge = 256;

/// A script keeps room for as many rows again and these, so that rows added to a long one do not wait for
/// all the others to be moved into a new block, which the system would first have to map page by page.
constexpr size_t SpareRows = 1000;

} // namespace

const EventRow& Script::row(int row) const
{
    static const EventRow blank;
    return row < EventCount() ? events()[row] : blank;
}

void Script::replace(ScriptContents contents, const QString& path)
{
    Q_ASSERT(openEdits_ == 0);
    contents_ = std::move(contents);
    contents_.events.reserve(2 * contents_.events.size() + SpareRows);
    SortStyles(contents_.ScriptStyles);
    path_ = path;
    fileStamp_.reset();
    changed_ = false;
    selection_ = RowRange::only(0);
    history_ = UndoHistory();
    overlaps_.RebuildOverlapTable(events());
    emit replaced();
}

void Script::setHeader(ScriptHeader header)
{
    header.ClockSpeed = contents_.header.ClockSpeed;
    if (header == contents_.header)
        return;
    contents_.header = std::move(header);
    changed_ = true;
}

void Script::setScriptStyles(std::vector<StyleDef> styles)
{
    SortStyles(styles);
    if (styles == contents_.ScriptStyles)
        return;
    contents_.ScriptStyles = std::move(styles);
    changed_ = true;
    emit stylesChanged();
}

void Script::noteWavs(std::vector<WavEntry> wavList, std::optional<int> currentWav)
{
    contents_.header.WavList = std::move(wavList);
    contents_.header.CurrentWav = currentWav;
}

void Script::noteUpdaters(const QString& groups)
{
    contents_.header.ScriptUpdatedBy = groups;
}

void Script::markSaved(const QString& path)
{
    changed_ = false;
    if (path == path_)
        return;
    path_ = path;
    fileStamp_.reset();
    emit pathChanged();
}

RowRange Script::selectedEvents() const
{
    return {selection_.first, std::min(selection_.last, EventCount() - 1)};
}

void Script::select(RowRange rows)
{
    rows = withinScript(rows);
    if (std::exchange(selection_, rows) != rows && openEdits_ == 0)
        emit selectionChanged();
}

RowRange Script::withinScript(RowRange rows) const
{
    const int first = std::clamp(std::min(rows.first, rows.last), 0, EventCount());
    return {first, std::max(first, std::min(std::max(rows.first, rows.last), EventCount() - 1))};
}

void Script::setUndoEnabled(bool enabled)
{
    if (std::exchange(undoEnabled_, enabled) == enabled)
        return;
    history_ = UndoHistory();
    emit historyChanged();
}

void Script::undo()
{
    if (!history_.nextUndo())
        return;
    RowRange selection;
    history_.stepBack([&](UndoStep& step) {
        leaveManyRowsToRecount(step);
        std::for_each(step.records.rbegin(), step.records.rend(),
                      [this](UndoRecord& record) { exchange(record); });
        selection = step.selectionBefore;
    });
    announceRows(std::exchange(selection_, selection));
}

void Script::redo()
{
    if (!history_.nextRedo())
        return;
    RowRange selection;
    history_.stepForward([&](UndoStep& step) {
        leaveManyRowsToRecount(step);
        for (UndoRecord& record : step.records)
            exchange(record);
        selection = step.selectionAfter;
    });
    announceRows(std::exchange(selection_, selection));
}

void Script::renameStyle(const std::function<bool(QStringView style)>& names, const QString& newName)
{
    Q_ASSERT(openEdits_ == 0);
    beginEdit({});
    for (const int row : allEvents()) {
        if (!names(events()[row].Style))
            continue;
        EventRow renamed = events()[row];
        renamed.Style = newName;
        changeCells(row, std::move(renamed));
    }
    endEdit(false);

    const StyleRename rename = [&](QString& style) {
        if (names(style))
            style = newName;
    };
    history_.forEachStep([&](UndoStep& step) {
        for (UndoRecord& record : step.records)
            RenameStyles(record, rename);
    });
    emit styleRenamed(rename);
}

void Script::beginEdit(const QString& description)
{
    if (openEdits_++ == 0)
        openStep_ = {.Desc = description, .selectionBefore = selection_};
}

void Script::endEdit(bool undoable)
{
    if (--openEdits_ > 0)
        return;
    UndoStep step = std::exchange(openStep_, {});
    const RowRange selectionBefore = step.selectionBefore;
    if (step.records.empty()) {
        if (selection_ != selectionBefore)
            emit selectionChanged();
        return;
    }
    step.selectionAfter = selection_;
    if (undoable && undoEnabled_) {
        for (UndoRecord& record : step.records)
            Shrink(record);
        step.records.shrink_to_fit();
        history_.record(std::move(step));
    }
    announceRows(selectionBefore);
}

void Script::splice(Splice change)
{
    exchange(change);
    record(std::move(change));
}

void Script::insertCopies(int row, std::span<const EventRow> events)
{
    follow(row, 0, events);
    contents_.events.insert(contents_.events.begin() + row, events.begin(), events.end());
    record({.row = row, .count = static_cast<int>(events.size())});
}

void Script::record(Splice change)
{
    // A command that works down the rows leaves a few records, not one for each row.
    auto& records = openStep_.records;
    Splice* last = records.empty() ? nullptr : std::get_if<Splice>(&records.back());
    if (last == nullptr || last->row + last->count != change.row || last->Saved.size() >= MostRowsToMerge) {
        records.emplace_back(std::move(change));
        return;
    }
    last->count += change.count;
    std::ranges::move(change.Saved, std::back_inserter(last->Saved));
}

void Script::changeCells(int row, EventRow event)
{
    auto& records = openStep_.records;
    CellChanges* last = records.empty() ? nullptr : std::get_if<CellChanges>(&records.back());
    if (last == nullptr || !last->add(row, events()[row], event))
        std::get<CellChanges>(records.emplace_back(CellChanges())).add(row, events()[row], event);
    follow(row, 1, {&event, 1});
    contents_.events[row] = std::move(event);
}

void Script::reorder(Reordering reordering)
{
    exchange(reordering);
    openStep_.records.emplace_back(std::move(reordering));
}

void Script::changeClockSpeed(double speed)
{
    ClockSpeedChange change{speed};
    exchange(change);
    openStep_.records.emplace_back(change);
}

void Script::exchange(UndoRecord& record)
{
    std::visit([this](auto& change) { exchange(change); }, record);
}

void Script::exchange(Splice& change)
{
    auto& rows = contents_.events;
    auto& saved = change.Saved;
    const int incoming = static_cast<int>(saved.size());
    Q_ASSERT(change.row >= 0 && change.row + change.count <= EventCount());

    follow(change.row, change.count, saved);

    const int common = std::min(change.count, incoming);
    const auto rest = std::swap_ranges(saved.begin(), saved.begin() + common, rows.begin() + change.row);
    if (incoming > common) {
        rows.insert(rest, std::move_iterator(saved.begin() + common), std::move_iterator(saved.end()));
        saved.resize(common);
        saved.shrink_to_fit();
    } else {
        const auto end = rest + (change.count - common);
        saved.insert(saved.end(), std::move_iterator(rest), std::move_iterator(end));
        rows.erase(rest, end);
    }
    change.count = incoming;
}

void Script::exchange(CellChanges& changes)
{
    changes.exchange(contents_.events, [this](int row) { follow(row, 1, {&events()[row], 1}); });
}

void Script::exchange(Reordering& reordering)
{
    auto& rows = contents_.events;
    auto& order = reordering.order;
    std::vector<EventRow> moved;
    moved.reserve(order.size());
    std::vector<int> reverse(order.size());
    for (int place = 0; place < std::ssize(order); ++place) {
        moved.push_back(std::move(rows[reordering.first + order[place]]));
        reverse[order[place]] = place;
    }
    for (int place = 0; place < std::ssize(moved); ++place) {
        follow(reordering.first + place, 1, {&moved[place], 1});
        rows[reordering.first + place] = std::move(moved[place]);
    }
    order = std::move(reverse);
}

void Script::exchange(ClockSpeedChange& change)
{
    std::swap(contents_.header.ClockSpeed, change.ClockSpeed);
}

void Script::follow(int row, int removed, std::span<const EventRow> added)
{
    rowsTouched_ += std::max<qsizetype>(removed, std::ssize(added));
    if (rowsTouched_ <= MostRowsToFollow)
        overlaps_.UpdateRowOverlaps(row, removed, added);
    else
        overlaps_.describeRows(row, removed, added);
}

void Script::leaveManyRowsToRecount(const UndoStep& step)
{
    // Following the first of them one by one would only be thrown away.
    const qsizetype rows =
        std::transform_reduce(step.records.begin(), step.records.end(), qsizetype{0}, std::plus<>(), RowsOf);
    if (rows > MostRowsToFollow)
        rowsTouched_ += rows;
}

void Script::announceRows(RowRange selectionBefore)
{
    if (std::exchange(rowsTouched_, 0) > MostRowsToFollow)
        overlaps_.CountOverlaps();
    changed_ = true;
    selection_ = withinScript(selection_);
    const bool selectionMoved = selection_ != selectionBefore;
    emit rowsChanged();
    if (selectionMoved)
        emit selectionChanged();
    emit historyChanged();
}
