// A base changing hands (taken in battle, demilitarised at peace, handed to a neutral power), and
// public order with its uprisings.
#include <algorithm>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "core/Notice.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseOwnerServices.h"
#include "model/BasePointArray.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "model/ShipArray.h"

namespace {

constexpr int kPublicOrderChannel = 25;
// A captured airfield is wrecked down to what the captor can use at once.
constexpr int kCapturedAirfield = 30;
constexpr int kCapturedPublicOrder = 50;
constexpr int kDemilitarisedPublicOrder = 100;
// Ship loss cause of the history: destroyed by the capture of its port.
constexpr int kLostByCapture = 4;
// Categories 0-5 are the large ships whose loss the player is told one by one.
constexpr int kLastReportedCategory = 5;
constexpr int kShipsPerMessage = 10;
// Public order rises only up to here on its own; the last tenth needs nothing less than peace.
constexpr int kRaisedOrderCeiling = 90;
constexpr int kOrderRaise = 5;

void ShowCaptureMessage(const CString& text) { ShowNotice("占領", text); }

int RequiredFirepower(int settlement) {
    return settlement >= 0 && settlement < kSettlementCount ? kRequiredOrderPower[settlement] : 0;
}

} // namespace

void CBase::Capture(int newSide, bool keep, bool skipAirfieldAndFactory, bool skipFactory, IBaseOwnerServices& world) {
    m_nSide = newSide;
    if (!skipAirfieldAndFactory) {
        m_nAirfield = std::min(m_nAirfield, kCapturedAirfield);
        const int before = m_nFactoryScale;
        if (!skipFactory && before != 0) {
            // Tenths kept: 6-10 when the captor meant to keep the plant, 1-5 otherwise.
            const int tenths = RandomBelow(50) / 10 + (keep ? 6 : 1);
            const int after = before * tenths / 10;
            if (after != before) {
                CString name;
                GetFactoryName(name);
                CString text;
                text.Format("占領により%s工場生産力低下\n%d → %d", name.GetString(), before, after);
                ShowCaptureMessage(text);
                m_nFactoryScale = after;
            }
        }
    }

    m_nFortification = 0;
    m_AirList.Clear();
    m_CorpsList.Clear();
    m_nPublicOrder = kCapturedPublicOrder;
    m_bScouted = 0;
    ClearStocks();
    m_bConfusion = 0;
    m_nMorale = world.GetBaseMorale(newSide);

    world.CancelRailwaysAt(*this);
    m_nConstruction = kConstructionNone;
    world.RemovePatrolOf(*this);
    world.RemoveTransportOf(*this);
    m_nPatrolRadius = 0;

    // The ships in port and in the docks go down with the base; the player hears of the large
    // ones, ten to a box.
    CShipArray& ships = world.GetShips();
    CShipArray lost;
    ships.CollectShipsAtBase(this, &lost);
    ships.CollectDockedAt(this, &lost);
    CString message;
    for (int i = 0; i < lost.GetSize(); ++i) {
        CShip* ship = lost.GetAtOrNull(i);
        if (!ship) continue;
        world.RecordLostShip(*ship, kLostByCapture);
        const int category = ship->m_pClass ? ship->m_pClass->GetRoleCategory() : -1;
        if (category >= 0 && category <= kLastReportedCategory) {
            CString line;
            ship->GetNameWithType(line);
            if (!message.IsEmpty()) message += "\n";
            message += line;
            message += "沈没！";
        }
        ship->m_nState = kShipStateSunk;
        NotifyObjectChanged(kObjectChangedShipRemoving, ship, 0);
        world.RemoveShip(ship);
        if ((i + 1) % kShipsPerMessage == 0) {
            ShowCaptureMessage(message);
            message.Empty();
        }
    }
    if (lost.GetSize() % kShipsPerMessage != 0) ShowCaptureMessage(message);

    // Forces of the losing side left without a ship have nowhere to go back to.
    CBasePointArray forces;
    world.CollectForcesBySide(1 - newSide, forces);
    for (int i = 0; i < forces.GetSize(); ++i) {
        CBasePoint* force = forces.GetAtOrNull(i);
        if (!force || ships.HasShipAt(force)) continue;
        NotifyObjectChanged(kObjectChangedForceRemoving, force, 0);
        world.RemoveForce(force);
    }

    // Vladivostok is the Soviet Pacific Fleet's only port.
    if (GetDisplayName() == "ｳﾗｼﾞｵｽﾄｯｸ" && newSide == kSideJapan) {
        world.RemoveSovietShips(0);
        world.RemoveEmptyForces();
    }
}

