#include "ui/styles/style_commands.h"

#include "core/styles/restyle_rows.h"
#include "core/textlayout/override_codes.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"
#include "ui/styles/frmEffect.h"
#include "ui/styles/frmOverride.h"
#include "ui/styles/frmStyles.h"

#include <QLineEdit>

#include <algorithm>

StyleCommands::StyleCommands(Workspace& workspace) : workspace_(workspace)
{
    workspace.commands.bind("mnuDefineStyles", this, &StyleCommands::mnuDefineStyles_Click);
    const EditPanel* panel = &workspace.panel;
    connect(panel, &EditPanel::overrideRequested, this, &StyleCommands::btnOverride_Click);
    connect(panel, &EditPanel::removeOverridesRequested, this, &StyleCommands::btnNoOverride_Click);
    connect(panel, &EditPanel::effectRequested, this, &StyleCommands::btnEffect_Click);
    connect(panel, &EditPanel::removeEffectRequested, this, &StyleCommands::btnCancelEffect_Click);
}

void StyleCommands::mnuDefineStyles_Click()
{
    EditPanel& panel = workspace_.panel;
    EventRow typed = panel.typedRow();
    frmStyles manager(&workspace_.window, {workspace_.settings.LocalStyles, workspace_.script});
    connect(&manager, &frmStyles::stylesChanged, this, [&] {
        // The panel goes back to the row's own style, but keeps what was typed into its other fields.
        panel.applySettings();
        panel.LoadEditFields();
        typed.Style = panel.typedRow().Style;
        panel.showRow(typed);
    });
    manager.exec();
}

void StyleCommands::btnOverride_Click()
{
    EditPanel& panel = workspace_.panel;
    const EventRow typed = panel.typedRow();
    const TextSelection selection{std::max(panel.txtText().selectionStart(), 0),
                                  panel.txtText().selectionLength()};
    if (!Report(&workspace_.window, CheckOverridable(typed.Text, selection)))
        return;

    const StyleDef OverrideBaseStyle =
        ApplyOverrideCodes(typed.Text, selection.start, panel.GetCurrentStyle());
    const bool withLeadingBlock = selection.length == 0;
    frmOverride dialog(&workspace_.window, withLeadingBlock
                                               ? ApplyOverrideCodes(typed.Text, 1, OverrideBaseStyle)
                                               : OverrideBaseStyle);
    if (dialog.exec() == QDialog::Accepted) {
        SetOverrides(workspace_.script, typed, selection, OverrideBaseStyle, dialog.wantedStyle());
        showRestyled(typed);
    }
    panel.RestoreEditFocus();
}

void StyleCommands::btnNoOverride_Click()
{
    CancelOverrides(workspace_.script, workspace_.panel.typedRow());
    workspace_.panel.LoadEditFields();
    workspace_.panel.RestoreEditFocus();
}

void StyleCommands::btnEffect_Click()
{
    const EventRow typed = workspace_.panel.typedRow();
    frmEffect dialog(&workspace_.window, typed.Effect);
    if (dialog.exec() == QDialog::Accepted && SetEffect(workspace_.script, typed, dialog.chosenEffect()))
        showRestyled(typed);
    workspace_.panel.RestoreEditFocus();
}

void StyleCommands::btnCancelEffect_Click()
{
    const EventRow typed = workspace_.panel.typedRow();
    CancelEffect(workspace_.script, typed);
    showRestyled(typed);
    workspace_.panel.RestoreEditFocus();
}

void StyleCommands::showRestyled(EventRow typed)
{
    const EventRow& row = workspace_.script.row(workspace_.script.CurrentRow());
    typed.Text = row.Text;
    typed.Effect = row.Effect;
    workspace_.panel.showRow(typed);
}
