#include "core/script/reading.h"

#include "core/base/text.h"
#include "core/script/script_format.h"
#include "platform/text_file.h"

#include <algorithm>

namespace {

/// Whether the first line that holds something to be seen, other than a ";" comment, is "[Script Info]",
/// read as the sectioned reader reads a header. Lines that no reader can use are passed over.
bool IsSectioned(QStringView text)
{
    const auto isLineEnd = [](QChar next) { return next == u'\r' || next == u'\n'; };
    for (auto lineStart = text.begin(); lineStart != text.end();) {
        const auto lineEnd = std::find_if(lineStart, text.end(), isLineEnd);
        const QStringView line(lineStart, lineEnd);
        if (const QStringView seen = TrimLeadingInvisible(line);
            IsUsableLine(line) && !seen.isEmpty() && !seen.startsWith(u';'))
            return SameIgnoringCase(TrimTrailingBlanks(seen.toString().replace(u'\t', u' ')),
                                    u"[Script Info]");
        lineStart = lineEnd == text.end() ? lineEnd : lineEnd + 1;
    }
    return false;
}

} // namespace

Reading ReadOwnFormat(QString text, const ReadContext& context)
{
    return IsSectioned(text) ? OpenMQL4(std::move(text), context) : OpenMQL(std::move(text), context);
}

std::vector<Failure> NoticesOf(const Reading& reading, bool inserted)
{
    std::vector<Failure> notices;
    if (auto mixed = MixedEncodingNotice(reading.Windows1252Lines, !inserted))
        notices.push_back(*std::move(mixed));
    if (reading.UnrecognisedLines > 0)
        notices.push_back(
            {QString::number(reading.UnrecognisedLines) + " lines were not recognised, and were discarded",
             "Unrecognised Lines"});
    if (reading.versionNotice)
        notices.push_back(*reading.versionNotice);
    return notices;
}
