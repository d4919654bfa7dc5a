#include "ui/styles/frmStyles.h"

#include "core/base/text.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"
#include "ui/styles/frmEditStyle.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

constexpr std::array BothLists = {StyleList::Local, StyleList::Script};

} // namespace

frmStyles::frmStyles(QWidget* parent, StyleTables tables)
    : QDialog(parent),
      tables_(tables),
      lstLocal(Named<QListWidget>("lstLocal")),
      lstScript(Named<QListWidget>("lstScript")),
      btnNew(Named<QPushButton>("btnNew", "&New")),
      btnEdit(Named<QPushButton>("btnEdit", "&Edit")),
      btnCopy(Named<QPushButton>("btnCopy", "&Copy")),
      btnDelete(Named<QPushButton>("btnDelete", "&Delete"))
{
    setObjectName("frmStyles");
    setWindowTitle("Styles");
    arrange();
    for (const StyleList which : BothLists) {
        list(which).installEventFilter(this);
        connect(&list(which), &QListWidget::itemSelectionChanged, this, &frmStyles::enableButtons);
        connect(&list(which), &QListWidget::doubleClicked, this, &frmStyles::btnEdit_Click);
    }
    connect(btnNew, &QPushButton::clicked, this, &frmStyles::btnNew_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmStyles::btnEdit_Click);
    connect(btnCopy, &QPushButton::clicked, this, &frmStyles::btnCopy_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmStyles::btnDelete_Click);
    showStyles(0);
}

void frmStyles::arrange()
{
    auto* btnClose = Named<QPushButton>("btnClose", "Close");
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    // The buttons stand between the lists, so that Tab reaches them from either without passing the other.
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnNew, btnEdit, btnCopy, btnDelete})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    auto* cells = new QGridLayout(this);
    cells->addWidget(LabelFor(lstLocal, "&Local Styles"), 0, 0);
    cells->addWidget(lstLocal, 1, 0);
    cells->addLayout(buttons, 1, 1);
    QLabel* scriptLabel = LabelFor(lstScript, "Styles from &current script");
    cells->addWidget(scriptLabel, 0, 2);
    cells->addWidget(lstScript, 1, 2);
    btnEdit->setDefault(true);
    scriptLabel->installEventFilter(this);
    btnCopy->installEventFilter(this);
}

bool frmStyles::eventFilter(QObject* watched, QEvent* event)
{
    // The script's list and Copy have one access key: it leads to the list, and from there it copies.
    if (event->type() == QEvent::Shortcut && btnCopy->isEnabled()) {
        btnCopy->click();
        return true;
    }
    if (event->type() == QEvent::FocusIn && (watched == lstLocal || watched == lstScript))
        makeCurrent(watched == lstLocal ? StyleList::Local : StyleList::Script);
    return false;
}

void frmStyles::btnNew_Click()
{
    const auto style = tables_.newStyle();
    if (!Report(this, style))
        return;
    const int index = lstLocal->count();
    lstLocal->addItem(style->Name);
    lstLocal->setCurrentRow(index);
    if (!edit(index, *style))
        showStyles(0);
}

void frmStyles::btnEdit_Click()
{
    if (const int index = selectedIndex(); index >= 0)
        edit(index, tables_.styles(CurrentStyleList_)[index]);
}

void frmStyles::btnCopy_Click()
{
    const int index = selectedIndex();
    if (!Report(this, tables_.moveToLibrary(index)))
        return;
    showStyles(index);
    emit stylesChanged();
}

void frmStyles::btnDelete_Click()
{
    const int index = selectedIndex();
    if (!Report(this, tables_.removeFromLibrary(index)))
        return;
    showStyles(index);
    emit stylesChanged();
}

bool frmStyles::edit(int index, const StyleDef& style)
{
    const StyleList which = CurrentStyleList_;
    QString storedName;
    frmEditStyle editor(this, style, [&](const StyleDef& edited) {
        return tables_.store(which, index, edited).map([&](const QString& name) { storedName = name; });
    });
    if (which == StyleList::Local && index == 0)
        editor.lockName();
    if (editor.exec() != QDialog::Accepted)
        return false;
    const std::vector<StyleDef>& styles = tables_.styles(which);
    showStyles(static_cast<int>(FindStyle(styles, storedName) - styles.data()));
    emit stylesChanged();
    return true;
}

void frmStyles::makeCurrent(StyleList which)
{
    CurrentStyleList_ = which;
    (which == StyleList::Local ? lstScript : lstLocal)->clearSelection();
    list(which).setCurrentRow(std::max(list(which).currentRow(), 0), QItemSelectionModel::ClearAndSelect);
    enableButtons();
}

void frmStyles::showStyles(int selected)
{
    // Otherwise a button that is disabled meanwhile could pass the focus on to the other list.
    QListWidget& current = list(CurrentStyleList_);
    current.setFocus();
    for (const StyleList which : BothLists) {
        list(which).clear();
        for (const StyleDef& style : tables_.styles(which))
            list(which).addItem(Trimmed(style.Name));
    }
    current.setCurrentRow(std::min(selected, current.count() - 1));
    enableButtons();
}

void frmStyles::enableButtons()
{
    const bool local = CurrentStyleList_ == StyleList::Local;
    const int index = selectedIndex();
    btnNew->setEnabled(local);
    btnEdit->setEnabled(index >= 0);
    btnCopy->setEnabled(!local && index >= 0);
    btnDelete->setEnabled(local && index > 0);
}

QListWidget& frmStyles::list(StyleList which) const
{
    return which == StyleList::Local ? *lstLocal : *lstScript;
}

int frmStyles::selectedIndex() const
{
    // A new style has its row while it is edited, before the table holds it.
    const int row = list(CurrentStyleList_).selectionModel()->selectedRows().value(0).row();
    return row < std::ssize(tables_.styles(CurrentStyleList_)) ? row : -1;
}
