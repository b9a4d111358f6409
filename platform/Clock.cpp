#include "platform/Clock.h"

#include <time.h>

namespace {

// Not <chrono>: its C++20 unit suffixes include "µs", which has no CP932 form, so the header
// does not compile with our execution character set.
std::uint64_t MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

} // namespace

std::uint64_t CMonotonicClock::NowMs() const {
    // Counted from the first reading, so every clock of the process shares one origin and the
    // numbers in traces stay small.
    static const std::uint64_t origin = MonotonicMs();
    return MonotonicMs() - origin;
}
