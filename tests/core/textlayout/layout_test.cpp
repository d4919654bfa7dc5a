#include "core/textlayout/layout.h"

#include "core/textlayout/line_breaks.h"
#include "support/printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Layout : testing::Test {
    SubtitleLayout lay(const QString& text) { return LayoutSubtitle(text, style, options, fonts); }

    /// "|" stands between runs, and "/" between lines.
    QString runs(const QString& text)
    {
        const SubtitleLayout layout = lay(text);
        QStringList lines;
        for (const TextLine& line : layout.Lines) {
            QStringList texts;
            for (const TextRun& run : line.Runs)
                texts << layout.textOf(run).toString();
            lines << texts.join(u'|');
        }
        return lines.join(u'/');
    }

    FontCache fonts;
    StyleDef style = DefaultStyle();
    LayoutOptions options{.frameWidth = 640};
};

} // namespace

TEST_F(Layout, TextIsCutAtBreaksSpacesAndBlocks)
{
    const std::pair<QString, QString> cases[] = {
        {R"(  a\nb  )", "a/b"},
        {R"(a \N b\N\Nc)", "a |/ |b//c"},
        {R"(ab{\i1}{\b0}cd ef)", "ab|cd |ef"},
        {"ab{ cd{", "ab cd"},
        {R"({\i1\Na})", R"(\i1/a})"},
        {R"(one two {\a3}three four)", "one |two |three| four"},
        {R"({\fe204}Äà {\fe0}Äà)", "Да |Äà"},
    };
    for (const auto& [text, cut] : cases)
        EXPECT_EQ(runs(text), cut);

    options.SmartWrap = true;
    EXPECT_EQ(runs(R"(a \n\n b\Nc)"), "a |b/c");
    options = {.frameWidth = 1, .Effect = EffectKind::Banner};
    EXPECT_EQ(runs(R"(one \Ntwo\nthree)"), "one |two |three");
}

TEST_F(Layout, ReadsAsOneLineWithABlankWhereALineBreaks)
{
    options.frameWidth = 200;
    const std::pair<QString, QString> cases[] = {
        {R"(crew\NTimed)", "crew Timed"},
        {R"(a \N\N{\i1}b)", "a b"},
        {"Lines that are far too long for the frame", "Lines that are far too long for the frame"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(lay(text).oneLine(), line);
    EXPECT_GT(lay(cases[2].first).Lines.size(), 1U);
}

TEST_F(Layout, CodesReachTheRunsThatFollowThem)
{
    const SubtitleLayout layout = lay(R"(a{\k10}{\k20}{\c&HFF&\fs40}b\Nc{\r\a9}d)");
    const auto styleOf = [&](int line, int run) {
        return layout.RunStyles[layout.Lines[line].Runs[run].style];
    };
    const RunStyle large{{"Arial", 40, true}, 0xFF, false};

    EXPECT_EQ(styleOf(0, 0), (RunStyle{FontOf(style), Yellow, true}));
    EXPECT_EQ(styleOf(0, 1), large);
    EXPECT_EQ(styleOf(1, 0), large);
    EXPECT_EQ(styleOf(1, 1), (RunStyle{FontOf(style), Yellow, false}));
    EXPECT_EQ(layout.Style.Alignment, 9);

    const TextLine& line = layout.Lines[0];
    EXPECT_FALSE(line.Runs[0].HasKaraoke || layout.Lines[1].Runs[0].HasKaraoke);
    EXPECT_EQ(line.Runs[1].KaraokeDuration, 20);
    EXPECT_EQ(line.Width, line.Runs[0].Width + line.Runs[1].Width);
    EXPECT_EQ(line.Ascent, line.Runs[1].Ascent);
    EXPECT_EQ(layout.Height, 2 * line.Runs[1].Height);
}

TEST_F(Layout, AnEmptyTextIsOneLineHigh)
{
    EXPECT_EQ(lay(" ").Width, 0);
    EXPECT_EQ(lay(" ").Height, lay("Ay").Height);
}

TEST_F(Layout, LinesWrapBetweenTheMargins)
{
    options.frameWidth = lay("aa aa aa aa x").Width + style.MarginL + style.MarginR;
    EXPECT_EQ(runs("aa aa aa aa x"), "aa |aa |aa |aa |x");
    EXPECT_EQ(runs("aa aa aa aa aa"), "aa |aa |aa |aa /aa");
    options.SmartWrap = true;
    EXPECT_EQ(runs("aa aa aa aa aa"), "aa |aa |aa /aa |aa");
}

TEST_F(Layout, ThePreviewEndsWithWhatPassesItsEdge)
{
    const SubtitleLayout word = lay("a a");
    options.previewSize = QSize(word.Width, word.Height);
    EXPECT_EQ(runs(R"(a\Nb\Nc)"), "a/b");
    EXPECT_EQ(lay(R"(a\Nb\Nc\N{\a1}d)").Style.Alignment, 1);
    options.Effect = EffectKind::Banner;
    EXPECT_EQ(runs("a a a a"), "a |a ");
}

TEST(LineBreaks, GreedyAndBalanced)
{
    using Widths = std::vector<int>;
    EXPECT_THAT(GreedyWrap(Widths{40, 40, 40}, 80), ElementsAre(2, 1));
    EXPECT_THAT(GreedyWrap(Widths{200}, 100), ElementsAre(0, 1));
    EXPECT_THAT(BalancedWrap(Widths{200}, 100), ElementsAre(1, 0));
    EXPECT_THAT(BalancedWrap(Widths{30, 30, 30, 30, 30}, 130), ElementsAre(3, 2));
    EXPECT_THAT(BalancedWrap(Widths{40, 90}, 100), ElementsAre(1, 1)) << "the first line would be too wide";
    EXPECT_THAT(BalancedWrap(Widths{70, 20, 20, 70, 20}, 90), ElementsAre(2, 2, 1));
    EXPECT_THAT(BalancedWrap(Widths{70, 10, 80, 40}, 80), ElementsAre(2, 1, 1))
        << "a word would be left over";
}
