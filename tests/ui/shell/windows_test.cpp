#include "platform/devices.h"
#include "support/fake_sound.h"
#include "support/printers.h"
#include "support/scripts.h"
#include "ui/common/screen_fit.h"
#include "ui/shell/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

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

/// The captions of the page or window that are cut off: narrower or lower than the text needs.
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

/// Answers every dialog that opens by looking at it, and then cancelling it.
class Inspector : public QObject {
public:
    explicit Inspector(std::function<void(QDialog&)> look) : look_(std::move(look))
    {
        qApp->installEventFilter(this);
    }

    int seen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
                QTimer::singleShot(0, dialog, [this, dialog] { inspect(*dialog); });
        return false;
    }

private:
    void inspect(QDialog& dialog)
    {
        ++seen;
        look_(dialog);
        dialog.done(QDialog::Rejected);
    }

    std::function<void(QDialog&)> look_;
};

/// Opens each dialog that a command or a button of the edit panel opens, and gives it to `look`; returns how
/// many opened.
int LookAtEveryDialog(frmMain& window, const std::function<void(QDialog&)>& look)
{
    // Those that leave the window, or play, open none of the dialogs.
    const QStringList passedOver = {"mnuExit", "mnuPlay", "mnuDirectSelectedRow", "mnuEditPlay",
                                    "mnuSelectedRow"};
    const Inspector inspector(look);
    for (QAction* command : window.findChildren<QAction*>()) {
        if (command->isEnabled() && !command->menu() && !command->isCheckable() &&
            !passedOver.contains(command->objectName()))
            command->trigger();
    }
    for (const char* button : {"btnEffect", "btnOverride"})
        window.findChild<QPushButton*>(button)->click();
    return inspector.seen;
}

/// The main window over a script of two events, shown.
struct ShownMainWindow {
    ShownMainWindow()
    {
        Load(script, {Dialogue(100, 300), Dialogue(400, 600)});
        window.show();
    }

    static Devices WithFakeSound(Devices devices)
    {
        FakeSound::installIn(devices);
        return devices;
    }

    QTemporaryDir folder;
    Devices devices = WithFakeSound(OpenDevices(folder.path()));
    Settings settings = TestSettings();
    Script script;
    frmMain window{settings, script, devices};
};

} // namespace

TEST(Windows, ShowEveryCaptionWhole)
{
    ShownMainWindow shown;
    frmMain& window = shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_THAT(ClippedCaptions(window), testing::IsEmpty());

    QStringList clipped;
    QStringList scrolled;
    const int seen = LookAtEveryDialog(window, [&clipped, &scrolled](QDialog& dialog) {
        if (dialog.findChild<FittingArea*>())
            scrolled << dialog.windowTitle();
        if (auto* pages = dialog.findChild<QTabWidget*>()) {
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                clipped << ClippedCaptions(dialog);
            }
        } else {
            clipped << ClippedCaptions(dialog);
        }
    });
    EXPECT_GT(seen, 30);
    EXPECT_THAT(clipped, testing::IsEmpty());
    EXPECT_THAT(scrolled, testing::IsEmpty());

    for (const char* mode : {"mnuKaraokeMode", "mnuWavTime"}) {
        window.findChild<QAction*>(mode)->trigger();
        EXPECT_THAT(ClippedCaptions(window), testing::IsEmpty()) << mode;
    }
}

TEST(Windows, TheMainWindowFitsAScreenOfHalfTheSizeAndKeepsEveryCaptionWhole)
{
    QTemporaryDir folder;
    Devices devices = OpenDevices(folder.path());
    FakeSound::installIn(devices);
    Settings settings = TestSettings();
    Script script;
    frmMain window(settings, script, devices);
    const QSize screen(512, 384); // 1024 by 768 at a scale of 200%
    window.resize(screen);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.rect(), QRect({}, screen));
    EXPECT_THAT(ClippedCaptions(window), testing::IsEmpty());
}

TEST(Windows, EveryDialogFitsAScreenTooSmallForItWithItsButtonsInSight)
{
    // At two and a half times the size of its font, a dialog is as much too large for the screen here as it
    // is for one of 1024 by 768 at a scale of 200%.
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSizeF(2.5 * usual.pointSizeF());
    QApplication::setFont(large);
    ShownMainWindow shown;
    frmMain& window = shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QRect screen = window.screen()->availableGeometry();
    QStringList misfits;
    QStringList clipped;
    QStringList scrolled;
    const int seen = LookAtEveryDialog(window, [&](QDialog& dialog) {
        if (!screen.contains(dialog.frameGeometry()))
            misfits << dialog.windowTitle();
        for (const QDialogButtonBox* row :
             dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly)) {
            if (!dialog.rect().contains(row->geometry()))
                misfits << dialog.windowTitle() + ": its buttons";
        }
        if (dialog.findChild<FittingArea*>())
            scrolled << dialog.windowTitle();
        clipped << ClippedCaptions(dialog);
    });
    QApplication::setFont(usual);
    EXPECT_GT(seen, 30);
    EXPECT_THAT(scrolled, testing::Contains("Preferences"));
    EXPECT_THAT(misfits, testing::IsEmpty());
    EXPECT_THAT(clipped, testing::IsEmpty());
}
