#include "core/script/pc_format.h"

#include "core/script/loading.h"
#include "core/script/writer.h"
#include "platform/text_file.h"

#include <QDir>

QByteArray ToPcFormat(QByteArrayView bytes)
{
    constexpr qsizetype shortLine = 16;
    QByteArray converted;
    converted.reserve(bytes.size() + bytes.size() / shortLine);
    ForEachLine(bytes, [&](QByteArrayView line, bool ended) {
        converted.append(line);
        if (ended)
            converted.append(LineEnd.data(), LineEnd.size());
    });
    for (qsizetype tab = converted.indexOf('\t'); tab >= 0; tab = converted.indexOf('\t', tab))
        converted[tab] = ' ';
    return converted;
}

Result<QString> ConvertToPcFormat(const QString& source)
{
    const QFileInfo file(source);
    const QString name = file.fileName();
    const QString copy = file.dir().filePath("convrted." + name.sliced(name.indexOf(u'.') + 1));
    return LoadBytes(source)
        .and_then([&](const QByteArray& bytes) { return SaveBytes(copy, ToPcFormat(bytes)); })
        .map([&] { return copy; });
}
