#pragma once

#include <QObject>

enum class FieldLock;
struct Workspace;

/// The Navigation menu, and the grid's item in the Options menu.
class NavigationCommands : public QObject {
public:
    explicit NavigationCommands(Workspace& workspace);

private:
    void bindLocks();
    void lockInto(FieldLock lock);
    void commitAndGoTo(int row);
    void mnuMark_Click();
    void mnuNextMark_Click();
    void mnuResetCellDimensions_Click();

    Workspace& workspace_;
};
