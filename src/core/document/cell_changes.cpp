#include "core/document/cell_changes.h"

#include <array>
#include <type_traits>
#include <variant>

namespace {

using CellOfEvent = std::variant<bool EventRow::*, EventType EventRow::*, TimeCell EventRow::*,
                                 MarginCell EventRow::*, QString EventRow::*>;

/// A row's changed cells are kept as the bits of their places here.
const std::array<CellOfEvent, 11> Cells = {
    &EventRow::Marked, &EventRow::Type,   &EventRow::Start, &EventRow::End,
    &EventRow::MgnL,   &EventRow::MgnR,   &EventRow::MgnV,  &EventRow::Style,
    &EventRow::Name,   &EventRow::Effect, &EventRow::Text,
};

// Numbers are written seven bits to a byte, the lowest first; the top bit says that another byte follows.

constexpr std::uint8_t LowBits = 0x7f;
constexpr std::uint8_t MoreFollows = 0x80;
constexpr int BitsPerByte = 7;

void PutNumber(CellChanges::Packed& to, quint64 number)
{
    for (; number > LowBits; number >>= BitsPerByte)
        to.numbers.push_back(static_cast<std::uint8_t>(number) | MoreFollows);
    to.numbers.push_back(static_cast<std::uint8_t>(number));
}

struct Reader {
    CellChanges::Packed& from;
    size_t number = 0;
    size_t text = 0;

    [[nodiscard]] bool atEnd() const { return number == from.numbers.size(); }

    quint64 takeNumber()
    {
        quint64 taken = 0;
        for (int shift = 0;; shift += BitsPerByte) {
            const std::uint8_t byte = from.numbers[number++];
            taken |= static_cast<quint64>(byte & LowBits) << shift;
            if ((byte & MoreFollows) == 0)
                return taken;
        }
    }

    QString takeText() { return std::move(from.texts[text++]); }
};

void Put(CellChanges::Packed& to, bool value)
{
    PutNumber(to, value ? 1 : 0);
}

void Take(Reader& from, bool& value)
{
    value = from.takeNumber() != 0;
}

void Put(CellChanges::Packed& to, EventType type)
{
    PutNumber(to, static_cast<quint64>(type));
}

void Take(Reader& from, EventType& type)
{
    type = static_cast<EventType>(from.takeNumber());
}

// A number cell is its value, doubled and made positive so that small negatives stay short, then a bit for a
// blank cell and one for a spelling of its own.
constexpr quint64 Blank = 2;
constexpr quint64 Spelled = 1;
constexpr int FlagBits = 2;

template <typename Form>
void Put(CellChanges::Packed& to, const NumberCell<Form>& cell)
{
    const qint64 value = cell.value();
    const quint64 unsignedValue = value < 0 ? (quint64(-value) << 1) - 1 : quint64(value) << 1;
    const bool spelled = !cell.spelling().isEmpty();
    PutNumber(to, unsignedValue << FlagBits | (cell.isBlank() ? Blank : 0) | (spelled ? Spelled : 0));
    if (spelled)
        to.texts.push_back(cell.spelling());
}

template <typename Form>
void Take(Reader& from, NumberCell<Form>& cell)
{
    const quint64 packed = from.takeNumber();
    const quint64 unsignedValue = packed >> FlagBits;
    const qint64 value =
        (unsignedValue & 1) != 0 ? -qint64((unsignedValue + 1) >> 1) : qint64(unsignedValue >> 1);
    cell = NumberCell<Form>::fromParts(static_cast<int>(value), (packed & Blank) != 0,
                                       (packed & Spelled) != 0 ? from.takeText() : QString());
}

void Put(CellChanges::Packed& to, const QString& text)
{
    to.texts.push_back(text);
}

void Take(Reader& from, QString& text)
{
    text = from.takeText();
}

bool Differs(const EventRow& one, const EventRow& other, const CellOfEvent& cell)
{
    return std::visit([&](auto member) { return one.*member != other.*member; }, cell);
}

} // namespace

bool CellChanges::add(int row, const EventRow& before, const EventRow& after)
{
    if (row <= lastRow_)
        return false;
    quint64 changed = 0;
    for (size_t index = 0; index < Cells.size(); ++index)
        if (Differs(before, after, Cells[index]))
            changed |= quint64{1} << index;

    ++rows_;
    PutNumber(packed_, row - std::exchange(lastRow_, row));
    PutNumber(packed_, changed);
    for (size_t index = 0; index < Cells.size(); ++index)
        if ((changed >> index & 1) != 0)
            std::visit([&](auto member) { Put(packed_, before.*member); }, Cells[index]);
    return true;
}

template <typename VisitCell>
void CellChanges::rewrite(VisitCell&& visitCell, const std::function<void(int row)>& rowDone)
{
    Packed rewritten;
    rewritten.numbers.reserve(packed_.numbers.size());
    rewritten.texts.reserve(packed_.texts.size());
    Reader from{packed_};
    int row = -1;
    while (!from.atEnd()) {
        const quint64 step = from.takeNumber();
        const quint64 changed = from.takeNumber();
        row += static_cast<int>(step);
        PutNumber(rewritten, step);
        PutNumber(rewritten, changed);
        for (size_t index = 0; index < Cells.size(); ++index) {
            if ((changed >> index & 1) == 0)
                continue;
            std::visit(
                [&](auto member) {
                    std::remove_reference_t<decltype(EventRow().*member)> value;
                    Take(from, value);
                    visitCell(row, member, value);
                    Put(rewritten, value);
                },
                Cells[index]);
        }
        rowDone(row);
    }
    packed_ = std::move(rewritten);
    shrink();
}

void CellChanges::exchange(std::vector<EventRow>& rows, const std::function<void(int row)>& exchanged)
{
    rewrite([&](int row, auto member, auto& value) { std::swap(rows[row].*member, value); }, exchanged);
}

void CellChanges::renameStyles(const std::function<void(QString& style)>& rename)
{
    rewrite(
        [&](int, auto member, auto& value) {
            if constexpr (std::is_same_v<decltype(member), QString EventRow::*>)
                if (member == &EventRow::Style)
                    rename(value);
        },
        [](int) {});
}

size_t CellChanges::memory() const
{
    size_t bytes = sizeof(*this) + packed_.numbers.capacity() + packed_.texts.capacity() * sizeof(QString);
    for (const QString& text : packed_.texts)
        bytes += text.capacity() * sizeof(QChar);
    return bytes;
}

void CellChanges::shrink()
{
    packed_.numbers.shrink_to_fit();
    packed_.texts.shrink_to_fit();
}
