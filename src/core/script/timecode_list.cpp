#include "core/script/timecode_list.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/script/export_text.h"
#include "core/script/smpte.h"

namespace {

constexpr Hundredths LeastGap = 3;
constexpr Hundredths LongestUnshortened = 5;

bool IsCaption(const EventRow& event)
{
    return !IsBlank(event.Text) && NameOf(event.Type).type != EventType::Comment && !IsMovieEtc(event);
}

QString Timecodes(const EventRow& event, const EventRow* following, const TimecodeOptions& options)
{
    const qint64 start = options.ramp.map(event.Start.value());
    qint64 end = options.ramp.map(event.End.value());
    if (options.removeOverlaps && following && end - start > LongestUnshortened)
        if (const qint64 next = options.ramp.map(following->Start.value()); next >= end)
            end = std::min(end, next - LeastGap);
    return FormatSMPTE(ClampToInt(start), options.framesPerSecond) + u'\t' +
           FormatSMPTE(ClampToInt(end), options.framesPerSecond) + u'\t';
}

} // namespace

QString FormatTimecodeList(std::span<const EventRow> events, const TimecodeOptions& options,
                           Progress& progress)
{
    // With a tab stop at every eighth column, this puts further lines under the first.
    const QString indent(options.addNames ? 5 : 4, u'\t');
    progress.begin("Saving...", std::ssize(events));
    QString list;
    for (size_t row = 0; row < events.size(); ++row) {
        progress.reached(static_cast<qint64>(row));
        const EventRow& event = events[row];
        if (!IsCaption(event))
            continue;
        list += Timecodes(event, row + 1 < events.size() ? &events[row + 1] : nullptr, options);
        if (options.addNames)
            list.append(TrimBlanks(event.Name)).append(u'\t');
        const QString text = WithoutOverrideBlocks(TrimBlanks(event.Text));
        bool first = true;
        for (const QStringView line : SplitAtBreaks(text)) {
            if (!std::exchange(first, false))
                list += indent;
            list.append(TrimLeadingBlanks(line)).append(LineEnd);
        }
        list += LineEnd;
    }
    return list;
}
