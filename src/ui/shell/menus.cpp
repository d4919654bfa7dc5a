#include "ui/shell/menus.h"

#include "ui/common/commands.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

enum class Tick { Never, Off, On };

/// What an item does with what is typed in the edit panel and not yet entered.
enum class Typing { Entered, Dropped };

struct MenuItem {
    const char* name = nullptr;
    const char* caption = nullptr; ///< None for a separator.
    const char* shortcut = "";
    Tick tick = Tick::Never;
    std::vector<MenuItem> submenu;
    Typing typing = Typing::Entered;
    bool opensAsCommand = false; ///< For a submenu.
};

MenuItem Menu(const char* name, const char* caption, std::vector<MenuItem> items)
{
    return {.name = name, .caption = caption, .submenu = std::move(items)};
}

/// A submenu whose opening is a command of its own.
MenuItem CommandMenu(const char* name, const char* caption, std::vector<MenuItem> items)
{
    return {.name = name, .caption = caption, .submenu = std::move(items), .opensAsCommand = true};
}

MenuItem Ticked(const char* name, const char* caption, Tick tick = Tick::Off)
{
    return {.name = name, .caption = caption, .tick = tick};
}

/// Going back through the changes passes over what is typed.
MenuItem Dropping(const char* name, const char* caption, const char* shortcut)
{
    return {.name = name, .caption = caption, .shortcut = shortcut, .typing = Typing::Dropped};
}

MenuItem Separator(const char* name = "")
{
    return {.name = name};
}

MenuItem FileMenu()
{
    return Menu("mnuFile", "&File",
                {
                    {"mnuNew", "&New"},
                    {"mnuOpen", "&Open..."},
                    {"mnuInsertScript", "Ins&ert Script..."},
                    Separator(),
                    {"mnuConvToDOS", "&Convert File to PC Format..."},
                    {"mnuBatch", "&Batch Script Convert..."},
                    Separator(),
                    {"mnuScriptCredits", "Script Cre&dits..."},
                    Separator(),
                    {"mnuSave", "&Save", "F2"},
                    {"mnuSaveAs", "Save &As..."},
                    {"mnuSaveAsText", "Save as &Text or CSV..."},
                    {"mnuSaveVantacap", "Save &Vantacap File..."},
                    Ticked("mnuAutoSave", "Auto Sa&ve"),
                    Separator(),
                    {"mnuHistory1", "&1"},
                    {"mnuHistory2", "&2"},
                    {"mnuHistory3", "&3"},
                    {"mnuHistory4", "&4"},
                    Separator("mnuSep12"),
                    {"mnuExit", "E&xit"},
                });
}

MenuItem EventTypeMenu()
{
    return Menu("mnuSetEventType", "&Event Type",
                {
                    {"mnuSetTypeDialogue", "Dialogue"},
                    {"mnuSetTypeComment", "Comment"},
                    {"mnuSetTypeBuild", "Build"},
                    {"mnuSetTypePicture", "Picture"},
                    {"mnuSetTypeSound", "Sound"},
                    {"mnuSetTypeMovie", "Movie"},
                    CommandMenu("mnuSetTypeCommand", "Command",
                                {
                                    {"mnuPauseCommand", "Pause playback"},
                                    {"mnuWaitForAudio", "Wait for audio trigger"},
                                    {"mnuExternalExe", "External executable"},
                                }),
                });
}

MenuItem EditMenu()
{
    return Menu("mnuEdit", "&Edit",
                {
                    Dropping("mnuUndo", "&Undo", "Ctrl+Z"),
                    Dropping("mnuRedo", "Re&do", "Ctrl+Y"),
                    Separator(),
                    EventTypeMenu(),
                    {"mnuAdd", "&Add New Event", "Ctrl+A"},
                    {"mnuDelete", "De&lete Event(s)", "Ctrl+L"},
                    Separator(),
                    {"mnuCut", "Cu&t Event(s)", "Ctrl+X"},
                    {"mnuCopy", "&Copy Event(s)", "Ctrl+C"},
                    {"mnuPaste", "&Paste Event(s)", "Ctrl+V"},
                    Separator(),
                    {"mnuFind", "&Find...", "Ctrl+F"},
                    {"mnuFindNext", "Find Ne&xt", "F3"},
                    {"mnuReplace", "&Replace...", "Ctrl+R"},
                    {"mnuSpell", "C&heck Spelling"},
                    Separator(),
                    {"mnuSplit", "&Split Event", "Ctrl+S"},
                    {"mnuJoin", "&Join Two Events", "Ctrl+J"},
                    {"mnuSwapRows", "S&wap Rows", "Ctrl+O"},
                    Separator(),
                    {"mnuNoBreak", "No Line &Breaks", "Ctrl+Q"},
                    {"mnuBreak1", "&One Line Break", "Ctrl+W"},
                    {"mnuBreak2", "Two Line Brea&ks", "Ctrl+E"},
                });
}

MenuItem PlaybackMenu()
{
    return Menu("mnuPlayback", "&Playback",
                {
                    {"mnuPlay", "P&lay From Start", "F9"},
                    {"mnuDirectSelectedRow", "&From Selected Row", "Shift+F9"},
                    {"mnuEditPlay", "&Edit Mode From Start", "F11"},
                    {"mnuSelectedRow", "Edit Mode Fro&m Selected", "F12"},
                    Separator(),
                    {"mnuSetSoundTrigger", "Sound InputTrigger Level..."},
                });
}

