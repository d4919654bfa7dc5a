#include "core/base/text.h"
#include "core/document/default_times.h"
#include "core/script/script_builder.h"
#include "platform/text_file.h"

Reading OpenTXT(QStringView text, const ReadContext& context)
{
    Reading reading;
    auto& events = reading.contents.events;
    const QString style = DefaultStyleName;
    const auto [lines, unusable] = UsableLines(text);
    reading.UnrecognisedLines = unusable;
    for (const QStringView untrimmed : lines) {
        const QStringView line = TrimBlanks(untrimmed);
        if (HoldsNothingVisible(line))
            continue;
        const KeyedLine spoken = KeyedLine::of(line).value_or(KeyedLine{.value = line});
        const Hundredths start =
            GetDefaultStartTime(events.empty() ? nullptr : &events.back(), context.settings);
        events.push_back({
            .Type = EventType::Dialogue,
            .Start = start,
            .End = GetDefaultEndTime(context.settings, start),
            .Style = style,
            .Name = TrimInvisible(spoken.key).toString().replace(u',', u' '),
            .MgnL = 0,
            .MgnR = 0,
            .MgnV = 0,
            .Text = spoken.value.toString(),
        });
        context.progress.reached(std::ssize(events));
    }
    return reading;
}
