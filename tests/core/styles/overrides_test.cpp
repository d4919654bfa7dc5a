#include "core/styles/overrides.h"

#include "core/textlayout/override_codes.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

StyleDef DefaultWith(const QString& codes)
{
    return ApplyOverrideCodes(OverrideBlock(codes), 1, DefaultStyle());
}

/// The selection stands between "[" and "]".
std::pair<QString, TextSelection> Selected(QString marked)
{
    const qsizetype start = marked.indexOf(u'[');
    const qsizetype length = marked.indexOf(u']') - start - 1;
    return {marked.remove(u'[').remove(u']'), {start, length}};
}

} // namespace

TEST(Overrides, ASelectionGetsItsCodesAndWhatFollowsItsOldLook)
{
    const std::array<QString, 3> cases[] = {
        {"abc [def]", R"(\c&HFF&)", R"(abc {\c&HFF&}def)"},
        {"[abc] def", R"(\c&HFF&\b0)", R"({\b0\c&HFF&}abc{\b1\c&HFFFF&} def)"},
        {"[abc] def", "", "abc def"},
        {R"({\a10\b1}[Hi])", R"(\a11)", R"({\a11\b1}Hi)"},
        {R"({\ak9}[H]i)", R"(\a11\i1)", R"({\a11}{\ak9}{\i1}H{\i0}i)"},
    };
    for (const auto& [marked, codes, result] : cases) {
        const auto [text, selection] = Selected(marked);
        EXPECT_EQ(OverrideSelection(text, selection, DefaultStyle(), DefaultWith(codes)), result);
    }
}

TEST(Overrides, ASelectionMustLieOutsideTheBlocks)
{
    const auto refusal = [](const QString& marked) {
        const auto [text, selection] = Selected(marked);
        const auto checked = CheckOverridable(text, selection);
        return checked ? QString() : checked.error().text.section(u'\r', 1);
    };
    EXPECT_EQ(refusal(R"({\b[1}He]llo)"), "Highlight only subtitle text!");
    EXPECT_EQ(refusal(R"({\[b1]}Hello)"), "Highlight some subtitle text!");
    EXPECT_EQ(refusal(R"({\b1}[Hello])"), "");
}

TEST(Overrides, TheLeadingBlockIsReplacedButNeverAKaraokeCode)
{
    const std::array<QString, 3> cases[] = {
        {R"({\fs9}a{\fs8}b!k!)", R"(\a7\i1)", R"({\i1\a7}a{\fs8}b!k!)"},
        {R"({\fs9}a)", "", "a"},
        {R"({\k20}one)", R"(\i1)", R"({\i1}{\k20}one)"},
        {"{a", R"(\i1)", R"({\i1}{a)"},
    };
    for (const auto& [text, codes, result] : cases)
        EXPECT_EQ(OverrideWholeText(text, DefaultStyle(), DefaultWith(codes)), result);
}

TEST(Overrides, RemovingKeepsKaraokeCodesAndStrayBraces)
{
    EXPECT_EQ(RemoveOverrides(uR"({\b1}a{\k20\b1}b{\b1\k20}c!k!)"), R"(a{\k20\b1}bc!k!)");
    EXPECT_EQ(RemoveOverrides(uR"(a{b{\b1}c}d{e)"), "ac}d{e");
}