MenuItem TimingMenu()
{
    return Menu("mnuSep8", "&Timing",
                {
                    Ticked("mnuKaraokeMode", "&Karaoke Mode"),
                    {"mnuShift", "&Shift Times..."},
                    {"mnuTimer", "&Timer Speed/Ramp Time..."},
                    {"mnuAutoRampShift", "&Auto Ramp and Shift..."},
                    Separator(),
                    {"mnuDefTimes", "Use &Default Timings..."},
                    {"mnuChronoSort", "Sort Into Chronological &Order..."},
                    {"mnuRemoveOverlaps", "Remove O&verlaps..."},
                    {"mnuMakeEventsContinuous", "Make Events &Continuous..."},
                    Separator(),
                    {"mnuRecord", "&Record WAV file..."},
                    Ticked("mnuWavTime", "Time From &WAV File"),
                    Ticked("mnuShiftSelectAfterGrab", "Shift selection after Grab Times", Tick::On),
                });
}

MenuItem NavigationMenu()
{
    return Menu("mnuNavigation", "&Navigation",
                {
                    Ticked("mnuLock", "&Lock Into Current Field"),
                    Ticked("mnuLockIntoTimes", "Lock Into Time &Fields"),
                    Separator(),
                    {"mnuEnterGrid", "Enter &Grid", "Ctrl+G"},
                    {"mnuEnterWav", "Enter Wav D&isplay", "Ctrl+I"},
                    Separator(),
                    {"mnuNext", "&Next Event", "Ctrl+N"},
                    {"mnuPrev", "&Previous Event", "Ctrl+P"},
                    {"mnuPageUp", "Page &up", "Ctrl+U"},
                    {"mnuPageDown", "Page &Down", "Ctrl+D"},
                    {"mnuTop", "&Top of Script", "Ctrl+T"},
                    {"mnuBottom", "&Bottom of Script", "Ctrl+B"},
                    Separator(),
                    {"mnuMark", "&Mark Event(s)", "Ctrl+M"},
                    {"mnuNextMark", "Next Mar&ked Event", "Ctrl+K"},
                    {"mnuClearMarks", "&Clear All Marks"},
                });
}

MenuItem StylesMenu()
{
    return Menu("mnuStyles", "&Styles", {{"mnuDefineStyles", "&Define..."}});
}

MenuItem MacrosMenu()
{
    return Menu("mnuMacros", "&Macros",
                {
                    {"mnuDefineMacros", "&Define Macros..."},
                    {"mnuDefineBatchReplace", "Define Batch &Replace..."},
                    Separator(),
                    {"mnuBatchReplace", "&Batch Replace"},
                    {"Macro1", "Macro&1", "F5"},
                    {"Macro2", "Macro&2", "F6"},
                    {"Macro3", "Macro&3", "F7"},
                    {"Macro4", "Macro&4", "F8"},
                });
}

MenuItem GenlockMenu()
{
    return Menu("mnuGenlock", "&Genlock",
                {
                    Ticked("mnuMultigen2", "&Multigen/Deltascan"),
                    {"mnuGLock", "GLock VGA+"},
                    {"mnuPixelock", "Pixelock"},
                    Ticked("mnuOtherGenlock", "&Other Genlock", Tick::On),
                    {"mnuGenlockCmd", "&Insert Genlock Command...", "Shift+F5"},
                    {"mnuDirectControl", "&Direct control..."},
                });
}

MenuItem VcrMenu()
{
    return Menu("mnuVCRLD", "&VCR/LD",
                {
                    {"mnuVCRLDsetup", "Setup..."},
                    {"mnuInsertVCRLDCommand", "Insert VCR/LD Command..."},
                });
}

MenuItem OptionsMenu()
{
    return Menu("mnuOptions", "&Options",
                {
                    {"mnuPreferences", "&Preferences..."},
                    {"mnuDefCredits", "Default &Credits..."},
                    {"mnuCustomiseToolbar", "Customise &Toolbar..."},
                    {"mnuAssociate", "&Associate .mql files"},
                    {"mnuResetCellDimensions", "&Reset Cell Dimensions"},
                });
}

MenuItem HelpMenu()
{
    return Menu("mnuHelp", "&Help",
                {
                    {"mnuHelpIntro", "&Introduction..."},
                    {"mnuHelpContents", "&Contents"},
                    {"mnuHelpOptimise", "&Optimising Performance..."},
                    {"mnuAbout", "&About Marquill..."},
                });
}

QAction* MakeAction(const MenuItem& item, QMainWindow& window, const std::function<bool()>& enterTyped)
{
    auto* action = new QAction(item.caption, &window);
    action->setObjectName(item.name);
    if (!item.caption) {
        action->setSeparator(true);
    } else if (!item.submenu.empty()) {
        auto* menu = new QMenu(&window);
        for (const MenuItem& child : item.submenu)
            menu->addAction(MakeAction(child, window, enterTyped));
        action->setMenu(menu);
        if (item.opensAsCommand)
            new CommandGate(*action, enterTyped);
    } else {
        action->setShortcut(QKeySequence(item.shortcut));
        action->setCheckable(item.tick != Tick::Never);
        action->setChecked(item.tick == Tick::On);
        action->setEnabled(false);
        if (item.typing == Typing::Entered)
            new CommandGate(*action, enterTyped);
    }
    return action;
}

} // namespace

void BuildMenus(QMainWindow& window, const std::function<bool()>& enterTyped)
{
    for (const MenuItem& menu :
         {FileMenu(), EditMenu(), PlaybackMenu(), TimingMenu(), NavigationMenu(), StylesMenu(), MacrosMenu(),
          GenlockMenu(), VcrMenu(), OptionsMenu(), HelpMenu()})
        window.menuBar()->addAction(MakeAction(menu, window, enterTyped));
}
