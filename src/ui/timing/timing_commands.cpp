#include "ui/timing/timing_commands.h"

#include "core/timing/chrono_sort.h"
#include "core/timing/spacing.h"
#include "ui/common/frmGauge.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/common/questions.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"
#include "ui/timing/frmShift.h"
#include "ui/timing/frmTimer.h"
#include "ui/timing/scope_dialogs.h"

namespace {

QString Describe(const RemovedOverlaps& counts)
{
    QString text = QString("%1 End Times were changed\r\r").arg(counts.changed);
    if (counts.ignored > 0) {
        text += QString("%1 Events were ignored because they had identical times\r"
                        "to the following event or because changing the end time\r"
                        "would have made the event shorter than the minimum you\r"
                        "have set.")
                    .arg(counts.ignored);
    }
    return text;
}

} // namespace

TimingCommands::TimingCommands(Workspace& workspace) : workspace_(workspace)
{
    const Commands& commands = workspace.commands;
    commands.bind("mnuShift", this, &TimingCommands::mnuShift_Click);
    commands.bind("mnuTimer", this, &TimingCommands::mnuTimer_Click);
    commands.bind("mnuDefTimes", this, &TimingCommands::mnuDefTimes_Click);
    commands.bind("mnuChronoSort", this, &TimingCommands::mnuChronoSort_Click);
    commands.bind("mnuRemoveOverlaps", this, &TimingCommands::mnuRemoveOverlaps_Click);
    commands.bind("mnuMakeEventsContinuous", this, &TimingCommands::mnuMakeEventsContinuous_Click);
}

TimingCommands::~TimingCommands() = default;

void TimingCommands::mnuShift_Click()
{
    if (!frmShift_)
        frmShift_ = std::make_unique<frmShift>(&workspace_.window, workspace_.script);
    if (frmShift_->exec() == QDialog::Accepted)
        workspace_.panel.LoadEditFields();
    else
        frmShift_.reset();
}

void TimingCommands::mnuTimer_Click()
{
    if (frmTimer(&workspace_.window, workspace_.script).exec() == frmTimer::Applied)
        workspace_.panel.LoadEditFields();
}

void TimingCommands::mnuDefTimes_Click()
{
    const Settings& settings = workspace_.settings;
    if (workspace_.script.EventCount() == 0 ||
        Ask(&workspace_.window, Questions::UseDefaultTimings, FormatSeconds(settings.DefEventDur),
            FormatSeconds(settings.DefEventInterval)) != Answer::Yes)
        return;
    if (Report(&workspace_.window, WhileBusy([&] { return UseDefaultTimings(workspace_.script, settings); })))
        workspace_.panel.LoadEditFields();
}

void TimingCommands::mnuChronoSort_Click()
{
    if (workspace_.script.EventCount() <= 1 ||
        Ask(&workspace_.window, Questions::SortByStartTime) != Answer::Yes)
        return;
    const Hourglass busy;
    frmGauge gauge(&workspace_.window);
    SortIntoChronologicalOrder(workspace_.script, gauge);
    workspace_.panel.moveToRow(0);
}

void TimingCommands::mnuRemoveOverlaps_Click()
{
    Script& script = workspace_.script;
    const auto scope = AskRemoveOverlaps(&workspace_.window, workspace_.settings, LikelyScope(script));
    if (!scope)
        return;
    const auto counts =
        WhileBusy([&] { return RemoveOverlaps(script, workspace_.settings, RowsInScope(script, *scope)); });
    if (!Report(&workspace_.window, counts))
        return;
    workspace_.panel.LoadEditFields();
    ShowMessage(&workspace_.window, Describe(*counts), "Remove overlaps");
}

void TimingCommands::mnuMakeEventsContinuous_Click()
{
    Script& script = workspace_.script;
    const auto scope = AskMakeContinuous(&workspace_.window, workspace_.settings, LikelyScope(script));
    if (!scope)
        return;
    const auto made = WhileBusy(
        [&] { return MakeEventsContinuous(script, workspace_.settings, RowsInScope(script, *scope)); });
    if (Report(&workspace_.window, made))
        workspace_.panel.LoadEditFields();
}
