/*
 * Holds one view of the hull rows in force for the whole program and answers lookups through
 * FindHull, whose null for an unknown id becomes a harmless default.
 */
#include "model/HullTable.h"

namespace {

std::span<const HullSpec> g_hullRows;

const HullSpec* FindHull(int hullId) {
    if (hullId < 0 || static_cast<size_t>(hullId) >= g_hullRows.size()) return nullptr;
    return &g_hullRows[static_cast<size_t>(hullId)];
}

} // namespace

std::span<const HullSpec> GetHullTable() { return g_hullRows; }

std::span<const HullSpec> SetHullTable(std::span<const HullSpec> rows) {
    const std::span<const HullSpec> previous = g_hullRows;
    g_hullRows = rows;
    return previous;
}

const char* GetHullName(int hullId) {
    // A row without a name also gives the empty string, so callers never receive null.
    const HullSpec* hull = FindHull(hullId);
    return hull && hull->name ? hull->name : "";
}

int GetHullLowerSteps(int hullId) {
    const HullSpec* hull = FindHull(hullId);
    return hull ? hull->lowerSteps : 0;
}
