#pragma once

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

/// How long the work takes, in milliseconds.
template <typename Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Lets the event loop run for that long.
inline void RunEventLoop(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Runs the event loop for that long, and gives the share of a core that the process used meanwhile, in
/// percent.
inline double PercentOfACore(std::chrono::milliseconds time)
{
    const std::clock_t before = std::clock();
    const double taken = Milliseconds([&] { RunEventLoop(time); });
    return 100 * (1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC) / taken;
}

/// Runs the work and its floor by turns, and reports the best time of each and their ratio. Both return the
/// milliseconds they took, so each can leave its preparation out.
template <typename Work, typename Floor>
void MeasureAgainstFloor(benchmark::State& state, Work&& work, Floor&& floor)
{
    double bestWork = std::numeric_limits<double>::infinity();
    double bestFloor = bestWork;
    for ([[maybe_unused]] auto round : state) {
        bestFloor = std::min(bestFloor, floor());
        const double taken = work();
        bestWork = std::min(bestWork, taken);
        state.SetIterationTime(taken / 1000);
    }
    state.counters["best_ms"] = bestWork;
    state.counters["floor_ms"] = bestFloor;
    state.counters["ratio"] = bestWork / bestFloor;
}

/// For `BENCHMARK(...)->Apply(FewRounds)` on a benchmark that uses MeasureAgainstFloor.
inline void FewRounds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
