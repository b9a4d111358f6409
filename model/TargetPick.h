#pragma once
// The random choice of a battle's targets.
#include <functional>

class CShip;
class CShipArray;

// Replaces out with up to n targets drawn from the ships of from that pass the test (out may be
// from itself; a battle line's empty slots are no targets). Fire does not always go where it was
// ordered: a pick after the first goes back one time in five, and the shortfall is drawn from all
// the ships not picked.
void PickTargetsMostlyOf(const CShipArray& from, const std::function<bool(const CShip&)>& wanted, int n,
                         CShipArray& out);
