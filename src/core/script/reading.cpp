#include "core/script/reading.h"

#include "core/base/text.h"
#include "core/script/script_format.h"

#include <algorithm>

Reading ReadOwnFormat(QString text, const ReadContext& context)
{
    const auto lineEnd =
        std::find_if(text.cbegin(), text.cend(), [](QChar next) { return next == u'\r' || next == u'\n'; });
    const bool sectioned = SameIgnoringCase(TrimBlanks({text.cbegin(), lineEnd}), u"[Script Info]");
    return (sectioned ? OpenMQL4 : OpenMQL)(std::move(text), context);
}

std::vector<Failure> NoticesOf(const Reading& reading)
{
    std::vector<Failure> notices;
    if (reading.UnrecognisedLines > 0)
        notices.push_back(
            {QString::number(reading.UnrecognisedLines) + " lines were not recognised, and were discarded",
             "Unrecognised Lines"});
    if (reading.versionNotice)
        notices.push_back(*reading.versionNotice);
    return notices;
}
