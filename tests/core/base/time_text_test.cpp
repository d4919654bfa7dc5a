#include "core/base/time_text.h"

#include "support/printers.h"

#include <gmock/gmock.h>

TEST(TimeText, ReadsByPosition)
{
    const std::pair<const char*, Hundredths> cases[] = {
        {"1:02:03.04", 372304},  {"0:00:01.5", 150}, {"0:00:05", 505}, {"", 0},
        {"10:00:00.00", 360000}, {"x", 0},
    };
    for (const auto& [text, time] : cases)
        EXPECT_EQ(ParseTime(QString(text)), time) << text;
    EXPECT_EQ(ParseDuration(u"12:01.50"), 72150);
    EXPECT_EQ(ParseDuration(u"00:01.5"), 100);
}

TEST(TimeText, WritesFixedWidths)
{
    EXPECT_EQ(FormatTime(372304), "1:02:03.04");
    EXPECT_EQ(FormatTime(MaxTime), "9:59:59.99");
    EXPECT_EQ(FormatTime(-1), "0:00:00.00");
    EXPECT_EQ(FormatDuration(MaxDuration), "99:59.99");
    EXPECT_EQ(FormatDuration(-190), "99:58.10");
}
