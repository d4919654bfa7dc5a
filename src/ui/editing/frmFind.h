#pragma once

#include "core/editing/find.h"
#include "ui/common/option_group.h"

#include <QDialog>

class QCheckBox;
class SearchBox;

/// Find: asks what to look for. OK stores that in the state.
class frmFind : public QDialog {
public:
    frmFind(QWidget* parent, FindState& state, Scope offered);

private:
    void btnOK_Click();

    FindState& state_;
    SearchBox* search_;
    QCheckBox* chkCase_;
    QCheckBox* chkNot_;
    OptionGroup<Column>* column_;
    OptionGroup<Scope>* scope_;
};
