#include "document/ShipBuildWork.h"

#include <algorithm>

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ClassTables.h"
#include "model/HistoryArray.h"
#include "model/Materials.h"
#include "model/RefusalTexts.h"
#include "model/ShipCategory.h"

namespace {

constexpr int kHistoryNewShips = 10; // history entry type and ship cause of a completed new ship
// The new-ship recording setting: every new ship, large ships only, none.
constexpr int kRecordEveryNewShip = 0;
constexpr int kRecordLargeNewShips = 1;
constexpr int kExtensionPeriodFirst = 1;
constexpr int kExtensionPeriodSecond = 6;
// Steps a turn of breaking up, and the rate of a ship with an assist dock.
constexpr int kScrapStepsPerTurn = 2;
constexpr int kAssistedRate = 2;

void TellYardShip(const char* caption, CBase& yard, const CShip& ship, const char* what) {
    CString name;
    ship.GetNameWithType(name);
    CString text;
    text.Format("%s入渠中の\n%s%s", yard.GetDisplayName().GetString(), name.GetString(), what);
    Notice notice;
    notice.caption = caption;
    notice.text = text;
    notice.defaultButton = kNoticeOk;
    ShowNotice(notice);
}

bool AskScrap(const CShip& ship) {
    CString name;
    ship.GetNameWithType(name);
    Notice notice;
    notice.style = 1;
    notice.caption = "解体";
    notice.text = name + "\nを解体しますか？";
    notice.defaultButton = kNoticeNo;
    return ShowNotice(notice) == kNoticeYes;
}

bool IsFinished(const CShip& ship) { return ship.IsUpperIntact() && ship.IsLowerIntact(); }

} // namespace

CBase* CShipBuildWork::GetYard(int index) const {
    return index >= 0 && index < GetYardCount() ? m_yards[static_cast<size_t>(index)] : nullptr;
}

void CShipBuildWork::CollectYards() {
    m_yards.clear();
    const int bases = std::min(m_doc.m_BaseArray.GetSize(), static_cast<int>(CBase::kMainBaseCount));
    for (int i = 0; i < bases; ++i) {
        CBase* base = m_doc.m_BaseArray.GetAtOrNull(i);
        if (!base || !IsYard(*base)) continue;
        m_yards.push_back(base);
        if (!base->IsJapaneseHeld()) continue;
        DockTable table;
        LoadDockTable(m_doc, *base, table);
        for (CShip* ship : table.ships)
            if (ship && ship->m_nEmergencyWork >= table.count) ship->m_nEmergencyWork = -1;
        for (int d = table.count; d < DockTable::kDocks; ++d)
            if (CShip* ship = table.ships[d]) UndockFromLostDock(*base, *ship);
    }
    m_extension.assign(m_yards.size(), false);
}

void CShipBuildWork::UndockFromLostDock(CBase& yard, CShip& ship) {
    DockTable table;
    LoadDockTable(m_doc, yard, table);
    const int assist = ship.m_nEmergencyWork;
    ship.m_nEmergencyWork = -1;
    if (assist >= 0 && assist < DockTable::kDocks && table.ships[assist]) table.ships[assist]->m_bWorkStopped = 0;
    ship.m_nDockNumber = -1;
    ship.m_bWorkStopped = 0;
    const bool breakUp =
        !ship.IsLowerIntact() && (ship.m_nDockWork == kDockWorkNew || ship.m_nDockWork == kDockWorkScrap);
    if (breakUp) {
        TellYardShip("ドック喪失", yard, ship, "はドックを失い解体されました");
        ship.ScrapAllSteps();
        m_doc.RemoveShip(&ship);
        return;
    }
    ship.m_nState = kShipStateMoved;
    TellYardShip("ドック喪失", yard, ship, "はドックを失い出渠しました");
}

void CShipBuildWork::AnnounceCompletedWork() const {
    for (CBase* yard : m_yards) {
        if (yard->GetSide() != kSideJapan) continue;
        DockTable table;
        LoadDockTable(m_doc, *yard, table);
        for (const CShip* ship : table.ships)
            if (ship && IsFinished(*ship)) TellYardShip("工事完了", *yard, *ship, "工事完了");
    }
}

