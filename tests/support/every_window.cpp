#include "support/every_window.h"

#include "platform/spelling.h"
#include "support/sandbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

QString Caption(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->wordWrap())
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    return {};
}

/// By the custom of the desktop, the caption of a button that opens a dialog ends in an ellipsis; the style
/// list's Edit button opens the style editor all the same.
QList<QPushButton*> Openers(const QWidget& window)
{
    const auto opens = [&window](const QPushButton& button) {
        return button.text().endsWith("...") ||
               window.objectName() + '.' + button.objectName() == "frmStyles.btnEdit";
    };
    QList<QPushButton*> openers = window.findChildren<QPushButton*>();
    openers.removeIf([&](const QPushButton* button) {
        return !opens(*button) || !button->isEnabled() || button->window() != &window;
    });
    return openers;
}

/// Answers every dialog that opens by looking at it, page by page, then at the dialogs that its buttons
/// open, and then cancelling it.
class Inspector : public QObject {
public:
    explicit Inspector(std::function<void(QDialog&)> look) : look_(std::move(look))
    {
        qApp->installEventFilter(this);
    }

    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            if (auto* dialog = qobject_cast<QDialog*>(watched))
                QTimer::singleShot(0, dialog, [this, dialog] { inspect(*dialog); });
        return false;
    }

private:
    void inspect(QDialog& dialog)
    {
        seen << dialog.windowTitle();
        if (auto* pages = dialog.findChild<QTabWidget*>()) {
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                look_(dialog);
            }
        } else {
            look_(dialog);
        }
        // The dialogs within dialogs are few levels deep; a loop among them would show itself here.
        constexpr int deepest = 4;
        if (++depth_ < deepest)
            for (QPushButton* opener : Openers(dialog))
                opener->click();
        --depth_;
        dialog.done(QDialog::Rejected);
    }

    std::function<void(QDialog&)> look_;
    int depth_ = 0;
};

Settings ForEveryWindow(Settings settings)
{
    settings.MainDictionaries = {ListMainDictionaries(AppFolders(BuildPath("bin"))).value(0)};
    settings.BatchReplaceList = GrowAndSwapPairs();
    return settings;
}

} // namespace

QStringList ClippedCaptions(const QWidget& window)
{
    QStringList clipped;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString caption = Caption(*control);
        if (caption.isEmpty() || !control->isVisibleTo(&window))
            continue;
        // A push button's hint holds a width that the style keeps for short captions, so its text is
        // measured.
        const QSize needed = qobject_cast<const QPushButton*>(control)
                                 ? control->fontMetrics().size(Qt::TextShowMnemonic, caption) + QSize(6, 0)
                                 : control->minimumSizeHint();
        if (control->width() < needed.width() || control->height() < needed.height())
            clipped << window.windowTitle() + ": " + caption;
    }
    return clipped;
}

QStringList LookAtEveryDialog(ShownMainWindow& shown, const std::function<void(QDialog&)>& look)
{
    frmMain& window = shown.window;
    // Those that leave the window, or play, open none of the dialogs; the batch replace shows its progress
    // window only over a row that takes it long, which the commands before it may have taken away.
    const QStringList passedOver = {"mnuExit",     "mnuPlay",        "mnuDirectSelectedRow",
                                    "mnuEditPlay", "mnuSelectedRow", "mnuBatchReplace"};
    // The genlock's own commands are there only for this one.
    window.findChild<QAction*>("mnuMultigen2")->trigger();
    Inspector inspector(look);
    for (QAction* command : window.findChildren<QAction*>()) {
        if (command->isEnabled() && !command->menu() && !command->isCheckable() &&
            !passedOver.contains(command->objectName())) {
            command->trigger();
            // A window that does not wait for its answer is looked at here.
            QCoreApplication::processEvents();
        }
    }
    for (QPushButton* opener : Openers(window))
        opener->click();
    window.findChild<QAction*>("mnuOtherGenlock")->trigger();
    Load(shown.script, {Dialogue(0, 100, "PPPPPQQQQQ")});
    window.findChild<QAction*>("mnuBatchReplace")->trigger();
    return inspector.seen;
}

QList<QMenu*> EveryMenu(const frmMain& window)
{
    QList<QMenu*> menus;
    for (const QAction* action : window.findChildren<QAction*>())
        if (action->menu())
            menus << action->menu();
    return menus;
}

ShownMainWindow::ShownMainWindow(Settings chosen) : settings(ForEveryWindow(std::move(chosen)))
{
    // A word that is misspelt opens the spelling dialog.
    Load(script, {Dialogue(100, 300, "Lnie"), Dialogue(400, 600)});
    window.show();
}
