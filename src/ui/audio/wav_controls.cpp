#include "ui/audio/wav_controls.h"

#include "core/audio/wav_list.h"
#include "core/audio/wav_model.h"
#include "core/audio/wav_transport.h"
#include "core/settings/settings.h"
#include "ui/common/fixed_field.h"
#include "ui/common/messages.h"
#include "ui/common/spin_button.h"
#include "ui/common/widgets.h"
#include "ui/common/wrapping_row.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <vector>

namespace {

constexpr int LastSliderPosition = 9;

QLineEdit* MakeReadout(const char* name, const QString& pattern)
{
    auto* field = Named<FixedField>(name, pattern);
    field->setEnabled(false);
    // Not for typing into, but it must be easy to read.
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    field->setPalette(colours);
    return field;
}

QSlider* MakeSlider(const char* name, int position)
{
    auto* slider = Named<QSlider>(name, Qt::Horizontal);
    slider->setRange(0, LastSliderPosition);
    slider->setPageStep(1);
    slider->setValue(position);
    slider->setFocusPolicy(Qt::TabFocus);
    return slider;
}

} // namespace

WavControls::WavControls(WavModel& model, WavTransport& transport, Settings& settings)
    : model_(model),
      transport_(transport),
      settings_(settings),
      mskWavOffset(Named<FixedField>("mskWavOffset", TimePattern)),
      txtWavStart(MakeReadout("txtWavStart", TimePattern)),
      txtWavEnd(MakeReadout("txtWavEnd", TimePattern)),
      txtWavDur(MakeReadout("txtWavDur", DurationPattern)),
      spnWavStart(makeSpinButton("spnWavStart", &WavSpan::start, CoarseStep)),
      spnWavStartH(makeSpinButton("spnWavStartH", &WavSpan::start, FineStep)),
      spnWavEnd(makeSpinButton("spnWavEnd", &WavSpan::end, CoarseStep)),
      spnWavEndH(makeSpinButton("spnWavEndH", &WavSpan::end, FineStep)),
      sldZoom(MakeSlider("sldZoom", settings.Zoom)),
      sldY(MakeSlider("sldY", settings.YScale)),
      btnWavOpen(makeButton("btnWavOpen", "&Open...", &WavControls::openRequested)),
      btnWavPlay(makeButton("btnWavPlay", {}, &WavControls::btnWavPlay_Click)),
      btnWavPlaySel(makeButton("btnWavPlaySel", "Play &Selected", &WavControls::btnWavPlaySel_Click)),
      btnPlayEnd(makeButton("btnPlayEnd", "Play last 0.5 seconds", &WavControls::btnPlayEnd_Click)),
      btnWavSeek(makeButton("btnWavSeek", "See&k", &WavControls::btnWavSeek_Click)),
      btnStepBack(makeButton("btnStepBack", "Step &Back", &WavControls::btnStepBack_Click)),
      btnWavGrab(makeButton("btnWavGrab", "&Grab Times", &WavControls::grabRequested))
{
    setObjectName("frmeWav");
    mskWavOffset->allowWidest(OffsetText(-LatestScriptTime));
    layOut();
    setFocusProxy(btnWavOpen);
    showState();

    connect(mskWavOffset, &QLineEdit::textEdited, this, [this](const QString& typed) {
        offset_ = ParseOffset(typed);
        emit offsetEdited();
    });
    connect(mskWavOffset, &QLineEdit::returnPressed, this, &WavControls::used);
    connect(sldZoom, &QSlider::valueChanged, this, [this](int position) {
        model_.setZoom(position);
        emit used();
    });
    connect(sldY, &QSlider::valueChanged, this, [this](int position) {
        settings_.YScale = position;
        emit scaleChanged();
        emit used();
    });
    connect(&model, &WavModel::selectionChanged, this, &WavControls::showSelection);
    connect(&model, &WavModel::viewChanged, this, &WavControls::showState);
    connect(&transport, &WavTransport::stateChanged, this, &WavControls::showState);
}

void WavControls::showOffset(Hundredths offset)
{
    offset_ = offset;
    mskWavOffset->setText(OffsetText(offset));
}

