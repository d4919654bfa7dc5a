#include "support/sandbox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

/// Qt's warnings, about the offscreen platform or a sound server that is not there, would bury the figures.
void ShowOnlyFailures(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    qInstallMessageHandler(ShowOnlyFailures);
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
