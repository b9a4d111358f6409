#pragma once
// The trace lines of the Allied land thinking: channel 9, written while CFUSALANDOPERATION is on.
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"

constexpr int kLandThinkingChannel = 9;

#define LAND_TRACE(indent, format, ...)                                                                                \
    FlaggedTrace(CFUSALANDOPERATION, kLandThinkingChannel, "%*s" format, (indent), "" __VA_OPT__(, ) __VA_ARGS__)
