#include "core/editing/rebreak.h"

#include "core/base/text.h"
#include "core/editing/visible_text.h"

namespace {

constexpr QLatin1StringView SoftBreak("\\n");

/// How many of the characters go on the first of these lines.
qsizetype FirstLineLength(QStringView characters, int lines)
{
    qsizetype length = (2 * characters.size() + lines) / (2 * lines);
    while (length > 0 && length < characters.size() && !IsBreakCharacter(characters[length - 1]))
        ++length;
    return length;
}

} // namespace

QString WithoutLineBreaks(QString text)
{
    return text.replace(SoftBreak, QLatin1StringView(" "), Qt::CaseInsensitive);
}

bool IsBreakCharacter(QChar character)
{
    return character == u' ' || character == u'.' || character == u'-';
}

std::optional<QString> Rebreak(QStringView text, int breaks)
{
    const QString oneLine = WithoutLineBreaks(Trimmed(text));
    if (breaks == 0)
        return text.contains(SoftBreak, Qt::CaseInsensitive) ? std::optional(oneLine) : std::nullopt;

    const VisibleText visible(oneLine);
    const QStringView characters = visible.characters;
    if (FirstLineLength(characters, breaks + 1) == 0)
        return std::nullopt;

    QString broken;
    QStringView rest = oneLine;
    qsizetype taken = 0;
    for (int lines = breaks + 1; lines > 1; --lines) {
        taken += FirstLineLength(characters.sliced(taken), lines);
        if (taken == characters.size())
            break;
        const QStringView below = TrimLeadingBlanks(QStringView(oneLine).sliced(visible.places[taken]));
        broken.append(TrimTrailingBlanks(rest.chopped(below.size()))).append(SoftBreak);
        rest = below;
    }
    return broken.append(rest);
}
