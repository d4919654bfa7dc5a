#include "core/script/reading.h"

#include "core/base/text.h"
#include "core/script/script_format.h"
#include "platform/text_file.h"

#include <algorithm>

namespace {

/// Blank lines, comments and lines that no reader can use may stand before the first section. To the
/// readers a tab is a blank.
bool IsSectioned(QStringView text)
{
    const auto isLineEnd = [](QChar next) { return next == u'\r' || next == u'\n'; };
    while (!text.isEmpty()) {
        const auto lineEnd = std::ranges::find_if(text, isLineEnd);
        const QString line = QStringView(text.cbegin(), lineEnd).toString().replace(u'\t', u' ');
        const QStringView trimmed = TrimBlanks(line);
        if (!trimmed.isEmpty() && !trimmed.startsWith(u';') && IsUsableLine(trimmed))
            return SameIgnoringCase(trimmed, u"[Script Info]");
        text = QStringView(lineEnd == text.cend() ? lineEnd : lineEnd + 1, text.cend());
    }
    return false;
}

} // namespace

Reading ReadOwnFormat(QString text, const ReadContext& context)
{
    return (IsSectioned(text) ? OpenMQL4 : OpenMQL)(std::move(text), context);
}

std::vector<Failure> NoticesOf(const Reading& reading)
{
    std::vector<Failure> notices;
    if (auto mixed = MixedEncodingNotice(reading.Windows1252Lines))
        notices.push_back(*std::move(mixed));
    if (reading.UnrecognisedLines > 0)
        notices.push_back(
            {QString::number(reading.UnrecognisedLines) + " lines were not recognised, and were discarded",
             "Unrecognised Lines"});
    if (reading.versionNotice)
        notices.push_back(*reading.versionNotice);
    return notices;
}
