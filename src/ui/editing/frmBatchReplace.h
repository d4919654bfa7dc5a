#pragma once

#include "core/settings/settings.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

/// Batch Replace: edits the list of pairs. Every change goes into the settings at once.
class frmBatchReplace : public QDialog {
public:
    frmBatchReplace(QWidget* parent, Settings& settings);

private:
    void layOut(QCheckBox* chkAutoRun, QPushButton* btnAdd, QPushButton* btnClose);

    /// Nothing while there is no search text, or after saying why the pair will not do.
    [[nodiscard]] std::optional<ReplacePair> typedPair();
    [[nodiscard]] std::optional<int> selectedLine() const;

    void List1_Click();
    void btnAdd_Click();
    void btnReplace_Click();
    void btnDelete_Click();

    std::vector<ReplacePair>& pairs_;
    QLineEdit* txtSearch_;
    QLineEdit* txtReplace_;
    QCheckBox* chkCase_;
    QCheckBox* chkEntire_;
    QListWidget* List1_;
    QPushButton* btnReplace_;
    QPushButton* btnDelete_;
};
