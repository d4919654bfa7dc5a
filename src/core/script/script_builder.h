#pragma once

#include "core/script/reading.h"

#include <QHash>

/// A line cut at its first colon.
struct KeyedLine {
    QStringView key; ///< Without the colon.
    QStringView value;

    /// Nothing for a line without a colon.
    [[nodiscard]] static std::optional<KeyedLine> of(QStringView line);

    [[nodiscard]] bool is(QStringView name) const;

    /// Comment for a key that names no type.
    [[nodiscard]] EventType eventType() const;
};

/// Takes the text before the first comma, and that comma, off `rest`. Nothing when there is no comma.
[[nodiscard]] std::optional<QStringView> TakeField(QStringView& rest);

/// A number that does not fit leaves the field as it was.
void ReadNumber(int& field, QStringView text);

/// Reads the value of the field at this position of StyleFieldNames.
void ReadStyleField(StyleDef& style, int field, QStringView text);

/// Gathers a Reading by the rules that the readers of both formats share.
class ScriptBuilder {
public:
    /// The views that the builder is given must stay valid for as long as it is used.
    explicit ScriptBuilder(const ReadContext& context);

    [[nodiscard]] bool inserting() const { return context_.insertInto != nullptr; }

    /// False when the key is not one of the header keys that both formats have.
    bool readHeaderLine(const KeyedLine& line);

    /// Where the header lines go. When inserting, the open script keeps its own header and display, so they
    /// go where they are dropped.
    [[nodiscard]] Reading& headerReading() { return inserting() ? dropped_ : reading; }

    /// Whether the library, the styles read so far or the script that takes the events has a style of the
    /// name that a style line gives.
    [[nodiscard]] bool hasStyle(QStringView name) const;

    /// Whether the table had room for it.
    [[nodiscard]] bool addStyle(const StyleDef& style);

    /// The Style cell for the name that an event line gives: StyleCell, shared by the cells equal to it.
    [[nodiscard]] QString styleCell(QStringView name);

    /// The text as a cell that shares its memory with the cells that are equal to it.
    [[nodiscard]] QString sharedCell(QStringView text);

    Reading reading;

private:
    const ReadContext& context_;
    Reading dropped_;
    QHash<QStringView, QString> styleCells_;
    QHash<QStringView, QString> cells_;
};
