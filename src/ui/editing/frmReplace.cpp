#include "ui/editing/frmReplace.h"

#include "ui/common/messages.h"
#include "ui/editing/search_box.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>

frmReplace::frmReplace(QWidget* parent, FindState& state, Scope offered)
    : QDialog(parent),
      state_(state),
      search_(new SearchBox("Search fo&r", "txtText", state.FindText)),
      chkCase_(search_->addCheckBox("chkCase", "&Case sensitive", state.FindMatchCase)),
      replacement_(new SearchBox("Replace &with", "txtReplacement", state.ReplaceText)),
      chkEntire_(replacement_->addCheckBox("chkEntire", "Entire Fie&ld", state.ReplaceWholeField)),
      column_(new OptionGroup<Column>("Column",
                                      {{"optStyles", "St&yles", Column::Style},
                                       {"optNames", "&Names", Column::Name},
                                       {"optText", "&Text", Column::Text}},
                                      state.FindColumn == Column::Flgs ? Column::Text : state.FindColumn)),
      scope_(new OptionGroup<Scope>("Rows",
                                    {{"optAll", "&All grid rows", Scope::AllRows},
                                     {"OptSelected", "Selecte&d rows", Scope::SelectedRows}},
                                    offered))
{
    setObjectName("frmReplace");
    setWindowTitle("Global Replace");

    auto* grid = new QGridLayout(this);
    grid->addWidget(search_, 0, 0, 1, 2);
    grid->addWidget(replacement_, 1, 0, 1, 2);
    grid->addWidget(column_, 2, 0);
    grid->addWidget(scope_, 2, 1, Qt::AlignTop);
    auto* buttons = OkCancelButtons(this);
    grid->addWidget(buttons, 3, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmReplace::btnOK_Click);
}

void frmReplace::btnOK_Click()
{
    FindState chosen{.FindColumn = column_->value(),
                     .FindScope = scope_->value(),
                     .ReplaceText = replacement_->text(),
                     .ReplaceWholeField = chkEntire_->isChecked()};
    chosen.searchFor(search_->text(), chkCase_->isChecked());
    if (!Report(this, CheckReplacement(chosen)) || chosen.FindText.isEmpty())
        return;
    state_ = std::move(chosen);
    accept();
}