void CShipBuildWork::ResumeShipIn(DockTable& table, int h) {
    if (h >= 0 && h < DockTable::kDocks && table.ships[h]) table.ships[h]->m_bWorkStopped = 0;
}

void CShipBuildWork::ReassignAssist(DockTable& table, int from, int to) {
    for (CShip* ship : table.ships)
        if (ship && ship->m_nEmergencyWork == from) ship->m_nEmergencyWork = to;
}

void CShipBuildWork::OrderDockWork(CBase& yard, DockTable& table, int dock, const DockOrder& order) {
    CShip* ship = order.ship;
    if (!ship || dock < 0 || dock >= DockTable::kDocks) return;
    const int h = order.dock;
    switch (order.order) {
    case kDockWorkNew:
        table.ships[dock] = ship;
        ship->m_nDockWork = kDockWorkNew;
        ship->m_nDockNumber = dock;
        ship->m_pLocation = &yard;
        ship->m_nState = kShipStateInDock;
        m_doc.AddShip(ship);
        break;
    case kDockWorkRepair:
    case kDockWorkRefit:
        if (!table.ships[dock]) table.ships[dock] = ship;
        break;
    case kDockWorkScrap:
        if (m_doc.m_SinarioHeader.m_nScrapConfirmation != 0) {
            ship->m_nDockWork = kDockWorkScrap;
            MoveShipOutOfForce(*ship);
            ship->m_nState = kShipStateInDock;
            ship->m_nDockNumber = dock;
            ship->UnloadToBase();
            if (!table.ships[dock]) table.ships[dock] = ship;
        } else if (AskScrap(*ship)) {
            ScrapNow(table, dock, *ship);
        }
        break;
    case kDockWorkUndock: {
        const int old = ship->m_nEmergencyWork;
        ship->m_nDockNumber = -1;
        ship->m_nState = kShipStateMoved;
        ship->m_nEmergencyWork = -1;
        ship->m_bWorkStopped = 0;
        if (table.ships[dock] == ship) table.ships[dock] = nullptr;
        if (h != -1) {
            if (h != old) ReassignAssist(table, h, old);
            ResumeShipIn(table, h);
        }
        break;
    }
    case kDockWorkEmergency:
        ship->m_nEmergencyWork = h;
        ship->m_bWorkStopped = 0;
        if (h >= 0 && h < DockTable::kDocks && table.ships[h]) table.ships[h]->m_bWorkStopped = 1;
        break;
    case kDockWorkEmergencyLifted: {
        const int old = ship->m_nEmergencyWork;
        ship->m_nEmergencyWork = -1;
        ResumeShipIn(table, h);
        if (h != old) ReassignAssist(table, h, old);
        break;
    }
    default: // stop and resume: the dialog set the flag
        break;
    }
    ComputeAssistFlags(table);
    m_doc.RemoveOneEmptyForce();
}

void CShipBuildWork::ScrapNow(DockTable& table, int dock, CShip& ship) {
    MoveShipOutOfForce(ship);
    ship.UnloadToBase();
    ship.ScrapAllSteps();
    if (table.ships[dock] == &ship) table.ships[dock] = nullptr;
    const int h = ship.m_nEmergencyWork;
    ship.m_nEmergencyWork = -1;
    ResumeShipIn(table, h);
    ComputeAssistFlags(table);
    m_doc.RemoveShip(&ship);
}

void CShipBuildWork::RunDockWork() {
    for (int i = 0; i < GetYardCount(); ++i) {
        CBase* yard = GetYard(i);
        if (yard->GetSide() != kSideJapan) continue;
        if (IsExtensionSet(i)) {
            ExecuteExtension(i);
            continue;
        }
        RunYardWork(*yard);
    }
}

