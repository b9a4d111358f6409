#pragma once
// Runs an Allied decision under each of the four patterns its first draw picks (a draw below 100,
// a pattern for every 25), to test the order the pattern gives its parts:
//
//     EXPECT_TRUE(EachDrawnPattern(kChannel, [&] { EXPECT_EQ(Think(), 0); },
//                                  [&](int pattern, const std::vector<std::string>& lines) { ... }));
//
// The decision runs once a seed, from seed 1 on, with the trace lines of the channel kept; check
// gets the pattern the seed draws and those lines. True once every pattern has come up (by seed 199).
#include <string>
#include <vector>

#include "model/AppHelpers.h"
#include "tests/support/TraceCapture.h"

template <class Decide, class Check> bool EachDrawnPattern(int channel, Decide decide, Check check) {
    constexpr int kPatterns = 4;
    bool seen[kPatterns] = {};
    int seenCount = 0;
    for (unsigned seed = 1; seed < 200; ++seed) {
        SeedRandom(seed);
        const int pattern = RandomBelow(100) / 25;
        SeedRandom(seed);
        TraceCapture traces(TraceCapture::Keep::TextLines);
        decide();
        check(pattern, traces.Lines(channel));
        if (!seen[pattern]) {
            seen[pattern] = true;
            ++seenCount;
        }
        if (seenCount == kPatterns) return true;
    }
    return false;
}
