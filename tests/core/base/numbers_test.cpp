#include "core/base/numbers.h"

#include <gmock/gmock.h>

#include <climits>

TEST(Numbers, ReadsTheLeadingNumber)
{
    const std::pair<const char*, int> cases[] = {
        {" 1 2px", 12},
        {"-7.5", -8},
        {"6.5", 6},
        {"+.7", 1},
        {"1e3x", 1000},
        {"1e", 1},
        {"--1", 0},
        {"inf", 0},
        {"", 0},
        {"&HFF&", 255},
        {"&hffff", 65535},
        {"&O17", 15},
        {"&H80000008", -2147483640},
        {"1e999", INT_MAX},
        {"-1e30", INT_MIN},
        {"1e-999", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LeadingInteger(QString(text)), number) << text;
    EXPECT_EQ(LeadingIntegerIfFits(u"2147483648"), std::nullopt);
}

TEST(Numbers, RoundToLongTakesHalvesUp)
{
    for (const auto& [x, rounded] : {std::pair{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {1e300, INT_MAX}})
        EXPECT_EQ(RoundToLong(x), rounded) << x;
}
