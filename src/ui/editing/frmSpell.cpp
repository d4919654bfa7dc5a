#include "ui/editing/frmSpell.h"

#include "platform/files.h"
#include "ui/common/hourglass.h"
#include "ui/common/messages.h"
#include "ui/common/screen_fit.h"
#include "ui/common/widgets.h"
#include "ui/editing/frmUserDictionaries.h"
#include "ui/editing/spelling_options.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/single_line.h"
#include "ui/grid/workspace.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmSpell::frmSpell(Workspace& workspace, Speller& speller, SpellCheck& check, const Misspelling& first)
    : QDialog(&workspace.window),
      workspace_(workspace),
      speller_(speller),
      check_(check),
      lblProblem_(Named<QLabel>("lblProblem")),
      lblContext_(Named<QLabel>("lblContext")),
      txtChangeTo_(Named<QLineEdit>("txtChangeTo")),
      lstSuggestions_(Named<QListWidget>("lstSuggestions")),
      cmbAddTo_(Named<QComboBox>("cmbAddTo")),
      buttons_(new QVBoxLayout)
{
    setObjectName("frmSpell");
    setWindowTitle("Check Spelling");
    HoldOneLine(*txtChangeTo_);

    // With none in use, the first word added starts a dictionary.
    QStringList dictionaries = workspace.settings.UserDictionaries;
    if (dictionaries.isEmpty())
        dictionaries.append(UserDictionaryPath(workspace.devices.folders, "custom.tlx"));
    for (const QString& path : std::as_const(dictionaries))
        cmbAddTo_->addItem(FileNameOf(path), path);

    layOut();
    connect(lstSuggestions_, &QListWidget::currentTextChanged, txtChangeTo_, &QLineEdit::setText);
    connect(lstSuggestions_, &QListWidget::itemDoubleClicked, this, &frmSpell::btnChange_Click,
            Qt::QueuedConnection);
    connect(txtChangeTo_, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnChange_->setText(text.isEmpty() ? "D&elete" : "&Change"); });
    ask(first);

    // Under the text box, so that the word can be seen there.
    const QLineEdit& textBox = workspace.panel.txtText();
    const int titleBar = workspace.window.geometry().top() - workspace.window.frameGeometry().top();
    move(textBox.mapToGlobal(QPoint(0, textBox.height() + titleBar)));
}

void frmSpell::layOut()
{
    lblContext_->setTextFormat(Qt::RichText);
    lblContext_->setWordWrap(true);
    lblContext_->setFrameShape(QFrame::StyledPanel);
    lblContext_->setMinimumSize(45 * fontMetrics().averageCharWidth(), 3 * fontMetrics().height());

    auto* columns = new QHBoxLayout(this);
    auto* word = new QVBoxLayout;
    columns->addLayout(word, 1);
    columns->addLayout(buttons_);
    word->addWidget(lblProblem_);
    word->addWidget(lblContext_);
    word->addWidget(LabelFor(txtChangeTo_, "Change &to:"));
    word->addWidget(txtChangeTo_);
    word->addWidget(LabelFor(lstSuggestions_, "&Suggestions:"));
    word->addWidget(lstSuggestions_, 1);
    word->addWidget(LabelFor(cmbAddTo_, "Add &words to:"));
    word->addWidget(cmbAddTo_);

    addButton("btnIgnore", "&Ignore", [this] { goOn(); });
    addButton("btnIgnoreAll", "I&gnore All", [this] { btnIgnoreAll_Click(); });
    btnChange_ = addButton("btnChange", "D&elete", [this] { btnChange_Click(); });
    btnChangeAll_ = addButton("btnChangeAll", "Change A&ll", [this] { btnChangeAll_Click(); });
    btnAdd_ = addButton("btnAdd", "&Add", [this] { btnAdd_Click(); });
    buttons_->addStretch();
    addButton("btnOptions", "&Options...", [this] { btnOptions_Click(); });
    addButton("btnDictionaries", "&Dictionaries...", [this] { btnDictionaries_Click(); });
    addButton("btnCancel", "Cancel", [this] { reject(); });
    btnChange_->setDefault(true);
}

QPushButton* frmSpell::addButton(const char* name, const QString& caption,
                                 const std::function<void()>& handler)
{
    auto* button = Named<QPushButton>(name, caption);
    buttons_->addWidget(button);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void frmSpell::ask(const Misspelling& misspelling)
{
    asked_ = misspelling;
    showInEditor();
    lblProblem_->setText(asked_.doubled ? "Doubled word:" : "Not in dictionary:");
    ShowInSight(*lblContext_, QString("%1<b><u>%2</u></b>%3")
                                  .arg(asked_.before.toHtmlEscaped(), asked_.word.toHtmlEscaped(),
                                       asked_.after.toHtmlEscaped()));
    txtChangeTo_->setFocus();
    btnChangeAll_->setEnabled(!asked_.doubled);
    btnAdd_->setEnabled(!asked_.doubled);
    showSuggestions();
}

void frmSpell::showInEditor()
{
    workspace_.panel.moveToRow(asked_.row);
    workspace_.panel.txtText().setSelection(static_cast<int>(asked_.place), static_cast<int>(asked_.length));
}

void frmSpell::showSuggestions()
{
    lstSuggestions_->clear();
    if (!asked_.doubled)
        lstSuggestions_->addItems(speller_.suggestions(asked_.word));
    txtChangeTo_->setText(asked_.doubled ? QString() : asked_.word);
    if (lstSuggestions_->count() > 0)
        lstSuggestions_->setCurrentRow(0);
    txtChangeTo_->selectAll();
}

void frmSpell::goOn()
{
    if (const auto next = WhileBusy([this] { return check_.next(); }))
        ask(*next);
    else
        accept();
}

void frmSpell::btnIgnoreAll_Click()
{
    check_.ignoreAll();
    goOn();
}

void frmSpell::btnChange_Click()
{
    check_.change(txtChangeTo_->text());
    goOn();
}

void frmSpell::btnChangeAll_Click()
{
    check_.changeAll(txtChangeTo_->text());
    goOn();
}

void frmSpell::btnAdd_Click()
{
    const QString path = cmbAddTo_->currentData().toString();
    const auto added = AddUserWords(path, {asked_.word});
    if (!Report(this, added))
        return;
    if (const auto mixed = MixedDictionaryNotice(path, *added))
        ShowError(this, *mixed);
    if (workspace_.settings.UserDictionaries.isEmpty())
        workspace_.settings.UserDictionaries.append(path);
    speller_.readUserDictionaries();
    goOn();
}

void frmSpell::btnOptions_Click()
{
    if (EditSpellingOptions(this, workspace_.settings))
        showSuggestions();
}

void frmSpell::btnDictionaries_Click()
{
    EditUserDictionaries(this, workspace_.settings.UserDictionaries);
    speller_.readUserDictionaries();
}
