#include "support/editor.h"
#include "support/every_window.h"
#include "support/printers.h"
#include "ui/common/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

namespace {

/// The dialog on the screen other than the main window, if one is.
QDialog* ShownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

TEST(Windows, ShowEveryCaptionWhole)
{
    ShownMainWindow shown;
    frmMain& window = shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_THAT(ClippedCaptions(window), testing::IsEmpty());

    QStringList clipped;
    QStringList scrolled;
    const QStringList seen = LookAtEveryDialog(shown, [&clipped, &scrolled](QDialog& dialog) {
        if (dialog.findChild<FittingArea*>())
            scrolled << dialog.windowTitle();
        clipped << ClippedCaptions(dialog);
    });
    EXPECT_GT(seen.size(), 40);
    EXPECT_THAT(clipped, testing::IsEmpty());
    EXPECT_THAT(scrolled, testing::IsEmpty());

    for (const char* mode : {"mnuKaraokeMode", "mnuWavTime"}) {
        window.findChild<QAction*>(mode)->trigger();
        EXPECT_THAT(ClippedCaptions(window), testing::IsEmpty()) << mode;
    }
}

TEST(Windows, OneThatIsKeptOpensAgainWhereTheUserLeftItAndOneMadeAfreshWhereTheToolkitPutsIt)
{
    Editor editor;
    editor.open({Dialogue(OneSecond, 2 * OneSecond)});
    const QPoint aside = QApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, 30);
    const struct {
        const char* command;
        bool modal;
        bool accepted;
        bool kept;
    } cases[] = {
        {"mnuSaveAsText", false, false, true},   {"mnuHelpContents", false, false, true},
        {"mnuShift", true, false, false},        {"mnuShift", true, true, true},
        {"mnuDefineStyles", true, false, false}, {"mnuFind", true, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        std::vector<QPoint> opened;
        // Where it opens; then the window system moves it aside, as the user drags it, and it is closed.
        const auto use = [&](QDialog& dialog) {
            opened.push_back(dialog.frameGeometry().topLeft());
            dialog.windowHandle()->setFramePosition(aside);
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().topLeft() == aside; }));
            dialog.done(each.accepted ? QDialog::Accepted : QDialog::Rejected);
        };
        for (int opening = 0; opening < 2; ++opening) {
            if (each.modal)
                editor.dialogs.expectDialog(use);
            editor.choose(each.command);
            if (!each.modal) {
                QDialog* dialog = ShownDialog();
                ASSERT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
                use(*dialog);
            }
        }
        ASSERT_EQ(opened.size(), 2U);
        EXPECT_NE(opened[0], aside);
        EXPECT_EQ(opened[1], each.kept ? aside : opened[0]);
    }
}

TEST(Windows, StayWhereTheUserMovesAndResizesThemAndAreMovedOntoTheScreenOnlyAsTheyGrow)
{
    const ScreenFit fit;
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    auto* text = new QLabel("Reading");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Cancel));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize shown = dialog.size();

    // Dragged partly off the screen, as the desktop lets the user, and resized there. (The test platform
    // itself keeps a window's inside from passing the screen's top and left.)
    const QPoint half(shown.width() / 2, shown.height() / 2);
    for (const QPoint off :
         {QPoint(screen.right() - half.x(), screen.center().y()),
          QPoint(screen.center().x(), screen.bottom() - half.y()), screen.bottomRight() - half}) {
        dialog.windowHandle()->setFramePosition(off);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().topLeft() == off; }));
        const QPoint inside = dialog.geometry().topLeft();
        for (const QSize size : {shown + QSize(40, 30), shown}) {
            dialog.windowHandle()->resize(size);
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.size() == size; }));
            EXPECT_EQ(dialog.geometry().topLeft(), inside) << size.width() << 'x' << size.height();
        }
    }
    // Grown with its text, it is moved as far as it must go to stay on the screen.
    text->setText(QString(text->text().size() * 4, u'W'));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_GT(dialog.width(), shown.width());
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
}
