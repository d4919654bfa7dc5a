#include "core/script/script_format.h"

#include "core/base/text.h"

namespace {

QString VersionLine(const QString& version)
{
    // The version comes from the file, and a message box has to fit the screen.
    constexpr int longest = 40;
    return "This is a Marquill " + version.left(longest) + " script.\r";
}

} // namespace

QString CreditLines(const ScriptHeader& header)
{
    QString lines;
    for (const CreditKey& credit : CreditKeys) {
        const QString& held = header.*credit.field;
        const QString value = held.isEmpty() ? credit.whenEmpty : EscapeLineBreaks(held);
        if (!value.isEmpty())
            lines += credit.key.toString() + ": " + value + LineEnd;
    }
    return lines;
}

QString EscapeLineBreaks(QString text)
{
    return text.replace(LineEnd, "\\n").replace(u'\r', "\\n").replace(u'\n', "\\n");
}

QString UnescapeLineBreaks(QString text)
{
    return text.replace("\\n", "\n");
}

bool IsOlderVersion(QStringView version)
{
    return version == u"v1.xx" || version == u"v2.xx" || version == u"v2.99" || version == u"v3.00";
}

Failure NewerVersionNotice(const QString& version)
{
    return {VersionLine(version) + "To play it correctly, please visit:\r\r"
                                   "the place where you obtained Marquill\r\r"
                                   "...and upgrade to the latest version.",
            "Script created with newer version", Severity::Plain};
}

Failure OlderVersionNotice(const QString& version)
{
    return {VersionLine(version) + "It has been incorrectly loaded as a v4.00 script. "
                                   "Change the file extension to .mql and reload it.",
            "Script has incorrect extension", Severity::Plain};
}
