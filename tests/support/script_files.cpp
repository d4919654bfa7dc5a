#include "support/script_files.h"

#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace {

/// Gives the limit that held before.
quint64 LimitFileSize(quint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const quint64 before = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
}

} // namespace

QString PutFile(const QString& path, const QByteArray& bytes)
{
    EXPECT_TRUE(WriteFile(path, bytes)) << path.toStdString();
    return path;
}

QByteArray BytesOf(const QString& path)
{
    return ReadFile(path).value_or("(unreadable)");
}

QStringList Rows(const std::vector<EventRow>& events)
{
    QStringList rows;
    for (const EventRow& event : events)
        rows += QString::fromStdString(testing::PrintToString(event));
    return rows;
}

FullDisk::FullDisk(quint64 room) : usualRoom_(LimitFileSize(room))
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    LimitFileSize(usualRoom_);
    std::signal(SIGXFSZ, SIG_DFL);
}
