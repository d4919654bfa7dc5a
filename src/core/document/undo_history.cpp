#include "core/document/undo_history.h"

#include <algorithm>
#include <numeric>

namespace {

size_t TextMemory(const QString& text)
{
    return text.capacity() * sizeof(QChar);
}

size_t MemoryOfRow(const EventRow& row)
{
    return sizeof(EventRow) + TextMemory(row.Start.spelling()) + TextMemory(row.End.spelling()) +
           TextMemory(row.Style) + TextMemory(row.Name) + TextMemory(row.MgnL.spelling()) +
           TextMemory(row.MgnR.spelling()) + TextMemory(row.MgnV.spelling()) + TextMemory(row.Effect) +
           TextMemory(row.Text);
}

size_t MemoryOfRecord(const UndoRecord& record)
{
    struct Measure {
        size_t operator()(const Splice& splice) const
        {
            return std::transform_reduce(splice.Saved.begin(), splice.Saved.end(),
                                         (splice.Saved.capacity() - splice.Saved.size()) * sizeof(EventRow),
                                         std::plus<>(), MemoryOfRow);
        }
        size_t operator()(const CellChanges& changes) const { return changes.memory(); }
        size_t operator()(const Reordering& reordering) const
        {
            return reordering.order.capacity() * sizeof(int);
        }
        size_t operator()(const ClockSpeedChange&) const { return 0; }
    };
    return sizeof(UndoRecord) + std::visit(Measure(), record);
}

} // namespace

void RenameStyles(UndoRecord& record, const std::function<void(QString& style)>& rename)
{
    if (auto* splice = std::get_if<Splice>(&record))
        std::ranges::for_each(splice->Saved, [&](EventRow& row) { rename(row.Style); });
    else if (auto* changes = std::get_if<CellChanges>(&record))
        changes->renameStyles(rename);
}

qsizetype RowsOf(const UndoRecord& record)
{
    struct Count {
        qsizetype operator()(const Splice& splice) const
        {
            return std::max<qsizetype>(splice.count, std::ssize(splice.Saved));
        }
        qsizetype operator()(const CellChanges& changes) const { return changes.rows(); }
        qsizetype operator()(const Reordering& reordering) const { return std::ssize(reordering.order); }
        qsizetype operator()(const ClockSpeedChange&) const { return 0; }
    };
    return std::visit(Count(), record);
}

void Shrink(UndoRecord& record)
{
    if (auto* splice = std::get_if<Splice>(&record))
        splice->Saved.shrink_to_fit();
    else if (auto* changes = std::get_if<CellChanges>(&record))
        changes->shrink();
}

size_t MemoryOf(const UndoStep& step)
{
    return std::transform_reduce(step.records.begin(), step.records.end(),
                                 sizeof(UndoStep) + TextMemory(step.Desc) +
                                     (step.records.capacity() - step.records.size()) * sizeof(UndoRecord),
                                 std::plus<>(), MemoryOfRecord);
}

void UndoHistory::record(UndoStep step)
{
    while (UndoSteps_.size() > UndoIndex_) {
        memory_ -= UndoSteps_.back().memory;
        UndoSteps_.pop_back();
    }
    const size_t memory = MemoryOf(step);
    UndoSteps_.push_back({std::move(step), memory});
    memory_ += memory;
    UndoIndex_ = UndoSteps_.size();
    while (UndoSteps_.size() > Capacity || (memory_ > maxMemory_ && UndoSteps_.size() > 1))
        dropOldest();
}

const UndoStep* UndoHistory::nextUndo() const
{
    return UndoIndex_ > 0 ? &UndoSteps_[UndoIndex_ - 1].step : nullptr;
}

const UndoStep* UndoHistory::nextRedo() const
{
    return UndoIndex_ < UndoSteps_.size() ? &UndoSteps_[UndoIndex_].step : nullptr;
}

void UndoHistory::stepBack(const std::function<void(UndoStep&)>& replay)
{
    this->replay(UndoSteps_[--UndoIndex_], replay);
}

void UndoHistory::stepForward(const std::function<void(UndoStep&)>& replay)
{
    this->replay(UndoSteps_[UndoIndex_++], replay);
}

void UndoHistory::forEachStep(const std::function<void(UndoStep&)>& visit)
{
    for (Kept& kept : UndoSteps_)
        visit(kept.step);
}

void UndoHistory::replay(Kept& kept, const std::function<void(UndoStep&)>& replay)
{
    replay(kept.step);
    // Undoing an insertion, for one, takes the rows into the step.
    memory_ -= std::exchange(kept.memory, MemoryOf(kept.step));
    memory_ += kept.memory;
    while (memory_ > maxMemory_ && UndoIndex_ > 0 && UndoSteps_.size() > 1)
        dropOldest();
}

void UndoHistory::dropOldest()
{
    memory_ -= UndoSteps_.front().memory;
    UndoSteps_.pop_front();
    UndoIndex_ -= UndoIndex_ > 0 ? 1 : 0;
}
