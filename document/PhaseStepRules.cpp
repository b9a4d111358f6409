#include "document/PhaseStepRules.h"

#include <iterator>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "document/NoticeAbout.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Force.h"
#include "model/History.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/Weather.h"

namespace {

constexpr const char* kPatrolCancelTexts[] = {
    "既に哨戒済み、定期哨戒中止",   "悪天候により航空機発進不可、定期哨戒中止",
    "指定航空機なし、定期哨戒中止", "指定航空機８機未満、定期哨戒中止",
    "根拠地燃料不足、定期哨戒中止", "飛行場能力不足、定期哨戒中止",
};

// Snow is the worst weather a patrol takes off in.
constexpr int kPatrolWeatherLimit = kWeatherSnow;
constexpr int kAirfieldForLandPlanes = 60;
constexpr int kAirfieldForLargePlanes = 100;
// Percent chance per aircraft of not coming back.
constexpr int kPatrolLossRateOwn = 5;
constexpr int kPatrolLossRateOther = 1;
// The patrol radius of an aircraft type is in km; a patrol range is in cells.
constexpr int kPatrolKmPerCell = 16;

// Refuelling at sea needs calm weather and no enemy about.
constexpr int kRefuelWeatherLimit = kWeatherCloudy;

constexpr int kUprisingTraceChannel = 25;

} // namespace

// ---- regular patrols

PatrolCancel FindPatrolCancelReason(const CTamrelDoc& doc, CBase& base, const CAir* type) {
    if (base.m_nPatrolRadius != 0) return PatrolCancel::AlreadyPatrolled;
    if (!doc.m_Weather.IsNoWorseThan(base, kPatrolWeatherLimit)) return PatrolCancel::BadWeather;
    const int slot = type ? base.m_AirList.FindSlot(type) : -1;
    if (slot < 0) return PatrolCancel::NoAircraftType;
    if (base.m_AirList.GetCount(slot, CAirList::kNotMoved) < kPatrolAircraft) return PatrolCancel::FewerThanEight;
    if (base.GetStock(kMaterialFuel, CBase::kNotMoved) < kPatrolAircraft * type->m_nFuel) return PatrolCancel::NoFuel;
    const int airfield = base.GetAirfield();
    if (!type->IsSeaplane() &&
        (airfield < kAirfieldForLandPlanes || (type->IsLargeAircraft() && airfield < kAirfieldForLargePlanes)))
        return PatrolCancel::AirfieldTooSmall;
    return PatrolCancel::None;
}

const char* GetPatrolCancelText(PatrolCancel reason) {
    const int index = static_cast<int>(reason);
    if (index < 0 || index >= static_cast<int>(std::size(kPatrolCancelTexts))) return "";
    return kPatrolCancelTexts[index];
}

int RollPatrolLosses(int count, int side) {
    const bool own = side == kSideJapan || side == kSideDemilitarised;
    int lost = RollHits(count, own ? kPatrolLossRateOwn : kPatrolLossRateOther);
    if (count > 0 && lost == count) lost = count - 1;
    return lost;
}

CString FormatPatrolResult(int lost) {
    CString text = "哨戒完了！";
    CString tail;
    if (lost > 0)
        tail.Format("\n未帰還機%d機", lost);
    else
        tail = "\n全機帰還";
    return text + tail;
}

int FinishPatrolFlight(CTamrelDoc& doc, CBasePoint& origin, int side, CAirList& group) {
    const int count = group.GetCount(0, CAirList::kNotMoved);
    const int lost = RollPatrolLosses(count, side);
    if (side == kSideJapan || side == kSideDemilitarised || CheckFlags[CFDATAFREE])
        ShowNoticeAbout(&origin, origin.GetDisplayName(), FormatPatrolResult(lost));
    group.SubtractCount(0, CAirList::kNotMoved, lost);
    if (const CAir* type = group.GetAir(0)) {
        const int range = type->GetPatrolRadius() / kPatrolKmPerCell;
        if (auto* base = dynamic_cast<CBase*>(&origin))
            base->m_nPatrolRadius = range;
        else if (auto* force = dynamic_cast<CForce*>(&origin))
            force->m_nPatrolRadius = range;
    }
    doc.UpdateFleetDetection();
    return lost;
}

// ---- repairs

int GetRepairCost(const CShip& target) { return target.GetRepairIron(); }