void WavControls::allowStepBack(bool allowed)
{
    stepBackAllowed_ = allowed;
    showState();
}

void WavControls::btnWavPlay_Click()
{
    if (!transport_.WavPlaying()) {
        Report(this, transport_.PlayWav());
        return;
    }
    stepBackAllowed_ = true;
    transport_.stop();
}

void WavControls::btnWavPlaySel_Click()
{
    Report(this, transport_.playSelection());
}

void WavControls::btnPlayEnd_Click()
{
    Report(this, transport_.PlayEndOfWavSel());
}

QPushButton* WavControls::makeButton(const char* name, const QString& caption, void (WavControls::*handler)())
{
    auto* button = Named<QPushButton>(name, caption);
    connect(button, &QPushButton::clicked, this, handler);
    connect(button, &QPushButton::clicked, this, &WavControls::used);
    return button;
}

SpinButton* WavControls::makeSpinButton(const char* name, WavEdge edge, Hundredths step)
{
    auto* spin = Named<SpinButton>(name, Qt::Horizontal);
    spin->setToolTip(step == CoarseStep ? "A tenth of a second" : "A hundredth of a second");
    const auto stepBy = [this, edge](Hundredths amount) {
        model_.stepEdge(edge, amount);
        emit used();
    };
    connect(spin, &SpinButton::SpinUp, this, [=] { stepBy(step); });
    connect(spin, &SpinButton::SpinDown, this, [=] { stepBy(-step); });
    return spin;
}

void WavControls::layOut()
{
    // Groups of three rows, which go on in lines below where the window is narrow.
    const std::vector<std::vector<QWidget*>> groups[] = {
        {{btnWavOpen, LabelFor(mskWavOffset, "O&ffset"), mskWavOffset},
         {nullptr, LabelFor(sldZoom, "Zoom"), sldZoom},
         {nullptr, LabelFor(sldY, "Scale"), sldY}},
        {{LabelFor(txtWavStart, "Start"), txtWavStart, spnWavStart, spnWavStartH},
         {LabelFor(txtWavEnd, "End"), txtWavEnd, spnWavEnd, spnWavEndH},
         {LabelFor(txtWavDur, "Duration"), txtWavDur}},
        {{btnWavPlay, btnWavPlaySel}, {btnWavSeek, btnPlayEnd}, {btnStepBack, btnWavGrab}},
    };
    constexpr int gap = 3;
    auto* lines = new WrappingRow(gap);
    for (const auto& rows : groups) {
        auto* grid = new QGridLayout;
        grid->setSpacing(gap);
        for (int row = 0; row < std::ssize(rows); ++row)
            for (int column = 0; column < std::ssize(rows[row]); ++column)
                if (QWidget* control = rows[row][column])
                    grid->addWidget(control, row, column);
        lines->addGroup(grid);
    }
    setLayout(lines);
}

void WavControls::btnWavSeek_Click()
{
    model_.WavSeek();
}

void WavControls::btnStepBack_Click()
{
    model_.stepBack();
}

void WavControls::showSelection()
{
    const WavSpan selection = model_.selection();
    txtWavStart->setText(FormatTime(selection.start));
    // While the start runs along with the sound, the old end means nothing.
    if (transport_.runningOn())
        return;
    txtWavEnd->setText(FormatTime(selection.end));
    txtWavDur->setText(FormatDuration(selection.duration()));
}

void WavControls::showState()
{
    const bool usable = model_.loaded() && !transport_.runningOn();
    btnWavPlay->setText(transport_.WavPlaying() ? "Sto&p" : "&Play");
    btnWavPlay->setEnabled(model_.loaded());
    btnWavOpen->setEnabled(!transport_.runningOn());
    btnStepBack->setEnabled(usable && stepBackAllowed_);
    SetEnabled({btnWavSeek, btnWavGrab, btnWavPlaySel, btnPlayEnd, spnWavStart, spnWavStartH, spnWavEnd,
                spnWavEndH, sldY, sldZoom},
               usable);
    const QSignalBlocker quiet(sldZoom);
    sldZoom->setValue(settings_.Zoom);
}
