#include "ui/script/frmSaveVantacap.h"

#include "core/base/numbers.h"
#include "core/document/script_time.h"
#include "core/script/smpte.h"
#include "core/script/timecode_list.h"
#include "ui/common/fixed_field.h"
#include "ui/common/hourglass.h"
#include "ui/common/screen_fit.h"
#include "ui/common/widgets.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"
#include "ui/script/saving.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QLatin1StringView BoxPattern("##:##:##.##");

/// Both digits of the hours count, as they do in a row; a later time, which a grab or a paste puts in the
/// box, is read with all its hours.
Hundredths TimeIn(const FixedField& box)
{
    const QString text = box.text();
    if (text.size() != BoxPattern.size())
        return TimeForm::parse(text);
    return LeadingInteger(text.first(1)) * TenHours + ParseTime(QStringView(text).right(TimePattern.size()));
}

void ShowTime(FixedField& box, Hundredths time)
{
    box.setText(FormatScriptTime(time).rightJustified(BoxPattern.size(), u'0'));
}

struct Control {
    const char* name;
    const char* caption;
};

QPushButton* GrabButton(const Control& control)
{
    auto* button = Named<QPushButton>(control.name, control.caption);
    button->setAutoDefault(false);
    return button;
}

} // namespace

struct frmSaveVantacap::PointNames {
    const char* frame;
    const char* lblTime;
    const char* txtActual;
    const char* lblFormat;
    Control grabFromWav;
    Control inScript; ///< The box's name and its label.
    Control grabRow;
};

