#include "core/editing/shown_cell.h"

QString ShownCell(const Script& script, const Settings& settings, int row, Column column)
{
    QString text = CellText(script.row(row), column);
    const OverlapInfo& counts = script.overlaps()[row];
    if (column != Column::Flgs || !settings.FlagOverlaps || counts.OverlapCount == 0)
        return text;
    if (settings.FlagCollisions)
        return text + QString("+%1/%2").arg(counts.CollisionCount).arg(counts.OverlapCount);
    return text + QString("+%1").arg(counts.OverlapCount);
}
