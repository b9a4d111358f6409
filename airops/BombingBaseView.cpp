// The base raid's steps: from the anti-aircraft fire through every attack to the hand-back.
#include "airops/BombingBaseView.h"

#include <algorithm>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/RaidShipsInPort.h"
#include "airops/BombingBaseLayout.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/TurnSteps.h"
#include "document/RaidTechnology.h"
#include "document/ShipDamageRules.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/WindowDefs.h"
#include "shell/FrameSound.h"
#include "shell/FrameSteps.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CBombingBaseView, CBattleScreenView)

using namespace BombingBaseLayout;
using BaseRaidScene::IsNightMission;

namespace {

constexpr int kBaseRaidTraceChannel = 10;
// The history's cause of a ship lost in its dock.
constexpr int kLostInDock = 0;
const CBattlePanel::Look kPopupLook{&FontGothic16, DT_TOP, false, CBattlePanel::kSharedContinueFace, false};

const char* AttackLine(int kind) {
    switch (kind) {
    case kAirAttackUnits:
        return "部隊を爆撃";
    case kAirAttackFactory:
        return "工場を爆撃";
    case kAirAttackAirfield:
        return "飛行場を爆撃";
    case kAirAttackFortifications:
        return "陣地を爆撃";
    default:
        return "港を爆撃";
    }
}

} // namespace

Seam<CBombingBaseView::TargetDialogRunner> CBombingBaseView::s_pfnTargetDialog{"CBombingBaseView::s_pfnTargetDialog"};
IRandomSource* CBombingBaseView::s_pRandom = nullptr;

CBombingBaseView::CBombingBaseView() : CBattleScreenView(kPopupLook) {}

CBombingBaseView::~CBombingBaseView() { StopApproach(); }

IRandomSource& CBombingBaseView::Random() { return s_pRandom ? *s_pRandom : m_gameRandom; }

bool CBombingBaseView::SkipsEffects() const { return OptionAnimationSkipEffect != 0; }

const CStringArrayPlus& CBombingBaseView::GetLog() const {
    static const CStringArrayPlus empty;
    return m_pRules ? m_pRules->m_log : empty;
}

const CStringArrayPlus& CBombingBaseView::PanelLog() const { return GetLog(); }

int CBombingBaseView::NotMovedAircraft() const {
    return m_pAirForce ? m_pAirForce->m_Group.GetTotal(CAirList::kNotMoved) : 0;
}

// --- set-up

void CBombingBaseView::OnInitialUpdate() {
    CBattleScreenView::OnInitialUpdate();
    m_stage = BaseRaidStage::Opening;
    if (CheckFlags[CFBASEBOMB]) {
        DebugTrace(kBaseRaidTraceChannel, "");
        DebugTrace(kBaseRaidTraceChannel, "根拠地爆撃チェック");
    }
    CTamrelDoc* doc = Doc();
    m_pBase = m_pAirForce ? dynamic_cast<CBase*>(m_pAirForce->m_pTarget) : nullptr;
    if (!doc || !m_pBase) {
        // Nothing to raid: the group goes home unbombed and the frame back to the map.
        EndRaid(TurnStep::BaseRaidOver);
        return;
    }
    LoadSheet(m_lossSheet, kLossPicture);
    LoadSheet(m_flashSheet, kFlashPicture);
    CollectShipsInPort();
    m_pRules = std::make_unique<CBombingBaseRules>(*m_pAirForce, *m_pBase, m_shipsInPort, doc->m_SinarioHeader,
                                                   Random());
    m_pRules->m_tech = ReadRaidTechnology(doc->m_Technology);
    m_pRules->m_nWeather = doc->m_Weather.AtUnit(*m_pBase);
    if (CHistory* entry = doc->m_HistoryArray.GetOpenEntry()) m_pRules->m_pRecord = entry->m_pAirBombing.get();
    m_pRules->m_pAllShips = &doc->m_ShipArray;
    SortShipsIntoRows();
    ComposeScene();
    StartOpening();
}

