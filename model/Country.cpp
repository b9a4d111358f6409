/*
 * Holds an Allied territory's stocks of land units and aircraft and its sea routes, and loads
 * vehicles from the stock into ships. Production, import and retirement change the stock by
 * finding an entry for a type or kind and then working on its index. The transport methods walk
 * the vehicle types by completion, passing null to start and the last type to go on. The plan runs
 * the real loading method on the real stock and puts the stock back afterwards. Routes and stocks
 * are read first and get their pointers in a later link pass.
 */
#include "model/Country.h"

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/CorpsList.h"
#include "model/PointIndex.h"
#include "model/TurnDate.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CCountry, CBasePoint, 1)

namespace {

// Record versions: 2 added the escort count and the merchant ships sunk.
constexpr int kVersionEscortsAndSunk = 2;

// A type leaves on exactly one turn, the one that its year, month and period convert to.
struct DatedRetirement {
    int year, month, period, typeIndex;
};
// The British and Commonwealth types that the home stock stops holding as the war goes on.
constexpr DatedRetirement kRetirements[] = {
    {1942, 10, 3, 26},
    {1943, 5, 6, 27},
    {1944, 7, 1, 28},
    {1945, 10, 2, 29},
};

struct TheatreZone {
    int dataId, zone;
};
constexpr TheatreZone kTheatreZones[] = {{6, 31}, {7, 20}, {8, 21}, {9, 39}};

constexpr int kPlanTraceFlag = 29;
constexpr int kPlanTraceChannel = 14;
// Each planned ship gets a cargo list of this many slots, which limits how many types it can mix.
constexpr int kPlanCargoSlots = 2;
constexpr int kPlanIndent = 6;
constexpr int kPlanDetailIndent = 8;

// Tons one ship of the class takes of the type; 0 when the type weighs nothing, so no count or
// load ever divides by it.
int Shipload(const CClass& shipClass, const CCorps* type) {
    // Whole vehicles only: a hold of 300 tons takes 7 of a type weighing 40.
    return type && type->m_nWeight > 0 ? shipClass.m_nMaxCargo / type->m_nWeight : 0;
}

} // namespace

CCountry::CCountry() {
    m_SurfaceRoutes.m_bOwnsElements = 1;
    m_SubmarineRoutes.m_bOwnsElements = 1;
}

void CCountry::Serialize(CArchive& ar) {
    CBasePoint::Serialize(ar);
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nDataId};
        m_SurfaceRoutes.Serialize(ar);
        m_SubmarineRoutes.Serialize(ar);
        m_Corps.Serialize(ar);
        m_Air.Serialize(ar);
        ar << std::int32_t{m_nEscorts} << std::int32_t{m_nSunkMerchants};
        return;
    }
    std::int32_t version = 0;
    ar >> version >> m_nDataId;
    m_SurfaceRoutes.Serialize(ar);
    m_SubmarineRoutes.Serialize(ar);
    m_Corps.Serialize(ar);
    m_Air.Serialize(ar);
    if (version >= kVersionEscortsAndSunk) {
        ar >> m_nEscorts >> m_nSunkMerchants;
    } else {
        // Loading goes into the existing object, so an older record has to reset the two counts or
        // they would keep their former values.
        m_nEscorts = 0;
        m_nSunkMerchants = 0;
    }
}

void CCountry::SerializeLinks(CArchive& ar) {
    // Without a point index nothing is linked, neither routes nor stocks.
    if (const IPointIndex* points = GetPointIndexOf(ar))
        SerializeLinks(ar, *points, dynamic_cast<const ICountryStockTypes*>(ar.m_pDocument));
}

void CCountry::SerializeLinks(CArchive& ar, const IPointIndex& points, const ICountryStockTypes* types) {
    m_SurfaceRoutes.FixupPointers(ar, points);
    m_SubmarineRoutes.FixupPointers(ar, points);
    if (!types) return;
    m_Corps.SerializeLinks(ar, types->GetStockCorpsTypes());
    m_Air.SerializeLinks(ar, types->GetStockAirTypes());
}

void CCountry::SerializePartial(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kPartialTag};
        m_SurfaceRoutes.Serialize(ar);
        return;
    }
    std::int32_t tag = 0;
    ar >> tag;
    // The partial record carries the surface routes alone. With another tag nothing more is read
    // and the present routes stay.
    if (tag == kPartialTag) m_SurfaceRoutes.Serialize(ar);
}

