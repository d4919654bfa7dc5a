#include "ui/script/open_commands.h"

#include "core/base/numbers.h"
#include "core/script/pc_format.h"
#include "core/script/recent_files.h"
#include "platform/file_lookup.h"
#include "platform/file_stamp.h"
#include "platform/files.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/editing/run_batch_replace.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"
#include "ui/script/file_types.h"
#include "ui/script/frmConverting.h"
#include "ui/script/frmInsert.h"
#include "ui/script/save_commands.h"
#include "ui/script/saving.h"

namespace {

/// Counts the lines in the status panel, no more often than the eye can follow, and empties it at the end.
class ReadingStatus final : public Progress {
public:
    ReadingStatus(OpenCommands& commands, const Clock& clock) : commands_(commands), clock_(clock) {}
    ~ReadingStatus() override { emit commands_.statusChanged({}); }
    Q_DISABLE_COPY_MOVE(ReadingStatus)

    void reached(qint64 line) override
    {
        if (line % 10 != 0 || clock_.now() < nextReport_)
            return;
        emit commands_.statusChanged("Reading Line..." + SignedForm(line));
        nextReport_ = clock_.now() + std::chrono::milliseconds(50);
    }

private:
    OpenCommands& commands_;
    const Clock& clock_;
    std::chrono::milliseconds nextReport_{};
};

constexpr std::array<const char*, MaxRecentFiles> HistoryItems = {"mnuHistory1", "mnuHistory2", "mnuHistory3",
                                                                  "mnuHistory4"};

std::optional<QString> ChooseFile(Workspace& workspace, const QStringList& filters)
{
    return clsCommonDialog(&workspace.window).ShowOpen(workspace.settings.LastDir, {filters});
}

} // namespace

OpenCommands::OpenCommands(Workspace& workspace, SaveCommands& saving)
    : workspace_(workspace),
      saving_(saving)
{
    const Commands& commands = workspace.commands;
    commands.bind("mnuNew", this, &OpenCommands::mnuNew_Click);
    commands.bind("mnuOpen", this, &OpenCommands::mnuOpen_Click);
    commands.bind("mnuInsertScript", this, &OpenCommands::mnuInsertScript_Click);
    commands.bind("mnuConvToDOS", this, &OpenCommands::mnuConvToDOS_Click);
    for (int index = 0; index < MaxRecentFiles; ++index)
        commands.bind(HistoryItems[index], this, [this, index] { mnuHistory_Click(index); });
    connect(&saving, &SaveCommands::recentFilesChanged, this, &OpenCommands::showRecentFiles);
    showRecentFiles();
}

void OpenCommands::OpenScript(const QString& path)
{
    const auto kind = ScriptKindOf(path);
    if (!Report(&workspace_.window, kind))
        return;
    const QString fullPath = FullPath(path);
    const auto file = kind == ScriptKind::Foreign ? convertToOwn(fullPath) : fullPath;
    const bool plainText = kind == ScriptKind::PlainText;
    const auto read = [&](const ScriptLoader& loader) {
        return plainText ? loader.importText(*file) : loader.open(*file);
    };
    if (!file || !load(read))
        return;
    if (!plainText)
        workspace_.panel.focusField(Field::Text);
    UpdateHistory(workspace_.settings, *file);
    showRecentFiles();
}

std::optional<QString> OpenCommands::convertToOwn(const QString& source)
{
    const Conversion conversion = ConversionToOpen(source);
    if (!Report(&workspace_.window,
                Converter(workspace_.devices.folders).checkInstalled("Cannot convert script")) ||
        !ConvertScript(&workspace_.window, workspace_.devices, conversion))
        return std::nullopt;
    const QString output = conversion.output + ".mql";
    return FindIgnoringCase(output).value_or(output);
}

bool OpenCommands::load(const std::function<Result<Notices>(const ScriptLoader&)>& read)
{
    Settings& settings = workspace_.settings;
    const QSize frameBefore = settings.playFrame();
    const auto notices = [&] {
        const Hourglass busy;
        ReadingStatus status(*this, *workspace_.devices.clock);
        return read({workspace_.script, settings, workspace_.devices.folders, status});
    }();
    if (!Report(&workspace_.window, notices))
        return false;
    if (settings.playFrame() != frameBefore)
        emit playFrameChanged();
    for (const Failure& notice : *notices)
        ShowError(&workspace_.window, notice);
    if (settings.AutoBatchReplace)
        RunBatchReplace(workspace_);
    return true;
}

