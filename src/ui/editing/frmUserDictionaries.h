#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

/// Adds words to user dictionaries and deletes words from them. Each change is written at once.
class frmUserDictionaries : public QDialog {
public:
    frmUserDictionaries(QWidget* parent, const QStringList& paths);

private:
    void showWords();
    void updateButtons();
    void btnAdd_Click();
    void btnDelete_Click();

    QComboBox* cmbDictionary_;
    QLineEdit* txtWord_;
    QListWidget* lstWords_;
    QPushButton* btnAdd_;
    QPushButton* btnDelete_;
};

/// Shows that dialog for the dictionaries in use, or says that there are none.
void EditUserDictionaries(QWidget* parent, const QStringList& paths);
