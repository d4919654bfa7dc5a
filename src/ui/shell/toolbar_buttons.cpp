#include "ui/shell/toolbar_buttons.h"

#include <algorithm>
#include <array>

namespace {

constexpr ToolbarButton Separator{SeparatorKey, nullptr, "Separator"};

constexpr auto Buttons = std::to_array<ToolbarButton>({
    {"FileNew", "mnuNew", "Start new script"},
    {"FileOpen", "mnuOpen", "Open a script"},
    {"FileSave", "mnuSave", "Save current script"},
    Separator,
    {"Cut", "mnuCut", "Cut selected rows"},
    {"Copy", "mnuCopy", "Copy selected rows"},
    {"Paste", "mnuPaste", "Paste rows"},
    Separator,
    {"CheckSpell", "mnuSpell", "Check spelling", "Check Spelling"},
    {"Find", "mnuFind", "Find"},
    {"Replace", "mnuReplace", "Replace", "Global replace"},
    Separator,
    {"Undo", "mnuUndo", "Undo", nullptr},
    {"Redo", "mnuRedo", "Redo", nullptr},
    Separator,
    {"Play", "mnuPlay", "Play"},
    {"PlayFrom", "mnuDirectSelectedRow", "Play from selected"},
    {"EditPlay", "mnuEditPlay", "Edit mode play"},
    {"EditPlayFrom", "mnuSelectedRow", "Edit mode play from selected"},
    Separator,
    {"InsertRow", "mnuAdd", "Insert new row"},
    {"Delete", "mnuDelete", "Delete selected rows"},
    Separator,
    {"SplitRow", "mnuSplit", "Split row"},
    {"JoinTwoRows", "mnuJoin", "Join two rows"},
    Separator,
    {"MarkEvents", "mnuMark", "Mark event(s)"},
    {"GotoNextMarked", "mnuNextMark", "Go to next marked event"},
    {"ClearAllMarks", "mnuClearMarks", "Clear all marks"},
    Separator,
    {"TimeFromWav", "mnuWavTime", "Time from wav"},
    Separator,
    {"ShiftTimes", "mnuShift", "Shift times"},
    {"TimerSpeed", "mnuTimer", "Timer speed"},
    {"RemoveOverlaps", "mnuRemoveOverlaps", "Remove overlaps"},
    {"MakeEventsContinuous", "mnuMakeEventsContinuous", "Make events continuous"},
    {"Sort", "mnuChronoSort", "Sort into chronological order"},
    Separator,
    {"InsertGenlockCommand", "mnuGenlockCmd", "Insert genlock command"},
    {"DirectGenlockControl", "mnuDirectControl", "Direct genlock control"},
});

} // namespace

std::span<const ToolbarButton> DesignedToolbar()
{
    return Buttons;
}

QStringList DesignedArrangement()
{
    QStringList keys;
    for (const ToolbarButton& button : Buttons)
        keys << button.Key;
    return keys;
}

const ToolbarButton* FindToolbarButton(const QString& key)
{
    const auto* found =
        std::ranges::find_if(Buttons, [&](const ToolbarButton& button) { return key == button.Key; });
    return found == Buttons.end() ? nullptr : found;
}
