#include "model/ShipNameUse.h"

#include "model/Ship.h"

namespace {

constexpr int kNumbersPerSeries = 1000;

template <class Fn> void ForEachShip(const CObArray& ships, Fn&& fn) {
    for (int i = 0; i < ships.GetSize(); ++i)
        if (auto* ship = dynamic_cast<CShip*>(ships.GetAt(i))) fn(*ship);
}

template <class Pred> bool AnyJapaneseShip(const CObArray& ships, Pred&& pred) {
    bool found = false;
    ForEachShip(ships, [&](const CShip& ship) { found = found || (ship.m_nAllegiance == 0 && pred(ship)); });
    return found;
}

} // namespace

void SwapNameIds(CObArray& ships, int a, int b) {
    ForEachShip(ships, [&](CShip& ship) {
        if (ship.m_nNameId == a) {
            ship.m_nNameId = b;
        } else if (ship.m_nNameId == b) {
            ship.m_nNameId = a;
        }
    });
}

void RemoveNameId(CObArray& ships, int a) {
    ForEachShip(ships, [&](CShip& ship) {
        if (ship.m_nNameId == a) {
            ship.m_nNameId = 0;
        } else if (ship.m_nNameId > a && ship.m_nNameId < kFirstNumberedNameId) {
            --ship.m_nNameId;
        }
    });
}

bool IsNameInUse(const CObArray& ships, int nameId) {
    return AnyJapaneseShip(ships, [&](const CShip& ship) {
        return ship.m_nNameId == nameId || (nameId < kFirstNumberedNameId && ship.HasNameOf(nameId));
    });
}

bool IsNameTextInUse(const CObArray& ships, const char* text) {
    return AnyJapaneseShip(ships, [&](const CShip& ship) { return ship.HasNameText(text); });
}

void MarkUsedNumbers(const CObArray& ships, int used[1000], int base, int allegiance) {
    ForEachShip(ships, [&](const CShip& ship) {
        if (ship.m_nAllegiance == allegiance && ship.m_nNameId >= base && ship.m_nNameId < base + kNumbersPerSeries)
            used[ship.m_nNameId - base] = 1;
    });
}
