#include "support/editor.h"
#include "ui/grid/event_grid.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

class EditorLayoutTest : public EditorTest {
protected:
    EventGrid& grid() const { return control<EventGrid>("Grid1"); }
    int previewHeight() const { return control<QWidget>("pnlPreview").height(); }
    void spin(const char* arrow) const { Click(control<QWidget>("spnHeight"), arrow); }
};

TEST_F(EditorLayoutTest, ASmallWindowTakesFromThePreviewAndALargeOneGivesItBack)
{
    settings.PreviewHeight = 400;
    open();
    window->resize(640, 460);
    EXPECT_EQ(window->size(), QSize(640, 460));
    EXPECT_EQ(grid().RowsPerPage(), 2);
    EXPECT_EQ(settings.PreviewHeight, previewHeight());

    window->resize(1000, 1003);
    EXPECT_EQ(previewHeight(), 400);
    EXPECT_EQ(grid().viewport()->height(), grid().RowsPerPage() * settings.RowHeight);
}

TEST_F(EditorLayoutTest, TheSplitMovesByRowsAndLeavesBothRegionsSomething)
{
    open();
    window->resize(800, 600);
    const int rows = grid().RowsPerPage();
    const int height = previewHeight();
    spin("btnDown");
    EXPECT_EQ(grid().RowsPerPage(), rows - 1);
    EXPECT_EQ(previewHeight(), height + settings.RowHeight);
    EXPECT_EQ(settings.PreviewHeight, previewHeight());

    for (int times = 0; times < 40; ++times)
        spin("btnDown");
    EXPECT_EQ(grid().RowsPerPage(), 1);
    for (int times = 0; times < 40; ++times)
        spin("btnUp");
    EXPECT_GT(previewHeight(), settings.RowHeight);
    EXPECT_LE(previewHeight(), 2 * settings.RowHeight);
}

TEST_F(EditorLayoutTest, ASharedAccessKeyOpensTheMenuAndThenReachesTheControl)
{
    open();
    const auto pressAlt = [](Qt::Key key) {
        QWidget* menu = QApplication::activePopupWidget();
        QTest::keyClick(menu ? menu : QApplication::focusWidget(), key, Qt::AltModifier);
    };
    for (int round = 0; round < 3; ++round) {
        pressAlt(Qt::Key_E);
        ASSERT_EQ(QApplication::activePopupWidget(), control<QAction>("mnuEdit").menu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        Press(Qt::Key_Escape);
    }
    pressAlt(Qt::Key_S);
    pressAlt(Qt::Key_S);
    EXPECT_EQ(Focused(), "mskStart");
}

} // namespace
