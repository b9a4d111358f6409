#pragma once
// The technologies an air raid asks about, read from the game's research state.
#include "air/RaidRates.h"

class CTechnology;

RaidTechnology ReadRaidTechnology(const CTechnology& technology);
