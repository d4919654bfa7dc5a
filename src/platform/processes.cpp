#include "platform/processes.h"

#include "platform/text_editor.h"

#include <QProcess>

namespace {

/// Goes quietly when its owner does.
class OwnedProcess final : public QProcess {
public:
    using QProcess::QProcess;
    ~OwnedProcess() override
    {
        disconnect();
        kill();
        waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(OwnedProcess)
};

void Prepare(QProcess& process, const ProgramCall& call)
{
    process.setProgram(call.program);
    process.setArguments(call.arguments);
    process.setWorkingDirectory(call.folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
}

} // namespace

Result<void> SystemProcesses::start(const ProgramCall& call)
{
    QProcess process;
    Prepare(process, call);
    if (call.program.isEmpty() || !process.startDetached())
        return Fail("Could not start " + call.program);
    return {};
}

void SystemProcesses::run(const ProgramCall& call, QObject& owner, std::function<void(int)> finished)
{
    auto* process = new OwnedProcess(&owner);
    Prepare(*process, call);

    // Queued, so that `finished` may destroy the owner, and with it the process that is signalling.
    const auto report = [process, &owner, finished = std::move(finished)](int exitCode) {
        process->deleteLater();
        QMetaObject::invokeMethod(
            &owner, [finished, exitCode] { finished(exitCode); }, Qt::QueuedConnection);
    };
    QObject::connect(process, &QProcess::finished, [report](int exitCode, QProcess::ExitStatus status) {
        report(status == QProcess::NormalExit ? exitCode : NoExitCode);
    });
    QObject::connect(process, &QProcess::errorOccurred, [report](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            report(NoExitCode);
    });
    process->start();
}

Result<void> SystemProcesses::openInTextEditor(const QString& path)
{
    const auto editor = TextEditorCall(path);
    return editor ? start(*editor) : Fail("No text editor was found to show\r" + path);
}
