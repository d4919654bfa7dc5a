#include "core/compiler/karaoke_steps.h"

#include "core/base/text.h"
#include "core/textlayout/render.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr int SliceWidth = 3;
constexpr int MaxSlices = 200; ///< Of one stretch, however wide.

struct Syllable {
    Hundredths duration = 0;
    QVarLengthArray<QRect, 1> stretches; ///< One on each line that it reaches.
};

std::vector<Syllable> SyllablesOf(const SubtitleLayout& layout)
{
    qsizetype count = 0;
    for (const TextLine& line : layout.Lines)
        count += std::ranges::count_if(line.Runs, &TextRun::HasKaraoke);
    std::vector<Syllable> syllables;
    syllables.reserve(count);
    const std::vector<QRect> lineRects = LineRects(layout);
    for (size_t line = 0; line < layout.Lines.size(); ++line) {
        QRect rect(lineRects[line].topLeft(), QSize(0, lineRects[line].height()));
        bool begunOnLine = false;
        for (const TextRun& run : layout.Lines[line].Runs) {
            rect.moveLeft(std::min(rect.left() + rect.width(), MaxTextExtent));
            rect.setWidth(run.Width);
            if (run.HasKaraoke) {
                syllables.push_back({ClampTime(run.KaraokeDuration), {rect}});
                begunOnLine = true;
            } else if (begunOnLine) {
                syllables.back().stretches.back().setRight(rect.right());
            } else if (!syllables.empty() && !IsBlank(layout.textOf(run))) {
                syllables.back().stretches.push_back(rect);
                begunOnLine = true;
            }
        }
    }
    return syllables;
}

int SlicesOf(const QRect& stretch, Hundredths duration, bool continuous)
{
    const int fitting = std::min(stretch.width() / SliceWidth, duration);
    return continuous ? std::clamp(fitting, 1, MaxSlices) : 1;
}

/// The highlight crosses the syllable at an even pace.
void AddSteps(std::vector<KaraokeStep>& steps, const Syllable& syllable, Hundredths start, bool continuous)
{
    qint64 width = 0;
    for (const QRect& stretch : syllable.stretches)
        width += stretch.width();

    qint64 crossed = 0;
    for (const QRect& stretch : syllable.stretches) {
        const int slices = SlicesOf(stretch, syllable.duration, continuous);
        const auto edge = [&](int slice) {
            return static_cast<int>(qint64{stretch.width()} * slice / slices);
        };
        for (int slice = 0; slice < slices; ++slice) {
            const qint64 after = syllable.duration * (crossed + edge(slice)) / std::max<qint64>(width, 1);
            steps.push_back(
                {ClampTime(start + after), QRect(stretch.left() + edge(slice), stretch.top(),
                                                 edge(slice + 1) - edge(slice), stretch.height())});
        }
        crossed += stretch.width();
    }
}

} // namespace

std::vector<KaraokeStep> KaraokeStepsOf(const SubtitleLayout& layout, Hundredths lead, bool continuous)
{
    const std::vector<Syllable> syllables = SyllablesOf(layout);
    qsizetype count = 0;
    for (const Syllable& syllable : syllables)
        for (const QRect& stretch : syllable.stretches)
            count += SlicesOf(stretch, syllable.duration, continuous);
    std::vector<KaraokeStep> steps;
    steps.reserve(count); // Exactly: every compiled karaoke item keeps its steps.

    Hundredths start = lead;
    for (const Syllable& syllable : syllables) {
        AddSteps(steps, syllable, start, continuous);
        start = ClampTime(qint64{start} + syllable.duration);
    }
    return steps;
}
