#include "model/TargetPick.h"

#include "model/AppHelpers.h"
#include "model/ShipArray.h"

namespace {

// A picked target after the first goes back for any other ship this often in a hundred.
constexpr int kTargetGiveBackChance = 20;

} // namespace

void PickTargetsMostlyOf(const CShipArray& from, const std::function<bool(const CShip&)>& wanted, int n,
                         CShipArray& out) {
    // Built aside: out may be the list picked from.
    CShipArray pool, rest;
    for (int i = 0; i < from.GetSize(); ++i) {
        CShip* ship = from.GetAtOrNull(i);
        if (!ship) continue;
        if (wanted(*ship)) pool.Add(ship);
        rest.Add(ship);
    }
    out.RemoveAll();
    for (int i = 0; i < n && pool.GetSize() > 0; ++i) {
        CShip* ship = pool.GetRandomShip();
        out.Add(ship);
        rest.RemoveShip(ship);
    }
    for (int i = 1; i < out.GetSize();) {
        if (RandomBelow(100) < kTargetGiveBackChance) {
            rest.Add(out.GetAt(i));
            out.RemoveAt(i);
        } else {
            ++i;
        }
    }
    for (int missing = n - out.GetSize(); missing > 0 && rest.GetSize() > 0; --missing)
        out.Add(rest.GetRandomShip());
}
