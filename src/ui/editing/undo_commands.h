#pragma once

#include <QObject>

struct Workspace;

/// Edit > Undo and Redo, which name the step that they would replay.
class UndoCommands : public QObject {
public:
    explicit UndoCommands(Workspace& workspace);

private:
    void mnuUndo_Click();
    void mnuRedo_Click();
    void UpdateUndoMenus();

    Workspace& workspace_;
};