void CBase::Demilitarise(IBaseOwnerServices& world) {
    if (GetSide() == kSideAllied) {
        m_AirList.Clear();
        m_CorpsList.Clear();
        CShipArray here;
        world.GetShips().CollectShipsAt(this, &here);
        for (int i = 0; i < here.GetSize(); ++i)
            if (CShip* ship = here.GetAtOrNull(i)) world.RemoveShip(ship);
        ClearStocks();
        m_nFortification = 0;
        m_nConstruction = kConstructionNone;
    }
    if (m_pAttacker) {
        // The attackers at an Allied base stay on as its garrison, their supply as its stock.
        if (GetSide() == kSideAllied) {
            m_nStock[kMaterialAmmunition][kMoved] = m_pAttacker->GetAmmo();
            m_CorpsList.Copy(*m_pAttacker);
            m_CorpsList.MarkAllMoved();
        }
        m_pAttacker.reset();
    }
    m_nPublicOrder = kDemilitarisedPublicOrder;
    m_nSide = kSideDemilitarised;
}

void CBase::Neutralise(IBaseOwnerServices& world) {
    SetOwner(kSideNeutral);
    world.RemovePatrolOf(*this);
    world.RemoveTransportOf(*this);
    CShipArray here;
    world.GetShips().CollectShipsAtBase(this, &here);
    for (int i = 0; i < here.GetSize(); ++i)
        if (CShip* ship = here.GetAtOrNull(i)) world.RemoveShip(ship);
}

// --- public order

bool CBase::CheckUprising() const {
    if (m_nRegion == kRegionJapan) {
        FlaggedTrace(CFSURPRISE, kPublicOrderChannel, "%*s日本はなし", 2, "");
        return false;
    }
    if (m_nSettlement == 0) {
        FlaggedTrace(CFSURPRISE, kPublicOrderChannel, "%*s無人はなし", 2, "");
        return false;
    }
    if (m_nPublicOrder == 100) {
        FlaggedTrace(CFSURPRISE, kPublicOrderChannel, "%*s治安度１００はなし", 2, "");
        return false;
    }
    const int fire = m_CorpsList.GetSecurityFire(true);
    const int required = RequiredFirepower(m_nSettlement);
    if (fire < required) {
        const int r = RandomBelow(100);
        FlaggedTrace(CFSURPRISE, kPublicOrderChannel, "%*s乱数%d 治安度%d", 2, "", r, m_nPublicOrder);
        return m_nPublicOrder < r;
    }
    FlaggedTrace(CFSURPRISE, kPublicOrderChannel, "%*s火力%d >= 必要%dでなし", 2, "", fire, required);
    return false;
}

int CBase::GetUprisingStrength() const { return RequiredFirepower(m_nSettlement) - m_CorpsList.GetSecurityFire(true); }

void CBase::RaisePublicOrder() {
    if (GetOwner() != kSideJapan || m_nPublicOrder >= kRaisedOrderCeiling || HasAlliedNeighbour()) return;
    const int fire = m_CorpsList.GetSecurityFire(false);
    const int required = RequiredFirepower(m_nSettlement);
    const CString name = GetDisplayName();
    FlaggedTrace(CFSURPRISE, kPublicOrderChannel, "%*s%s火力%d 必要の２倍%d", 2, "", name.GetString(), fire,
                 2 * required);
    if (fire < 2 * required) return;
    m_nPublicOrder += kOrderRaise;
    if (m_nPublicOrder >= kRaisedOrderCeiling) {
        m_nPublicOrder = kRaisedOrderCeiling;
        FlaggedTrace(CFSURPRISE, kPublicOrderChannel, "%*s治安度UP！", 2, "");
    }
}

bool CBase::IsPacificRegion() const {
    constexpr int kRegions[] = {kRegionJapan,       kRegionPacific1,  kRegionPacific2,
                                kRegionPhilippines, kRegionNewGuinea, kRegionAustralia};
    return std::find(std::begin(kRegions), std::end(kRegions), m_nRegion) != std::end(kRegions);
}

bool CBase::IsVtFuzeRegion() const {
    // The proximity fuze went to the Pacific and the south, not to the continental fronts.
    constexpr int kContinental[] = {kRegionManchuria, kRegionKorea, kRegionIndochina, kRegionChina, kRegionSoviet};
    return std::find(std::begin(kContinental), std::end(kContinental), m_nRegion) == std::end(kContinental);
}

bool CBase::IsNorthernBase() {
    constexpr int kRegions[] = {kRegionManchuria, kRegionKorea, kRegionFormosa, kRegionChina, kRegionSoviet};
    if (std::find(std::begin(kRegions), std::end(kRegions), m_nRegion) != std::end(kRegions)) return true;
    // The Kuriles and the Aleutians, whatever region the data puts them in.
    constexpr const char* kNames[] = {"ｳﾙｯﾌﾟ", "ﾎﾛﾑｼﾛ", "ｱｯﾂ", "ｷｽｶ", "ｱﾀﾞｯｸ", "ﾀﾞｯﾁﾊｰﾊﾞｰ"};
    const CString name = GetDisplayName();
    return std::any_of(std::begin(kNames), std::end(kNames), [&name](const char* n) { return name == n; });
}
