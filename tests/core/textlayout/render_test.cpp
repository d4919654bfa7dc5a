#include "core/textlayout/render.h"

#include "support/printers.h"
#include "support/repeated_draws.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using testing::UnorderedElementsAre;

namespace {

constexpr Colour Key = 0xFF0000;
constexpr Colour Red = 0x0000FF;
constexpr Colour Green = 0x00FF00;
constexpr QRect Screen(0, 0, 1024, 768);

std::set<Colour> ColoursOf(const QImage& image)
{
    std::set<Colour> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(ToColour(image.pixelColor(x, y)));
    return colours;
}

struct Render : testing::Test {
    SubtitleLayout lay(const QString& text, EffectKind effect = EffectKind::None)
    {
        return LayoutSubtitle(text, style, {.frameWidth = 640, .SmartWrap = true, .Effect = effect}, fonts);
    }
    QImage draw(const SubtitleLayout& layout, const QRect& area = Screen)
    {
        return RenderSubtitle(layout, options, area, fonts);
    }

    FontCache fonts;
    StyleDef style = DefaultStyle();
    RenderOptions options{.background = Key};
};

} // namespace

TEST_F(Render, OutlineAndShadowAreTheTextRepeated)
{
    for (const auto& [outline, shadow] : {std::pair(0, 3), {1, 0}, {2, 1}, {3, 2}, {4, 4}, {1, 4}, {6, 7}}) {
        style.Outline = outline;
        style.Shadow = shadow;
        const auto layout = lay(R"(Jiggly {\i1\c&HFF&}fjord{\fs70}y\N{\r}ÅÉ Привет)");
        EXPECT_TRUE(draw(layout) == RenderByRepeatedDraws(layout, Key, fonts)) << outline << ", " << shadow;
    }
}

TEST_F(Render, OnlyTheStylesColoursAppear)
{
    style.SecondaryColour = Green;
    const QString text = R"(One {\c&HFF&\fs90}two)";
    EXPECT_THAT(ColoursOf(draw(lay(text))), UnorderedElementsAre(Key, Black, Yellow, Red));

    options.colours = ColourMode::Secondary;
    options.FullRender = false;
    EXPECT_THAT(ColoursOf(draw(lay(text))), UnorderedElementsAre(Key, Green, Red));

    options.FullRender = true;
    style.BorderStyle = OpaqueBox;
    EXPECT_THAT(ColoursOf(draw(lay(text))), UnorderedElementsAre(Black, Green, Red));
}

TEST_F(Render, APartOfThePictureMatchesTheWhole)
{
    style.Shadow = 4;
    const auto layout = lay(R"({\i1}Waffle jig\N{\fs60}Waffle jig)");
    const QImage whole = draw(layout);
    for (int x = 0; x < whole.width(); x += 37)
        for (int y = 0; y < whole.height(); y += 29) {
            const QRect part(x, y, 37, 29);
            EXPECT_TRUE(draw(layout, part) == whole.copy(part & whole.rect())) << x << ", " << y;
        }
    EXPECT_TRUE(draw(layout, {-9, -9, 9, 9}).isNull());
}

TEST(RenderGeometry, PictureLinesAndLeftEdge)
{
    SubtitleLayout layout{
        .Style = DefaultStyle(), .Lines = {{{}, 200, 30}, {{}, 101, 20}}, .Width = 200, .Height = 50};
    layout.Style.Shadow = 2;
    for (const auto& [alignment, indent, left] :
         {std::tuple(5, 0, 29), {2, 49, 214}, {11, 99, 398}, {0, 49, 29}}) {
        layout.Style.Alignment = alignment;
        EXPECT_EQ(LineRects(layout)[1], QRect(4 + indent, 34, 101, 20));
        EXPECT_EQ(SubtitleLeft(layout, 640), left);
    }

    const QSize frame(640, 480);
    EXPECT_EQ(SubtitlePictureSize(layout, frame), QSize(214, 60));
    layout.Effect = EffectKind::Banner;
    EXPECT_EQ(SubtitlePictureSize(layout, frame), QSize(1494, 60));
    EXPECT_EQ(LineRects(layout, frame)[0].topLeft(), QPoint(644, 4));
    layout.Effect = EffectKind::ScrollUp;
    EXPECT_EQ(SubtitlePictureSize(layout, frame), QSize(214, 1020));
    EXPECT_EQ(LineRects(layout, frame)[0].topLeft(), QPoint(4, 484));
}

