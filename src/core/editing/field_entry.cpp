#include "core/editing/field_entry.h"

#include "core/base/text.h"
#include "core/document/default_times.h"
#include "core/editing/margin_fields.h"
#include "core/styles/karaoke.h"

#include <algorithm>
#include <array>

namespace {

struct Descriptions {
    const char* oneRow;
    const char* severalRows;
};

const Descriptions& DescriptionsOf(Field field)
{
    static constexpr std::array<Descriptions, 9> byField = {{
        {"Start Time Changes", "Multiple Start Time Changes"},
        {"End Time Change", "Multiple End Time Changes"},
        {"Duration Change", "Multiple Duration Changes"},
        {"Style Change", "Multiple Style Changes"},
        {"Name Change", "Multiple Name Changes"},
        {"LMargin Change", "Multiple LMargin Changes"},
        {"RMargin Change", "Multiple RMargin Changes"},
        {"VMargin Change", "Multiple VMargin Changes"},
        {"Text Change", "Multiple Text Changes"},
    }};
    return byField.at(static_cast<size_t>(field));
}

} // namespace

Hundredths StoredDuration(const EventRow& event)
{
    return event.hasTimes() ? std::max(event.Dur(), 0) : 0;
}

EventRow OfferedRow(const Script& script, const Settings& settings)
{
    EventRow row = script.row(script.CurrentRow());
    row.Marked = false;
    if (IsBlank(row.Start.text()))
        row.Start = GetDefaultStartTime(script, settings, script.CurrentRow());
    if (IsBlank(row.End.text()))
        row.End = GetDefaultEndTime(settings, row.Start.value());
    return row;
}

std::optional<QString> TurnTakersName(const Script& script, int newRow)
{
    if (newRow != script.EventCount() || newRow < 2 || IsBlank(script.row(newRow - 2).Name))
        return std::nullopt;
    return script.row(newRow - 2).Name;
}

std::optional<EventRow> OfferedKaraoke(const EventRow& typed, const EventRow& stored, Hundredths duration,
                                       const Settings& settings)
{
    if (!settings.KaraokeModeTiming || !stored.Text.isEmpty() || stored.Effect == KaraokeEffect ||
        IsBlank(typed.Text))
        return std::nullopt;
    EventRow offered = typed;
    offered.Text = GenerateKaraoke(typed.Text, duration);
    offered.Effect = KaraokeEffect;
    return offered;
}

Result<void> CheckName(QStringView name)
{
    if (name.contains(u','))
        return Fail("Sorry, Names cannot have commas in them", "Invalid name");
    return {};
}

EventRow CommittedRow(const EventRow& typed, EventRow stored, std::span<const Field> fields,
                      const Settings& settings)
{
    stored.Type = typed.Type;
    stored.Effect = typed.Effect;
    for (const Field field : fields) {
        if (IsTime(field)) {
            stored.Start = typed.Start;
            stored.End = typed.Dur() < 0
                             ? SettleTimes({typed.Start.value(), typed.End.value()}, Field::End, settings).end
                             : typed.End;
        } else if (field != Field::Name || CheckName(typed.Name)) {
            EnterField(stored, field, typed, 0, settings);
        }
    }
    return stored;
}

QString EntryDescription(Field field, RowRange rows)
{
    return rows.count() > 1 ? DescriptionsOf(field).severalRows : DescriptionsOf(field).oneRow;
}

void EnterField(EventRow& event, Field field, const EventRow& typed, Hundredths typedDuration,
                const Settings& settings)
{
    switch (field) {
    case Field::Start:
        event.End = typed.Start.value() + StoredDuration(event);
        event.Start = typed.Start;
        return;
    case Field::End:
    case Field::Dur: {
        const TimeFields times =
            SettleTimes({event.Start.value(), typed.End.value(), typedDuration}, field, settings);
        event.Text = ScaleKaraoke(event.Text, StoredDuration(event), times.duration);
        event.End = times.end;
        return;
    }
    case Field::Style:
        event.Style = StyleCell(typed.Style, settings.LocalStyles);
        return;
    case Field::Name:
        event.Name = typed.Name;
        return;
    case Field::Text:
        event.Text = typed.Text;
        return;
    default:
        event.*MarginCellOf(field) = typed.*MarginCellOf(field);
    }
}

Result<std::vector<EventRow>> EnteredRows(const Script& script, std::span<const Field> fields,
                                          const EventRow& typed, Hundredths typedDuration,
                                          const Settings& settings)
{
    std::vector<EventRow> entered;
    for (const int row : script.selectedEvents()) {
        EventRow& event = entered.emplace_back(script.row(row));
        EnterFields(event, fields, typed, typedDuration, settings);
        if (auto held = CheckHeld(event, row); !held)
            return Fail(std::move(held.error()));
    }
    return entered;
}

void EnterFields(EventRow& event, std::span<const Field> fields, const EventRow& typed,
                 Hundredths typedDuration, const Settings& settings)
{
    if (std::ranges::find(fields, Field::Start) != fields.end())
        EnterField(event, Field::Start, typed, typedDuration, settings);
    for (const Field field : fields) {
        if (field != Field::Start)
            EnterField(event, field, typed, typedDuration, settings);
    }
}
