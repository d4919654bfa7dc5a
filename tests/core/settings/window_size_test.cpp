#include "core/settings/window_size.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(WindowSize, FollowsTheBitsOfTheSetting)
{
    const QRect workArea(10, 20, 1270, 970);
    const std::pair<int, QSize> cases[] = {
        {0, {1270, 970}}, {6, {640, 970}},    {10, {800, 970}}, {18, {1024, 970}}, {33, {640, 480}},
        {65, {800, 600}}, {129, {1024, 768}}, {3, {1280, 970}}, {1, {1280, 1024}}, {-1, {640, 970}},
    };
    for (const auto& [code, size] : cases)
        EXPECT_EQ(WindowFrame(WindowChoiceOf(code), workArea, {1280, 1024}), QRect({10, 20}, size)) << code;
    for (const int code : {0, 6, 10, 18, 33, 65, 129})
        EXPECT_EQ(ScrnSizeOf(WindowChoiceOf(code)), code);
}