void CBombingBaseView::CollectShipsInPort() {
    // The same ships the target dialog counts.
    CTamrelDoc& doc = *Doc();
    m_shipsInPort.RemoveAll();
    CollectRaidShipsInPort(*m_pAirForce, doc.m_ShipArray, doc.m_CountryArray, doc.GetKeyBase(KeyBase::SanDiego),
                           doc.GetKeyBase(KeyBase::SanFrancisco), m_shipsInPort);
}

// --- the popup

void CBombingBaseView::ShowLog(BaseRaidStage stage, CSize size) {
    m_stage = stage;
    HidePanel();
    CRect client;
    GetClientRect(&client);
    ShowPanel(BaseRaidScene::PopupRect(size, client.Width()));
}

void CBombingBaseView::ShowLog(BaseRaidStage stage) { ShowLog(stage, kPopupSize); }

// --- anti-aircraft fire

void CBombingBaseView::BeginBattle() { StartAntiAircraft(); }

void CBombingBaseView::StartAntiAircraft() {
    m_pRules->m_log.Clear();
    const int guns = m_pRules->BeginAntiAircraft();
    BuildTables();
    // Without a gun the log says so and the first OK starts the attacks.
    ShowLog(guns == 0 ? BaseRaidStage::AntiAirResult : BaseRaidStage::AntiAirShown);
}

void CBombingBaseView::ShowAntiAircraftResult() {
    CStringArrayPlus losses;
    m_pRules->TakeFireResult(losses);
    CStringArrayPlus& log = m_pRules->m_log;
    log.Clear();
    if (losses.GetSize() > 0) {
        log.AddLine("対空砲火により");
        for (int i = 0; i < losses.GetSize(); ++i)
            log.AddLine(losses.GetAt(i)->GetString());
    } else {
        log.AddLine("対空砲火による損害なし");
    }
    ComposeScene();
    if (NotMovedAircraft() > 0) {
        ShowLog(BaseRaidStage::AntiAirResult);
        return;
    }
    log.AddLine("全機撃墜・撃退");
    if (m_pAirForce->m_nMission == kAirMissionAirborne) {
        log.AddLine("空挺作戦失敗！");
        m_pAirForce->SettleAirborneTroops();
        ShowLog(BaseRaidStage::AirborneFailed);
        return;
    }
    ShowLog(BaseRaidStage::RaidOver);
}

// --- the OK button

void CBombingBaseView::OnContinue() {
    if (!m_pRules) return;
    switch (m_stage) {
    case BaseRaidStage::AntiAirShown:
        m_pRules->m_log.Clear();
        if (!StartFire(true)) ShowAntiAircraftResult();
        return;
    case BaseRaidStage::AntiAirResult:
        m_pRules->m_log.Clear();
        NextAttack();
        return;
    case BaseRaidStage::MachineGunsShown:
        m_pRules->m_log.Clear();
        if (!StartFire(false)) ShowMachineGunResult();
        return;
    case BaseRaidStage::ShipReady:
        AttackCurrentShip();
        return;
    case BaseRaidStage::FortificationRate:
    case BaseRaidStage::FactoryAnnounced:
    case BaseRaidStage::UnitRate:
    case BaseRaidStage::AirfieldRate:
    case BaseRaidStage::ShipRate:
        DropBombs();
        return;
    case BaseRaidStage::ShipAnnounced:
        FireMachineGuns();
        return;
    case BaseRaidStage::UnitDamage:
        Strafe(true);
        return;
    case BaseRaidStage::AirfieldDamage:
        Strafe(false);
        return;
    case BaseRaidStage::FortificationDamage:
    case BaseRaidStage::FactoryDamage:
    case BaseRaidStage::UnitStrafing:
    case BaseRaidStage::ParkedStrafing:
    case BaseRaidStage::DocksLost:
        FinishAttack();
        return;
    case BaseRaidStage::ComputerAttack:
        PrepareAttack();
        return;
    case BaseRaidStage::RaidOver:
        EndRaid(TurnStep::BaseRaidOver);
        return;
    case BaseRaidStage::TroopsDropped:
        EndRaid(TurnStep::AirborneLanding);
        return;
    case BaseRaidStage::AirborneFailed:
        EndRaid(TurnStep::AirborneLandingOver);
        return;
    default:
        return;
    }
}

