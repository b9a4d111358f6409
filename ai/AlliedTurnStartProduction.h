#pragma once
// The Allied production of every turn start after the technologies, in one fixed order (the random
// draws follow it); the shipping factors and the US industrial power its steps share; the dated
// airborne reinforcement. It keeps no state of the game.
#include "document/TamrelDoc.h"

class CAlliedTurnStartProduction {
public:
    explicit CAlliedTurnStartProduction(CTamrelDoc& doc) : m_doc(doc) {}

    // Refits, repairs and scenario events, the new ships, aircraft and land units and their
    // deployment, and the dated reinforcements; the new US ships the intelligence learned of go to
    // completed.
    void RunAlliedProduction(CShipArray& completed);
    // Per cent, from the merchants of the fleets based at the coastal-shipping and the Indian
    // Ocean countries.
    int GetUsShippingFactor() const;
    int GetIndianOceanFactor() const;
    // The US-mainland bases' power of the factory type in production man-hours.
    int GetUsIndustrialPower(int factoryType, int divisor, const ProductionTrace& trace, int indent) const;
    // Airborne troops and their C47s flown into "ﾃﾞﾘｰ" on four fixed dates, all or nothing.
    void RunDatedReinforcements();

private:
    CTamrelDoc& m_doc;
};
