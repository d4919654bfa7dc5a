#include "core/document/event_row.h"

#include "core/base/text.h"

#include <algorithm>

namespace {

QString FlagsText(const EventRow& row)
{
    if (row.Type == EventType::None)
        return row.Marked ? "*" : "";
    return QString(row.Marked ? u'*' : u' ') + QChar(NameOf(row.Type).letter);
}

} // namespace

const EventTypeName& NameOf(EventType type)
{
    return *std::ranges::find(EventTypeNames, type == EventType::None ? EventType::Comment : type,
                              &EventTypeName::type);
}

QString CellText(const EventRow& row, Column column)
{
    switch (column) {
    case Column::Flgs:
        return FlagsText(row);
    case Column::Start:
        return row.Start.text();
    case Column::End:
        return row.End.text();
    case Column::Dur:
        return row.hasTimes() ? FormatDuration(row.Dur()) : QString();
    case Column::Style:
        return row.Style;
    case Column::Name:
        return row.Name;
    case Column::MgnL:
        return row.MgnL.text();
    case Column::MgnR:
        return row.MgnR.text();
    case Column::MgnV:
        return row.MgnV.text();
    case Column::Effect:
        return row.Effect;
    case Column::Text:
        return row.Text;
    }
    Q_UNREACHABLE();
}

StyleDef WithEventMargins(StyleDef style, const EventRow& row)
{
    const auto take = [](int& margin, const MarginCell& cell) {
        if (cell.value() != 0)
            margin = cell.value();
    };
    take(style.MarginL, row.MgnL);
    take(style.MarginR, row.MgnR);
    take(style.MarginV, row.MgnV);
    return style;
}

EffectKind EffectKindOf(QStringView effect)
{
    effect = TrimLeadingBlanks(effect);
    if (effect.startsWith(u"KARAOK", Qt::CaseInsensitive))
        return EffectKind::Karaoke;
    if (effect.startsWith(u"SCROLL", Qt::CaseInsensitive))
        return EffectKind::ScrollUp;
    if (effect.startsWith(u"BANNER", Qt::CaseInsensitive))
        return EffectKind::Banner;
    return EffectKind::None;
}
