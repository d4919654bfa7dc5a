#include "ui/editing/frmBatchReplace.h"

#include "core/editing/batch_replace.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"
#include "ui/grid/single_line.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmBatchReplace::frmBatchReplace(QWidget* parent, Settings& settings)
    : QDialog(parent),
      pairs_(settings.BatchReplaceList),
      txtSearch_(Named<QLineEdit>("txtSearch")),
      txtReplace_(Named<QLineEdit>("txtReplace")),
      chkCase_(Named<QCheckBox>("chkCase", "&Case sensitive")),
      chkEntire_(Named<QCheckBox>("chkEntire", "&Entire field")),
      List1_(Named<QListWidget>("List1")),
      btnReplace_(Named<QPushButton>("btnReplace", "&Replace entry")),
      btnDelete_(Named<QPushButton>("btnDelete", "De&lete entry"))
{
    setObjectName("frmBatchReplace");
    setWindowTitle("Batch Replace");
    HoldOneLine(*txtSearch_);
    HoldOneLine(*txtReplace_);
    auto* chkAutoRun = Named<QCheckBox>("chkAutoRun", "Aut&orun on loading a script");
    auto* btnAdd = Named<QPushButton>("btnAdd", "&Add entry");
    auto* btnClose = Named<QPushButton>("btnClose", "Close");
    layOut(chkAutoRun, btnAdd, btnClose);

    for (const ReplacePair& pair : pairs_)
        List1_->addItem(DescribeReplacePair(pair));
    chkAutoRun->setChecked(settings.AutoBatchReplace);
    List1_Click();

    connect(List1_, &QListWidget::itemSelectionChanged, this, &frmBatchReplace::List1_Click);
    connect(btnAdd, &QPushButton::clicked, this, &frmBatchReplace::btnAdd_Click);
    connect(btnReplace_, &QPushButton::clicked, this, &frmBatchReplace::btnReplace_Click);
    connect(btnDelete_, &QPushButton::clicked, this, &frmBatchReplace::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(chkAutoRun, &QCheckBox::toggled, this, [&settings](bool on) { settings.AutoBatchReplace = on; });
}

void frmBatchReplace::layOut(QCheckBox* chkAutoRun, QPushButton* btnAdd, QPushButton* btnClose)
{
    constexpr int longestLineWithScrollBar = 49;
    List1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    List1_->setMinimumWidth(longestLineWithScrollBar * List1_->fontMetrics().horizontalAdvance(u'0'));

    auto* grid = new QGridLayout;
    grid->addWidget(LabelFor(txtSearch_, "&Search all Text fields for:"), 0, 0);
    grid->addWidget(txtSearch_, 0, 1);
    grid->addWidget(LabelFor(txtReplace_, "Replace &With:"), 1, 0);
    grid->addWidget(txtReplace_, 1, 1);
    grid->addWidget(chkCase_, 0, 2);
    grid->addWidget(chkEntire_, 1, 2);
    grid->addWidget(List1_, 2, 0, 1, 3);
    grid->addWidget(chkAutoRun, 3, 0, 1, 3);
    grid->setRowStretch(2, 1);

    // Beside the fields and the list, so that they stay in sight when the rest has to scroll.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnReplace_);
    buttons->addWidget(btnDelete_);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(grid, 1);
    columns->addLayout(buttons);
    btnAdd->setDefault(true);
}

std::optional<ReplacePair> frmBatchReplace::typedPair()
{
    ReplacePair pair{txtSearch_->text(), txtReplace_->text(), chkCase_->isChecked(), chkEntire_->isChecked()};
    if (pair.Find.isEmpty() || !Report(this, CheckReplacePair(pair)))
        return std::nullopt;
    return pair;
}

std::optional<int> frmBatchReplace::selectedLine() const
{
    const auto selected = List1_->selectedItems();
    return selected.isEmpty() ? std::nullopt : std::optional(List1_->row(selected.front()));
}

void frmBatchReplace::List1_Click()
{
    const std::optional<int> line = selectedLine();
    btnReplace_->setEnabled(line.has_value());
    btnDelete_->setEnabled(line.has_value());
    if (!line)
        return;
    const ReplacePair& pair = pairs_[*line];
    txtSearch_->setText(pair.Find);
    txtReplace_->setText(pair.Replace);
    chkCase_->setChecked(pair.MatchCase);
    chkEntire_->setChecked(pair.WholeField);
}

void frmBatchReplace::btnAdd_Click()
{
    if (const auto pair = typedPair()) {
        pairs_.push_back(*pair);
        List1_->addItem(DescribeReplacePair(*pair));
        List1_->setCurrentRow(List1_->count() - 1);
    }
}

void frmBatchReplace::btnReplace_Click()
{
    const std::optional<int> line = selectedLine();
    if (const auto pair = typedPair(); pair && line) {
        pairs_[*line] = *pair;
        List1_->item(*line)->setText(DescribeReplacePair(*pair));
    }
}

void frmBatchReplace::btnDelete_Click()
{
    const std::optional<int> line = selectedLine();
    if (!line)
        return;
    // Otherwise the selection would pass to a neighbour, and a second click would delete that too.
    List1_->selectionModel()->clear();
    pairs_.erase(pairs_.begin() + *line);
    delete List1_->takeItem(*line);
}
