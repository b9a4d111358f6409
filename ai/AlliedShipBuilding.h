#pragma once
// The Allied ship construction of every turn start. It keeps no state of the game: the counters
// are taken afresh each turn.
#include "document/TamrelDoc.h"

class CAlliedShipBuilding {
public:
    explicit CAlliedShipBuilding(CTamrelDoc& doc) : m_doc(doc) {}

    // The Allied ships counted at the start of the construction; the US schedule stops at 2,000
    // ships in all, and the ships it builds count on.
    struct AlliedShipCounters {
        int total = 0;
        int carriers = 0;
        int escortCarriers = 0;
        int submarines = 0;
        int smallWarships = 0;
        int britishCarriers = 0;
        int britishShips = 0;
    };
    // The whole construction of the turn: the US schedule, the monthly US submarines and
    // destroyers, the US merchant ships and LSTs, the British schedules and the British carriers'
    // rotation. New US ships the intelligence learns of are appended to reports.
    void RunAlliedShipConstruction(CShipArray& reports);
    // Counts the Allied ships afresh and marks their pool names in use (only theirs).
    void CountAlliedShips(AlliedShipCounters& counters);
    void BuildUsScheduledShips(AlliedShipCounters& counters, CShipArray& reports);
    // A due entry: a special class may give way to destroyers, submarines or a carrier of the
    // substitute class while the US lack those. Without a name the entry stays open.
    void BuildUsScheduledShip(AlliedShipCounters& counters, CUsaShipProduct& entry, CShipArray& reports);
    // 1 when the entry's ship was built.
    int BuildScheduledShip(const CUsaShipProduct& entry, CShipArray& reports);
    // A new ship of the class at its home: a US ship on the west coast (40 %) or the east coast, any
    // other at the British home. Named from the pool entry while it is free, else from a free name
    // of the class; 0, with no ship, when there is none.
    int BuildAlliedShip(int nameIndex, CClass* shipClass, CShipArray& reports);
    // Monthly, from the capacity of two named US yards; a yard extension on some months instead.
    void BuildUsSubmarines(CShipArray& reports);
    void BuildUsDestroyers(CShipArray& reports);
    // Up to n ships of the current level in place of a special schedule class, until one fails.
    void BuildUsSubmarinesInstead(AlliedShipCounters& counters, CShipArray& reports, int n);
    void BuildUsDestroyersInstead(AlliedShipCounters& counters, CShipArray& reports, int n);
    // Undamaged US ships where the US fleet can use them.
    bool HasEnoughUsDestroyers() const;
    bool HasEnoughUsSubmarines() const;
    bool HasEnoughUsCarriers() const;
    // Transports, fast tankers and LSTs towards fixed numbers, at most 10 a turn.
    void BuildUsMerchantShips();
    // Nothing while the Japan-Britain treaty holds.
    void BuildBritishScheduledShips(CShipArray& reports);
    void BuildBritishSubmarines(CShipArray& reports);
    // Unfit carriers of the Indian Ocean go home; escort carriers fill the strategic reserve.
    void RotateBritishCarriers();

private:
    CTamrelDoc& m_doc;
};
