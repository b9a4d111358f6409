#pragma once
// The Allied aircraft production of every turn start, into the home stocks. It keeps no state of
// the game.
#include "document/TamrelDoc.h"

class CAlliedAirProduction {
public:
    explicit CAlliedAirProduction(CTamrelDoc& doc) : m_doc(doc) {}

    // Every turn: US aircraft from the aircraft plants' man-hours (or the plants grow on periods
    // 1 and 6), then the fixed Chinese, Soviet and British numbers, into the home stocks.
    void RunAlliedAirProduction();
    void ProduceUsAircraft();
    // As many of the type as the man-hours pay for into the US home stock; returns the man-hours
    // left. No type, or one that costs nothing, leaves them all.
    int ProduceUsAircraftType(CAir* type, int manHours);
    // The new model of the development category.
    int ProduceNewModel(int category, int manHours);
    // Four tenths of the man-hours are offered to the PBY; returns what is left of all of them.
    int ProducePbyShare(int manHours);
    // Half of the man-hours (rounded down) to the category; the rest and what it does not spend
    // come back.
    int ProduceHalfOf(int category, int manHours);
    // With seven or more Pacific emergence bases lost: B36s, or twin-engine and land fighters.
    void ProduceUsSpecialB36(CAir* b36);
    // The aircraft plants' man-hours of all three sizes together, traced.
    int GetUsAllPlantsPower() const;
    void ProduceUsSpecialHeavyFighter();
    void ProduceUsSpecialFighter();
    void ProduceUsLargePlants();
    void ProduceUsMediumPlants(bool heavyPriority);
    void ProduceUsSmallPlants(bool heavyPriority);
    // The US aircraft and of them the heavy bombers at the Allied-held bases of the Pacific,
    // New Guinea and Australia among the Pacific emergence bases and their advance bases.
    void CountUsPacificAircraft(int& total, int& heavy) const;
    void ProduceChineseAircraft();
    void ProduceSovietAircraft();
    void ProduceBritishAircraft();

private:
    CTamrelDoc& m_doc;
};
