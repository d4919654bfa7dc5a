#include "core/audio/wav_view.h"

#include <gmock/gmock.h>

namespace {

constexpr int Width = 500;

TEST(WavViewTest, UnzoomedItShowsTheWholeWavAndDoesNotScroll)
{
    WavView view(256'410, Width, 0);
    view.scrollTo(3);
    EXPECT_EQ(view.scrollMaximum(), 0);
    EXPECT_EQ(view.WavViewStart(), 0);
    EXPECT_EQ(view.pixelOf(256'410), Width);
}

TEST(WavViewTest, ZoomingKeepsTheColumnAnEighthFromTheLeftAndStaysWithinTheWav)
{
    WavView view(300'000, Width, 0);
    view.zoom(4, 100'000);
    EXPECT_NEAR(view.pixelOf(100'000), Width / 8, 1);
    view.zoom(5, 10);
    EXPECT_EQ(view.WavViewStart(), 0);
    view.zoom(5, 299'990);
    EXPECT_EQ(view.pixelOf(300'000), Width);
}

TEST(WavViewTest, AtEveryZoomEveryColumnCanBeBroughtIntoSight)
{
    // Among them counts whose columns to a pixel round down by a third, and up.
    for (const int columns : {256'000, 370'001, 390'000, 511'999})
        for (int zoom = 1; zoom <= 9; ++zoom) {
            WavView view(columns, Width, zoom);
            for (int column = 0; column < columns; column += 9973) {
                view.seek(column);
                ASSERT_THAT(view.pixelOf(column), testing::AllOf(testing::Ge(0), testing::Le(Width)))
                    << columns << " columns, zoom " << zoom;
            }
            view.scrollTo(view.scrollMaximum());
            EXPECT_NEAR(view.pixelOf(columns), Width, 1);
            view.scrollTo(view.scrollPosition() - 1);
            EXPECT_EQ(view.scrollPosition(), view.scrollMaximum() - 1);
        }
}

TEST(WavViewTest, SeekingAColumnInSightMovesNothing)
{
    WavView view(300'000, Width, 3);
    view.seek(view.WavViewSpan() - 1);
    EXPECT_EQ(view.WavViewStart(), 0);
    view.seek(view.WavViewSpan());
    EXPECT_EQ(view.scrollPosition(), 7);
}

} // namespace
