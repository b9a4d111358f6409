#pragma once
// What the ship-class data sheet shows of a class: its texts, the remaining uses of its four
// armament slots as rows of pips, and whether its same-class list may be opened.
#include <array>
#include <vector>

#include "platform/String.h"

class CClass;

struct ClassSheetTexts {
    CString name;
    CString nation, type, hull;
    CString sideArmour, deckArmour, divingDepth, speed;
    CString upperSteps, hullSteps;
    CString fuelConsumption, maxFuel, range;
    std::array<CString, 4> weapon, mounts;
    std::array<int, 4> uses{};
    CString aircraft, cargo;
    CString developmentStatus, developmentTime;
    // The list of the class's ships: a Japanese class's, or any with the data-free flag on.
    bool sameClassListEnabled = false;
};

ClassSheetTexts MakeClassSheetTexts(const CClass& shipClass, bool dataFree);

// The pips of a slot with the remaining uses, left to right: true for a use left, false for the
// empty pips that fill the row up to nine. A slot with more uses shows one pip for each.
std::vector<bool> ClassArmamentPips(int uses);
