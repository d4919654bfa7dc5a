#include "ui/script/saving.h"

#include "core/script/export_text.h"
#include "core/script/writer.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/frmGauge.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/grid/workspace.h"
#include "ui/script/file_types.h"

namespace {

bool SaveAndReport(QWidget& window, const std::function<Result<void>(Progress&)>& save)
{
    const auto saved = [&] {
        const Hourglass busy;
        frmGauge gauge(&window);
        return save(gauge);
    }();
    return Report(&window, saved);
}

} // namespace

bool WriteScriptCopy(Workspace& workspace, const QString& path)
{
    return SaveAndReport(workspace.window, [&](Progress& progress) {
        return SaveScript(path, workspace.script.contents(), workspace.settings, workspace.devices.folders,
                          progress);
    });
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
    SaveAndReport(workspace.window, [&](Progress& progress) {
        return SaveBytes(path, EncodeText(format(progress), workspace.script.contents().encoding));
    });
}
