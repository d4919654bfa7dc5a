#include "ui/common/wrapping_row.h"

#include <QWidget>
#include <gmock/gmock.h>

namespace {

/// Three groups, 100 to 60 wide and 20 to 40 high, the middle one taking what width is left; with gaps of 10.
struct Row {
    Row()
    {
        window.setLayout(row);
        for (const QSize size : {QSize(100, 20), QSize(80, 40), QSize(60, 30)}) {
            auto* group = new QWidget;
            group->setMinimumSize(size);
            group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            groups << group;
        }
        row->addGroup(groups[0]);
        row->addGroup(groups[1], 1);
        row->addGroup(groups[2]);
    }

    QList<QRect> placedIn(int width)
    {
        row->setGeometry({0, 0, width, row->heightForWidth(width)});
        QList<QRect> placed;
        for (const QWidget* group : groups)
            placed << group->geometry();
        return placed;
    }

    QWidget window;
    WrappingRow* row = new WrappingRow(10);
    QList<QWidget*> groups;
};

TEST(WrappingRow, GoesOnInALineBelowWhereTheNextGroupHasNoRoom)
{
    struct Case {
        int width;
        int height;
        QList<QRect> placed;
    };
    const Case cases[] = {
        // One line, standing on its foot; what is left goes to the group that stretches.
        {300, 40, {{0, 20, 100, 20}, {110, 0, 120, 40}, {240, 10, 60, 30}}},
        {260, 40, {{0, 20, 100, 20}, {110, 0, 80, 40}, {200, 10, 60, 30}}},
        // The last group on a line of its own.
        {259, 80, {{0, 20, 100, 20}, {110, 0, 149, 40}, {0, 50, 60, 30}}},
        // Narrower than a group: it still has a line, and overhangs.
        {90, 110, {{0, 0, 100, 20}, {0, 30, 90, 40}, {0, 80, 60, 30}}},
    };
    for (const Case& expected : cases) {
        Row row;
        EXPECT_EQ(row.row->heightForWidth(expected.width), expected.height) << expected.width;
        EXPECT_EQ(row.placedIn(expected.width), expected.placed) << expected.width;
    }
}

TEST(WrappingRow, AsksForOneLineAndNeedsOnlyItsWidestGroup)
{
    Row row;
    EXPECT_EQ(row.row->sizeHint(), QSize(260, 40));
    EXPECT_EQ(row.row->minimumSize(), QSize(100, 40));
    delete row.groups.takeLast();
    EXPECT_EQ(row.row->count(), 2);
    EXPECT_EQ(row.row->sizeHint(), QSize(190, 40));
}

} // namespace
