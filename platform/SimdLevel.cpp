/*
 * Names SIMD levels and tests them against the running processor, so a caller can narrow its list
 * of levels to those that can execute here. Outside GCC-compatible x86 builds only the scalar
 * level passes.
 */
#include "platform/SimdLevel.h"

const char* SimdLevelName(SimdLevel level) {
    switch (level) {
    case SimdLevel::Scalar:
        return "scalar";
    case SimdLevel::Sse2:
        return "SSE2";
    case SimdLevel::Ssse3:
        return "SSSE3";
    case SimdLevel::Avx2:
        return "AVX2";
    }
    return "?";
}

bool CpuRunsSimdLevel(SimdLevel level) {
    if (level == SimdLevel::Scalar) return true;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // Safe before the runtime's own initialisation has run (a static initialiser may ask).
    __builtin_cpu_init();
    switch (level) {
    case SimdLevel::Sse2:
        return __builtin_cpu_supports("sse2");
    case SimdLevel::Ssse3:
        return __builtin_cpu_supports("ssse3");
    case SimdLevel::Avx2:
        return __builtin_cpu_supports("avx2");
    default:
        return false;
    }
#else
    return false;
#endif
}

std::vector<SimdLevel> RunnableSimdLevels(std::initializer_list<SimdLevel> offered) {
    std::vector<SimdLevel> levels;
    // Keeps the caller's order and any duplicates. Scalar is not added on its own, so the result
    // can be empty.
    for (SimdLevel level : offered)
        if (CpuRunsSimdLevel(level)) levels.push_back(level);
    return levels;
}