// --- choosing the next attack

void CBombingBaseView::NextAttack() {
    CAirForce& group = *m_pAirForce;
    CStringArrayPlus& log = m_pRules->m_log;
    if (group.m_nMission == kAirMissionAirborne) {
        group.SettleAirborneTroops();
        const int landed = group.m_pAirborneTroops ? group.m_pAirborneTroops->GetCount(0, 0) : 0;
        CString line;
        line.Format("空挺部隊%d部隊が降下！", landed);
        log.Clear();
        log.AddLine(line);
        ShowLog(BaseRaidStage::TroopsDropped);
        return;
    }
    if (group.m_nSide == kSideAllied) {
        if (!NextComputerAttack()) FinishRaid();
        return;
    }
    BuildTables();
    const BaseRaidOrder order = s_pfnTargetDialog(this, group);
    if (order.result != IDOK || !group.m_Group.GetAir(order.slot)) {
        FinishRaid();
        return;
    }
    int shipKind = order.shipKind;
    int count = order.count < 0 ? order.maximum : order.count;
    if (order.kind == kAirAttackShipsInPort && shipKind == kShipKindOwnChoice) {
        if (group.ChooseShipTarget(order.slot, m_shipsInPort, Doc()->m_SinarioHeader)) {
            shipKind = group.m_nShipTargetCategory;
            count = group.m_nShipCount;
        } else {
            shipKind = kShipKindAny;
            count = 1;
        }
    }
    TakeAttack(order.slot, order.kind, shipKind, count);
    PrepareAttack();
}

bool CBombingBaseView::NextComputerAttack() {
    CAirForce& group = *m_pAirForce;
    CTamrelDoc& doc = *Doc();
    for (;;) {
        Invalidate(FALSE);
        const int slot = group.ChooseAttackSlot();
        if (slot < 0) return false;
        if (group.ChooseBombingTarget(slot, *m_pBase, RaidTargetWorld{doc.m_ShipArray, doc.m_SinarioHeader})) {
            TakeAttack(slot, group.m_nAttackKind, group.m_nShipTargetCategory, group.m_nShipCount);
            const CAir* type = group.m_Group.GetAir(slot);
            CString line;
            line.Format("%s:%d機が", type ? type->m_strName.GetString() : "", m_nAircraft);
            m_pRules->m_log.Clear();
            m_pRules->m_log.AddLine(line);
            m_pRules->m_log.AddLine(AttackLine(m_nKind));
            ShowLog(BaseRaidStage::ComputerAttack);
            return true;
        }
        // Nothing there for this slot: it turns for home without a word.
        group.m_Group.RepelAircraft(slot, -1);
        ComposeScene();
    }
}

void CBombingBaseView::TakeAttack(int slot, int kind, int shipKind, int count) {
    const CAirListPlus& list = m_pAirForce->m_Group;
    const CAir* type = list.GetAir(slot);
    m_nSlot = slot;
    m_nKind = kind;
    m_nShipKind = shipKind;
    m_nShipCount = count;
    m_nBombType = type ? type->GetMission(list.GetLoadout(slot)).m_nBombType : kBombNone;
    m_nAircraft = list.GetCount(slot, CAirList::kNotMoved);
}

void CBombingBaseView::FinishRaid() {
    CAirListPlus& list = m_pAirForce->m_Group;
    for (int slot = 0; slot < CAirForce::kGroupSlots; ++slot)
        if (list.GetAir(slot) && list.GetCount(slot, CAirList::kNotMoved) > 0) list.RepelAircraft(slot, -1);
    m_pRules->m_log.Clear();
    ComposeScene();
    m_pRules->m_log.AddLine("爆撃終了");
    BuildTables();
    ShowLog(BaseRaidStage::RaidOver);
}

// --- one attack

