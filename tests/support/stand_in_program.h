#pragma once

#include <QStringList>

#include <vector>

/// A real executable that notes its arguments, for tests that start an outside program in earnest.
class StandInProgram {
public:
    /// `commands` are shell commands that it runs first; they may set `status`, its exit code.
    explicit StandInProgram(const QString& path, const QString& commands = {});

    /// The arguments of each run that has ended.
    [[nodiscard]] std::vector<QStringList> runs() const;

    /// Runs the event loop until that many have; false when they do not.
    [[nodiscard]] bool waitForRuns(size_t count) const;

private:
    QString log_;
};
