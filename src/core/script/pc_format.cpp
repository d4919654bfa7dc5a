#include "core/script/pc_format.h"

#include "core/script/loading.h"
#include "core/script/writer.h"
#include "platform/text_file.h"

#include <QDir>

namespace {

/// A QByteArray for bytes, a QString for a QStringView.
template <typename Text>
auto InPcFormat(Text text)
{
    using Char = std::remove_cvref_t<decltype(text.front())>;
    constexpr Char lineEnd[] = {Char(u'\r'), Char(u'\n')};
    constexpr Char tab = Char(u'\t');
    constexpr qsizetype shortLine = 16;
    std::conditional_t<std::is_same_v<Char, char>, QByteArray, QString> converted;
    converted.reserve(text.size() + text.size() / shortLine);
    ForEachLine(text, [&](Text line, bool ended) {
        converted.append(line);
        if (ended)
            converted.append(Text(lineEnd, std::size(lineEnd)));
    });
    for (qsizetype found = converted.indexOf(tab); found >= 0; found = converted.indexOf(tab, found))
        converted[found] = Char(u' ');
    return converted;
}

} // namespace

QByteArray ToPcFormat(QByteArrayView bytes)
{
    // In UTF-16 a byte that looks like a line end or a tab may be half of another character.
    if (!IsUtf16(bytes))
        return InPcFormat(bytes);
    const TextFile file = DecodeText(bytes);
    QByteArray converted = EncodeText(InPcFormat(QStringView(file.text)), file.encoding);
    // The half of a character at the end stays, so that the copy is read as the file would have been.
    if (file.strayByte)
        converted.append(bytes.back());
    return converted;
}

QString PcFormatCopyOf(const QString& source)
{
    const QFileInfo file(source);
    const QString name = file.fileName();
    return file.dir().filePath("convrted." + name.sliced(name.indexOf(u'.') + 1));
}

Result<WrittenFile> ConvertToPcFormat(const QString& source, const QString& copy)
{
    return LoadBytes(source).and_then(
        [&](const QByteArray& bytes) { return SaveBytes(copy, ToPcFormat(bytes)); });
}
