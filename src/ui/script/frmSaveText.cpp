#include "ui/script/frmSaveText.h"

#include "core/base/numbers.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/workspace.h"
#include "ui/script/saving.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

struct Option {
    const char* name;
    const char* caption;
    bool ListingOptions::*value;
};

constexpr Option Columns[] = {
    {"chkFlags", "&Flags", &ListingOptions::flags}, {"chkStart", "&Start Times", &ListingOptions::start},
    {"chkEnd", "&End Times", &ListingOptions::end}, {"chkStyles", "St&yles", &ListingOptions::styles},
    {"chkNames", "Na&mes", &ListingOptions::names}, {"chkText", "Te&xt", &ListingOptions::text},
};

constexpr Option OtherOptions[] = {
    {"chkHeader", "&Header Info", &ListingOptions::header},
    {"chkIncComments", "Commen&ts", &ListingOptions::comments},
    {"chkIncMoviesEtc", "Mo&vies, sounds, commands", &ListingOptions::moviesEtc},
    {"chkComma", "Use &Comma Delimiters", &ListingOptions::commaSeparated},
    {"chkDouble", "&Double line spacing", &ListingOptions::doubleSpaced},
    {"chkRetainCRs", "Retain line breaks", &ListingOptions::retainBreaks},
};

/// Fills the frame with check boxes that keep `options` up to date.
QFormLayout* AddOptions(QGroupBox* frame, std::span<const Option> boxes, ListingOptions& options)
{
    auto* form = new QFormLayout(frame);
    for (const Option& option : boxes) {
        bool& value = options.*option.value;
        auto* box = Named<QCheckBox>(option.name, option.caption);
        box->setChecked(value);
        QObject::connect(box, &QCheckBox::toggled, [&value](bool checked) { value = checked; });
        form->addRow(box);
    }
    return form;
}

} // namespace

frmSaveText::frmSaveText(Workspace& workspace)
    : QDialog(&workspace.window),
      workspace_(workspace),
      txtNrChars(Named<QLineEdit>("txtNrChars", QString::number(options_.width)))
{
    setObjectName("frmSaveText");
    setWindowTitle("Save as text or CSV");
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* columns = new QGroupBox("Columns to include");
    auto* others = new QGroupBox;
    layout->addWidget(columns, 0, 0);
    layout->addWidget(others, 0, 1);
    AddOptions(columns, Columns, options_);
    AddOptions(others, OtherOptions, options_)
        ->addRow(LabelFor(txtNrChars, "&Nr Characters per line"), txtNrChars);
    txtNrChars->setMaximumWidth(fontMetrics().horizontalAdvance("0000000"));
    txtNrChars->installEventFilter(this);

    QDialogButtonBox* buttons = OkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmSaveText::btnOK_Click);
    layout->addWidget(buttons, 1, 0, 1, 2);
}

bool frmSaveText::eventFilter(QObject* watched, QEvent* event)
{
    // Queued, since the box selects its whole text when it takes the focus.
    if (watched == txtNrChars && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            txtNrChars, [this] { txtNrChars->end(false); }, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void frmSaveText::btnOK_Click()
{
    options_.width = LeadingInteger(txtNrChars->text());
    if (options_.width < MinListingWidth)
        return ShowError(this, {"Nr Characters per line must be 55 or more", "Save as text"});
    const auto path = ChooseExportFile(workspace_, this);
    if (!path)
        return;
    hide();
    if (!workspace_.panel.enterTyped())
        return;
    WriteExport(workspace_, *path, [this](Progress& progress) {
        return FormatListing(workspace_.script.contents(), options_, progress);
    });
}
