#include "ui/editing/frmFind.h"

#include "ui/editing/search_box.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>

frmFind::frmFind(QWidget* parent, FindState& state, Scope offered)
    : QDialog(parent),
      state_(state),
      search_(new SearchBox("Search fo&r", "txtText", state.FindText)),
      chkCase_(search_->addCheckBox("chkCase", "&Case sensitive", state.FindMatchCase)),
      chkNot_(search_->addCheckBox("chkNot", "&Not", state.FindNot)),
      column_(new OptionGroup<Column>("Column",
                                      {{"optFlags", "&Flags", Column::Flgs},
                                       {"optStyles", "St&yles", Column::Style},
                                       {"optNames", "Na&mes", Column::Name},
                                       {"optText", "&Text", Column::Text}},
                                      state.FindColumn)),
      scope_(new OptionGroup<Scope>("Rows",
                                    {{"optAll", "&All grid rows", Scope::AllRows},
                                     {"OptSelected", "Se&lected rows", Scope::SelectedRows}},
                                    offered))
{
    setObjectName("frmFind");
    setWindowTitle("Find");

    auto* grid = new QGridLayout(this);
    grid->addWidget(search_, 0, 0, 1, 2);
    grid->addWidget(column_, 1, 0);
    grid->addWidget(scope_, 1, 1, Qt::AlignTop);
    auto* buttons = OkCancelButtons(this);
    grid->addWidget(buttons, 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmFind::btnOK_Click);
}

void frmFind::btnOK_Click()
{
    state_.FindColumn = column_->value();
    state_.FindScope = scope_->value();
    state_.FindNot = chkNot_->isChecked();
    state_.searchFor(search_->text(), chkCase_->isChecked());
    accept();
}
