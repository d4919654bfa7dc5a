#include "ui/audio/karaoke_timing.h"

#include "core/audio/syllables.h"
#include "ui/audio/wav_panel.h"
#include "ui/common/messages.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"

#include <QLineEdit>

KaraokeTiming::KaraokeTiming(Workspace& workspace, WavPanel& wav)
    : pnlKPlay("pnlKPlay", [&panel = workspace.panel] { return panel.enterTyped(); }),
      workspace_(workspace),
      wav_(wav)
{
    pnlKPlay.add("btnKPlayPrev", "Pl&ay Prev", this, &KaraokeTiming::btnKPlayPrev_Click);
    pnlKPlay.add("btnKPlay", "Play &Karaoke", this, &KaraokeTiming::btnKPlay_Click);
    pnlKPlay.add("btnKPlayNext", "P&lay Next", this, &KaraokeTiming::btnKPlayNext_Click);
    pnlKPlay.hide();

    workspace.commands.bind("mnuKaraokeMode", this, &KaraokeTiming::mnuKaraokeMode_Click)
        .setChecked(workspace.settings.KaraokeModeTiming);
    connect(&workspace.panel, &EditPanel::karaokeResetRequested, this, &KaraokeTiming::btnKReset_Click);
    connect(&workspace.panel, &EditPanel::shownRowChanged, this, &KaraokeTiming::followPanel);
    connect(&workspace.panel.txtText(), &QLineEdit::cursorPositionChanged, this, &KaraokeTiming::followPanel);
    connect(&workspace.script, &Script::selectionChanged, this, &KaraokeTiming::followRow);
    connect(&workspace.script, &Script::replaced, this, &KaraokeTiming::followRow);

    // The marks count from the selection's start, so they mean nothing while that is being placed.
    connect(&wav.model, &WavModel::selectionChanged, this, &KaraokeTiming::hideMarkers);
    connect(&wav.picWav, &WaveformPicture::released, this, [this](Qt::MouseButton button) {
        hideMarkers();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            pnlKPlay.hide();
    });
    connect(&wav.model, &WavModel::viewChanged, this, &KaraokeTiming::DrawKaraokeMarkers);
}

bool KaraokeTiming::inKaraokeWork() const
{
    return workspace_.settings.KaraokeModeTiming || isKaraokeEvent();
}

void KaraokeTiming::showSyllables()
{
    DrawKaraokeMarkers();
    pnlKPlay.show();
}

void KaraokeTiming::followRow()
{
    hideMarkers();
    wasKaraokeEvent_ = isKaraokeEvent();
    pnlKPlay.setVisible(workspace_.panel.WavTimingMode() && wasKaraokeEvent_);
}

void KaraokeTiming::mnuKaraokeMode_Click(bool on)
{
    workspace_.settings.KaraokeModeTiming = on;
    workspace_.panel.applySettings();
}

void KaraokeTiming::btnKPlay_Click()
{
    const QLineEdit& text = workspace_.panel.txtText();
    playAt(CaretForPlaying(text.text(), text.cursorPosition()));
}

void KaraokeTiming::btnKPlayNext_Click()
{
    const QLineEdit& text = workspace_.panel.txtText();
    playAt(CaretInNextCode(text.text(), text.cursorPosition()));
}

void KaraokeTiming::btnKPlayPrev_Click()
{
    const QLineEdit& text = workspace_.panel.txtText();
    playAt(CaretInPreviousCode(text.text(), text.cursorPosition()));
}

void KaraokeTiming::btnKReset_Click()
{
    EditPanel& panel = workspace_.panel;
    if (const RowRange rows = workspace_.script.selection(); rows.count() > 1) {
        ResetKaraoke(workspace_.script, rows);
    } else {
        EventRow row = panel.typedRow();
        ResetKaraoke(row);
        panel.showRow(row);
        panel.EnterGridDetails("Reset Karaoke");
    }
    if (wav_.model.loaded() && wav_.LoadWavFieldsFromGrid())
        showSyllables();
    panel.RestoreEditFocus();
}

void KaraokeTiming::playAt(std::optional<qsizetype> caret)
{
    EditPanel& panel = workspace_.panel;
    panel.RestoreEditFocus();
    if (!caret)
        return;
    panel.txtText().setCursorPosition(static_cast<int>(*caret));
    const auto syllable = SyllableAt(panel.txtText().text(), *caret);
    if (!Report(&workspace_.window, syllable))
        return;

    const qint64 rowStart = qint64{panel.typedRow().Start.value()} - wav_.frmeWav.offset();
    const qint64 start = rowStart + syllable->start;
    const qint64 end = rowStart + syllable->end;
    if (std::min(start, end) < 0)
        return;
    if (std::max(start, end) > wav_.model.waveform().length())
        return ShowError(&workspace_.window, OutsideTheWav());
    if (wav_.LoadWavFieldsFromGrid())
        Report(&workspace_.window, wav_.transport.playSpan({ClampTime(start), ClampTime(end)}));
}

void KaraokeTiming::followPanel()
{
    const bool effectChanged = isKaraokeEvent() != wasKaraokeEvent_;
    if (effectChanged)
        followRow();
    if (effectChanged || wav_.picWav.hasSyllableMarks() || workspace_.panel.txtText().hasFocus())
        DrawKaraokeMarkers();
}

void KaraokeTiming::DrawKaraokeMarkers()
{
    if (!wav_.model.loaded() || !isKaraokeEvent())
        return hideMarkers();
    const QLineEdit& text = workspace_.panel.txtText();
    wav_.picWav.setSyllableMarks(SyllableMarks(text.text(), text.cursorPosition()));
}

void KaraokeTiming::hideMarkers()
{
    wav_.picWav.setSyllableMarks({});
}

bool KaraokeTiming::isKaraokeEvent() const
{
    return workspace_.panel.typedRow().Effect == KaraokeEffect;
}
