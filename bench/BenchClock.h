// Wall and CPU clocks for the benchmarks that time themselves, and the memcpy yardstick they are
// held against. On a busy machine the wall clock also counts the time the thread waited for a
// core; its CPU time does not, so each figure is given both ways, and so is its ratio to the
// yardstick (`per_memcpy` by the wall clock, `per_memcpy_cpu` by the thread's CPU time). A
// benchmark whose work runs on more than one thread reads the process's CPU time instead. A turn
// of the game is held against a save of the same game instead, timed in the same run.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench {

// <chrono> does not build with the game's execution character set.
inline double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One reading of both clocks: the wall clock and a CPU-time clock, by default the calling
// thread's (CLOCK_PROCESS_CPUTIME_ID for the whole process).
struct Stamp {
    explicit Stamp(clockid_t cpuClock = CLOCK_THREAD_CPUTIME_ID)
        : wall(Seconds(CLOCK_MONOTONIC)), cpu(Seconds(cpuClock)) {}
    double wall;
    double cpu;
};

// Time summed over the measured stretches.
struct Spent {
    double wall = 0;
    double cpu = 0;
    void Add(const Stamp& from, const Stamp& to) {
        wall += to.wall - from.wall;
        cpu += to.cpu - from.cpu;
    }
};

// A stopwatch over the benchmark's loop that can be stopped for the work outside the timing.
class Stopwatch {
public:
    void Start() { m_from = Stamp(); }
    void Stop() { m_spent.Add(m_from, Stamp()); }
    const Spent& Total() const { return m_spent; }

private:
    Stamp m_from;
    Spent m_spent;
};

// The memcpy of `bytes` bytes by each clock: the fastest of five rounds of fifty, so that a stray
// interruption does not flatter the ratio. Each clock keeps its own fastest round.
struct Yardstick {
    double wall = 0;
    double cpu = 0;
};

inline Yardstick MemcpyYardstick(std::size_t bytes) {
    std::vector<std::uint8_t> from(bytes, 0x56);
    std::vector<std::uint8_t> to(bytes);
    Yardstick best{1e9, 1e9};
    for (int round = 0; round < 5; ++round) {
        constexpr int kReps = 50;
        const Stamp start;
        for (int i = 0; i < kReps; ++i) {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        const Stamp end;
        best.wall = std::min(best.wall, (end.wall - start.wall) / kReps);
        best.cpu = std::min(best.cpu, (end.cpu - start.cpu) / kReps);
    }
    return best;
}

// The mean of two yardsticks, one taken before the benchmark's loop and one after it.
inline Yardstick Mean(const Yardstick& a, const Yardstick& b) { return {(a.wall + b.wall) / 2, (a.cpu + b.cpu) / 2}; }

// Counters of one iteration against the yardstick: `cpu_us` (the thread's CPU time an iteration),
// `memcpy_us` and `memcpy_cpu_us` (the yardstick by each clock), `per_memcpy` and `per_memcpy_cpu`.
inline void ReportAgainst(benchmark::State& state, const Spent& spent, const Yardstick& memcpy) {
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
    state.counters["cpu_us"] = spent.cpu / n * 1e6;
    state.counters["memcpy_us"] = memcpy.wall * 1e6;
    state.counters["memcpy_cpu_us"] = memcpy.cpu * 1e6;
    state.counters["per_memcpy"] = memcpy.wall > 0 ? spent.wall / n / memcpy.wall : 0;
    state.counters["per_memcpy_cpu"] = memcpy.cpu > 0 ? spent.cpu / n / memcpy.cpu : 0;
}

// The whole benchmark loop, `body` once an iteration, timed by both clocks against the memcpy of
// `bytes` bytes (taken before and after the loop), reported by ReportAgainst.
template <typename Body> void TimeAgainstMemcpy(benchmark::State& state, std::size_t bytes, Body body) {
    const Yardstick before = MemcpyYardstick(bytes);
    Stopwatch watch;
    watch.Start();
    for (auto _ : state)
        body();
    watch.Stop();
    ReportAgainst(state, watch.Total(), Mean(before, MemcpyYardstick(bytes)));
}

// Counters of a turn against a save of the same game, both summed over the iterations (each
// iteration's turn and the save after it): `turn_cpu_ms` and `save_cpu_ms` (a turn's and a save's
// CPU time), `save_ms` (a save's wall time, its flush to disk included) and the ratios of turn to
// save, `per_save_cpu` by CPU time and `per_save` by the wall clock. A save's CPU time moves with
// the machine and its load as a turn's does, so the CPU ratio is the figure to compare between
// machines.
inline void ReportAgainstSave(benchmark::State& state, const Spent& turns, const Spent& saves) {
    using benchmark::Counter;
    state.counters["turn_cpu_ms"] = Counter(turns.cpu * 1000, Counter::kAvgIterations);
    state.counters["save_cpu_ms"] = Counter(saves.cpu * 1000, Counter::kAvgIterations);
    state.counters["save_ms"] = Counter(saves.wall * 1000, Counter::kAvgIterations);
    state.counters["per_save_cpu"] = saves.cpu > 0 ? turns.cpu / saves.cpu : 0;
    state.counters["per_save"] = saves.wall > 0 ? turns.wall / saves.wall : 0;
}

} // namespace bench
