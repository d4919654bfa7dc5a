#include "core/script/pc_format.h"

#include "core/script/loading.h"
#include "core/script/writer.h"
#include "platform/text_file.h"

#include <QDir>

#include <string_view>

QByteArray ToPcFormat(QByteArrayView bytes)
{
    // Searching for each character apart is several times quicker than looking at every byte.
    const std::string_view source(bytes.data(), bytes.size());
    const auto next = [&](char wanted, size_t from) {
        return std::min(source.find(wanted, from), source.size());
    };
    constexpr qsizetype shortLine = 16;
    QByteArray converted;
    converted.reserve(bytes.size() + bytes.size() / shortLine);
    size_t cr = next('\r', 0);
    size_t lf = next('\n', 0);
    for (size_t start = 0; start < source.size();) {
        const size_t end = std::min(cr, lf);
        converted.append(QByteArrayView(source.substr(start, end - start)));
        if (end == source.size())
            break;
        converted.append(LineEnd.data(), LineEnd.size());
        start = (lf == cr + 1 ? lf : end) + 1;
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
    }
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