void OpenCommands::mnuNew_Click()
{
    if (!saving_.offerToSave())
        return;
    StartNewScript(workspace_.script, workspace_.settings);
    workspace_.panel.focusField(workspace_.panel.WavTimingMode() ? Field::Text : Field::Name);
}

void OpenCommands::mnuOpen_Click()
{
    if (!saving_.offerToSave())
        return;
    const QStringList others = {
        "Plain text (*.txt)", "All Scripts (*.mql;*.js;*.zeg;*.sub;*.mac;*.ms;*.scr;*.pjs;*.rt;*.tts;*.txt)"};
    if (const auto path = ChooseFile(workspace_, ScriptFilters() + others))
        OpenScript(*path);
}

void OpenCommands::mnuHistory_Click(int index)
{
    // Taken first, since saving under a new name moves the entries.
    const QString path = workspace_.settings.RecentFiles.value(index);
    if (!saving_.offerToSave())
        return;
    if (IsAbsent(path))
        return ShowError(&workspace_.window, VanishedScript());
    OpenScript(path);
}

void OpenCommands::mnuInsertScript_Click()
{
    const auto path = ChooseFile(workspace_, {OwnFileType.filter()});
    if (!path)
        return;
    if (!HasOwnExtension(*path))
        return ShowMessage(&workspace_.window, "Sorry, you can only insert Marquill scripts",
                           "Insert script failed");

    frmInsert dialog(&workspace_.window, workspace_.panel.typedRow().Start.value(), retainInsertedTimes_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    retainInsertedTimes_ = !accepted && dialog.retainsTimes();
    if (!accepted)
        return;
    const int countBefore = workspace_.script.EventCount();
    if (!load([&](const ScriptLoader& loader) { return loader.insert(*path, dialog.insertStart()); }))
        return;
    const Script& script = workspace_.script;
    for (int added = 0; added < script.EventCount() - countBefore; ++added)
        workspace_.panel.offerName(script.row(script.CurrentRow() + added).Name);
    workspace_.panel.focusField(Field::Text);
}

void OpenCommands::mnuConvToDOS_Click()
{
    const auto source =
        ChooseFile(workspace_, {"All Scripts (*.mql;*.js;*.zeg;*.sub;*.mac;*.ms;*.odd;*.out;*.txt;*.tts)",
                                AllFilesFilter});
    if (!source)
        return;
    const QString copy = PcFormatCopyOf(*source);
    if (!ConfirmOverwrite(&workspace_.window, copy, NamedBy::Program))
        return;
    const auto converted = [&] {
        const Hourglass busy;
        return ConvertToPcFormat(*source, copy);
    }();
    if (!ReportWritten(&workspace_.window, converted))
        return;
    const auto stamp = StampOf(copy);
    const QString title = "File conversion";
    ShowMessage(&workspace_.window,
                "File saved as:\r\r" + copy +
                    "\r\rTABs were converted to single spaces.\rLone CRs and LFs were converted to CRLFs",
                title);

    // The copy may have taken the place of the script's own file, which the script is then not saved into.
    if (!saving_.offerToSave(Questions::SaveChangesBeforeLoadingConverted, copy))
        return;
    if (ChangedSince(copy, stamp))
        return ShowMessage(&workspace_.window,
                           "The converted file was written over before it could be loaded:\r\r" + copy, title,
                           Severity::Exclamation);
    OpenScript(copy);
}

void OpenCommands::showRecentFiles()
{
    const QStringList& recent = workspace_.settings.RecentFiles;
    for (int index = 0; index < MaxRecentFiles; ++index) {
        QAction& item = workspace_.commands.action(HistoryItems[index]);
        item.setText(u'&' + QString::number(index + 1) + u' ' + recent.value(index).replace("&", "&&"));
        item.setVisible(index < recent.size());
    }
    workspace_.commands.action("mnuSep12").setVisible(!recent.isEmpty());
}
