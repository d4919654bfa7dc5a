#pragma once

#include "core/base/style_def.h"
#include "core/document/number_cell.h"

#include <QString>

#include <array>

/// None is the type of a row that was added and not yet filled in.
enum class EventType : quint8 { None, Dialogue, Comment, Build, Picture, Sound, Movie, Command };

struct EventTypeName {
    EventType type;
    char16_t letter; ///< In the Flgs column.
    QLatin1StringView name;
};

inline constexpr std::array<EventTypeName, 7> EventTypeNames = {{
    {EventType::Dialogue, u'D', QLatin1StringView("Dialogue")},
    {EventType::Comment, u'#', QLatin1StringView("Comment")},
    {EventType::Build, u'B', QLatin1StringView("Build")},
    {EventType::Picture, u'P', QLatin1StringView("Picture")},
    {EventType::Sound, u'S', QLatin1StringView("Sound")},
    {EventType::Movie, u'M', QLatin1StringView("Movie")},
    {EventType::Command, u'C', QLatin1StringView("Command")},
}};

/// A row without a type is named as a comment.
[[nodiscard]] const EventTypeName& NameOf(EventType type);

/// One event. No text holds a line end, and only Text may hold a comma. As constructed, every cell is blank.
struct EventRow {
    bool Marked = false;
    EventType Type = EventType::None;
    TimeCell Start;
    TimeCell End;
    QString Style;
    QString Name;
    MarginCell MgnL; ///< Pixels; 0 means the style's own margin.
    MarginCell MgnR;
    MarginCell MgnV;
    QString Effect;
    QString Text; ///< The subtitle with its codes, a file's path, or a command.

    [[nodiscard]] Hundredths Dur() const { return End.value() - Start.value(); }
    [[nodiscard]] bool hasTimes() const { return !Start.isBlank() && !End.isBlank(); }

    bool operator==(const EventRow&) const = default;
};

/// An event's cells, in the grid's order.
enum class Column { Flgs, Start, End, Dur, Style, Name, MgnL, MgnR, MgnV, Effect, Text };
inline constexpr int ColumnCount = 11;

/// The cell as the grid shows it; Flgs is the mark and the type letter, without overlap counts.
[[nodiscard]] QString CellText(const EventRow& row, Column column);

/// The style with the event's own margins in place of those that the event sets.
[[nodiscard]] StyleDef WithEventMargins(StyleDef style, const EventRow& row);

enum class EffectKind { None, Karaoke, ScrollUp, Banner };

/// The Effect cell of a karaoke event, as the editor writes it.
inline constexpr QLatin1StringView KaraokeEffect("Karaoke");

/// An effect is known by its first six letters, in any case.
[[nodiscard]] EffectKind EffectKindOf(QStringView effect);
