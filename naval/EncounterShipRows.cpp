#include "naval/EncounterShipRows.h"

#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"

namespace {

// A row counts a display category, or a ship type where one kind of hull is counted on its own.
struct ShipRowKind {
    bool byType;
    int value;
};
constexpr int kTypeTransport = 25;
constexpr int kTypeTanker = 26;
constexpr ShipRowKind kRowKinds[kEncounterShipRows] = {
    {false, 1},             // battleships
    {false, 0},             // carriers
    {false, 2},             // cruisers
    {false, 6},             // small ships
    {false, 4},             // seaplane tenders
    {false, 3},             // large transports
    {true, kTypeTransport}, // transports
    {true, kTypeTanker},    // tankers
    {false, 5},             // others
};

} // namespace

void FormatEncounterShipRows(const CShipArray& ships, CBasePoint* force, CString (&rows)[kEncounterShipRows]) {
    CShipTypeCount tally;
    if (force) {
        CShipArray atForce;
        ships.CollectShipsAt(force, &atForce);
        atForce.CountTypes(tally);
    }
    for (int i = 0; i < kEncounterShipRows; ++i) {
        const ShipRowKind& row = kRowKinds[i];
        rows[i].Format("%d", row.byType ? tally.GetCount(row.value) : tally.CountByCategory(row.value));
    }
}
