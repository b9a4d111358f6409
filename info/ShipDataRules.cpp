#include "info/ShipDataRules.h"

#include <algorithm>

#include "model/Ship.h"
#include "model/ShipArray.h"

CShip* FindSteppedShip(const CShipArray& ships, const CShip* shown, int step, bool showAll) {
    const int count = ships.GetSize();
    if (count <= 0) return const_cast<CShip*>(shown);
    const int at = ships.IndexOfObject(shown);
    // Outside the array: one step back from just past the end, or one on from just before the start.
    int index = at >= 0 ? at : (step < 0 ? count : -1);
    for (int tried = 0; tried < count; ++tried) {
        index = ((index + step) % count + count) % count;
        if (index == at) break;
        CShip* ship = ships.GetAtOrNull(index);
        if (ship && (showAll || ship->m_nAllegiance == 0)) return ship;
    }
    return const_cast<CShip*>(shown);
}

int StepBarLit(int width, int value, int maximum) {
    if (maximum <= 0 || width <= 0 || value <= 0) return 0;
    return std::min(width, static_cast<int>(static_cast<long long>(width) * value / maximum));
}

std::array<ShipMarker, ShipDataLayout::kMarkersPerRow> ShipMarkerRow(int usesLeft, int classUses) {
    std::array<ShipMarker, ShipDataLayout::kMarkersPerRow> row{};
    const int left = std::max(usesLeft, 0);
    const int spent = std::max(classUses - left, 0);
    for (size_t i = 0; i < row.size(); ++i) {
        const int place = static_cast<int>(i);
        row[i] = place < left ? ShipMarker::Left : place < left + spent ? ShipMarker::Spent : ShipMarker::None;
    }
    return row;
}

ShipRowLook GetShipRowLook(int row, int capacity, bool hasContent) {
    if (hasContent) return ShipRowLook::Content;
    return row < capacity ? ShipRowLook::Empty : ShipRowLook::Teal;
}
