#include "ui/editing/frmUserDictionaries.h"

#include "platform/files.h"
#include "platform/spelling.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmUserDictionaries::frmUserDictionaries(QWidget* parent, const QStringList& paths)
    : QDialog(parent),
      cmbDictionary_(Named<QComboBox>("cmbDictionary")),
      txtWord_(Named<QLineEdit>("txtWord")),
      lstWords_(Named<QListWidget>("lstWords")),
      btnAdd_(Named<QPushButton>("btnAdd", "&Add")),
      btnDelete_(Named<QPushButton>("btnDelete", "De&lete"))
{
    setObjectName("frmUserDictionaries");
    setWindowTitle("Custom Dictionaries");
    for (const QString& path : paths)
        cmbDictionary_->addItem(FileNameOf(path), path);
    auto* btnClose = Named<QPushButton>("btnClose", "Close");

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelFor(cmbDictionary_, "&Dictionary:"), 0, 0);
    grid->addWidget(cmbDictionary_, 0, 1);
    grid->addWidget(LabelFor(txtWord_, "&Word:"), 1, 0);
    grid->addWidget(txtWord_, 1, 1);
    grid->addWidget(btnAdd_, 1, 2);
    grid->addWidget(LabelFor(lstWords_, "W&ords:"), 2, 0);
    grid->addWidget(lstWords_, 2, 1, 2, 1);
    grid->addWidget(btnDelete_, 2, 2);
    grid->addWidget(btnClose, 3, 2, Qt::AlignBottom);
    grid->setRowStretch(3, 1);
    btnAdd_->setDefault(true);
    txtWord_->setFocus();

    connect(cmbDictionary_, &QComboBox::currentIndexChanged, this, &frmUserDictionaries::showWords);
    connect(txtWord_, &QLineEdit::textChanged, this, &frmUserDictionaries::updateButtons);
    connect(lstWords_, &QListWidget::itemSelectionChanged, this, &frmUserDictionaries::updateButtons);
    connect(btnAdd_, &QPushButton::clicked, this, &frmUserDictionaries::btnAdd_Click);
    connect(btnDelete_, &QPushButton::clicked, this, &frmUserDictionaries::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    showWords();
}

void frmUserDictionaries::showWords()
{
    const QString path = cmbDictionary_->currentData().toString();
    const auto words = ReadUserDictionary(path);
    lstWords_->clear();
    QWidget* shown = isVisible() ? this : parentWidget();
    if (Report(shown, words)) {
        lstWords_->addItems(words->words);
        if (const auto mixed = MixedDictionaryNotice(path, words->windows1252Lines))
            ShowError(shown, *mixed);
    }
    lstWords_->sortItems();
    updateButtons();
}

void frmUserDictionaries::updateButtons()
{
    btnAdd_->setEnabled(!txtWord_->text().trimmed().isEmpty());
    btnDelete_->setEnabled(!lstWords_->selectedItems().isEmpty());
}

void frmUserDictionaries::btnAdd_Click()
{
    const QStringList words = txtWord_->text().simplified().split(u' ');
    if (!Report(this, AddUserWords(cmbDictionary_->currentData().toString(), words)))
        return;
    txtWord_->clear();
    txtWord_->setFocus();
    showWords();
}

void frmUserDictionaries::btnDelete_Click()
{
    const QString word = lstWords_->selectedItems().front()->text();
    if (!Report(this, RemoveUserWord(cmbDictionary_->currentData().toString(), word)))
        return;
    lstWords_->setFocus();
    showWords();
}

void EditUserDictionaries(QWidget* parent, const QStringList& paths)
{
    if (paths.isEmpty()) {
        return ShowMessage(parent,
                           "No custom dictionary is in use.\rTick one in Preferences and press OK first.",
                           "Custom Dictionaries", Severity::Information);
    }
    frmUserDictionaries(parent, paths).exec();
}
