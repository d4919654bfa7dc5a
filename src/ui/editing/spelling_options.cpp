#include "ui/editing/spelling_options.h"

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>

bool EditSpellingOptions(QWidget* parent, Settings& settings)
{
    QDialog dialog(parent);
    dialog.setObjectName("frmSpellOptions");
    dialog.setWindowTitle("Spelling Options");
    dialog.setMinimumWidth(TitleWidth(dialog));

    auto* column = new QVBoxLayout(&dialog);
    for (const TickOption& option : SpellingOptions) {
        auto* box = Named<QCheckBox>(option.name, option.caption);
        box->setChecked(settings.*option.setting);
        column->addWidget(box);
        QObject::connect(&dialog, &QDialog::accepted, box,
                         [box, &setting = settings.*option.setting] { setting = box->isChecked(); });
    }
    auto* buttons = OkCancelButtons(&dialog);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    return dialog.exec() == QDialog::Accepted;
}
