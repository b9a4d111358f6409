#include "naval/TheatreForces.h"

#include <algorithm>
#include <memory>

#include "document/TamrelDoc.h"
#include "model/BasePointArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"

namespace {

// Theatre fleets carry a number no player fleet can take.
constexpr int kTheatreFleetNumber = 10000;
// A full convoy; the merchant ships are the slow ones.
constexpr int kConvoyTransports = 16;
constexpr int kConvoyTankers = 4;
constexpr int kMerchantSpeedLevel = 1;
// Escorts wanted: a base number and one more for every few merchant ships sunk in the theatre.
constexpr int kMaxConvoyEscorts = 20;
constexpr int kIndianOceanEscorts = 4;
constexpr int kIndianOceanSunkPerEscort = 4;
constexpr int kUsConvoyEscorts = 5;
constexpr int kUsConvoySunkPerEscort = 3;
constexpr int kPanamaEscorts = 5;
constexpr int kPanamaAlertEscorts = 20;
// What the first turn writes into the theatres' escort counts.
constexpr int kAtlanticFirstEscorts = 4;
constexpr int kUsConvoyFirstEscorts = 5;
constexpr int kIndianOceanFirstEscorts = 4;
// From this many merchant ships sunk a convoy sails with an escort carrier.
constexpr int kSunkForConvoyCarrier = 30;
// A theatre without any fleet reads as if its convoys were complete.
constexpr int kUsMerchantsWithoutFleet = 40;
constexpr int kIndianMerchantsWithoutFleet = 20;

bool HasName(const CBasePoint* fleet, const char* name) { return fleet && fleet->GetName() == name; }

CTF* FirstNamed(const CBasePointArray& fleets, const char* name) {
    for (int i = 0; i < fleets.GetSize(); ++i)
        if (HasName(fleets.GetAtOrNull(i), name)) return static_cast<CTF*>(fleets.GetAtOrNull(i));
    return nullptr;
}

CTF* LastNamed(const CBasePointArray& fleets, const char* name) {
    for (int i = fleets.GetSize() - 1; i >= 0; --i)
        if (HasName(fleets.GetAtOrNull(i), name)) return static_cast<CTF*>(fleets.GetAtOrNull(i));
    return nullptr;
}

// The set-ups of one theatre: its country, the working list of its fleets and the document's
// operations they share.
class TheatreSetUp {
public:
    TheatreSetUp(CTamrelDoc& doc, int dataId) : m_doc(doc), m_theatre(doc.m_CountryArray.FindById(dataId)) {
        if (m_theatre) m_doc.GetFleetsAtBase(m_theatre, &m_fleets);
    }

    CCountry* Theatre() const { return m_theatre; }
    CBasePointArray& Fleets() { return m_fleets; }
    CTF* FirstFleet() const { return static_cast<CTF*>(m_fleets.GetAtOrNull(0)); }
    bool IsFirstTurn() const { return m_doc.m_SinarioHeader.m_nTurn == m_doc.m_SinarioHeader.m_nFirstTurn; }

    CTF* CreateFleet(const char* name) {
        auto fleet = std::make_unique<CTF>();
        fleet->SetOwner(kSideAllied);
        fleet->m_nNumber = kTheatreFleetNumber;
        fleet->m_strName = name;
        fleet->SetPortBase(m_theatre);
        CTF* made = fleet.get();
        m_doc.AddFleet(fleet.release());
        m_fleets.Add(made);
        return made;
    }

    // A fleet of the name exists, and only one: of two or more the last goes, its ships handed to
    // dissolve first. A second duplicate waits for the next phase. A fleet whose ships have nowhere
    // to go stays.
    template <class Dissolve> void KeepUniqueName(const char* name, Dissolve dissolve) {
        CTF* first = FirstNamed(m_fleets, name);
        if (!first) {
            CreateFleet(name);
            return;
        }
        CTF* last = LastNamed(m_fleets, name);
        if (last == first) return;
        CShipArray ships;
        m_doc.m_ShipArray.CollectShipsAt(last, &ships);
        if (!dissolve(ships)) return;
        m_fleets.RemoveObject(last);
        m_doc.RemoveForce(last);
    }

