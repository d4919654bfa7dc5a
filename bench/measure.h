#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

/// How long the work takes, in milliseconds.
template <typename Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
