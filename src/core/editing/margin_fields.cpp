#include "core/editing/margin_fields.h"

#include <algorithm>

namespace {

constexpr int MinMargin = 4;

/// What the two side margins must leave between them.
constexpr int LeastTextWidth = 10;

qint64 MarginOf(const StyleDef& style, Field field)
{
    return field == Field::MarginL ? style.MarginL : field == Field::MarginR ? style.MarginR : style.MarginV;
}

bool HasRoom(const StyleDef& inForce, Field field, int step, QSize window)
{
    if (step < 0)
        return MarginOf(inForce, field) + step >= MinMargin;
    if (field == Field::MarginV)
        return inForce.MarginV < window.height();
    return qint64{inForce.MarginL} + inForce.MarginR + step < window.width() - LeastTextWidth;
}

} // namespace

MarginCell EventRow::*MarginCellOf(Field field)
{
    return field == Field::MarginL   ? &EventRow::MgnL
           : field == Field::MarginR ? &EventRow::MgnR
                                     : &EventRow::MgnV;
}

int AdjustMargin(const EventRow& row, const StyleDef& style, Field field, int step, QSize window)
{
    const StyleDef inForce = WithEventMargins(style, row);
    const qint64 margin = MarginOf(inForce, field) + (HasRoom(inForce, field, step, window) ? step : 0);
    if (margin == MarginOf(style, field))
        return 0;
    return margin <= 0 ? MinMargin : static_cast<int>(std::min<qint64>(margin, MaxMargin));
}

int SettleMargin(int margin, Field field, QSize window)
{
    const int limit = field == Field::MarginV ? window.height() : window.width();
    return margin == 0 ? 0 : std::max(std::min({margin, limit - 1, MaxMargin}), MinMargin);
}
