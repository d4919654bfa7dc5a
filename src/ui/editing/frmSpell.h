#pragma once

#include "core/editing/spell_check.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Workspace;

/// Check Spelling: asks about one word after another, and shows each in the grid and the edit panel.
/// It is accepted when no word is left, and rejected when the user stops early.
class frmSpell : public QDialog {
public:
    frmSpell(Workspace& workspace, Speller& speller, SpellCheck& check, const Misspelling& first);

private:
    void layOut();
    QPushButton* addButton(const char* name, const QString& caption, const std::function<void()>& handler);
    void ask(const Misspelling& misspelling);
    void showInEditor();
    void showSuggestions();
    void goOn();

    void btnIgnoreAll_Click();
    void btnChange_Click();
    void btnChangeAll_Click();
    void btnAdd_Click();
    void btnOptions_Click();
    void btnDictionaries_Click();

    Workspace& workspace_;
    Speller& speller_;
    SpellCheck& check_;
    Misspelling asked_;

    QLabel* lblProblem_;
    QLabel* lblContext_;
    QLineEdit* txtChangeTo_;
    QListWidget* lstSuggestions_;
    QComboBox* cmbAddTo_;
    QBoxLayout* buttons_;
    QPushButton* btnChange_ = nullptr;
    QPushButton* btnChangeAll_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
};
