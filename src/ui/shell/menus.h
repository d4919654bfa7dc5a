#pragma once

class QMainWindow;

/// Fills the menu bar. Every item is a named child of the window, disabled until a handler is bound to it.
void BuildMenus(QMainWindow& window);
