#include "ui/script/frmBatchConvert.h"

#include "platform/devices.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"
#include "ui/script/file_types.h"
#include "ui/script/frmConverting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

enum ListColumn { SourceColumn, TargetColumn, ListColumnCount };

QLabel* NamedLabel(const char* name, QWidget* control, const QString& caption)
{
    QLabel* label = LabelFor(control, caption);
    label->setObjectName(name);
    return label;
}

QPushButton* InBold(QPushButton* button)
{
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

frmBatchConvert::frmBatchConvert(QWidget* parent, Settings& settings, Devices& devices)
    : QDialog(parent),
      settings_(settings),
      devices_(devices)
{
    setObjectName("frmBatchConvert");
    setWindowTitle("Batch Convert: Marquill's front end to the XLATR script converter");
    auto* layout = new QGridLayout(this);
    layout->addLayout(makeList(), 0, 0, 1, 3);

    cmbFormat = Named<QComboBox>("cmbFormat");
    for (const BatchFormat& format : BatchFormats)
        cmbFormat->addItem(format.label);
    layout->addWidget(NamedLabel("Label2", cmbFormat, "&Target format"), 1, 0);
    layout->addWidget(cmbFormat, 1, 1);
    layout->addWidget(makeOptions(), 2, 0, 1, 2);
    layout->addWidget(makeDefaultDir(), 2, 2);
    layout->setColumnStretch(2, 1);

    auto* buttons = new QDialogButtonBox;
    cmdConvert = InBold(makeButton("cmdConvert", "&Convert!", &frmBatchConvert::cmdConvert_Click));
    buttons->addButton(cmdConvert, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton("cmdClose", "Close", &frmBatchConvert::reject),
                       QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 3, 0, 1, 3);
    cmdConvert->setDefault(true);
    cmdConvert->setEnabled(false);
    showListFromTop();
}

QLayout* frmBatchConvert::makeList()
{
    Grid1 = Named<QTableWidget>("Grid1", BatchList::Capacity, ListColumnCount);
    Grid1->setHorizontalHeaderLabels({"Source file", "Target file"});
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid1->horizontalHeader()->setHighlightSections(false);
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->verticalHeader()->minimumSectionSize());
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setTabKeyNavigation(false);
    Grid1->setWordWrap(false);
    Grid1->setTextElideMode(Qt::ElideLeft);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton("cmdAdd", "&Add file(s)...", &frmBatchConvert::cmdAdd_Click));
    buttons->addWidget(makeButton("cmdRemove", "&Remove file(s)", &frmBatchConvert::cmdRemove_Click));
    buttons->addWidget(
        makeButton("cmdTargetDir", "Target &directory...", &frmBatchConvert::cmdTargetDir_Click));
    buttons->addWidget(makeButton("cmdEdit", "&Edit script", &frmBatchConvert::cmdEdit_Click));
    buttons->addWidget(makeButton("cmdViewLog", "View last error log", &frmBatchConvert::cmdViewLog_Click));
    auto* list = new QVBoxLayout;
    list->addWidget(NamedLabel("Label1", Grid1, "&Files to convert"));
    list->addWidget(Grid1);
    list->addLayout(buttons);
    return list;
}

QWidget* frmBatchConvert::makeOptions()
{
    optConvertSome = Named<QRadioButton>("optConvertSome", "Con&vert appearance info only");
    optConvertAll = Named<QRadioButton>("optConvertAll", "Co&nvert position and appearance info");
    chkNoBanners = Named<QCheckBox>("chkNoBanners", "No xlatr banner in converted script");
    auto* frame = Named<QGroupBox>("Frame2");
    auto* options = new QVBoxLayout(frame);
    options->addWidget(Named<QRadioButton>("optConvertNone", "&Use target format's defaults"));
    options->addWidget(optConvertSome);
    options->addWidget(optConvertAll);
    options->addWidget(chkNoBanners);
    optConvertAll->setChecked(true);
    chkNoBanners->setChecked(true);
    return frame;
}

QWidget* frmBatchConvert::makeDefaultDir()
{
    txtDefaultDir = Named<QLineEdit>("txtDefaultDir", settings_.BatchConvDir);
    connect(txtDefaultDir, &QLineEdit::textChanged, this,
            [this](const QString& folder) { settings_.BatchConvDir = AsFolder(folder); });
    cmdDefaultDirBrowse =
        InBold(makeButton("cmdDefaultDirBrowse", "...", &frmBatchConvert::cmdDefaultDirBrowse_Click));
    cmdDefaultDirBrowse->setMaximumWidth(cmdDefaultDirBrowse->sizeHint().height() * 3 / 2);
    auto* chkSameDir = Named<QCheckBox>("chkSameDir", "&Same directory as source");
    chkSameDir->setChecked(settings_.BatchConvUseSameDir);
    connect(chkSameDir, &QCheckBox::toggled, this, &frmBatchConvert::chkSameDir_Click);
    chkSameDir_Click(settings_.BatchConvUseSameDir);

    auto* frame = Named<QGroupBox>("Frame1", "Default target directory");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(txtDefaultDir, 0, 0);
    grid->addWidget(cmdDefaultDirBrowse, 0, 1);
    grid->addWidget(chkSameDir, 1, 0, 1, 2);
    return frame;
}

