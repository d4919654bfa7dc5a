#include "ui/editing/run_batch_replace.h"

#include "core/editing/batch_replace.h"
#include "core/editing/replace_text.h"
#include "ui/common/frmStoppableGauge.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

#include <QLocale>

namespace {

QString Report(const BatchReplaced& replaced)
{
    QStringList lines;
    if (replaced.replacements > 0)
        lines << QString("Batch Replace: %1 replacements made").arg(replaced.replacements);
    for (const auto& [pair, rows] : replaced.unsettled) {
        // In one pass, so that a "%1" typed into a pair is shown as it stands.
        lines << QString(
                     "\"%1\" --> \"%2\" would make a row longer than %3 characters, so it was not applied "
                     "to %4 %5.")
                     .arg(pair.Find, pair.Replace, QLocale(QLocale::English).toString(LongestReplacedText),
                          QString::number(rows), rows == 1 ? QString("row") : QString("rows"));
    }
    return lines.join("\n\n");
}

} // namespace

void RunBatchReplace(Workspace& workspace)
{
    BatchReplacing run(workspace.script, workspace.settings.BatchReplaceList);
    if (!frmStoppableGauge::Run(&workspace.window, "Batch Replace", "Replacing...", run,
                                *workspace.devices.clock))
        return;
    const BatchReplaced replaced = WhileBusy([&] { return run.finish(workspace.script); });
    if (replaced.replacements > 0)
        workspace.panel.LoadEditFields();
    if (const QString report = Report(replaced); !report.isEmpty())
        ShowMessage(&workspace.window, report, "Batch Replace");
}