frmSaveVantacap::frmSaveVantacap(Workspace& workspace, WavSelectionStart wavSelectionStart)
    : QDialog(&workspace.window),
      workspace_(workspace),
      wavSelectionStart_(std::move(wavSelectionStart)),
      chkAutoRamp(Named<QCheckBox>("chkAutoRamp")),
      chkRemoveOverlaps(Named<QCheckBox>("chkRemoveOverlaps", "Remove overlaps")),
      chkAddNames(Named<QCheckBox>("chkAddNames", "Add names")),
      lblWarning(Named<QLabel>("lblWarning")),
      cmdSave(Named<QPushButton>("cmdSave"))
{
    setObjectName("frmSaveVantacap");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    points_ = {addPoint({"1st start time - pick a title near the START",
                         "lblTime1",
                         "txtFirst1",
                         "lblFirst",
                         {"cmdGrabFromWav1", "&Grab from wav selection"},
                         {"txtFirst2", "T&ime in script"},
                         {"cmdGrabRow1", "G&rab from selected grid row"}}),
               addPoint({"2nd start time - pick a title near the END",
                         "lblTime2",
                         "txtSecond1",
                         "lblSecond",
                         {"cmdGrabFromWav2", "Gr&ab from wav selection"},
                         {"txtSecond2", "Tim&e in script"},
                         {"cmdGrabRow2", "Gra&b from selected grid row"}})};

    chkRemoveOverlaps->setChecked(true);
    lblWarning->setTextFormat(Qt::PlainText);
    lblWarning->setWordWrap(true);
    lblWarning->setStyleSheet("font-weight: bold");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(cmdSave, QDialogButtonBox::AcceptRole);
    buttons->addButton(Named<QPushButton>("cmdClose", "&Close"), QDialogButtonBox::RejectRole);
    for (QWidget* control :
         std::initializer_list<QWidget*>{chkAutoRamp, chkRemoveOverlaps, chkAddNames, lblWarning, buttons})
        layout->addWidget(control);
    cmdSave->setDefault(true);

    connect(chkAutoRamp, &QCheckBox::toggled, this, &frmSaveVantacap::showWavButtons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmSaveVantacap::cmdSave_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

frmSaveVantacap::PointControls frmSaveVantacap::addPoint(const PointNames& names)
{
    const PointControls point = {
        .lblTime = Named<QLabel>(names.lblTime),
        .txtActual = Named<FixedField>(names.txtActual, BoxPattern),
        .lblFormat = Named<QLabel>(names.lblFormat),
        .cmdGrabFromWav = GrabButton(names.grabFromWav),
        .txtInScript = Named<FixedField>(names.inScript.name, BoxPattern),
    };
    // The real time is where a row's time is to go, as a time code or as the time itself.
    for (FixedField* box : {point.txtActual, point.txtInScript})
        box->allowScriptTimes();
    QPushButton* cmdGrabRow = GrabButton(names.grabRow);
    connect(point.cmdGrabFromWav, &QPushButton::clicked, this,
            [this, point] { cmdGrabFromWav_Click(*point.txtActual); });
    connect(cmdGrabRow, &QPushButton::clicked, this, [this, point] {
        if (workspace_.panel.enterTyped())
            ShowTime(*point.txtInScript, workspace_.panel.typedRow().Start.value());
    });

    auto* frame = new QGroupBox(names.frame);
    layout()->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(point.lblTime, 0, 0);
    grid->addWidget(point.txtActual, 1, 0);
    grid->addWidget(point.lblFormat, 1, 1);
    grid->addWidget(point.cmdGrabFromWav, 1, 2);
    grid->addWidget(LabelFor(point.txtInScript, names.inScript.caption), 2, 0);
    grid->addWidget(point.txtInScript, 3, 0);
    grid->addWidget(cmdGrabRow, 3, 1);
    return point;
}

void frmSaveVantacap::setMode(Mode mode)
{
    mode_ = mode;
    const bool exports = mode == Mode::Export;
    setWindowTitle(exports ? "Save file for Vantacap." : "Auto ramp and shift");
    for (const PointControls& point : points_) {
        point.lblTime->setText(exports ? "Timecode" : "Actual time");
        point.lblFormat->setText(exports ? "SMPTE hh:mm:ss.ff" : "Enter time HH:MM:SS.hh");
    }
    chkAutoRamp->setText(exports ? "Auto ramp and shift to synch script to SMPTE"
                                 : "Auto ramp and shift to synch script to WAV");
    chkAutoRamp->setChecked(exports);
    chkRemoveOverlaps->setVisible(exports);
    chkAddNames->setVisible(exports);
    cmdSave->setText(exports ? "Save..." : "OK");
    lblWarning->clear();
    showWavButtons();
}

void frmSaveVantacap::showWavButtons()
{
    for (const PointControls& point : points_)
        point.cmdGrabFromWav->setVisible(mode_ == Mode::Retime && chkAutoRamp->isChecked());
}

void frmSaveVantacap::cmdGrabFromWav_Click(FixedField& box)
{
    if (const auto start = wavSelectionStart_())
        ShowTime(box, *start);
    else
        ShowInSight(*lblWarning, "Error: You are not currently timing from wav");
}

void frmSaveVantacap::cmdSave_Click()
{
    if (!workspace_.panel.enterTyped())
        return;
    const auto done = typedRamp().and_then([this](const Ramp& ramp) -> Result<void> {
        if (mode_ == Mode::Export) {
            saveTimecodes(ramp);
            return {};
        }
        const Hourglass busy;
        return AutoRampAndShift(workspace_.script, ramp).map([this] { workspace_.panel.LoadEditFields(); });
    });
    if (done)
        accept();
    else
        ShowInSight(*lblWarning, done.error().text);
}

void frmSaveVantacap::saveTimecodes(const Ramp& ramp)
{
    hide();
    const TimecodeOptions options = {ramp, workspace_.settings.FramesPerSecond, chkAddNames->isChecked(),
                                     chkRemoveOverlaps->isChecked()};
    if (const auto path = ChooseExportFile(workspace_, &workspace_.window))
        WriteExport(workspace_, *path, [&](Progress& progress) {
            return FormatTimecodeList(workspace_.script.events(), options, progress);
        });
}

Result<Ramp> frmSaveVantacap::typedRamp() const
{
    const bool timecodes = mode_ == Mode::Export;
    if (timecodes && !chkAutoRamp->isChecked())
        return Ramp();

    const int rate = workspace_.settings.FramesPerSecond;
    const auto read = [&](const PointControls& point) {
        return ReferencePoint{TimeIn(*point.txtInScript), timecodes
                                                              ? ParseSMPTE(point.txtActual->text(), rate)
                                                              : TimeIn(*point.txtActual)};
    };
    const auto hasTooManyFrames = [rate](const PointControls& point) {
        return LeadingInteger(point.txtActual->text().right(2)) >= rate;
    };
    auto ramp = Ramp::through(read(points_.front()), read(points_.back()));
    if (ramp && timecodes && std::ranges::any_of(points_, hasTooManyFrames))
        return Fail("Error: invalid number of frames given in timecode");
    return ramp;
}
