#pragma once
// The instruction sets the pixel loops have forms for, and which of them this CPU runs. Every
// loop keeps a portable scalar form, the reference its vector forms are tested against; the
// wider forms are compiled with per-function target attributes, so the build itself needs
// nothing beyond the baseline of its architecture and each form is used only where the CPU
// says it runs.
#include <initializer_list>
#include <vector>

enum class SimdLevel {
    Scalar,
    Sse2,  // every x86-64
    Ssse3, // byte shuffles (pshufb)
    Avx2,
};

const char* SimdLevelName(SimdLevel level);
// True when this build has the compiler support for the level and this CPU runs it.
bool CpuRunsSimdLevel(SimdLevel level);
// Of `offered` (lowest first), the levels the CPU runs, in the same order; Scalar is always
// among them when offered.
std::vector<SimdLevel> RunnableSimdLevels(std::initializer_list<SimdLevel> offered);
