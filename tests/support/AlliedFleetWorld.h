#pragma once
// The Allied sea world as the departures' tests set it up: the first scenario, bases where the
// test places them, classes of any nation that burn 10 fuel a turn with a hold of 5,000 in two
// kinds on transports and tankers, and damage that halves a ship's upper steps.
#include "tests/support/AlliedSeaWorld.h"

namespace allied_sea {

class AlliedFleetWorld : public AlliedSeaWorld {
protected:
    AlliedFleetWorld() {
        doc.m_SinarioHeader.m_nSinarioNumber = 1;
        doc.m_SinarioHeader.m_nTurn = 0;
    }

    // Unplaced until the test places it.
    CBase* AddBase(const char* name, int side = kSideAllied) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        doc.m_BaseArray.Add(base.get());
        return base.release();
    }

    CClass* AddClass(int type, int steps, int speed = kFast, int nation = kClassNationUsa) {
        const bool hold = type == kTransport || type == kTanker;
        return AlliedSeaWorld::AddClass({.type = type,
                                         .upperSteps = steps,
                                         .speed = speed,
                                         .nation = nation,
                                         .fuelConsumption = 10,
                                         .cargo = hold ? 5000 : 0,
                                         .cargoKinds = hold ? 2 : 0});
    }

    // Half its upper steps shot away: damage level above 0.
    static void Damage(CShip& ship) { ship.m_nUpperSteps = ship.GetFullUpperSteps() / 2; }
};

} // namespace allied_sea