QPushButton* frmBatchConvert::makeButton(const char* name, const QString& caption,
                                         void (frmBatchConvert::*handler)())
{
    auto* button = Named<QPushButton>(name, caption);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

void frmBatchConvert::chkSameDir_Click(bool sameDir)
{
    settings_.BatchConvUseSameDir = sameDir;
    txtDefaultDir->setEnabled(!sameDir);
    cmdDefaultDirBrowse->setEnabled(!sameDir);
}

void frmBatchConvert::cmdDefaultDirBrowse_Click()
{
    if (const auto folder = askForFolder())
        txtDefaultDir->setText(*folder);
}

void frmBatchConvert::cmdAdd_Click()
{
    QStringList filters = {JacosubFileType.filter(),
                           "All Scripts (*.mql;*.js;*.zeg;*.sub;*.mac;*.ms;*.scr;*.pjs;*.rt;*.tts)",
                           AllFilesFilter};
    if (&chosenFormat() != &BatchFormats.front())
        filters.prepend(OwnFileType.filter());
    const auto added = list_.add(clsCommonDialog(this).ShowOpenMany(settings_.LastDir, {filters}),
                                 chosenFormat(), settings_);
    cmdConvert->setEnabled(list_.BatchScriptCount() > 0);
    showListFromTop();
    Report(this, added);
}

void frmBatchConvert::cmdRemove_Click()
{
    list_.remove(selectedRows());
    showListFromTop();
}

void frmBatchConvert::cmdTargetDir_Click()
{
    if (const auto folder = askForFolder())
        list_.setTargetFolder(selectedRows(), *folder);
    showList();
}

void frmBatchConvert::cmdConvert_Click()
{
    if (!Report(this, Converter(devices_.folders).checkInstalled("Cannot convert")) ||
        list_.scripts().empty())
        return;
    if (const int failed = convertAll().value_or(0); failed > 0)
        ShowMessage(this,
                    QString::number(failed) +
                        " scripts failed to convert, and have been left in the list of scripts to convert.\r"
                        "View the error log for details, and edit the source script(s) if required");
}

std::optional<int> frmBatchConvert::convertAll()
{
    frmConverting converter(this, devices_);
    const Converter xlatr(devices_.folders);
    int row = 0;
    int failed = 0;
    while (row < list_.BatchScriptCount()) {
        const BatchScript& script = list_.scripts()[row];
        const Conversion conversion = {chosenFormat().word, script.source, script.target(), chosenOptions()};
        // A script whose target the user keeps stays listed, but did not fail.
        if (!ConfirmOverwrite(this, xlatr.writtenFile(conversion), NamedBy::Program)) {
            ++row;
            continue;
        }
        const auto outcome = converter.ExecCommand(conversion);
        if (outcome == frmConverting::Outcome::Cancelled)
            return std::nullopt;
        if (outcome == frmConverting::Outcome::Converted) {
            list_.remove(RowRange::only(row));
        } else {
            ++row;
            ++failed;
        }
        showListFromTop();
    }
    return failed;
}

void frmBatchConvert::cmdViewLog_Click()
{
    const QString log = Converter(devices_.folders).errorLog();
    if (QFile::exists(log))
        Report(this, devices_.processes->openInTextEditor(log));
    else
        ShowMessage(this, "No error log, last batch converted successfully");
}

void frmBatchConvert::cmdEdit_Click()
{
    if (const int row = Grid1->currentRow(); row >= 0 && row < list_.BatchScriptCount())
        Report(this, devices_.processes->openInTextEditor(list_.scripts()[row].source));
}

std::optional<QString> frmBatchConvert::askForFolder()
{
    return clsCommonDialog(this).BrowseForDir("Default target directory for converted files",
                                              settings_.BatchConvDir);
}

QStringList frmBatchConvert::chosenOptions() const
{
    QStringList options;
    if (optConvertSome->isChecked() || optConvertAll->isChecked())
        options << "-dumpaspvals" << (optConvertAll->isChecked() ? "all" : "some");
    if (chkNoBanners->isChecked())
        options << "-nobanner";
    return options;
}

const BatchFormat& frmBatchConvert::chosenFormat() const
{
    return BatchFormats.at(cmbFormat->currentIndex());
}

RowRange frmBatchConvert::selectedRows() const
{
    RowRange rows = {BatchList::Capacity, -1};
    for (const QModelIndex& index : Grid1->selectionModel()->selectedRows())
        rows = {std::min(rows.first, index.row()), std::max(rows.last, index.row())};
    return rows;
}

void frmBatchConvert::showList()
{
    for (int row = 0; row < BatchList::Capacity; ++row) {
        const BatchScript script = row < list_.BatchScriptCount() ? list_.scripts()[row] : BatchScript();
        Grid1->setItem(row, SourceColumn, new QTableWidgetItem(script.source));
        Grid1->setItem(row, TargetColumn, new QTableWidgetItem(script.target()));
    }
}

void frmBatchConvert::showListFromTop()
{
    showList();
    Grid1->setCurrentCell(0, SourceColumn, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Grid1->scrollToTop();
}
