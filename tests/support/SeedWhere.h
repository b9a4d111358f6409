#pragma once
// Finds a seed of the game's one generator by the draws it gives, so that a test asks for the
// branch it covers (a roll just below a threshold, a pick of the second ship) instead of hoping a
// fixed seed lands there.
#include <gtest/gtest.h>

#include "model/AppHelpers.h"

// Tries seeds 1, 2, … : drawsMatch makes the draws the rule under test would make, in its order,
// and says whether they are the wanted ones. The generator is left seeded with the seed found,
// ready for the rule.
template <class DrawsMatch> unsigned SeedWhere(DrawsMatch&& drawsMatch, unsigned limit = 200000) {
    for (unsigned seed = 1; seed < limit; ++seed) {
        SeedRandom(seed);
        if (drawsMatch()) {
            SeedRandom(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed below " << limit << " gives these draws";
    SeedRandom(1);
    return 1;
}
