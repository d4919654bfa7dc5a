#pragma once

#include <QObject>

struct Workspace;

/// The Macros menu: the keys F5 to F8, and the batch replace.
class MacroCommands : public QObject {
public:
    explicit MacroCommands(Workspace& workspace);

private:
    void Macro_Click(int index);
    void mnuDefineMacros_Click();
    void mnuDefineBatchReplace_Click();
    void mnuBatchReplace_Click();

    Workspace& workspace_;
};
