#pragma once

#include "platform/result.h"

#include <QStringList>

#include <functional>

class QObject;

/// A program and what it is given. No shell is involved, so each argument arrives as it stands.
struct ProgramCall {
    QString program; ///< A path, or a name to look for on PATH.
    QStringList arguments;
    QString folder; ///< Where it runs; empty for our own current folder.

    bool operator==(const ProgramCall&) const = default;
};

/// The exit code of a program that could not be started, or that crashed.
inline constexpr int NoExitCode = -1;

/// Starts outside programs. Nothing here waits for one.
class Processes {
public:
    virtual ~Processes() = default;

    /// The program is on its own from here on, and may outlive us. Fails when it cannot be started.
    [[nodiscard]] virtual Result<void> start(const ProgramCall& call) = 0;

    /// Hands the exit code to `finished`, always later, from the event loop. When `owner` is destroyed
    /// first, the program is killed and `finished` is not called.
    virtual void run(const ProgramCall& call, QObject& owner, std::function<void(int)> finished) = 0;

    /// Shows the file in the desktop's editor for plain text, whatever the file's own type.
    [[nodiscard]] virtual Result<void> openInTextEditor(const QString& path) = 0;
};

class SystemProcesses final : public Processes {
public:
    [[nodiscard]] Result<void> start(const ProgramCall& call) override;
    void run(const ProgramCall& call, QObject& owner, std::function<void(int)> finished) override;
    [[nodiscard]] Result<void> openInTextEditor(const QString& path) override;
};
