#include "ui/shell/frmCustomiseToolbar.h"

#include "ui/common/widgets.h"
#include "ui/shell/toolbar_buttons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize ListSize(230, 300);

/// A separator has no picture; a clear one keeps its caption in line with the others. An icon is drawn
/// at most as large as its picture, so this one must be larger than any list draws.
QIcon NoPicture()
{
    QPixmap clear(64, 64);
    clear.fill(Qt::transparent);
    return QIcon(clear);
}

void Fill(QListWidget& list, const QStringList& keys, int currentRow)
{
    list.clear();
    for (const QString& key : keys) {
        const ToolbarButton& button = *FindToolbarButton(key);
        auto* entry =
            new QListWidgetItem(button.item ? button.Image() : NoPicture(), button.Description, &list);
        entry->setData(Qt::UserRole, key);
    }
    list.setCurrentRow(std::min(std::max(currentRow, 0), list.count() - 1));
}

QLayout* Captioned(QListWidget* list, const QString& caption)
{
    list->setMinimumSize(ListSize);
    auto* column = new QVBoxLayout;
    column->addWidget(LabelFor(list, caption));
    column->addWidget(list);
    return column;
}

} // namespace

frmCustomiseToolbar::frmCustomiseToolbar(QWidget* parent, QStringList keys)
    : QDialog(parent),
      keys_(std::move(keys)),
      lstAvailable(Named<QListWidget>("lstAvailable")),
      lstCurrent(Named<QListWidget>("lstCurrent")),
      btnAdd(makeButton("btnAdd", "&Add ->", &frmCustomiseToolbar::btnAdd_Click)),
      btnRemove(makeButton("btnRemove", "<- &Remove", &frmCustomiseToolbar::btnRemove_Click)),
      btnMoveUp(makeButton("btnMoveUp", "Move &Up", &frmCustomiseToolbar::btnMoveUp_Click)),
      btnMoveDown(makeButton("btnMoveDown", "Move &Down", &frmCustomiseToolbar::btnMoveDown_Click))
{
    setObjectName("frmCustomiseToolbar");
    setWindowTitle("Customise Toolbar");
    arrangeControls();
    connect(lstCurrent, &QListWidget::currentRowChanged, this, &frmCustomiseToolbar::enableButtons);
    connect(lstAvailable, &QListWidget::doubleClicked, btnAdd, &QPushButton::click);
    connect(lstCurrent, &QListWidget::doubleClicked, btnRemove, &QPushButton::click);
    showLists(0);
    lstCurrent->setFocus();
}

void frmCustomiseToolbar::arrangeControls()
{
    auto* transfer = new QVBoxLayout;
    transfer->addStretch();
    transfer->addWidget(btnAdd);
    transfer->addWidget(btnRemove);
    transfer->addStretch();

    auto* others = new QVBoxLayout;
    auto* btnClose = makeButton("btnClose", "&Close", &frmCustomiseToolbar::accept);
    others->addWidget(btnClose);
    others->addWidget(makeButton("btnReset", "R&eset", &frmCustomiseToolbar::btnReset_Click));
    others->addStretch();
    others->addWidget(btnMoveUp);
    others->addWidget(btnMoveDown);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(Captioned(lstAvailable, "A&vailable buttons"));
    layout->addLayout(transfer);
    layout->addLayout(Captioned(lstCurrent, "&Toolbar buttons"));
    layout->addLayout(others);
    btnClose->setDefault(true);
}

QPushButton* frmCustomiseToolbar::makeButton(const char* name, const QString& caption,
                                             void (frmCustomiseToolbar::*handler)())
{
    auto* button = Named<QPushButton>(name, caption);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void frmCustomiseToolbar::showLists(int currentRow)
{
    QStringList available = DesignedArrangement();
    available.removeIf([this](const QString& key) { return key == SeparatorKey || keys_.contains(key); });
    available.prepend(SeparatorKey);
    Fill(*lstAvailable, available, lstAvailable->currentRow());
    Fill(*lstCurrent, keys_, currentRow);
    enableButtons();
}

void frmCustomiseToolbar::enableButtons()
{
    const int row = lstCurrent->currentRow();
    btnRemove->setEnabled(row >= 0);
    btnMoveUp->setEnabled(row > 0);
    btnMoveDown->setEnabled(row >= 0 && row + 1 < keys_.size());
}

void frmCustomiseToolbar::changed(int currentRow)
{
    // Filling the lists disables the buttons for a moment, which takes the keyboard from them.
    QWidget* focused = focusWidget();
    showLists(currentRow);
    if (focused)
        focused->setFocus();
    emit rearranged(keys_);
}

void frmCustomiseToolbar::moveCurrent(int by)
{
    const int row = lstCurrent->currentRow();
    keys_.move(row, row + by);
    changed(row + by);
}

void frmCustomiseToolbar::btnAdd_Click()
{
    const int row = lstCurrent->currentRow() + 1;
    keys_.insert(row, lstAvailable->currentItem()->data(Qt::UserRole).toString());
    changed(row);
}

void frmCustomiseToolbar::btnRemove_Click()
{
    const int row = lstCurrent->currentRow();
    keys_.removeAt(row);
    changed(row);
}

void frmCustomiseToolbar::btnReset_Click()
{
    keys_ = DesignedArrangement();
    changed(0);
}