TEST_F(Render, TheFarEndOfAHugeBannerIsDrawn)
{
    const auto layout = lay(R"({\fs200})" + QString(100'000, u'W'), EffectKind::Banner);
    const auto letters = lay(R"({\fs200}WW)", EffectKind::Banner);
    ASSERT_EQ(layout.Width, 50'000 * letters.Width);
    EXPECT_TRUE(draw(layout, {layout.Width - 100, 0, 200, 400}) ==
                draw(letters, {letters.Width - 100, 0, 200, 400}));
}

TEST_F(Render, AbsurdInputIsLaidOutAndDrawn)
{
    const QString texts[] = {
        R"({\fs0}a{\fs-5}b)",
        R"({\fs1000000})" + QString("Wide ").repeated(20'000),
        R"({\fs1000000})" + QString(100'000, u'W'),
        QString(100'000, u'{'),
        QString(R"(a\N)").repeated(30'000),
        QString(R"({\i1}a{\r}b \n)").repeated(7'000),
    };
    for (const int absurd : {INT_MAX, INT_MIN}) {
        style.Shadow = style.Outline = style.MarginL = style.MarginR = absurd;
        for (const QString& text : texts) {
            const auto layout = lay(text);
            EXPECT_FALSE(draw(layout, {0, 0, 100, 100}).isNull());
            EXPECT_LE(std::abs(SubtitleLeft(layout, 640)), 3 * MaxTextExtent);
        }
    }
}

TEST(RenderOrder, EachTextIsDrawnAsIfItWereTheFirstWhateverCameBefore)
{
    StyleDef plain = DefaultStyle();
    StyleDef left = plain;
    left.Fontsize = 24;
    left.Bold = false;
    left.Alignment = 1;
    StyleDef right = left;
    right.Alignment = 3;
    StyleDef big = plain;
    big.Fontsize = 40;
    const std::vector<std::pair<QString, StyleDef>> rows = {
        {"Plain first line", plain},       {"Left aligned", left},
        {"Right aligned", right},          {R"({\b1}Bold{\b0} {\i1}italic{\i0} {\c&HFF&}red)", big},
        {R"(one\Ntwo\nthree)", plain},     {R"({\fnCourier New}Courier {\fs40}big{\r} back)", plain},
        {R"({\fnCourier New}abc)", plain}, {R"({\fnliberation mono}abc {\fnFixedsys\i1}def)", right},
    };
    const auto draw = [&](size_t row, FontCache& fonts) {
        const auto& [text, style] = rows[row];
        const SubtitleLayout layout = LayoutSubtitle(text, style, {.frameWidth = 640}, fonts);
        return RenderSubtitle(layout, {}, Screen, fonts);
    };
    std::vector<QImage> fresh;
    for (size_t row = 0; row < rows.size(); ++row) {
        FontCache fonts;
        fresh.push_back(draw(row, fonts));
    }
    // Forwards and backwards from every row, as moving through the grid does.
    for (size_t first = 0; first < rows.size(); ++first)
        for (const bool backwards : {false, true}) {
            FontCache fonts;
            for (size_t step = 0; step < rows.size(); ++step) {
                const size_t row = (backwards ? first + rows.size() - step : first + step) % rows.size();
                EXPECT_TRUE(draw(row, fonts) == fresh[row])
                    << "row " << row << " after " << step << " others";
            }
        }
}
