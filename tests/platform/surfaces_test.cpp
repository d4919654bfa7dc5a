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
    // Some blits show parts of one surface at one place, some leave out a key colour, and the surfaces are
    // drawn on between frames.
    QRandomGenerator random(1);
    std::vector<QImage> surfaces;
    for (int index = 0; index < 4; ++index) {
        surfaces.push_back(FilledSurface({14, 14}, QColor(60 * index, 99, 0)));
        surfaces.back().setPixelColor(index, 5, Qt::black);
    }
    const auto someBlit = [&] {
        const int index = random.bounded(4);
        const QRect part(random.bounded(14), random.bounded(14), random.bounded(1, 14),
                         random.bounded(1, 14));
        const QPoint origin(4 * index - 3, 3 * index - 3);
        return Blit{surfaces[index], origin + part.topLeft(), part,
                    random.bounded(3) == 0 ? std::optional(qRgb(0, 0, 0)) : std::nullopt};
    };

    FrameBuffer buffer({24, 24}, Qt::black);
    for (int frame = 0; frame < 500; ++frame) {
        if (random.bounded(8) == 0)
            surfaces[random.bounded(4)].setPixelColor(random.bounded(14), random.bounded(14), Qt::white);
        std::vector<Blit> blits;
        for (int count = random.bounded(7); count > 0; --count)
            blits.push_back(someBlit());
        FrameBuffer fresh({24, 24}, Qt::black);
        fresh.compose(blits);
        buffer.compose(blits);
        ASSERT_TRUE(buffer.image() == fresh.image()) << "frame " << frame;
    }
}
