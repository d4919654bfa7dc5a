#include "ui/editing/edit_commands.h"

#include "core/document/script_edit.h"
#include "core/editing/rebreak.h"
#include "core/editing/row_commands.h"
#include "core/editing/split_join.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/editing/frmSpell.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

#include <QLineEdit>

EditCommands::EditCommands(Workspace& workspace) : workspace_(workspace)
{
    const Commands& commands = workspace.commands;
    commands.bind("mnuAdd", this, &EditCommands::mnuAdd_Click);
    commands.bind("mnuDelete", this, &EditCommands::mnuDelete_Click);
    commands.bind("mnuCut", this, &EditCommands::mnuCut_Click);
    commands.bind("mnuCopy", this, &EditCommands::mnuCopy_Click);
    commands.bind("mnuPaste", this, &EditCommands::mnuPaste_Click);
    commands.bind("mnuSpell", this, &EditCommands::mnuSpell_Click);
    commands.bind("mnuSplit", this, &EditCommands::mnuSplit_Click);
    commands.bind("mnuJoin", this, &EditCommands::mnuJoin_Click);
    commands.bind("mnuSwapRows", this, &EditCommands::mnuSwapRows_Click);
    commands.bind("mnuNoBreak", this, [this] { rebreak("No Line Breaks", 0); });
    commands.bind("mnuBreak1", this, [this] { rebreak("One Line Break", 1); });
    commands.bind("mnuBreak2", this, [this] { rebreak("Two Line Breaks", 2); });
    connect(&workspace.script, &Script::styleRenamed, this, [this](const StyleRename& rename) {
        for (EventRow& row : RowClipboard_)
            rename(row.Style);
    });
}

void EditCommands::showCurrentRow()
{
    workspace_.panel.moveToRow(workspace_.script.CurrentRow());
}

void EditCommands::mnuAdd_Click()
{
    AddEvent(workspace_.script);
    showCurrentRow();
    workspace_.panel.focusField(Field::Text);
}

void EditCommands::mnuDelete_Click()
{
    if (workspace_.script.onNewEventRow())
        return;
    DeleteEvents(workspace_.script);
    showCurrentRow();
}

void EditCommands::mnuCut_Click()
{
    const Hourglass busy;
    mnuCopy_Click();
    mnuDelete_Click();
}

void EditCommands::mnuCopy_Click()
{
    const Hourglass busy;
    RowClipboard_ = CopyEvents(workspace_.script);
}

void EditCommands::mnuPaste_Click()
{
    if (RowClipboard_.empty())
        return;
    const Hourglass busy;
    PasteEvents(workspace_.script, RowClipboard_, workspace_.settings.LocalStyles);
    showCurrentRow();
}

void EditCommands::mnuSpell_Click()
{
    Speller speller = WhileBusy([this] { return Speller(workspace_.settings); });
    if (!speller.hasDictionaries()) {
        return ShowMessage(&workspace_.window,
                           "You have not selected any dictionaries to use for spell checking.\r"
                           "Select your dictionaries using Preferences on the Options menu.",
                           "Can't check spelling", Severity::Exclamation);
    }
    if (workspace_.script.EventCount() == 0)
        return;

    SpellCheck check(workspace_.script, workspace_.settings, speller);
    const auto first = WhileBusy([&check] { return check.next(); });
    const bool complete = !first || frmSpell(workspace_, speller, check, *first).exec() == QDialog::Accepted;
    workspace_.panel.LoadEditFields();
    if (complete)
        ShowMessage(&workspace_.window, "Spell check complete", "Spell Check");
}

void EditCommands::mnuSplit_Click()
{
    EditPanel& panel = workspace_.panel;
    const QLineEdit& box = panel.txtText();
    const int caret = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    const EventRow whole = workspace_.script.row(workspace_.script.CurrentRow());
    const auto split = SplitEvent(workspace_.script, {box.text(), caret, panel.GetCurrentStyle()});
    if (!Report(&workspace_.window, split) || !*split)
        return;
    RowClipboard_ = {whole};
    panel.LoadEditFields();
    panel.focusField(Field::Text);
}

void EditCommands::mnuJoin_Click()
{
    if (Report(&workspace_.window, JoinEvents(workspace_.script)))
        workspace_.panel.focusField(Field::Text);
}

void EditCommands::mnuSwapRows_Click()
{
    Report(&workspace_.window, SwapRows(workspace_.script));
}

void EditCommands::rebreak(const QString& description, int breaks)
{
    QLineEdit& box = workspace_.panel.txtText();
    const std::optional<QString> text = Rebreak(box.text(), breaks);
    if (!text || workspace_.script.onNewEventRow())
        return;
    ScriptEdit(workspace_.script, description).keep(workspace_.script.CurrentRow());
    workspace_.panel.focusField(Field::Text);
    box.setText(*text);
}
