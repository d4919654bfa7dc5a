#pragma once

#include "core/settings/settings.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

/// Macros: edits what the keys F5 to F8 enter. OK stores them in the settings.
class frmMacros : public QDialog {
public:
    frmMacros(QWidget* parent, Settings& settings);

private:
    struct MacroRow {
        QLineEdit* MacroText;
        QComboBox* Combo1;
        QCheckBox* Check1;
        QCheckBox* Check2;
    };

    void addRow(QGridLayout& grid, const MacroDef& macro);
    void btnOK_Click();

    Settings& settings_;
    std::vector<MacroRow> rows_;
};