    // Every ship of the fleet back to its class's full values; ships is the fleet's ships from now on.
    void Refit(CTF* fleet, CShipArray& ships) {
        m_doc.m_ShipArray.CollectShipsAt(fleet, &ships);
        ships.RestoreAllToClass();
    }

    CShip* AddShip(CClass* shipClass, CTF* fleet, CShipArray& ships) {
        if (!shipClass) return nullptr;
        CShip* ship = m_doc.CreateAlliedShip(shipClass);
        if (!ship) return nullptr;
        ship->m_pLocation = fleet;
        ships.Add(ship);
        return ship;
    }

    void AddMerchant(bool tanker, CTF* fleet, CShipArray& ships) {
        const CClassArray& classes = m_doc.m_ClassArray;
        CClass* shipClass =
            tanker ? classes.FindAlliedTanker(kMerchantSpeedLevel) : classes.FindAlliedTransport(kMerchantSpeedLevel);
        if (CShip* ship = AddShip(shipClass, fleet, ships)) ship->m_nNameId = m_doc.NextAlliedMerchantNumber();
    }

    void AddFullConvoy(CTF* fleet) {
        CShipArray ships;
        for (int i = 0; i < kConvoyTransports; ++i)
            AddMerchant(false, fleet, ships);
        for (int i = 0; i < kConvoyTankers; ++i)
            AddMerchant(true, fleet, ships);
    }

    void TopUpEscorts(int target, CClass* escortClass, CTF* fleet, CShipArray& ships) {
        // A class without a free name makes no more ships: the rest must wait for a later phase.
        for (int n = ships.CountSmallShips(); n < target; ++n)
            if (!AddShip(escortClass, fleet, ships)) break;
    }

    // One merchant ship a phase, the tankers first: a convoy without fuel goes nowhere.
    void ReplaceOneMerchant(CTF* fleet, CShipArray& ships) {
        if (ships.CountOfType(kShipTypeTanker) < kConvoyTankers)
            AddMerchant(true, fleet, ships);
        else if (ships.CountOfType(kShipTypeTransport) < kConvoyTransports)
            AddMerchant(false, fleet, ships);
    }

    // A patrol without a carrier takes a random fresh escort carrier from the source country.
    void JoinPatrolCarrier(int sourceId, bool usOnly, CTF* fleet, CShipArray& ships) {
        if (ships.CountOfCategory(kShipCategoryCarrier) > 0) return;
        CShipArray atSource;
        CollectShipsAtCountry(sourceId, atSource);
        if (usOnly) atSource.KeepNationalities(kClassNationUsa, kClassNationUsa);
        CShipArray carriers;
        atSource.SelectEscortCarriers(true, carriers, Rules());
        if (CShip* carrier = carriers.GetRandomShip()) {
            carrier->m_pLocation = fleet;
            ships.Add(carrier);
        }
    }

    void LoadAircraft(CShipArray& ships) { m_doc.LoadAlliedShipAircraft(ships, kMoveModeAlliedManoeuvre); }

    AirGroupRules Rules() const { return AirGroupRules{m_doc.m_SinarioHeader.m_nSinarioNumber, m_doc.m_AirArray}; }

    void RemoveShips(const CShipArray& ships) { m_doc.RemoveShips(ships); }

    // Empties the list first. A country the scenario lacks holds no ship: the ships without a
    // location are not its.
    void CollectShipsAtCountry(int dataId, CShipArray& ships) const {
        ships.RemoveAll();
        if (CCountry* country = m_doc.m_CountryArray.FindById(dataId))
            m_doc.m_ShipArray.CollectShipsAt(country, &ships);
    }

    // False, with the ships where they are, when the scenario lacks the country.
    bool MoveShipsTo(const CShipArray& ships, int dataId) {
        CCountry* country = m_doc.m_CountryArray.FindById(dataId);
        if (!country) return false;
        for (int i = 0; i < ships.GetSize(); ++i)
            if (CShip* ship = ships.GetAtOrNull(i)) ship->m_pLocation = country;
        return true;
    }

