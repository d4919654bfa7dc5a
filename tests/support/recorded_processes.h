#pragma once

#include "platform/devices.h"

#include <QTimer>

#include <ostream>
#include <vector>

/// Starts nothing, and notes what it was asked to start.
class RecordedProcesses final : public Processes {
public:
    /// Takes the place of the devices' own.
    static RecordedProcesses& installIn(Devices& devices)
    {
        devices.processes = std::make_unique<RecordedProcesses>();
        return static_cast<RecordedProcesses&>(*devices.processes);
    }

    Result<void> start(const ProgramCall& call) override
    {
        calls.push_back(call);
        return outcome;
    }

    void run(const ProgramCall& call, QObject& owner, std::function<void(int)> finished) override
    {
        calls.push_back(call);
        QTimer::singleShot(0, &owner, [finished, code = outcome ? 0 : NoExitCode] { finished(code); });
    }

    Result<void> openInTextEditor(const QString& path) override
    {
        editedFiles += path;
        return outcome;
    }

    Result<void> outcome; ///< Of every request.
    std::vector<ProgramCall> calls;
    QStringList editedFiles;
};

inline void PrintTo(const ProgramCall& call, std::ostream* out)
{
    *out << (call.program + " [" + call.arguments.join("] [") + "] in " + call.folder).toStdString();
}
