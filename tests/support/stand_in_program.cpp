#include "support/stand_in_program.h"

#include "platform/text_file.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

StandInProgram::StandInProgram(const QString& path, const QString& commands) : log_(path + ".runs")
{
    // In the log, character 31 ends an argument and character 30 a run. A run through a link is logged here
    // too.
    const QString script =
        "#!/bin/sh\nstatus=0\n" + commands +
        "\n{ for a; do printf '%s\\037' \"$a\"; done; printf '\\036'; } >>\"$(readlink -f \"$0\").runs\"\n"
        "exit $status\n";
    EXPECT_TRUE(WriteTextFile(path, script).has_value());
    EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

std::vector<QStringList> StandInProgram::runs() const
{
    QStringList ended = ReadTextFile(log_).value_or(TextFile{}).text.split(u'\036');
    ended.removeLast();
    std::vector<QStringList> runs;
    for (const QString& run : ended) {
        runs.push_back(run.split(u'\037'));
        runs.back().removeLast();
    }
    return runs;
}

bool StandInProgram::waitForRuns(size_t count) const
{
    constexpr int patience = 30'000;
    return QTest::qWaitFor([&] { return runs().size() >= count; }, patience);
}
