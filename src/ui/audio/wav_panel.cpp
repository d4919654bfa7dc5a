#include "ui/audio/wav_panel.h"

#include "core/audio/wav_list.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/frmGauge.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/preview_pane.h"
#include "ui/grid/workspace.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

/// Plus and minus count only on the keypad.
int WaveformKey(const QKeyEvent& event)
{
    const bool sign = event.key() == Qt::Key_Plus || event.key() == Qt::Key_Minus;
    return sign && !event.modifiers().testFlag(Qt::KeypadModifier) ? Qt::Key_unknown : event.key();
}

} // namespace

WavPanel::WavPanel(Workspace& workspace)
    : model(workspace.settings),
      transport(model, *workspace.devices.sound),
      frmeWav(model, transport, workspace.settings),
      picWav(model, transport),
      workspace_(workspace),
      scrlWav(Named<QScrollBar>("scrlWav", Qt::Horizontal))
{
    auto* rows = new QVBoxLayout(&display);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    rows->addWidget(&picWav, 1);
    rows->addWidget(scrlWav);
    scrlWav->setPageStep(WavView::ScrollStepsPerPanel);
    picWav.setScale(workspace.settings.YScale);
    SetScrlFactor();

    connect(&model, &WavModel::viewChanged, this, &WavPanel::SetScrlFactor);
    connect(scrlWav, &QScrollBar::valueChanged, this, &WavPanel::scrlWav_Change);
    connect(&picWav, &WaveformPicture::keyPressed, this, &WavPanel::picWav_KeyDown);
    connect(&picWav, &WaveformPicture::released, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton || button == Qt::RightButton)
            frmeWav.allowStepBack(true);
    });
    connect(&frmeWav, &WavControls::openRequested, this, &WavPanel::btnWavOpen_Click);
    connect(&frmeWav, &WavControls::grabRequested, this, &WavPanel::grabRequested);
    connect(&frmeWav, &WavControls::offsetEdited, this, &WavPanel::mskWavOffset_Change);
    connect(&frmeWav, &WavControls::scaleChanged, this,
            [this] { picWav.setScale(workspace_.settings.YScale); });
    connect(&frmeWav, &WavControls::used, this, &WavPanel::focusWaveform);
    connect(&workspace.script, &Script::replaced, this, &WavPanel::showWavEntry);
}

void WavPanel::OpenWav(const QString& path)
{
    auto waveform = [&] {
        const Hourglass busy;
        frmGauge gauge(&workspace_.window);
        return ScanWav(path, workspace_.preview.width(), gauge);
    }();
    if (!Report(&workspace_.window, waveform))
        return;
    transport.stop();
    model.load(std::move(*waveform));
    frmeWav.allowStepBack(false);
    frmeWav.showOffset(NoteOpenedWav(workspace_.script, path, frmeWav.offset()).Offset);
    showTimedPart();
    focusWaveform();
}

void WavPanel::close()
{
    transport.stop();
    model.close();
    showWavEntry();
}

bool WavPanel::LoadWavFieldsFromGrid()
{
    // Play would otherwise make a selection of its own as it stops.
    transport.stop();
    const EventRow row = workspace_.panel.typedRow();
    if (!Report(&workspace_.window, model.selectEvent(row.Start.value(), row.End.value(), frmeWav.offset())))
        return false;
    model.WavSeek();
    return true;
}

void WavPanel::noteGrabbed(Hundredths end)
{
    const Hundredths timedTo = std::max(WavEntryOf(workspace_.script, WavFileName()).TimedTo, end);
    NoteWav(workspace_.script, {WavFileName(), frmeWav.offset(), timedTo});
    showTimedPart();
}

void WavPanel::focusWaveform()
{
    transport.clearSweep();
    if (picWav.isVisible())
        picWav.setFocus();
}

void WavPanel::btnWavOpen_Click()
{
    const FileRequest request{.Filter = {"Wav Files (*.wav)", "All Files (*.*)"}};
    if (const auto path = clsCommonDialog(&workspace_.window).ShowOpen(workspace_.settings.LastDir, request))
        OpenWav(*path);
}

void WavPanel::mskWavOffset_Change()
{
    Script& script = workspace_.script;
    const WavEntry* current = CurrentWavEntry(script);
    if (!model.loaded() && !current)
        return;
    WavEntry entry = model.loaded() ? WavEntryOf(script, WavFileName()) : *current;
    entry.Offset = frmeWav.offset();
    NoteWav(script, entry);
    showTimedPart();
}

void WavPanel::picWav_KeyDown(QKeyEvent* event)
{
    const bool coarse = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const Hundredths step = coarse ? WavControls::CoarseStep : WavControls::FineStep;
    transport.clearSweep();
    event->accept();
    switch (WaveformKey(*event)) {
    case Qt::Key_Clear:
    case Qt::Key_S:
        return transport.WavPlaying() ? frmeWav.btnWavPlay_Click() : frmeWav.btnWavPlaySel_Click();
    case Qt::Key_Up:
    case Qt::Key_D:
        return transport.WavPlaying() ? frmeWav.btnWavPlay_Click() : frmeWav.btnPlayEnd_Click();
    case Qt::Key_Left:
        return model.stepEdge(&WavSpan::start, -step);
    case Qt::Key_Right:
        return model.stepEdge(&WavSpan::start, step);
    case Qt::Key_Home:
        return model.stepEdge(&WavSpan::end, -step);
    case Qt::Key_PageUp:
        return model.stepEdge(&WavSpan::end, step);
    case Qt::Key_G:
    case Qt::Key_Plus:
        return emit grabRequested();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return workspace_.panel.GotoNextRow();
    case Qt::Key_Minus:
        return workspace_.panel.GotoPrevRow();
    case Qt::Key_PageDown:
    case Qt::Key_F:
        return model.scrollTo(model.view().scrollPosition() + 1);
    case Qt::Key_End:
    case Qt::Key_A:
        return model.scrollTo(model.view().scrollPosition() - 1);
    default:
        event->ignore();
    }
}

void WavPanel::scrlWav_Change(int position)
{
    model.scrollTo(position);
    focusWaveform();
}

void WavPanel::SetScrlFactor()
{
    display.setEnabled(model.loaded());
    const QSignalBlocker quiet(scrlWav);
    scrlWav->setMaximum(model.view().scrollMaximum());
    scrlWav->setValue(model.view().scrollPosition());
}

void WavPanel::showWavEntry()
{
    const Script& script = workspace_.script;
    // A WAV that another script's list lacks keeps the offset shown, which a grab then notes for it.
    if (!model.loaded())
        frmeWav.showOffset(CurrentWavEntry(script) ? CurrentWavEntry(script)->Offset : 0);
    else if (IsInWavList(script, WavFileName()))
        frmeWav.showOffset(WavEntryOf(script, WavFileName()).Offset);
    showTimedPart();
}

void WavPanel::showTimedPart()
{
    picWav.setTimedTo(TimedPartOf(WavEntryOf(workspace_.script, WavFileName()), frmeWav.offset()));
}