void CShipBuildWork::RunYardWork(CBase& yard) {
    int budget = yard.GetStock(kMaterialIron, CBase::kBoth);
    DockTable table;
    LoadDockTable(m_doc, yard, table);
    for (int d = 0; d < DockTable::kDocks; ++d) {
        CShip* ship = table.ships[d];
        if (!ship || ship->m_bWorkStopped) continue;
        int rate = ship->m_nEmergencyWork >= 0 ? kAssistedRate : 1;
        const int cost = ship->GetRepairIron();
        if (ship->m_nDockWork == kDockWorkScrap) {
            const int n = ship->DismantleSteps(kScrapStepsPerTurn * rate);
            yard.AddStock(kMaterialIron, CBase::kMoved, n * cost);
            budget += n * cost;
            if (ship->m_nLowerSteps == 0) {
                TellYardShip("解体終了", yard, *ship, "解体終了");
                // The dock that helped goes back to its own work.
                ResumeShipIn(table, ship->m_nEmergencyWork);
                table.ships[d] = nullptr;
                m_doc.RemoveShip(ship);
            }
            continue;
        }
        rate = std::min(rate, std::max(0, budget / cost));
        const int n = ship->Repair(rate);
        if (n <= 0) continue;
        budget -= n * cost;
        yard.UseStock(kMaterialIron, CBase::kMoved, n * cost);
        if (!IsFinished(*ship)) continue;
        if (ship->m_nDockWork == kDockWorkNew) RecordNewShip(yard, *ship);
        ship->m_bWorkStopped = 1;
        TellYardShip("工事完了", yard, *ship, "工事完了");
    }
    m_doc.m_HistoryArray.CloseEntry();
}

void CShipBuildWork::RecordNewShip(CBase& yard, const CShip& ship) {
    const int setting = m_doc.m_SinarioHeader.m_nCommissionRecording;
    const bool record = setting == kRecordEveryNewShip ||
                        (setting == kRecordLargeNewShips && GroupOf(ship) == kShipGroupWarship);
    if (!record) return;
    CHistory* entry = m_doc.m_HistoryArray.GetOpenEntry();
    if (!entry) entry = m_doc.m_HistoryArray.AddEntry(kHistoryNewShips, &yard);
    if (entry) entry->AddSunkShip(ship, kHistoryNewShips);
}

void CShipBuildWork::ExecuteExtension(int yardIndex) {
    CBase* yard = GetYard(yardIndex);
    if (!yard) return;
    yard->UseStock(kMaterialIron, CBase::kMoved, yard->GetExtensionIron());
    yard->AddFactoryScale(yard->GetExtensionStep());
}

bool CShipBuildWork::IsExtensionSet(int yardIndex) const {
    return yardIndex >= 0 && static_cast<size_t>(yardIndex) < m_extension.size() &&
           m_extension[static_cast<size_t>(yardIndex)];
}

int CShipBuildWork::GetExtensionRefusal(int yardIndex, int period) const {
    const CBase* yard = GetYard(yardIndex);
    if (!yard) return kRefusalCodeError;
    if (IsExtensionSet(yardIndex)) return kRefusalExtensionSet;
    if (period != kExtensionPeriodFirst && period != kExtensionPeriodSecond) return kRefusalExtensionPeriod;
    if (yard->GetStock(kMaterialIron, CBase::kBoth) < yard->GetExtensionIron()) return kRefusalExtensionIron700;
    if (yard->m_nFactoryScale >= CBase::kMaxFactoryScale) return kRefusalExtensionAtMost;
    if (yard->m_nPublicOrder < kExtensionCivicLevel) return kRefusalExtensionCivic;
    return 0;
}

bool CShipBuildWork::SetExtension(int yardIndex, int period) {
    if (GetExtensionRefusal(yardIndex, period) != 0) return false;
    m_extension[static_cast<size_t>(yardIndex)] = true;
    return true;
}

void CShipBuildWork::ClearExtension(int yardIndex) {
    if (IsExtensionSet(yardIndex)) m_extension[static_cast<size_t>(yardIndex)] = false;
}
