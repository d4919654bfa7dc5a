#include "ui/editing/run_batch_replace.h"

#include "core/editing/batch_replace.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

void RunBatchReplace(Workspace& workspace)
{
    workspace.panel.enterTyped();
    const qint64 count =
        WhileBusy([&] { return ApplyBatchReplace(workspace.script, workspace.settings.BatchReplaceList); });
    if (count == 0)
        return;
    workspace.panel.LoadEditFields();
    ShowMessage(&workspace.window, QString("Batch Replace: %1 replacements made").arg(count),
                "Batch Replace");
}