    // A dissolved Atlantic patrol: the escorts go, every other ship (the carriers, and anything
    // else that found its way in) returns to the country. No ship may keep the removed fleet.
    bool DissolvePatrol(const CShipArray& ships, int carrierHomeId) {
        CShipArray small;
        CShipArray rest;
        for (int i = 0; i < ships.GetSize(); ++i) {
            CShip* ship = ships.GetAtOrNull(i);
            if (!ship) continue;
            const bool isSmall = ship->m_pClass && ship->m_pClass->GetRoleCategory() == kShipCategorySmall;
            (isSmall ? small : rest).Add(ship);
        }
        if (!MoveShipsTo(rest, carrierHomeId)) return false;
        RemoveShips(small);
        return true;
    }

    int SunkMerchants() const { return m_theatre ? m_theatre->m_nSunkMerchants : 0; }

private:
    CTamrelDoc& m_doc;
    CCountry* m_theatre;
    CBasePointArray m_fleets;
};

int EscortsForLosses(int sunk, int sunkPerEscort, int base) {
    return std::min(sunk / sunkPerEscort + base, kMaxConvoyEscorts);
}

} // namespace

void CTheatreForces::SetUpAtlanticPatrols() {
    TheatreSetUp setUp(m_Doc, kGermany);
    CCountry* theatre = setUp.Theatre();
    if (!theatre) return;
    const bool pact = m_Doc.m_SinarioHeader.m_bJapanBritainTreaty != 0;
    if (setUp.IsFirstTurn() && setUp.Fleets().GetSize() == 0) {
        if (!pact) {
            setUp.CreateFleet(kBritishAtlanticPatrolName);
            theatre->m_nEscorts = kAtlanticFirstEscorts;
        }
        setUp.CreateFleet(kUsAtlanticPatrolName);
    }
    if (!pact)
        setUp.KeepUniqueName(kBritishAtlanticPatrolName,
                             [&](const CShipArray& ships) { return setUp.DissolvePatrol(ships, kBritishReserve); });
    setUp.KeepUniqueName(kUsAtlanticPatrolName,
                         [&](const CShipArray& ships) { return setUp.DissolvePatrol(ships, kUsAtlantic); });

    // The fleets passed over are refitted on the way to the one that is wanted.
    CBasePointArray& fleets = setUp.Fleets();
    for (int i = 0; i < fleets.GetSize(); ++i) {
        auto* fleet = static_cast<CTF*>(fleets.GetAtOrNull(i));
        CShipArray ships;
        setUp.Refit(fleet, ships);
        if (!HasName(fleet, kBritishAtlanticPatrolName)) continue;
        if (pact) {
            // At peace with Japan, Britain keeps no patrol where the submarines pass.
            setUp.RemoveShips(ships);
            continue;
        }
        setUp.TopUpEscorts(theatre->m_nEscorts, m_Doc.GetUkEscortClass(), fleet, ships);
        setUp.JoinPatrolCarrier(kBritishReserve, false, fleet, ships);
        setUp.LoadAircraft(ships);
        break;
    }
    for (int i = 0; i < fleets.GetSize(); ++i) {
        auto* fleet = static_cast<CTF*>(fleets.GetAtOrNull(i));
        CShipArray ships;
        setUp.Refit(fleet, ships);
        if (!HasName(fleet, kUsAtlanticPatrolName)) continue;
        setUp.TopUpEscorts(theatre->m_nEscorts, m_Doc.GetUsEscortClass(), fleet, ships);
        setUp.JoinPatrolCarrier(kUsWestMainland, true, fleet, ships);
        setUp.LoadAircraft(ships);
        break;
    }
}

void CTheatreForces::SetUpPacificPatrol() {
    TheatreSetUp setUp(m_Doc, kPanama);
    if (!setUp.Theatre()) return;
    if (setUp.Fleets().GetSize() == 0) setUp.CreateFleet(kPacificPatrolName);
    CTF* fleet = setUp.FirstFleet();
    CShipArray ships;
    setUp.Refit(fleet, ships);
    const int escorts = m_Doc.m_SinarioHeader.m_bPanamaBombed ? kPanamaAlertEscorts : kPanamaEscorts;
    setUp.TopUpEscorts(escorts, m_Doc.GetUsEscortClass(), fleet, ships);
    setUp.JoinPatrolCarrier(kUsWestMainland, true, fleet, ships);
    setUp.LoadAircraft(ships);
}

