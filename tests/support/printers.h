#pragma once

#include "core/document/event_row.h"
#include "core/document/row_range.h"
#include "platform/result.h"

#include <QDebug>
#include <QRect>

#include <ostream>

// How GoogleTest shows our values in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << QDebug::toString(rect).toStdString();
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << QDebug::toString(size).toStdString();
}

inline void PrintTo(const RowRange& rows, std::ostream* out)
{
    *out << rows.first << ".." << rows.last;
}

inline void PrintTo(const EventRow& row, std::ostream* out)
{
    for (int column = 0; column < ColumnCount; ++column)
        *out << CellText(row, static_cast<Column>(column)).toStdString() << '|';
}