void CBombingBaseView::PrepareAttack() {
    HidePanel();
    HideTables();
    CStringArrayPlus& log = m_pRules->m_log;
    log.Clear();
    m_nShots = m_pAirForce->GetBombCount(m_nSlot, m_nAircraft);
    switch (m_nKind) {
    case kAirAttackUnits:
    case kAirAttackAirfield: {
        const BaseRaidStage damage =
            m_nKind == kAirAttackUnits ? BaseRaidStage::UnitDamage : BaseRaidStage::AirfieldDamage;
        if (m_nBombType == kBombNone || m_nBombType == kBombTorpedo) {
            NoBombs(damage);
            return;
        }
        m_nHitRate = m_pRules->ComputeHitRate(m_nSlot, m_nKind, nullptr, 0, false);
        ShowLog(m_nKind == kAirAttackUnits ? BaseRaidStage::UnitRate : BaseRaidStage::AirfieldRate);
        return;
    }
    case kAirAttackFactory:
        m_nHitRate = m_pRules->ComputeHitRate(m_nSlot, m_nKind, nullptr, 0, true);
        ShowLog(BaseRaidStage::FactoryAnnounced);
        return;
    case kAirAttackFortifications:
        m_nHitRate = m_pRules->ComputeHitRate(m_nSlot, m_nKind, nullptr, 0, false);
        ShowLog(BaseRaidStage::FortificationRate);
        return;
    default:
        m_pRules->PickShipTargets(m_nSlot, m_nShipKind, m_nShipCount, m_targets, m_targetAircraft);
        AnnounceShipTarget();
        return;
    }
}

void CBombingBaseView::NoBombs(BaseRaidStage stage) {
    m_pRules->m_log.AddLine(m_nBombType == kBombTorpedo ? "魚雷装備のため爆撃なし" : "爆弾なし");
    ShowLog(stage);
}

void CBombingBaseView::DropBombs() {
    m_stage = BaseRaidStage::BombDrop;
    m_pRules->m_log.Clear();
    m_nDropFrame = 0;
    if (!SkipsEffects() && m_nBombType >= kBombTorpedo && m_nBombType <= kBombLarge) {
        LoadSheet(m_effectSheet, kBombPictures[m_nBombType]);
        PlayFrameSoundEffect(kBombSound);
        if (StartApproach(kBombDropTag, kBombDropPeriodMs)) return;
    }
    RollHits();
}

void CBombingBaseView::RollHits() {
    CBombingBaseRules& rules = *m_pRules;
    switch (m_nKind) {
    case kAirAttackUnits:
        m_nHits = rules.RollUnitHits(m_nShots, m_nHitRate);
        m_stage = BaseRaidStage::UnitOrAirfieldBlasts;
        break;
    case kAirAttackAirfield:
        m_nHits = rules.RollAirfieldHits(m_nShots, m_nHitRate);
        m_stage = BaseRaidStage::UnitOrAirfieldBlasts;
        break;
    case kAirAttackFactory:
        m_nHits = rules.RollFactoryHits(m_nShots);
        m_stage = BaseRaidStage::FactoryBlasts;
        break;
    case kAirAttackFortifications:
        m_nHits = rules.RollFortificationHits(m_nShots, m_nHitRate);
        m_stage = BaseRaidStage::FortificationBlasts;
        break;
    default: {
        m_nHits = rules.RollShipHits(m_nShots, m_nHitRate);
        m_stage = BaseRaidStage::HitWindow;
        Invalidate(FALSE);
        const int background = IsNightMission(m_pAirForce->m_nMission) ? 1 : 0;
        // A window that cannot open leaves the ship as it was; the raid goes on.
        if (!OpenHitWindow({m_pShip, kShipAttackAir, m_nBombType, m_nShots, m_nHits, m_nHitRate, background}))
            OnHitWindowClosed();
        return;
    }
    }
    Invalidate(FALSE);
    // A land attack without a hit has nothing to burst.
    if ((m_nHits == 0 && m_nKind != kAirAttackFactory) || !StartExplosions()) ApplyDamage();
}

