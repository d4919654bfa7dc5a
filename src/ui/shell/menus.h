#pragma once

#include <functional>

class QMainWindow;

/// Fills the menu bar. Every item is a named child of the window, disabled until a handler is bound to it.
/// Each item, its toolbar button and its shortcut run `enterTyped` before its handler, so that no command
/// reads or changes the rows past what is typed in the edit panel, and the handler runs only where all of it
/// could be entered; only Undo and Redo drop it.
void BuildMenus(QMainWindow& window, const std::function<bool()>& enterTyped);
