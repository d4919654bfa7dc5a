#include "core/textlayout/render.h"
#include "measure.h"
#include "support/repeated_draws.h"
#include "support/scripts.h"

namespace {

constexpr LayoutOptions Playback{.frameWidth = 640, .SmartWrap = true};

/// Outline 4 and shadow 4. The floor makes the 125 draws of each word; the ratio should be under a third.
void RenderOutlinedLine(benchmark::State& state)
{
    FontCache fonts;
    StyleDef style = DefaultStyle();
    style.Outline = style.Shadow = 4;
    const auto layout = LayoutSubtitle(u"The quick brown fox jumps over a lazy dog", style, Playback, fonts);
    const QRect whole({}, SubtitlePictureSize(layout));
    QImage rendered;
    QImage drawn;
    MeasureAgainstFloor(
        state,
        [&] { return Milliseconds([&] { rendered = RenderSubtitle(layout, {White}, whole, fonts); }); },
        [&] { return Milliseconds([&] { drawn = RenderByRepeatedDraws(layout, White, fonts); }); });
    if (rendered != drawn)
        state.SkipWithError("The pixels differ");
}
BENCHMARK(RenderOutlinedLine)->Apply(FewRounds);

/// From an empty cache. The floor measures each text once, uncut.
void LayOutEvents(benchmark::State& state)
{
    const std::vector<EventRow> events = ManyEvents(10'000);
    const StyleDef style = DefaultStyle();
    const auto layOut = [&] {
        FontCache fonts;
        for (const EventRow& event : events)
            benchmark::DoNotOptimize(LayoutSubtitle(event.Text, style, Playback, fonts));
    };
    const auto measure = [&] {
        const QFontMetrics metrics(MakeFont(FontOf(style), Edges::Hard));
        for (const EventRow& event : events)
            benchmark::DoNotOptimize(metrics.horizontalAdvance(event.Text));
    };
    MeasureAgainstFloor(
        state, [&] { return Milliseconds(layOut); }, [&] { return Milliseconds(measure); });
}
BENCHMARK(LayOutEvents)->Apply(FewRounds);

} // namespace
