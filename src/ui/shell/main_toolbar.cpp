#include "ui/shell/main_toolbar.h"

#include "ui/common/commands.h"
#include "ui/common/messages.h"
#include "ui/shell/frmCustomiseToolbar.h"
#include "ui/shell/toolbar_buttons.h"

#include <QLayout>
#include <QMouseEvent>
#include <QSettings>

#include <algorithm>

namespace {

constexpr auto StoredValue = "Toolbar";
constexpr qsizetype MaxEntries = 200;

constexpr QSize SmallIcons(16, 16);
constexpr QSize LargeIcons(24, 24);
constexpr int WidthForLargeIcons = 1200;

QSettings Store()
{
    return QSettings("Marquill 4", "Marquill 4");
}

QStringList StoredArrangement()
{
    const QVariant stored = Store().value(StoredValue);
    const QStringList keys = stored.toString().split(u' ', Qt::SkipEmptyParts);
    const bool usable = stored.typeId() == QMetaType::QString && keys.size() <= MaxEntries &&
                        std::ranges::all_of(keys, FindToolbarButton);
    return usable ? keys : DesignedArrangement();
}

} // namespace

MainToolbar::MainToolbar(const Commands& commands)
{
    setObjectName("Toolbar1");
    setMovable(false);
    setIconSize(SmallIcons);
    layout()->setSpacing(0); // So that all the buttons fit into 800 pixels.
    layout()->setContentsMargins({});
    for (const ToolbarButton& button : DesignedToolbar())
        if (button.item)
            makeButton(button, commands.action(button.item));
    arrange(StoredArrangement());
    commands.bind("mnuCustomiseToolbar", this, &MainToolbar::mnuCustomiseToolbar_Click);
}

void MainToolbar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mnuCustomiseToolbar_Click();
}

void MainToolbar::resizeEvent(QResizeEvent* event)
{
    QToolBar::resizeEvent(event);
    setIconSize(width() >= WidthForLargeIcons ? LargeIcons : SmallIcons);
}

void MainToolbar::makeButton(const ToolbarButton& button, QAction& item)
{
    auto* action = new QAction(button.Image(), button.Description, this);
    action->setObjectName(button.Key);
    buttons_.insert(button.Key, action);

    const auto follow = [action, &item, tip = button.ToolTipText] {
        action->setEnabled(item.isEnabled());
        action->setToolTip(tip ? tip : item.toolTip());
    };
    follow();
    connect(&item, &QAction::changed, action, follow);
    connect(action, &QAction::triggered, &item, &QAction::trigger);
}

void MainToolbar::arrange(const QStringList& keys)
{
    for (QAction* action : actions()) {
        removeAction(action);
        if (action->isSeparator())
            delete action;
    }
    for (const QString& key : keys) {
        if (key == SeparatorKey)
            addSeparator()->setObjectName(key);
        else
            addAction(buttons_.value(key));
    }
}

QStringList MainToolbar::arrangement() const
{
    QStringList keys;
    for (const QAction* action : actions())
        keys << action->objectName();
    return keys;
}

void MainToolbar::Toolbar1_Change(const QStringList& keys)
{
    arrange(keys);
    QSettings store = Store();
    store.setValue(StoredValue, keys.join(u' '));
    store.sync();
    if (store.status() != QSettings::NoError)
        ShowError(window(), {"The toolbar's arrangement could not be saved in " + store.fileName(),
                             "Cannot save settings"});
}

void MainToolbar::mnuCustomiseToolbar_Click()
{
    frmCustomiseToolbar dialog(window(), arrangement());
    connect(&dialog, &frmCustomiseToolbar::rearranged, this, &MainToolbar::Toolbar1_Change);
    dialog.exec();
}
