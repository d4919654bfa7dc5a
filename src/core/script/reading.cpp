#include "core/script/reading.h"

#include "core/base/text.h"
#include "core/script/script_format.h"
#include "platform/text_file.h"

#include <algorithm>

namespace {

/// What stands before the "[Script Info]" that starts a sectioned text.
struct Preamble {
    qsizetype length = 0;
    int unusable = 0; ///< Lines that no reader can use.
};

/// Nothing if the text is not sectioned. Before its first section it may hold what cannot be seen, ";"
/// comments and lines that no reader can use.
std::optional<Preamble> SectionedPreamble(QStringView text)
{
    const auto isLineEnd = [](QChar next) { return next == u'\r' || next == u'\n'; };
    Preamble preamble;
    for (auto lineStart = text.begin(); lineStart != text.end();) {
        const auto lineEnd = std::find_if(lineStart, text.end(), isLineEnd);
        const QStringView line(lineStart, lineEnd);
        const auto seen = std::ranges::find_if_not(line, IsInvisible);
        if (!IsUsableLine(line)) {
            ++preamble.unusable;
        } else if (seen != line.end() && *seen != u';') {
            // From its bracket on, the header is read as the sectioned reader reads it.
            const QString header = QStringView(seen, line.end()).toString().replace(u'\t', u' ');
            if (!SameIgnoringCase(TrimTrailingBlanks(header), u"[Script Info]"))
                return std::nullopt;
            preamble.length = seen - text.begin();
            return preamble;
        }
        lineStart = lineEnd == text.end() ? lineEnd : lineEnd + 1;
    }
    return std::nullopt;
}

} // namespace

Reading ReadOwnFormat(QString text, const ReadContext& context)
{
    const auto preamble = SectionedPreamble(text);
    if (!preamble)
        return OpenMQL(std::move(text), context);
    // The sectioned reader would not know its first header behind something that cannot be seen.
    if (preamble->length > 0)
        text.remove(0, preamble->length);
    Reading reading = OpenMQL4(std::move(text), context);
    reading.UnrecognisedLines += preamble->unusable;
    return reading;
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
