// Feeds GCC's coverage callbacks to libFuzzer. GCC's -fsanitize-coverage=trace-pc calls
// __sanitizer_cov_trace_pc() at the start of every basic block, without the per-module counter
// tables that libFuzzer reads; libFuzzer's own trace_pc only reports that it is unsupported. The
// build links with -Wl,--wrap=__sanitizer_cov_trace_pc, so every call lands here instead.
//
// Each call counts the edge from the previous block to this one: a hash of the two addresses is
// looked up in an open-addressing table whose slot number is the edge's counter, so two edges
// never share a counter until the table is full. The counters and a table of the blocks'
// addresses are handed to libFuzzer once at start-up as one module; libFuzzer resets and reads
// them around every input. The comparison hooks of trace-cmp are libFuzzer's own, except the
// floating-point ones that GCC emits and libFuzzer lacks. UBSan is told to abort on a finding.
//
// The tests and programs of the same build link this file too, without libFuzzer: nothing reads
// their counters, so there each callback returns at once, which keeps the tests about twice as
// fast as with the edge table kept up.
//
// This file is built without coverage and sanitizers: it runs inside every instrumented block. It
// calls no inline function of a library header either: the linker may keep an instrumented copy of
// such a function from another unit, whose callback would land here again. The atomics are the
// compiler's built-ins.
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace {

// libFuzzer clears and scans every counter after each input, so the table is kept small: 2^16
// slots cost a few microseconds a run (2^18 made a quick target three times slower) and hold
// several times the edges of the largest target.
constexpr std::uintptr_t kSlots = std::uintptr_t(1) << 16;
constexpr std::uintptr_t kMask = kSlots - 1;
constexpr int kMaxProbes = 64;

// libFuzzer takes the counters as one byte per slot and the address table as pairs
// {block address, flags}; both are read only for slots whose counter moved.
alignas(4096) std::uint8_t g_counters[kSlots];
alignas(4096) std::uintptr_t g_pcs[2 * kSlots];
std::uint64_t g_keys[kSlots]; // 0: free; read and written atomically
std::uintptr_t g_used = 0;    // likewise

thread_local std::uintptr_t t_previous;

// Set once, before any instrumented code runs: whether libFuzzer is linked in to read the counters.
bool g_counting = false;

inline std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// Past half full, the probes grow long and some edges go uncounted: time for a larger table.
void WarnCrowded() {
    static const char text[] = "CoverageShim: the edge table is half full; raise kSlots\n";
    [[maybe_unused]] const ssize_t ignored = ::write(2, text, sizeof text - 1);
}

} // namespace

extern "C" {

void __sanitizer_cov_8bit_counters_init(std::uint8_t* begin, std::uint8_t* end);
void __sanitizer_cov_pcs_init(const std::uintptr_t* begin, const std::uintptr_t* end);
// Defined by libFuzzer only: a fuzz target has it, a test does not.
int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const std::uint8_t*, std::size_t))
    __attribute__((weak));

__attribute__((visibility("default"))) void __wrap___sanitizer_cov_trace_pc() {
    if (!g_counting) return;
    const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uint64_t key = Mix(pc * 0x9E3779B97F4A7C15ULL ^ t_previous) | 1;
    t_previous = pc;
    std::uintptr_t slot = key & kMask;
    for (int probe = 0; probe < kMaxProbes; ++probe, slot = (slot + 1) & kMask) {
        std::uint64_t seen = __atomic_load_n(&g_keys[slot], __ATOMIC_RELAXED);
        if (seen == 0) {
            // Another thread may take the slot first; then look at what it put there.
            if (__atomic_compare_exchange_n(&g_keys[slot], &seen, key, false, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
                g_pcs[2 * slot] = pc;
                if (__atomic_add_fetch(&g_used, 1, __ATOMIC_RELAXED) == kSlots / 2) WarnCrowded();
            }
        }
        if (seen == 0 || seen == key) {
            ++g_counters[slot];
            return;
        }
    }
    // The table is too crowded around this key: the edge goes uncounted.
}

// UBSan's runtime is not the one libFuzzer asks to call it back before the process ends, and it
// ends the process without a signal: it aborts instead, so that libFuzzer saves the input.
// Options in UBSAN_OPTIONS add to these.
__attribute__((visibility("default"))) const char* __ubsan_default_options() { return "abort_on_error=1"; }

// GCC's trace-cmp also reports floating-point comparisons; libFuzzer has no use for them.
__attribute__((visibility("default"))) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((visibility("default"))) void __sanitizer_cov_trace_cmpd(double, double) {}

} // extern "C"

namespace {

// Before any instrumented constructor of the game can run, so no count is lost.
__attribute__((constructor(101))) void RegisterWithLibFuzzer() {
    g_counting = LLVMFuzzerRunDriver != nullptr;
    if (!g_counting) return;
    __sanitizer_cov_8bit_counters_init(g_counters, g_counters + kSlots);
    __sanitizer_cov_pcs_init(g_pcs, g_pcs + 2 * kSlots);
}

} // namespace