void CCountry::AddCorpsStockOfKind(int kind, int n, const CCorpsArray& types) {
    CCorps* type = types.FindByKind(kind);
    if (!type) return;
    const int i = m_Corps.FindOrAddType(type);
    // With 55 in stock and 10 new, the room is 5: the entry goes to 60 and 5 spill over. An entry
    // at 70 has a room of -10, so 5 new ones send 15 to the attack units.
    const int room = m_nDataId == 0 ? kHomeKindCap - m_Corps.GetCount(i) : kUncappedRoom;
    if (n <= room) {
        m_Corps.AddCount(i, n);
        return;
    }
    m_Corps.AddCount(i, room);
    // Lowering an over-full entry to the cap is part of the rule, so the spill takes that too.
    if (CCorps* attack = types.FindByKind(kCorpsKindAttack)) AddCorpsStock(attack, n - room);
}

void CCountry::TakeCorpsStockOfKind(const CCorps* type, int n) {
    if (!type) return;
    // The kind decides, not the type: the entry reduced may hold another type of the same kind.
    const int i = m_Corps.FindKind(type->m_nKind);
    if (i < 0) return;
    m_Corps.SubCount(i, n);
    m_Corps.RemoveEmptyEntries();
}

void CCountry::SetCorpsStockFromImport(const std::int16_t counts[4], const CCorpsArray& types) {
    for (int kind = 0; kind < 4; ++kind) {
        if (counts[kind] == 0) continue;
        // The count is set, not added, so importing the same figures again changes nothing.
        if (CCorps* type = types.FindByKind(kind)) m_Corps.SetCount(m_Corps.FindOrAddType(type), counts[kind]);
    }
}

int CCountry::GetPbyStock() const {
    // Only the first entry with a PBY type counts; later ones are not added to it.
    for (int i = 0; i < m_Air.GetSize(); ++i)
        if (const CAir* t = m_Air.GetType(i); t && t->m_bPby) return m_Air.GetCount(i);
    return 0;
}

void CCountry::RetireDatedTypes(int turn, const CCorpsArray& types) {
    for (const DatedRetirement& r : kRetirements) {
        // The test is for equality, so this has to be called on every turn: a type whose turn was
        // skipped stays in stock.
        if (turn != DateToTurn(r.year, r.month, r.period)) continue;
        if (const CCorps* type = types.GetAtOrNull(r.typeIndex)) m_Corps.RemoveEntry(m_Corps.FindType(type));
    }
}

double CCountry::GetVehicleRatioFactor() const {
    const long long vehicles = m_Corps.GetVehicleTotal();
    const long long attack = m_Corps.GetKindCount(kCorpsKindAttack);
    // Multiplying out the ratio of 3 to 2 avoids fractions and a division by 0. For 20 attack
    // units, 30 vehicles give 2.0 and 20 to 29 give 1.5; with neither in stock the result is 2.0.
    if (2 * vehicles >= 3 * attack) return 2.0;
    if (vehicles >= attack) return 1.5;
    return 1.0;
}

int CCountry::CountVehiclesForShips(int ships, const CClass& shipClass) const {
    int i = m_Corps.FindPrevVehicleByCompletion(nullptr);
    int count = 0;
    while (i >= 0 && ships > 0) {
        const CCorps* type = m_Corps.GetType(i);
        const int load = Shipload(shipClass, type);
        int left = m_Corps.GetCount(i);
        // Full ships come first. With a shipload of 4 and 10 vehicles, two ships take 8 and leave
        // 2. Without the test for a load above 0, a type that gives no load would use up the ships
        // for nothing.
        while (ships > 0 && load > 0 && left >= load) {
            count += load;
            left -= load;
            --ships;
        }
        // A remainder sails only if it fills at least half a shipload: 2 of 4 do, 1 does not, and
        // the ship is then free for the next type. Ships are not mixed here, unlike in
        // LoadVehiclesInto, so the two can differ.
        if (ships > 0 && load > 0 && left > 0 && 2 * left >= load) {
            count += left;
            --ships;
        }
        i = m_Corps.FindPrevVehicleByCompletion(type);
    }
    return count;
}

