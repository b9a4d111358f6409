#include "air/AntiAirRates.h"

namespace {

struct AntiAirRow {
    int m_nMaxDefence; // the row holds defences up to this one
    int m_nShootDown;
    int m_nRepel;
};

// Sturdier types are shot down less often and, at the top, driven off less often too.
constexpr AntiAirRow kAntiAirRows[] = {
    {2, 70, 20}, {4, 60, 30}, {6, 50, 40}, {8, 40, 50}, {10, 30, 50},
    {12, 20, 50}, {16, 10, 50}, {18, 10, 40},
};
constexpr AntiAirRow kAntiAirTopRow = {0, 10, 30};

const AntiAirRow& FindAntiAirRow(int defence) {
    for (const AntiAirRow& row : kAntiAirRows) {
        if (defence <= row.m_nMaxDefence) return row;
    }
    return kAntiAirTopRow;
}

} // namespace

int AntiAirShootDownRate(int defence) {
    return FindAntiAirRow(defence).m_nShootDown;
}

int AntiAirRepelRate(int defence) {
    return FindAntiAirRow(defence).m_nRepel;
}
