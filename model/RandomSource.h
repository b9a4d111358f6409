#pragma once
// Where a rule takes its random numbers from. The game passes the shared generator; a test passes
// a scripted list, so that every draw of a rule is fixed and the order of the draws is checked.
#include "model/AppHelpers.h"

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // 0..n-1 for n >= 1.
    virtual int Below(int n) = 0;
};

// The game's one generator (RandomBelow).
class CGameRandom final : public IRandomSource {
public:
    int Below(int n) override { return RandomBelow(n); }
};

// Hits of shots shots at rate per cent, as RollHits, each shot drawn from random.
int RollHitsFrom(IRandomSource& random, int shots, int rate, int checkFlag = -1, int channel = 0, int indent = 0);
