#include <memory>

#include "document/TamrelDoc.h"
#include "model/AirList.h"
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
    int nameId = 0;
    if (shipClass->GetRoleCategory() != kShipCategoryMerchant) {
        CShipNameArray& pool = GetShipNamePool();
        nameId = pool.PickName(*shipClass);
        CShipName* name = pool.GetAtOrNull(nameId);
        if (!name) return nullptr;
        name->m_bInUse = 1;
        ++name->m_nUseCount;
    }
    auto ship = std::make_unique<CShip>();
    ship->m_pClass = shipClass;
    ship->InitFromClass();
    ship->m_nAllegiance = kSideAllied;
    ship->m_nState = kShipStateNotMoved;
    ship->m_nNameId = nameId;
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
