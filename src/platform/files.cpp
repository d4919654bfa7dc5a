#include "platform/files.h"

#include <QDirIterator>
#include <QFile>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

constexpr auto NotRegular = "Not a regular file";

/// A pipe, a device or a folder: reading one may never end, and replacing one would take it from the system.
bool IsSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

/// QSaveFile refuses a file that may not be written without the system's reason, such as a read-only disk.
QString RefusalToOpen(const QFileDevice& file)
{
    const QString path = file.fileName();
    if (QFileInfo::exists(path) && access(QFile::encodeName(path).constData(), W_OK) != 0)
        return QString::fromStdString(std::generic_category().message(errno));
    return file.errorString();
}

} // namespace

Result<QByteArray> ReadFile(const QString& path)
{
    if (IsSpecialFile(path))
        return Fail(NotRegular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Fail(file.errorString());
    return bytes;
}

Result<void> WriteFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    return OpenUnbuffered(file, QIODevice::WriteOnly)
        .and_then([&] { return WriteAll(file, bytes); })
        .and_then([&] { return Commit(file); });
}

Result<void> OpenUnbuffered(QFileDevice& file, QIODevice::OpenMode mode)
{
    if (IsSpecialFile(file.fileName()))
        return Fail(NotRegular);
    if (!file.open(mode | QIODevice::Unbuffered))
        return Fail(RefusalToOpen(file));
    return {};
}

Result<void> WriteAll(QFileDevice& file, QByteArrayView bytes)
{
    // A short write is no failure to Qt; the system gives its reason when it is asked for the rest.
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return Fail(file.errorString());
        bytes = bytes.sliced(written);
    }
    return {};
}

Result<void> Commit(QSaveFile& file)
{
    if (!file.commit())
        return Fail(file.errorString());
    return {};
}

bool CanReplaceFile(const QString& path)
{
    return QSaveFile(path).open(QIODevice::WriteOnly);
}

QString FileNameOf(QStringView path)
{
    return path.sliced(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1).toString();
}

std::optional<QString> FindIgnoringCase(const QString& path)
{
    const QFileInfo wanted(path);
    if (wanted.exists() || wanted.isSymLink())
        return path;
    QDirIterator entries(wanted.path(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString found = entries.next();
        if (entries.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return found;
    }
    return std::nullopt;
}
