#include "support/every_window.h"
#include "support/printers.h"
#include "ui/common/screen_fit.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <gmock/gmock.h>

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
