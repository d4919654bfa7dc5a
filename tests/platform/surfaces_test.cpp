#include "platform/surfaces.h"
#include "support/printers.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

TEST(Surfaces, ACopyLeavesOutTheKeyColourAndWhatLiesOutside)
{
    QImage sprite = FilledSurface({4, 4}, Qt::red);
    sprite.setPixelColor(2, 2, Qt::green);
    QImage target = FilledSurface({3, 3}, Qt::blue);

    Copy({sprite, {-1, -1}, {0, 0, 9, 9}, qRgb(0, 255, 0)}, target, {0, 0, 2, 9});

    EXPECT_EQ(target.pixelColor(0, 2), Qt::red);
    EXPECT_EQ(target.pixelColor(1, 1), Qt::blue);
    EXPECT_EQ(target.pixelColor(2, 0), Qt::blue);
}

TEST(FrameBuffer, RedrawsOnlyWhatChanged)
{
    FrameBuffer buffer({100, 100}, Qt::black);
    const Blit still{FilledSurface({10, 10}, Qt::red), {5, 5}};
    Blit changing{FilledSurface({10, 10}, Qt::green), {50, 50}};
    buffer.compose({still, changing});

    EXPECT_TRUE(buffer.compose({still, changing}).isEmpty());
    changing.surface.setPixelColor(0, 0, Qt::white);
    EXPECT_EQ(buffer.compose({still, changing}).boundingRect(), QRect(50, 50, 10, 10));
}

TEST(FrameBuffer, EveryFrameIsWhatDrawingItAfreshGives)
{
    QRandomGenerator random(1);
    std::vector<Blit> pool;
    for (int index = 0; index < 6; ++index)
        pool.push_back({FilledSurface({14, 14}, QColor(40 * index, 99, 0)), {4 * index - 3, 3 * index - 3}});

    FrameBuffer buffer({24, 24}, Qt::black);
    for (int frame = 0; frame < 300; ++frame) {
        std::ranges::shuffle(pool, random);
        const std::vector<Blit> blits(pool.begin(), pool.begin() + random.bounded(7));
        FrameBuffer fresh({24, 24}, Qt::black);
        fresh.compose(blits);
        buffer.compose(blits);
        ASSERT_TRUE(buffer.image() == fresh.image()) << "frame " << frame;
    }
}
