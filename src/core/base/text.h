#pragma once

#include <QString>

// A blank is character 32 only. QString::trimmed strips more, such as a no-break space typed on purpose.

[[nodiscard]] constexpr QStringView TrimLeadingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    return text;
}

[[nodiscard]] constexpr QStringView TrimTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

[[nodiscard]] constexpr QStringView TrimBlanks(QStringView text)
{
    return TrimTrailingBlanks(TrimLeadingBlanks(text));
}

/// TrimBlanks as a text of its own.
[[nodiscard]] inline QString Trimmed(QStringView text)
{
    return TrimBlanks(text).toString();
}

/// The same, sharing the text when it has no blanks to lose.
[[nodiscard]] inline QString Trimmed(const QString& text)
{
    const QStringView trimmed = TrimBlanks(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

[[nodiscard]] constexpr bool IsBlank(QStringView text)
{
    return TrimLeadingBlanks(text).isEmpty();
}

/// At most the first `length` units of the text, one fewer where the cut would split a character in two.
[[nodiscard]] constexpr QStringView CutWhole(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    return text.first(length > 0 && text[length].isLowSurrogate() && text[length - 1].isHighSurrogate()
                          ? length - 1
                          : length);
}
