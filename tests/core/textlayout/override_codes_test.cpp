#include "core/textlayout/override_codes.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(OverrideCodes, ABlockIsRead)
{
    const std::pair<QString, OverrideCodes> cases[] = {
        {R"(\i0\i1\b1\r)", {.reset = true, .Bold = true, .Italic = false}},
        {R"(\B1 remark \zz)", {}},
        {R"(\fn Arial Black \fs 2 8\fs9)", {.Fontname = "Arial Black", .Fontsize = 28}},
        {R"(\fs\fe204)", {.Fontsize = 0, .Encoding = 204}},
        {R"(\fs2.5\k1.5e1)", {.Fontsize = 2, .KaraokeDuration = 15}},
        {R"(\fs3000000000\fe256\c&H123456789&)", {}},
        {R"(\c&HFFFF&)", {.PrimaryColour = Yellow}},
        {R"(\c&HFFFF)", {.PrimaryColour = -1}},
        {R"(\c&H80000008)", {.PrimaryColour = WindowText}},
        {R"(\ak10\a7)", {.Alignment = 7, .AlphaLevel = 10}},
        {R"(\ak10)", {.AlphaLevel = 10}},
    };
    for (const auto& [block, codes] : cases)
        EXPECT_TRUE(ReadOverrideCodes(block) == codes) << block.toStdString();
}

TEST(OverrideCodes, OnlyBlocksThatOpenBeforeThePositionApply)
{
    const QString text = R"({\i1\a7}ab{\r\fs9}cd{\fs5)";
    const auto inForce = [&](qsizetype position) {
        const StyleDef style = ApplyOverrideCodes(text, position, DefaultStyle());
        return CodesBetween(DefaultStyle(), style) + AlignmentCodeBetween(DefaultStyle(), style);
    };
    EXPECT_EQ(inForce(0), "");
    EXPECT_EQ(inForce(10), R"(\i1\a7)");
    EXPECT_EQ(inForce(11), R"(\fs9\a7)");
    EXPECT_EQ(inForce(text.size()), R"(\fs9\a7)");
}

TEST(OverrideCodes, WhatIsReadIsWrittenBackInOneOrder)
{
    const QString text = R"({\c&H80000005&\i1\b0\fe204\fs8\fnA B})";
    EXPECT_EQ(CodesBetween(DefaultStyle(), ApplyOverrideCodes(text, 1, DefaultStyle())),
              R"(\fnA B\fs8\fe204\b0\i1\c&H80000005&)");
}
