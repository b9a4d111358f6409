#include <memory>

#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AirList.h"
#include "model/AlliedProduction.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"

namespace {

// Development categories of the new models that make up the carriers' air groups.
constexpr int kUsCarrierFighterCategory = 12;
constexpr int kBritishCarrierFighterCategory = 21;
constexpr int kBritishCarrierBomberCategory = 22;

// A carrier's air group in tenths of its capacity; the fighters take what is left.
struct AirGroupMix {
    int bomberTenths;
    int attackTenths;
};
constexpr AirGroupMix kAirGroupMixes[] = {{4, 2}, {3, 3}, {5, 0}, {0, 6}, {4, 0}, {2, 0}, {5, 0}};
constexpr int kMixDefault = 0;
constexpr int kMixUsFleetCarrierManoeuvre = 1;
constexpr int kMixEscortTransfer = 2;
constexpr int kMixEscortManoeuvre = 3;
constexpr int kMixEscortLanding = 4;
constexpr int kMixEscortSupply = 5;
constexpr int kMixBritish = 6;

int UsCarrierMix(const CClass& shipClass, int fleetType) {
    if (shipClass.m_nType != kShipTypeEscortCarrier)
        return fleetType == kMoveModeAlliedManoeuvre ? kMixUsFleetCarrierManoeuvre : kMixDefault;
    switch (fleetType) {
    case kMoveModeAlliedReinforce:
        return kMixEscortSupply;
    case kMoveModeAlliedLanding:
        return kMixEscortLanding;
    case kMoveModeAlliedTransfer:
        return kMixEscortTransfer;
    case kMoveModeAlliedManoeuvre:
        return kMixEscortManoeuvre;
    default:
        return kMixDefault;
    }
}

void AddAircraft(CAirList& list, CAir* type, int count) {
    if (!type || count <= 0) return;
    list.AddCount(list.FindOrAddSlot(type), CAirList::kNotMoved, count);
}

} // namespace

CShip* CTamrelDoc::CreateAlliedShip(CClass* shipClass) {
    if (!shipClass) return nullptr;
    if (shipClass->GetRoleCategory() != kShipCategoryMerchant) {
        const int nameId = GetShipNamePool().PickName(*shipClass);
        return nameId < 0 ? nullptr : MakeNamedAlliedShip(nameId, *shipClass);
    }
    CShip* ship = MakeAlliedShip(*shipClass);
    ship->m_nNameId = 0;
    return ship;
}

CShip* CTamrelDoc::CreateAlliedShipAt(int nameIndex, CClass* shipClass, CBasePoint* location) {
    if (!shipClass) return nullptr;
    const int nameId = ChooseAlliedShipName(nameIndex, *shipClass);
    if (nameId < 0) {
        FlaggedTrace(kShipConstructionTrace.flag, kShipConstructionTrace.channel, "%*s名前が足りない", 4, "");
        return nullptr;
    }
    CShip* ship = MakeNamedAlliedShip(nameId, *shipClass);
    if (ship) ship->m_pLocation = location;
    return ship;
}

CShip* CTamrelDoc::CreateAlliedMerchantShip(CClass* shipClass) {
    if (!shipClass) return nullptr;
    CShip* ship = MakeAlliedShip(*shipClass);
    ship->DeleteAirList();
    ship->m_nNameId = NextAlliedMerchantNumber();
    ship->m_pLocation = m_CountryArray.GetAtOrNull(kUsHomeCountry);
    return ship;
}

CShip* CTamrelDoc::CreateAlliedLst(CClass* shipClass) {
    if (!shipClass) return nullptr;
    CShip* ship = MakeAlliedShip(*shipClass);
    ship->DeleteAirList();
    ship->m_nNameId = NextLstNumber();
    ship->m_pLocation = m_CountryArray.GetAtOrNull(kUsHomeCountry);
    return ship;
}

int CTamrelDoc::ChooseAlliedShipName(int nameIndex, const CClass& shipClass) const {
    const CShipNameArray& pool = GetShipNamePool();
    if (nameIndex != -1) {
        const CShipName* designated = pool.GetAtOrNull(nameIndex);
        if (designated && !designated->m_bInUse) return nameIndex;
    }
    return pool.PickName(shipClass);
}

CShip* CTamrelDoc::MakeNamedAlliedShip(int nameIndex, CClass& shipClass) {
    CShipName* name = GetShipNamePool().GetAtOrNull(nameIndex);
    if (!name) return nullptr;
    name->m_bInUse = 1;
    ++name->m_nUseCount;
    CShip* ship = MakeAlliedShip(shipClass);
    ship->m_nNameId = nameIndex;
    return ship;
}

CShip* CTamrelDoc::MakeAlliedShip(CClass& shipClass) {
    auto ship = std::make_unique<CShip>();
    ship->m_pClass = &shipClass;
    ship->InitFromClass();
    ship->m_nAllegiance = kSideAllied;
    ship->m_nState = kShipStateNotMoved;
    CShip* made = ship.get();
    AddShip(ship.release());
    return made;
}

void CTamrelDoc::LoadAlliedShipAircraft(const CShipArray& ships, int fleetType) {
    for (int i = 0; i < ships.GetSize(); ++i) {
        CShip* ship = ships.GetAtOrNull(i);
        if (!ship || !ship->m_pClass || !ship->m_pAirList) continue;
        const CClass& shipClass = *ship->m_pClass;
        const int capacity = shipClass.m_nMaxAircraft;
        if (capacity <= 0) continue;
        CAirList& aircraft = *ship->m_pAirList;
        if (shipClass.GetRoleCategory() != kShipCategoryCarrier) {
            aircraft.Clear();
            AddAircraft(aircraft, m_AirArray.FindShipSeaplane(shipClass.m_nNationality), capacity);
            continue;
        }
        CAir* fighter = nullptr;
        CAir* bomber = nullptr;
        CAir* attacker = nullptr;
        int mix = kMixBritish;
        if (shipClass.m_nNationality == kClassNationUsa) {
            fighter = m_AirArray.FindNewModel(kUsCarrierFighterCategory);
            bomber = m_AirArray.FindBestCarrierBomber();
            attacker = m_AirArray.FindBestCarrierAttacker();
            mix = UsCarrierMix(shipClass, fleetType);
        } else {
            // The other Allied navies fly the British carrier types.
            fighter = m_AirArray.FindNewModel(kBritishCarrierFighterCategory);
            bomber = m_AirArray.FindNewModel(kBritishCarrierBomberCategory);
        }
        int bombers = capacity * kAirGroupMixes[mix].bomberTenths / 10;
        int attackers = capacity * kAirGroupMixes[mix].attackTenths / 10;
        const int fighters = capacity - bombers - attackers;
        if (!attacker) {
            bombers += attackers;
            attackers = 0;
        }
        aircraft.Clear();
        AddAircraft(aircraft, fighter, fighters);
        AddAircraft(aircraft, bomber, bombers);
        AddAircraft(aircraft, attacker, attackers);
    }
}
