#include "ui/script/save_commands.h"

#include "core/script/credits.h"
#include "core/script/loading.h"
#include "core/script/recent_files.h"
#include "platform/file_lookup.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"
#include "ui/script/file_types.h"
#include "ui/script/frmConverting.h"
#include "ui/script/frmCredits.h"
#include "ui/script/saving.h"

#include <QTemporaryFile>

SaveCommands::SaveCommands(Workspace& workspace) : workspace_(workspace)
{
    workspace.commands.bind("mnuSave", this, &SaveCommands::mnuSave_Click);
    workspace.commands.bind("mnuSaveAs", this, &SaveCommands::mnuSaveAs_Click);
    workspace.commands.bind("mnuScriptCredits", this, &SaveCommands::mnuScriptCredits_Click);
    workspace.commands.bind("mnuDefCredits", this, &SaveCommands::mnuDefCredits_Click);
}

bool SaveCommands::offerToSave(const Question& question, const QString& notInto)
{
    if (!workspace_.panel.enterTyped())
        return false;
    if (!workspace_.script.ScriptChanged())
        return true;
    const Answer answer = Ask(&workspace_.window, question);
    if (answer != Answer::Yes)
        return answer == Answer::No;
    return IsSameFile(workspace_.script.ScriptPath(), notInto) ? mnuSaveAs_Click() : mnuSave_Click();
}

bool SaveCommands::mnuSave_Click()
{
    const Script& script = workspace_.script;
    if (!HasOwnExtension(script.ScriptPath()))
        return mnuSaveAs_Click();
    const QString& group = workspace_.settings.DefaultCredits.CredGroup;
    if (!group.isEmpty() && LacksCredit(script.header(), group))
        mnuScriptCredits_Click();
    return SaveScriptTo(workspace_, script.ScriptPath());
}

bool SaveCommands::mnuSaveAs_Click()
{
    const Script& script = workspace_.script;
    if (LacksCredit(script.header(), workspace_.settings.DefaultCredits.CredGroup))
        mnuScriptCredits_Click();
    const auto chosen =
        clsCommonDialog(&workspace_.window)
            .ShowSave(workspace_.settings.LastDir, {ScriptFilters(), WithoutExtension(script.ScriptPath())});
    if (!chosen)
        return false;
    if (chosen->FilterIndex == 0)
        return saveAsOwn(chosen->FileName);
    return saveAsForeign(chosen->FileName, ScriptFileTypes.at(chosen->FilterIndex).extension);
}

bool SaveCommands::saveAsOwn(const QString& chosen)
{
    const QString path = HasOwnExtension(chosen) ? chosen : chosen + ".mql";
    if (!ConfirmOverwrite(&workspace_.window, path) || !SaveScriptTo(workspace_, path))
        return false;
    UpdateHistory(workspace_.settings, path);
    emit recentFilesChanged();
    return true;
}

bool SaveCommands::saveAsForeign(const QString& chosen, const QString& format)
{
    const QString extension = u'.' + format;
    const QString output =
        chosen.endsWith(extension, Qt::CaseInsensitive) ? WithoutExtension(chosen) : chosen;
    if (!ConfirmOverwrite(&workspace_.window, output + extension))
        return false;
    // The script in its own format, for the converter to read: under a name of its own, so that it writes
    // over no file of the user's, and gone once it has been read.
    QTemporaryFile copy(workspace_.devices.folders.writable("convrted-XXXXXX.mql"));
    if (!copy.open()) {
        ShowError(&workspace_.window,
                  {"Cannot Save - Bad Filename\r\r" + copy.fileTemplate() + u'\r' + copy.errorString(),
                   "Cannot save"});
        return false;
    }
    if (!WriteScriptCopy(workspace_, copy.fileName()) ||
        !ConvertScript(&workspace_.window, workspace_.devices, {format, copy.fileName(), output}))
        return false;
    workspace_.script.markSaved(workspace_.script.ScriptPath());
    return true;
}

void SaveCommands::mnuScriptCredits_Click()
{
    Script& script = workspace_.script;
    const Credits& defaults = workspace_.settings.DefaultCredits;
    JoinUpdaters(script, defaults.CredGroup);
    frmCredits dialog(&workspace_.window, ProposedCredits(script.header(), defaults),
                      IsOtherGroupsScript(script.header(), defaults.CredGroup)
                          ? frmCredits::Editable::SynchAndUpdates
                          : frmCredits::Editable::Everything);
    if (dialog.exec() != QDialog::Accepted)
        return;
    script.setHeader(dialog.credits());
    script.markChanged();
}

void SaveCommands::mnuDefCredits_Click()
{
    Credits& defaults = workspace_.settings.DefaultCredits;
    frmCredits dialog(&workspace_.window, WithDefaultCredits({}, defaults),
                      frmCredits::Editable::OriginalDetails);
    if (dialog.exec() == QDialog::Accepted)
        defaults = AsDefaultCredits(dialog.credits());
}
