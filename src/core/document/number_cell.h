#pragma once

#include "core/base/time_text.h"

#include <QString>

/// A cell of an event that holds a number, or is blank. Where a file spells the number in a way of its own,
/// the cell keeps that text, so that a row nobody edits is saved as it was read.
template <typename Form>
class NumberCell {
public:
    NumberCell() = default;
    NumberCell(int value) : value_(value), blank_(false) {}

    [[nodiscard]] static NumberCell fromText(QStringView text)
    {
        if (text.isEmpty())
            return {};
        NumberCell cell(Form::parse(text));
        if (!Form::isUsual(text))
            cell.spelling_ = text.toString();
        return cell;
    }

    /// A cell as `value`, `isBlank` and `spelling` described it.
    [[nodiscard]] static NumberCell fromParts(int value, bool blank, const QString& spelling)
    {
        NumberCell cell(value);
        cell.blank_ = blank;
        cell.spelling_ = spelling;
        return cell;
    }

    /// 0 in a blank cell.
    [[nodiscard]] int value() const { return value_; }
    [[nodiscard]] bool isBlank() const { return blank_; }
    /// Empty where the number is spelled in the usual way.
    [[nodiscard]] const QString& spelling() const { return spelling_; }
    [[nodiscard]] QString text() const
    {
        return blank_ || !spelling_.isEmpty() ? spelling_ : Form::format(value_);
    }

    bool operator==(const NumberCell&) const = default;

private:
    int value_ = 0;
    bool blank_ = true;
    QString spelling_;
};

/// h:mm:ss.hh
struct TimeForm {
    /// As `ParseTime`, but a time of ten hours or more, spelled with all its hours, keeps them.
    static Hundredths parse(QStringView text);
    /// A time of ten hours or more with all its hours, so that it reads back the same.
    static QString format(Hundredths time);
    static bool isUsual(QStringView text);
};

/// Four digits.
struct MarginForm {
    static int parse(QStringView text);
    static QString format(int pixels);
    static bool isUsual(QStringView text);
};

using TimeCell = NumberCell<TimeForm>;

/// The latest time that a script may give, read with all its hours.
inline constexpr Hundredths LatestScriptTime = 1000 * OneHour - 1;

using MarginCell = NumberCell<MarginForm>;

inline constexpr int MaxMargin = 9999;
