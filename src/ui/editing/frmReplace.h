#pragma once

#include "core/editing/find.h"
#include "ui/common/option_group.h"

#include <QDialog>

class QCheckBox;
class SearchBox;

/// Global Replace: asks what to replace, and by what. OK stores that in the state, unless it is refused.
class frmReplace : public QDialog {
public:
    frmReplace(QWidget* parent, FindState& state, Scope offered);

private:
    void btnOK_Click();

    FindState& state_;
    SearchBox* search_;
    QCheckBox* chkCase_;
    SearchBox* replacement_;
    QCheckBox* chkEntire_;
    OptionGroup<Column>* column_;
    OptionGroup<Scope>* scope_;
};
