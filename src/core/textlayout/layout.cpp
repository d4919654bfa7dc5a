#include "core/textlayout/layout.h"

#include "core/base/text.h"
#include "core/textlayout/line_breaks.h"
#include "core/textlayout/word_splitter.h"

#include <QStringTokenizer>
#include <QVarLengthArray>

#include <algorithm>
#include <span>

namespace {

constexpr QStringView SoftBreak = u"\\n"; ///< In either letter case, it is any break.

int AddExtents(int first, int second)
{
    return std::min(first + second, MaxTextExtent);
}

/// Each break, with the blanks around it, becomes one space.
QString BreaksAsSpaces(QStringView text, Qt::CaseSensitivity onlySoft)
{
    const QList<QStringView> parts = text.split(SoftBreak, Qt::KeepEmptyParts, onlySoft);
    QString joined = parts.front().toString();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        joined.truncate(TrimTrailingBlanks(joined).size());
        joined.append(u' ').append(TrimLeadingBlanks(parts[i]));
    }
    return joined;
}

/// Null when every break holds as it stands.
QString WithBreaksThatHold(QStringView text, const LayoutOptions& options)
{
    if (options.Effect == EffectKind::Banner)
        return BreaksAsSpaces(text, Qt::CaseInsensitive);
    return options.SmartWrap ? BreaksAsSpaces(text, Qt::CaseSensitive) : QString();
}

/// Room for the words of an ordinary line, so that it needs no allocation.
using WordWidths = QVarLengthArray<int, 64>;

WordWidths WidthsOf(std::span<const TextWord> words)
{
    WordWidths widths;
    widths.reserve(std::ssize(words));
    for (const TextWord& word : words) {
        int& width = widths.emplace_back();
        for (const TextRun& run : word.Runs)
            width = AddExtents(width, run.Width);
    }
    return widths;
}

int BannerWordCount(std::span<const int> widths, std::optional<QSize> previewSize)
{
    int count = 0;
    for (int width = 0; count < std::ssize(widths) && (!previewSize || width <= previewSize->width());)
        width = AddExtents(width, widths[count++]);
    return count;
}

std::vector<int> WordsOnEachLine(std::span<const int> widths, const StyleDef& style,
                                 const LayoutOptions& options)
{
    if (options.Effect == EffectKind::Banner)
        return {BannerWordCount(widths, options.previewSize)};
    const qint64 available = qint64{options.frameWidth} - style.MarginL - style.MarginR;
    return options.SmartWrap ? BalancedWrap(widths, available) : GreedyWrap(widths, available);
}

TextLine LineOf(std::span<const TextWord> words)
{
    TextLine line;
    qsizetype runs = 0;
    for (const TextWord& word : words)
        runs += word.Runs.size();
    line.Runs.reserve(runs);
    for (const TextWord& word : words)
        for (const TextRun& run : word.Runs) {
            line.Runs.push_back(run);
            line.Width = AddExtents(line.Width, run.Width);
            line.Height = std::max(line.Height, run.Height);
            line.Ascent = std::max(line.Ascent, run.Ascent);
        }
    return line;
}

} // namespace

SubtitleLayout LayoutSubtitle(QStringView text, const StyleDef& style, const LayoutOptions& options,
                              FontCache& fonts)
{
    SubtitleLayout layout{.Style = style, .Effect = options.Effect};
    const QStringView trimmed = TrimBlanks(text);
    const QString rejoined = WithBreaksThatHold(trimmed, options);
    const QStringView broken = rejoined.isNull() ? trimmed : rejoined;
    layout.Text.reserve(broken.size()); // The codes and breaks are left out.
    WordSplitter splitter(layout, fonts);

    // Lines below the preview are still read, since an alignment code may stand in them.
    for (const QStringView hardLine : qTokenize(broken, SoftBreak, Qt::KeepEmptyParts, Qt::CaseInsensitive)) {
        const std::span<const TextWord> words = splitter.split(hardLine);
        std::span rest(words);
        for (const int count : WordsOnEachLine(WidthsOf(words), style, options)) {
            if (options.previewSize && layout.Height > options.previewSize->height())
                break;
            const TextLine& line = layout.Lines.emplace_back(LineOf(rest.first(count)));
            layout.Width = std::max(layout.Width, line.Width);
            layout.Height = AddExtents(layout.Height, line.Height);
            rest = rest.subspan(count);
        }
    }
    return layout;
}

QString SubtitleLayout::oneLine() const
{
    QString text;
    for (const TextLine& line : Lines) {
        QString drawn;
        for (const TextRun& run : line.Runs)
            drawn += textOf(run);
        if (!text.isEmpty() && !drawn.isEmpty() && !text.endsWith(u' ') && !drawn.startsWith(u' '))
            text += u' ';
        text += drawn;
    }
    return text;
}
