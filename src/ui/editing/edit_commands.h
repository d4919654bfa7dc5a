#pragma once

#include "core/document/event_row.h"

#include <QObject>

#include <vector>

struct Workspace;

/// The Edit menu's commands on whole rows and on their texts.
class EditCommands : public QObject {
public:
    explicit EditCommands(Workspace& workspace);

private:
    void mnuAdd_Click();
    void mnuDelete_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuSpell_Click();
    void mnuSplit_Click();
    void mnuJoin_Click();
    void mnuSwapRows_Click();
    void rebreak(const QString& description, int breaks);
    void showCurrentRow();

    Workspace& workspace_;
    std::vector<EventRow> RowClipboard_; ///< The program's own; it outlives the script.
};