void CBombingBaseView::ApplyDamage() {
    CBombingBaseRules& rules = *m_pRules;
    rules.m_log.Clear();
    switch (m_nKind) {
    case kAirAttackUnits:
        rules.ApplyUnitDamage(m_nBombType, m_nHits);
        ShowLog(BaseRaidStage::UnitDamage);
        return;
    case kAirAttackAirfield:
        rules.ApplyAirfieldDamage(m_nBombType, m_nHits);
        ShowLog(BaseRaidStage::AirfieldDamage);
        return;
    case kAirAttackFactory:
        rules.ApplyFactoryDamage(m_nBombType, m_nHits);
        ShowLog(BaseRaidStage::FactoryDamage);
        return;
    default:
        rules.ApplyFortificationDamage(m_nBombType, m_nHits);
        ShowLog(BaseRaidStage::FortificationDamage);
        return;
    }
}

void CBombingBaseView::Strafe(bool units) {
    CBombingBaseRules& rules = *m_pRules;
    rules.m_log.Clear();
    const bool strafed = units ? rules.StrafeUnits(m_nSlot) : rules.StrafeParkedAircraft(m_nSlot);
    if (strafed && !SkipsEffects()) PlayFrameSoundEffect(kStrafeSound);
    ComposeScene();
    ShowLog(units ? BaseRaidStage::UnitStrafing : BaseRaidStage::ParkedStrafing);
}

void CBombingBaseView::FinishAttack() {
    CAirListPlus& list = m_pAirForce->m_Group;
    // The slot has made its attack: what is left of it turns for home.
    if (list.GetAir(m_nSlot) && list.GetCount(m_nSlot, CAirList::kNotMoved) > 0) list.RepelAircraft(m_nSlot, -1);
    m_pRules->m_log.Clear();
    ComposeScene();
    HidePanel();
    DestroyLostDocks();
    if (m_pRules->m_DestroyedDocks.GetSize() > 0) {
        m_pRules->ReportDestroyedDocks();
        CTamrelDoc* doc = Doc();
        CHistory* entry = doc ? doc->m_HistoryArray.GetOpenEntry() : nullptr;
        for (int i = 0; i < m_pRules->m_DestroyedDocks.GetSize(); ++i) {
            CShip* ship = m_pRules->m_DestroyedDocks.GetAtOrNull(i);
            if (!ship) continue;
            if (entry) entry->AddSunkShip(*ship, kLostInDock);
            m_shipsInPort.RemoveShip(ship);
            if (doc) doc->RemoveShip(ship);
        }
        m_pRules->m_DestroyedDocks.RemoveAll();
        SortShipsIntoRows();
        ComposeScene();
        ShowLog(BaseRaidStage::DocksLost, kDockPopupSize);
        return;
    }
    if (NotMovedAircraft() > 0) {
        NextAttack();
        return;
    }
    m_pRules->m_log.AddLine("爆撃終了");
    BuildTables();
    ShowLog(BaseRaidStage::RaidOver);
}

void CBombingBaseView::DestroyLostDocks() {
    // A US naval yard's lost docks take the ships of its building schedule with them.
    CTamrelDoc* doc = Doc();
    for (; m_pRules->m_nScheduledShipsLost > 0; --m_pRules->m_nScheduledShipsLost)
        if (CShip* ship = doc ? doc->CreateScheduledUsShip() : nullptr) m_pRules->m_DestroyedDocks.Add(ship);
}

// --- ships in port

void CBombingBaseView::AnnounceShipTarget() {
    CStringArrayPlus& log = m_pRules->m_log;
    if (m_targets.GetSize() == 0) {
        m_pShip = nullptr;
        FinishAttack();
        return;
    }
    m_pShip = m_targets.GetAtOrNull(0);
    m_nShipAircraft = static_cast<int>(m_targetAircraft[0]);
    m_nShots = m_pAirForce->GetBombCount(m_nSlot, m_nShipAircraft);
    log.Clear();
    CString text;
    if (m_pShip) m_pShip->GetNameWithType(text);
    log.AddLine(text + "に");
    const CAir* type = m_pAirForce->m_Group.GetAir(m_nSlot);
    CString method;
    m_pAirForce->GetAttackMethodName(m_nSlot, method);
    text.Format("%s:%d機が%s", type ? type->m_strName.GetString() : "", m_nShipAircraft, method.GetString());
    log.AddLine(text);
    const bool level = type && m_nBombType != kBombTorpedo && !type->m_bDiveBomber;
    CString reason;
    const BaseRaidStage stage = BaseRaidScene::ShipAnnouncementStage(m_pAirForce->m_nMission, level, reason);
    if (!reason.IsEmpty()) log.AddLine(reason);
    ShowLog(stage, kShipPopupSize);
}

