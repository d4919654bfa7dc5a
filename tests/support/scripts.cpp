#include "support/scripts.h"

EventRow Dialogue(Hundredths start, Hundredths end, const QString& text)
{
    return Event(EventType::Dialogue, start, end, text);
}

EventRow Event(EventType type, Hundredths start, Hundredths end, const QString& text)
{
    return {.Type = type,
            .Start = start,
            .End = end,
            .Style = DefaultStyleName,
            .MgnL = 0,
            .MgnR = 0,
            .MgnV = 0,
            .Text = text};
}

void Load(Script& script, std::vector<EventRow> events)
{
    script.replace({.events = std::move(events)});
}

std::vector<EventRow> ManyEvents(int count)
{
    // Short enough for 100,000 events to end before ten hours.
    constexpr Hundredths spacing = 30;
    std::vector<EventRow> events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Hundredths duration = i % 10 == 0 ? spacing + 10 : spacing - 5;
        events.push_back(Dialogue(i * spacing, i * spacing + duration,
                                  QString("The ferry leaves at dawn , line %1").arg(i)));
        events.back().Name = i % 2 == 0 ? "Ana" : "Tom";
    }
    return events;
}

QStringList Cells(const Script& script, Column column)
{
    QStringList cells;
    for (const EventRow& event : script.events())
        cells.append(CellText(event, column));
    return cells;
}

Settings TestSettings()
{
    return SetDefaults({640, 480});
}

std::vector<ReplacePair> GrowAndSwapPairs()
{
    std::vector<ReplacePair> pairs;
    for (const QString letters : {"Pcdefb", "Qghija"}) {
        for (qsizetype at = 0; at + 1 < letters.size(); ++at)
            pairs.push_back({letters[at], QString(10, letters[at + 1]), true});
    }
    pairs.push_back({"ba", "ab", true});
    return pairs;
}
