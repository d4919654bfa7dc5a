#include "ui/editing/frmMacros.h"

#include "core/editing/macros.h"
#include "ui/common/widgets.h"
#include "ui/grid/single_line.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int FirstMacroKey = 5;

void UntickWhenTicked(QCheckBox* box, QCheckBox* other)
{
    QObject::connect(other, &QCheckBox::toggled, box, [box](bool ticked) {
        if (ticked)
            box->setChecked(false);
    });
}

} // namespace

frmMacros::frmMacros(QWidget* parent, Settings& settings) : QDialog(parent), settings_(settings)
{
    setObjectName("frmMacros");
    setWindowTitle("Macros");

    auto* grid = new QGridLayout(this);
    for (const MacroDef& macro : settings.MacroTable)
        addRow(*grid, macro);
    auto* buttons = OkCancelButtons(this);
    grid->addWidget(buttons, grid->rowCount(), 0, 1, -1);
    grid->setColumnStretch(1, 1);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmMacros::btnOK_Click);
}

void frmMacros::addRow(QGridLayout& grid, const MacroDef& macro)
{
    const int index = static_cast<int>(rows_.size());
    const MacroRow& row =
        rows_.emplace_back(MacroRow{Named<QLineEdit>("MacroText", macro.Text), Named<QComboBox>("Combo1"),
                                    Named<QCheckBox>("Check1", "Then move to next row"),
                                    Named<QCheckBox>("Check2", "Then move to next field")});

    HoldOneLine(*row.MacroText);
    row.MacroText->selectAll();
    for (const MacroField& field : MacroFields)
        row.Combo1->addItem(field.name);
    row.Combo1->setCurrentText(ColumnOf(macro) ? macro.Field : "Name");
    UntickWhenTicked(row.Check1, row.Check2);
    UntickWhenTicked(row.Check2, row.Check1);
    row.Check1->setChecked(macro.NextRow);
    row.Check2->setChecked(macro.NextField);

    const int top = 3 * index;
    grid.addWidget(LabelFor(row.MacroText, QString("F&%1: Insert text:").arg(FirstMacroKey + index)), top, 0);
    grid.addWidget(row.MacroText, top, 1, 1, 3);
    grid.addWidget(LabelFor(row.Combo1, "In field:"), top + 1, 0, Qt::AlignRight);
    grid.addWidget(row.Combo1, top + 1, 1);
    grid.addWidget(row.Check1, top + 1, 2);
    grid.addWidget(row.Check2, top + 1, 3);
    grid.setRowMinimumHeight(top + 2, fontMetrics().height() / 2);
}

void frmMacros::btnOK_Click()
{
    std::ranges::transform(rows_, settings_.MacroTable.begin(), [](const MacroRow& row) {
        return MacroDef{.Text = row.MacroText->text(),
                        .Field = row.Combo1->currentText(),
                        .NextField = row.Check2->isChecked(),
                        .NextRow = row.Check1->isChecked()};
    });
    accept();
}
