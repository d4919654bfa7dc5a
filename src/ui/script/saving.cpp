#include "ui/script/saving.h"

#include "core/script/export_text.h"
#include "core/script/writer.h"
#include "platform/file_stamp.h"
#include "platform/files.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/frmGauge.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/common/questions.h"
#include "ui/grid/workspace.h"
#include "ui/script/file_types.h"

#include <QFileInfo>

namespace {

/// Gives the stamp of what was written, also where the disk may not keep it.
std::optional<std::optional<FileStamp>>
SaveAndReport(QWidget& window, const std::function<Result<WrittenFile>(Progress&)>& save)
{
    const auto saved = [&] {
        const Hourglass busy;
        frmGauge gauge(&window);
        return save(gauge);
    }();
    if (!ReportWritten(&window, saved))
        return std::nullopt;
    return saved->stamp;
}

bool IsOwnFile(const Script& script, const QString& path)
{
    const QFileInfo own(script.ScriptPath());
    const QFileInfo target(path);
    return !script.ScriptPath().isEmpty() &&
           (own.absoluteFilePath() == target.absoluteFilePath() ||
            (own.exists() && own.canonicalFilePath() == target.canonicalFilePath()));
}

enum class Becomes { Own, Copy };

/// The one writer of the script's contents, so that nothing writes over another program's change unasked.
bool WriteScript(Workspace& workspace, const QString& path, Becomes becomes)
{
    Script& script = workspace.script;
    const bool overOwn = IsOwnFile(script, path);
    if (overOwn && ChangedSince(path, script.fileStamp()) &&
        Ask(&workspace.window, Questions::WriteOverOtherProgram, WithLinkTarget(path)) != Answer::Yes)
        return false;
    const auto stamp = SaveAndReport(workspace.window, [&](Progress& progress) {
        return SaveScript(path, script.contents(), workspace.settings, workspace.devices.folders, progress);
    });
    if (!stamp)
        return false;
    if (becomes == Becomes::Own)
        script.markSaved(path);
    if (overOwn || becomes == Becomes::Own)
        script.noteFileStamp(*stamp);
    return true;
}

} // namespace

bool ReportWritten(QWidget* parent, const Result<WrittenFile>& saved)
{
    if (saved && saved->warning)
        ShowError(parent, *saved->warning);
    return Report(parent, saved);
}

bool SaveScriptTo(Workspace& workspace, const QString& path)
{
    return WriteScript(workspace, path, Becomes::Own);
}

bool WriteScriptCopy(Workspace& workspace, const QString& path)
{
    return WriteScript(workspace, path, Becomes::Copy);
}

std::optional<QString> ChooseExportFile(Workspace& workspace, QWidget* parent)
{
    const auto chosen = clsCommonDialog(parent).ShowSave(
        workspace.settings.LastDir,
        {{"Text Files (*.txt)", AllFilesFilter}, ProposedExportName(workspace.script.ScriptPath())});
    if (!chosen || !ConfirmOverwrite(parent, chosen->FileName))
        return std::nullopt;
    return chosen->FileName;
}

void WriteExport(Workspace& workspace, const QString& path, const std::function<QString(Progress&)>& format)
{
    (void)SaveAndReport(workspace.window, [&](Progress& progress) {
        return SaveBytes(path, EncodeText(format(progress), workspace.script.contents().encoding));
    });
}
