#include "ui/audio/wav_timing.h"

#include "core/audio/wav_list.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/preview_pane.h"
#include "ui/grid/workspace.h"

WavTiming::WavTiming(Workspace& workspace)
    : workspace_(workspace),
      wav_(workspace),
      karaoke_(workspace, wav_),
      pnlGridPlay("pnlGridPlay", [&panel = workspace.panel] { return panel.enterTyped(); }),
      btnPlayPrev(pnlGridPlay.add("btnPlayPrev", "Play Pre&v", this, &WavTiming::btnPlayPrev_Click)),
      btnPlayRow(pnlGridPlay.add("btnPlayRow", "Play &Row", this, &WavTiming::btnPlayRow_Click)),
      btnPlayNext(pnlGridPlay.add("btnPlayNext", "Play Ne&xt", this, &WavTiming::btnPlayNext_Click))
{
    pnlGridPlay.add("btnSwitch", "S&witch", this, &WavTiming::btnSwitch_Click);
    workspace.preview.addWavControls(&wav_.display, &karaoke_.pnlKPlay, &pnlGridPlay);

    workspace.commands.bind("mnuWavTime", this, &WavTiming::mnuWavTime_Click);
    workspace.commands.bind("mnuEnterWav", &wav_, &WavPanel::focusWaveform);
    workspace.commands.action("mnuShiftSelectAfterGrab").setEnabled(true);
    connect(&wav_, &WavPanel::grabRequested, this, &WavTiming::btnWavGrab_Click);
    connect(&wav_.model, &WavModel::viewChanged, this, &WavTiming::showState);
    connect(&wav_.picWav, &WaveformPicture::focusChanged, &workspace.preview, &PreviewPane::setCaptionBold);
    showState();
}

const WavFile* WavTiming::loadedWav() const
{
    return wav_.model.loaded() ? &wav_.model.waveform().file : nullptr;
}

std::optional<Hundredths> WavTiming::selectionStart() const
{
    return workspace_.panel.WavTimingMode() ? std::optional(wav_.model.selection().start) : std::nullopt;
}

void WavTiming::mnuWavTime_Click(bool on)
{
    workspace_.panel.setWavTiming(on ? &wav_.frmeWav : nullptr, on ? &wav_.picWav : nullptr);
    waveformShown_ = on;
    wav_.close();
    karaoke_.followRow();
    if (!on)
        return workspace_.panel.RestoreEditFocus();

    wav_.frmeWav.setFocus();
    if (const WavEntry* last = CurrentWavEntry(workspace_.script); last && workspace_.settings.UseLastWav)
        wav_.OpenWav(QString(last->Path)); // A copy, since opening rewrites the list.
}

void WavTiming::btnWavGrab_Click()
{
    if (wav_.transport.runningOn() || !workspace_.panel.enterTyped())
        return;
    Script& script = workspace_.script;
    const WavSpan selection = wav_.model.selection();
    const auto times = TimesOfSelection(selection, offset(), script.selection().first, workspace_.settings);
    if (!Report(&workspace_.window, times))
        return;

    const bool severalRows = script.selection().count() > 1;
    if (severalRows)
        GrabTimes(script, script.selection(), *times);
    else
        grabIntoCurrentRow(*times);
    wav_.noteGrabbed(times->End);
    script.markChanged();

    if (karaoke_.inKaraokeWork()) {
        karaoke_.showSyllables();
        if (!severalRows)
            return;
    } else if (!severalRows) {
        workspace_.panel.GotoNextRow();
    }
    if (workspace_.commands.action("mnuShiftSelectAfterGrab").isChecked())
        wav_.model.selectFrom(selection.end);
}

void WavTiming::grabIntoCurrentRow(GrabbedTimes times)
{
    EditPanel& panel = workspace_.panel;
    const Script& script = workspace_.script;
    panel.showRow(WithGrabbedTimes(panel.typedRow(), script.row(script.CurrentRow()), times));
    panel.EnterGridDetails("Grab Times");
}

void WavTiming::btnPlayRow_Click()
{
    if (wav_.LoadWavFieldsFromGrid())
        Report(&workspace_.window, wav_.transport.playSpan(wav_.model.selection()));
    workspace_.panel.RestoreEditFocus();
}

void WavTiming::btnPlayNext_Click()
{
    if (workspace_.script.CurrentRow() + 1 >= workspace_.script.EventCount())
        return workspace_.panel.RestoreEditFocus();
    workspace_.panel.GotoNextRow();
    btnPlayRow_Click();
}

void WavTiming::btnPlayPrev_Click()
{
    if (workspace_.script.CurrentRow() == 0)
        return workspace_.panel.RestoreEditFocus();
    workspace_.panel.GotoPrevRow();
    btnPlayRow_Click();
}

void WavTiming::btnSwitch_Click()
{
    waveformShown_ = !waveformShown_;
    workspace_.panel.showWavControls(waveformShown_);
    showState();
    workspace_.panel.RestoreEditFocus();
}

void WavTiming::showState()
{
    const bool on = workspace_.panel.WavTimingMode();
    const bool loaded = wav_.model.loaded();
    PreviewPane& preview = workspace_.preview;
    if (waveformShown_)
        preview.showWaveform(wav_.WavFileName() + " x" + QString::number(wav_.model.view().WavZoom()));
    else
        preview.showPreview();
    preview.setSplitEnabled(!on || loaded);
    preview.setMarginsEnabled(!on);
    pnlGridPlay.setVisible(on);
    SetEnabled({btnPlayPrev, btnPlayRow, btnPlayNext, &karaoke_.pnlKPlay}, loaded);
    workspace_.commands.action("mnuEnterWav").setEnabled(loaded && waveformShown_);
}