void CBombingBaseView::FireMachineGuns() {
    CBombingBaseRules& rules = *m_pRules;
    rules.m_log.Clear();
    const int guns = m_pShip ? rules.ShipMachineGunFire(m_nSlot, *m_pShip, m_nShipAircraft) : 0;
    ShowLog(guns > 0 ? BaseRaidStage::MachineGunsShown : BaseRaidStage::ShipReady);
}

void CBombingBaseView::ShowMachineGunResult() {
    CBombingBaseRules& rules = *m_pRules;
    CStringArrayPlus losses;
    rules.TakeFireResult(losses);
    const int lost = rules.m_attack.GetShotDown(m_nSlot) + rules.m_attack.GetRepelled(m_nSlot);
    m_nShipAircraft = std::max(m_nShipAircraft - lost, 0);
    rules.m_log.Clear();
    if (losses.GetSize() > 0) {
        for (int i = 0; i < losses.GetSize(); ++i)
            rules.m_log.AddLine(losses.GetAt(i)->GetString());
    } else {
        rules.m_log.AddLine("損害なし");
    }
    if (m_nShipAircraft == 0) rules.m_log.AddLine("全機撃墜・撃退");
    ComposeScene();
    ShowLog(BaseRaidStage::ShipReady);
}

void CBombingBaseView::AttackCurrentShip() {
    CBombingBaseRules& rules = *m_pRules;
    rules.m_log.Clear();
    if (m_nShipAircraft <= 0 || !m_pShip) {
        // Every attacker of this ship fell to its guns: the next ship.
        m_targets.RemoveAt(0);
        m_targetAircraft.RemoveAt(0);
        AnnounceShipTarget();
        return;
    }
    m_nShots = m_pAirForce->GetBombCount(m_nSlot, m_nShipAircraft);
    m_nHitRate = rules.ComputeHitRate(m_nSlot, kAirAttackShipsInPort, m_pShip, m_nShipAircraft, false);
    ShowLog(BaseRaidStage::ShipRate);
}

void CBombingBaseView::OnHitWindowClosed() {
    CShip* ship = m_pShip;
    m_pShip = nullptr;
    if (!ship) return;
    CTamrelDoc* doc = Doc();
    const bool sunk = ship->m_nState == kShipStateSunk;
    CBasePoint* force = ship->m_pLocation != m_pBase ? ship->m_pLocation : nullptr;
    m_pRules->FinishShipAttack(m_nSlot, *ship, m_nShipAircraft, doc ? doc->m_HistoryArray.GetOpenEntry() : nullptr);
    m_targets.RemoveAt(0);
    m_targetAircraft.RemoveAt(0);
    if (sunk && doc) {
        doc->RemoveShip(ship);
        // A force that lay in port with this ship alone goes with it.
        if (force && (IsTF(force) || IsSF(force))) {
            CShipArray left;
            doc->m_ShipArray.CollectShipsAt(force, &left);
            if (left.GetSize() == 0) doc->RemoveForce(force);
        }
    }
    SortShipsIntoRows();
    ComposeScene();
    AnnounceShipTarget();
}

// --- the end

void CBombingBaseView::EndRaid(TurnStep step) {
    if (!EndOnce()) return;
    StopApproach();
    HidePanel();
    PostFrameStep(step);
}

// --- input

void CBombingBaseView::OnRButtonDown(UINT flags, CPoint point) {
    CRect client;
    GetClientRect(&client);
    if (CheckFlags[RIGHTCLICK] && IsIdle() && client.PtInRect(point)) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    CView::OnRButtonDown(flags, point);
}
