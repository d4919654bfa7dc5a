#include "core/styles/effects.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(EffectCell, IsReadLooselyAndWrittenInOneForm)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"Kara", ""},
        {" karaoke;5", "Karaoke"},
        {"Scroll up;5;400;20", "Scroll up;5;400;20"},
        {"SCROLL;12abc; -3", "Scroll up;12;-3;0"},
        {"Scroll up", "Scroll up;0;0;0"},
        {"Scroll up;0.5;-.25;10.5", "Scroll up;.5;-.25;10.5"},
        {"banner;7;8;9", "Banner;7"},
        {"Banner;1E12", "Banner;1000000000000"},
    };
    for (const auto& [cell, written] : cases)
        EXPECT_EQ(FormatEffect(ParseEffect(cell)), written);
}