void CTheatreForces::SetUpUsConvoys() {
    TheatreSetUp setUp(m_Doc, kUsWestCoast);
    CCountry* theatre = setUp.Theatre();
    if (!theatre) return;
    if (setUp.IsFirstTurn()) {
        setUp.AddFullConvoy(setUp.CreateFleet(kUsFirstConvoyName));
        theatre->m_nEscorts = kUsConvoyFirstEscorts;
        setUp.AddFullConvoy(setUp.CreateFleet(kUsSecondConvoyName));
    }
    const char* const names[] = {kUsFirstConvoyName, kUsSecondConvoyName};
    for (const char* name : names)
        setUp.KeepUniqueName(name, [&](const CShipArray& ships) { return setUp.MoveShipsTo(ships, kUsWestMainland); });

    const int sunk = setUp.SunkMerchants();
    for (const char* name : names) {
        CTF* fleet = FirstNamed(setUp.Fleets(), name);
        if (!fleet) continue;
        CShipArray ships;
        setUp.Refit(fleet, ships);
        setUp.TopUpEscorts(EscortsForLosses(sunk, kUsConvoySunkPerEscort, kUsConvoyEscorts), m_Doc.GetUsEscortClass(),
                           fleet, ships);
        setUp.ReplaceOneMerchant(fleet, ships);
        if (sunk >= kSunkForConvoyCarrier && ships.CountCarriers() == 0) {
            // The aircraft then go to the escort carriers found at home, the one that sails included.
            CShipArray atHome;
            setUp.CollectShipsAtCountry(kUsWestMainland, atHome);
            ships.RemoveAll();
            atHome.SelectEscortCarriers(true, ships, setUp.Rules());
            if (CShip* carrier = ships.GetAtOrNull(0)) {
                carrier->m_pLocation = fleet;
                ships.RestoreAllToClass();
            }
        }
        setUp.LoadAircraft(ships);
    }
}

void CTheatreForces::SetUpIndianOceanConvoy() {
    if (m_Doc.m_SinarioHeader.m_bJapanBritainTreaty) return;
    TheatreSetUp setUp(m_Doc, kIndianOcean);
    CCountry* theatre = setUp.Theatre();
    if (!theatre) return;
    if (setUp.Fleets().GetSize() == 0) {
        CTF* convoy = setUp.CreateFleet(kIndianOceanConvoyName);
        if (setUp.IsFirstTurn()) {
            setUp.AddFullConvoy(convoy);
            theatre->m_nEscorts = kIndianOceanFirstEscorts;
        }
    }
    CTF* fleet = setUp.FirstFleet();
    CShipArray ships;
    setUp.Refit(fleet, ships);
    const int sunk = setUp.SunkMerchants();
    setUp.TopUpEscorts(EscortsForLosses(sunk, kIndianOceanSunkPerEscort, kIndianOceanEscorts), m_Doc.GetUkEscortClass(),
                       fleet, ships);
    setUp.ReplaceOneMerchant(fleet, ships);
    if (sunk >= kSunkForConvoyCarrier && ships.CountCarriers() == 0) {
        // The strategic reserve holds only fresh escort carriers; all of them get their aircraft.
        setUp.CollectShipsAtCountry(kBritishReserve, ships);
        if (CShip* carrier = ships.GetAtOrNull(0)) carrier->m_pLocation = fleet;
    }
    setUp.LoadAircraft(ships);
}

void CTheatreForces::UpdateEffectTexts(CString& indianText, CString& usText) const {
    // The merchant ships still sailing, per 100: a complete pair of US convoys holds 40, which
    // leaves US industry whole; the British convoy holds 20, which leaves the aircraft plan whole.
    int usMerchants = m_Doc.CountMerchantsOfFleetsAt(kUsWestCoast);
    if (usMerchants < 0) usMerchants = kUsMerchantsWithoutFleet;
    usText.Format("%d%%", 100 - (usMerchants + 60));
    if (m_Doc.m_SinarioHeader.m_bJapanBritainTreaty) {
        indianText = "---";
        return;
    }
    int indianMerchants = m_Doc.CountMerchantsOfFleetsAt(kIndianOcean);
    if (indianMerchants < 0) indianMerchants = kIndianMerchantsWithoutFleet;
    indianText.Format("%d%%", 100 - (3 * indianMerchants + 40));
}