CBase* FindRepairBase(const CTamrelDoc& doc, CShip& ship) {
    // The registration sits on the damaged ship and names the repair ship that is to mend it.
    // A ship in state 2 is afloat and has left its dock, so no dock work holds it.
    if (ship.m_nAllegiance != kSideJapan || ship.m_nState != kShipStateNotMoved) return nullptr;
    const CShip* repairer = ship.m_pRepairShip;
    CBase* base = ship.GetPortBase();
    if (!repairer || !base) return nullptr;
    if (doc.m_Weather.IsTyphoonAt(*base)) return nullptr;
    if (repairer->GetPortBase() != base || repairer->m_nState != kShipStateNotMoved || !ship.IsDamaged())
        return nullptr;
    if (base->GetStock(kMaterialIron, CBase::kBoth) < GetRepairCost(ship)) return nullptr;
    return base;
}

void OfferRepairs(CTamrelDoc& doc) {
    // Each Yes spends iron and moves both ships, so every ship is judged as the offers reach it.
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
        if (!ship) continue;
        CBase* base = FindRepairBase(doc, *ship);
        if (!base) continue;
        CShip* repairer = ship->m_pRepairShip;
        CString repairerName;
        CString shipName;
        repairer->GetShipName(repairerName);
        ship->GetShipName(shipName);
        Notice notice;
        notice.style = 1;
        notice.caption = "修理";
        notice.text.Format("%s在泊の%sは\n%sを修理しますか？\n(根拠地鉄残：%d:%d)", base->GetDisplayName().GetString(),
                           repairerName.GetString(), shipName.GetString(),
                           base->GetStock(kMaterialIron, CBase::kNotMoved),
                           base->GetStock(kMaterialIron, CBase::kMoved));
        if (ShowNoticeAbout(base, notice) != kNoticeYes) continue;
        repairer->m_nState = kShipStateMoved;
        ship->m_nState = kShipStateMoved;
        ship->Repair(1);
        base->UseStock(kMaterialIron, CBase::kNotMoved, GetRepairCost(*ship));
    }
}

// ---- public order

void CheckUprisings(CTamrelDoc& doc) {
    const bool trace = CheckFlags[CFSURPRISE] != 0;
    CString line;
    if (trace) {
        line.Format("%*s☆治安度・蜂起チェック", 0, "");
        DebugTrace(kUprisingTraceChannel, line.GetString(), "治安度・蜂起");
    }
    CBaseArray japanese;
    doc.m_BaseArray.CollectBySide(kSideJapan, &japanese);
    for (int i = 0; i < japanese.GetSize(); ++i) {
        CBase* base = japanese.GetAtOrNull(i);
        if (!base) continue;
        if (trace) {
            line.Format("%*s%s蜂起チェック", 2, "", base->GetDisplayName().GetString());
            DebugTrace(kUprisingTraceChannel, line.GetString(), "治安度・蜂起");
        }
        if (!base->CheckUprising()) continue;
        doc.m_HistoryArray.AddEntry(CHistory::kUprising, base);
        Notice notice;
        notice.caption = "蜂起";
        notice.text = base->GetDisplayName() + "で蜂起発生！";
        notice.picture = base->IsNorthernBase() ? kUprisingPictureNorth : kUprisingPictureSouth;
        ShowNoticeAbout(base, notice);
        doc.RaiseUprising(*base);
        doc.m_HistoryArray.CloseEntry();
    }
    doc.m_BaseArray.RaisePublicOrderAll();
}

// ---- fuel at sea

bool CanRefuelAtSea(const CTamrelDoc& doc, CTF& fleet, const CShipArray& ships) {
    CShipArray carriers;
    ships.SelectFuelCarriers(carriers);
    return carriers.GetSize() > 0 && doc.m_Weather.IsNoWorseThan(fleet, kRefuelWeatherLimit) &&
           !doc.m_TFArray.IsAlliedFleetNear(fleet.GetPosition());
}

std::vector<CString> FormatFuelSinkings(const CShipArray& ships) {
    std::vector<CString> boxes;
    CString text;
    int lines = 0;
    for (int i = 0; i < ships.GetSize(); ++i) {
        const CShip* ship = ships.GetAtOrNull(i);
        if (!ship) continue;
        CString name;
        ship->GetShipName(name);
        if (lines > 0) text += "\n";
        text += name + "燃料切れ、沈没！";
        if (++lines == kFuelSinkingsPerBox) {
            boxes.push_back(text);
            text.Empty();
            lines = 0;
        }
    }
    if (lines > 0) boxes.push_back(text);
    return boxes;
}