// Moves vehicles one at a time from the stock into the hold, going on to the next type when one
// runs out. Used-up entries are not removed here, because i must keep pointing at the same entry
// from one round to the next.
void CCountry::LoadVehiclesInto(CCarryList& cargo, const CClass& shipClass) {
    const int capacity = shipClass.m_nMaxCargo;
    int i = m_Corps.FindPrevVehicleByCompletion(nullptr);
    // Set once the hold was emptied for the type at hand: a hold that has no slot for it even then
    // (a list without slots) can take nothing more, and starting over again would never end.
    bool startedOver = false;
    while (i >= 0) {
        CCorps* type = m_Corps.GetType(i);
        if (m_Corps.GetCount(i) <= 0) {
            i = m_Corps.FindPrevVehicleByCompletion(type);
            continue;
        }
        // The first type too heavy for the space left ends the loading; lighter types further on
        // are not tried, and the half-load test at the end is not reached.
        if (capacity - cargo.GetTotalWeight() < type->m_nWeight) return;
        const int slot = cargo.FindOrAddCorps(type);
        if (slot >= 0) {
            cargo.AddAmount(slot, CCarryList::kNotMoved, 1);
            m_Corps.SubCount(i, 1);
            startedOver = false;
            continue;
        }
        // A hold at least half full sails as it is when a further type finds no slot.
        if (startedOver || 2 * cargo.GetTotalWeight() >= capacity) return;
        // Too light a load that cannot take another type: start over with this type alone.
        m_Corps.AddCargo(cargo);
        // The cargo must be back in the stock before it is cleared, or its vehicles would be lost.
        // The walk goes on from the type at hand, so the types returned are not loaded again for
        // this ship.
        cargo.Clear();
        startedOver = true;
    }
    // Reached when the types run out. With a capacity of 200, a load of 90 goes back to the stock
    // and one of 100 stays aboard.
    if (2 * cargo.GetTotalWeight() < capacity) {
        m_Corps.AddCargo(cargo);
        cargo.Clear();
    }
}

int CCountry::PlanVehicleTransport(int ships, int vehicleLimit, const CClass& shipClass, CCorpsList& out) {
    const bool trace = CheckFlags[kPlanTraceFlag] != 0;
    CString line;
    CCountryCorps saved;
    // LoadVehiclesInto takes from the real stock, so each planned ship finds what the ones before
    // it left. This copy undoes that at the end.
    saved.CopyFrom(m_Corps);
    if (trace) {
        line.Format("%*s☆LST%d隻分の仮編成", kPlanIndent, "", ships);
        DebugTrace(kPlanTraceChannel, line);
        line.Format("%*s本国", kPlanDetailIndent, "");
        DebugTrace(kPlanTraceChannel, line);
        m_Corps.TraceStock(kPlanTraceChannel, kPlanDetailIndent);
    }
    // Beyond the most transports one convoy loads the plan would promise what never sails.
    const int planned = ships < kMaxPlannedShips ? ships : kMaxPlannedShips;
    for (int ship = 1; ship <= planned; ++ship) {
        CCarryList cargo(kPlanCargoSlots);
        LoadVehiclesInto(cargo, shipClass);
        if (trace) {
            line.Format("%*s%d隻目", kPlanDetailIndent, "", ship);
            DebugTrace(kPlanTraceChannel, line);
            line.Format("%*s搭載", kPlanDetailIndent, "");
            DebugTrace(kPlanTraceChannel, line);
            cargo.TraceCargo(kPlanTraceChannel, kPlanDetailIndent);
        }
        // An empty hold means that the stock gives no further worthwhile load, so more ships would
        // change nothing.
        if (cargo.GetCorpsCount() == 0) break;
        out.AddCargoUnitsIfRoom(cargo);
        if (trace) {
            line.Format("%*s合計", kPlanDetailIndent, "");
            DebugTrace(kPlanTraceChannel, line);
            out.TraceContents(kPlanTraceChannel, kPlanDetailIndent);
        }
        // The limit is tested after a ship is added, so the last one may pass it: at 4 vehicles a
        // ship and a limit of 10, the plan ends with 12. Vehicles already in out count too.
        if (out.GetVehicleTotal(CCorpsList::kBoth) > vehicleLimit) break;
    }
    // Both breaks lead here. A return from inside the loop would leave the stock short of the
    // planned vehicles.
    m_Corps.CopyFrom(saved);
    return 1;
}

int CCountry::CountSunkMerchant() {
    ++m_nSunkMerchants;
    // Sinkings 1, 2, 3 and 4 give 0, 1, 0 and 1. The count is saved with the country, so the
    // alternation goes on after a load.
    return m_nSunkMerchants % 2 == 0 ? 1 : 0;
}

int CCountry::GetWeatherZone() const {
    for (const TheatreZone& t : kTheatreZones)
        if (t.dataId == m_nDataId) return t.zone;
    return -1;
}
