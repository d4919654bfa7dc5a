#include "core/document/undo_history.h"

void UndoHistory::record(UndoStep step)
{
    UndoSteps_.resize(UndoIndex_);
    if (UndoSteps_.size() == Capacity)
        UndoSteps_.pop_front();
    UndoSteps_.push_back(std::move(step));
    UndoIndex_ = UndoSteps_.size();
}

const UndoStep* UndoHistory::nextUndo() const
{
    return UndoIndex_ > 0 ? &UndoSteps_[UndoIndex_ - 1] : nullptr;
}

const UndoStep* UndoHistory::nextRedo() const
{
    return UndoIndex_ < UndoSteps_.size() ? &UndoSteps_[UndoIndex_] : nullptr;
}
