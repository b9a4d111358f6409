// The main frame's full-screen screens: one view slot per screen kind, the switches that make a
// screen's view and put it in place of the current one, and the returns that bring the main map
// (or the screen a battle was started from) back.
#include <utility>

#include "air/AirForce.h"
#include "air/DogFightRules.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/RandomSource.h"
#include "model/TF.h"
#include "platform/Collections.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/View.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/AirMissionFlow.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenInputs.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"

namespace {

using ScreenSlotMember = CView* CMainFrame::*;

// In slot order, which is the order of the screen kinds.
constexpr ScreenSlotMember kScreenSlots[kScreenKindCount] = {
    &CMainFrame::m_pTitleView,
    &CMainFrame::m_pMainMapView,
    &CMainFrame::m_pAirDevelopmentView,
    &CMainFrame::m_pDogFightView,
    &CMainFrame::m_pAirProductView,
    &CMainFrame::m_pInfProView,
    &CMainFrame::m_pShipBuildView,
    &CMainFrame::m_pMineProductView,
    &CMainFrame::m_pMakeProductView,
    &CMainFrame::m_pBombingForceView,
    &CMainFrame::m_pBombingBaseView,
    &CMainFrame::m_pOptionView,
    &CMainFrame::m_pLandBattleView,
    &CMainFrame::m_pSeaBattleView,
    &CMainFrame::m_pSinarioSelectView,
    &CMainFrame::m_pSinarioInfoView,
    &CMainFrame::m_pLandCannonView,
    &CMainFrame::m_pSSBattleView,
    &CMainFrame::m_pDataFileView,
    &CMainFrame::m_pUsaMapView,
    &CMainFrame::m_pSSOperationView,
    &CMainFrame::m_pTankDevelopmentView,
    &CMainFrame::m_pClassDevelopmentView,
    &CMainFrame::m_pTechnologyDevelopmentView,
    &CMainFrame::m_pTankProductView,
    &CMainFrame::m_pDiplomacyView,
    &CMainFrame::m_pEventView,
    &CMainFrame::m_pEndingView,
    &CMainFrame::m_pManualEditView,
    &CMainFrame::m_pManualAirEditView,
    &CMainFrame::m_pManualCorpsEditView,
    &CMainFrame::m_pManualClassEditView,
    &CMainFrame::m_pManualShipEditView,
    &CMainFrame::m_pManualBaseEditView,
};

// Phase codes the production switches set before their screen opens.

// The screen transitions the main map plays when a screen returns to it.
constexpr int kTransitionDogFight = 0;
constexpr int kTransitionBombingForce = 1;
constexpr int kTransitionPlain = 2;
constexpr int kTransitionBombingBase = 3;
constexpr int kTransitionLandBattle = 4;
constexpr int kTransitionLandBattleFlagged = 5;
constexpr int kTransitionLandCannon = 6;
constexpr int kTransitionAfterSave = 9;
constexpr int kTransitionAirborneLandingOver = 10;
constexpr int kTransitionSpecialMissionMap = 11;
constexpr int kTransitionUsaMap = 12;
constexpr int kTransitionUsaMapFlagged = 13;
constexpr int kTransitionDiplomacy = 14;

// A screen whose view is not there runs its stand-in; the switch then does nothing.
bool ScreenAvailable(ScreenKind kind) {
    if (FindScreenView(kind)) return true;
    RunScreenStandIn(kind);
    return false;
}

// The screen's inputs, when its view takes them.
template <class TScreen, class TSet> void SetInputs(CView* view, TSet&& set) {
    if (auto* screen = dynamic_cast<TScreen*>(view)) set(*screen);
}

// A screen just opened (null when it could not be): its inputs, then its set-up.
template <class TScreen, class TSet> BOOL SetUpWithInputs(CView* view, TSet&& set) {
    if (!view) return FALSE;
    SetInputs<TScreen>(view, std::forward<TSet>(set));
    view->OnInitialUpdate();
    return TRUE;
}

} // namespace

// ---- primitives

CView*& CMainFrame::ScreenSlot(ScreenKind kind) { return this->*kScreenSlots[static_cast<int>(kind)]; }

int CMainFrame::FindFreePaneId() const {
    int id = static_cast<int>(AFX_IDW_PANE_FIRST);
    while (GetDlgItem(id))
        ++id;
    return id;
}

void CMainFrame::ActivateScreenView(CView* view) {
    if (!view) return;
    // One child holds the pane id at a time, so the layout and the framework find the shown screen.
    for (CWnd* holder = GetDlgItem(AFX_IDW_PANE_FIRST); holder && holder != view;
         holder = GetDlgItem(AFX_IDW_PANE_FIRST))
        holder->SetDlgCtrlID(FindFreePaneId());
    view->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    view->ShowWindow(SW_SHOW);
    if (!view->GetDocument()) {
        if (CDocument* doc = GetActiveDocument()) doc->AddView(view);
    }
    SetActiveView(view, TRUE);
}

void CMainFrame::HideScreenView(CView* view) {
    if (!view) return;
    view->ShowWindow(SW_HIDE);
    // The document closes with its last view, so that one stays.
    CDocument* doc = view->GetDocument();
    if (doc && doc->GetViews().size() > 1) doc->RemoveView(view);
}

void CMainFrame::DestroyScreenView(CView* view) {
    if (!view) return;
    for (ScreenSlotMember member : kScreenSlots) {
        CView*& slot = this->*member;
        if (slot != view) continue;
        slot = nullptr;
        if (GetActiveView() == view) SetActiveView(nullptr, FALSE);
        view->DestroyWindow();
        return;
    }
}

void CMainFrame::ForEachScreenView(CView* excluded, CObArray& views) const {
    for (ScreenSlotMember member : kScreenSlots) {
        CView* view = this->*member;
        if (view && view != excluded) views.Add(view);
    }
}

IMainMapScreen* CMainFrame::GetMainMapScreen() const { return dynamic_cast<IMainMapScreen*>(m_pMainMapView); }

// ---- the steps every switch shares

CView* CMainFrame::OpenScreen(ScreenKind kind, BOOL keepPrevious) {
    if (!ScreenAvailable(kind)) return nullptr;
    const CRuntimeClass* viewClass = FindScreenView(kind);
    CView* previous = GetActiveView();
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = GetActiveDocument();
    context.m_pCurrentFrame = this;
    CObject* object = viewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    // Created hidden, with an id of its own until it takes the pane id; a failed creation deletes
    // the view.
    if (!view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), this, static_cast<UINT>(FindFreePaneId()),
                      &context))
        return nullptr;
    ActivateScreenView(view);
    if (previous && previous != view) {
        HideScreenView(previous);
        if (!keepPrevious) DestroyScreenView(previous);
    }
    CView*& slot = ScreenSlot(kind);
    // The callers empty a slot before they fill it again; a view still in it would be lost, hidden.
    if (slot && slot != view) {
        HideScreenView(slot);
        DestroyScreenView(slot);
    }
    slot = view;
    RecalcLayout();
    return view;
}

BOOL CMainFrame::ShowScreen(ScreenKind kind, BOOL keepPrevious) {
    CView* view = OpenScreen(kind, keepPrevious);
    if (!view) return FALSE;
    view->OnInitialUpdate();
    return TRUE;
}

BOOL CMainFrame::BringBackMainMap() {
    if (!m_pMainMapView) return FALSE;
    CView* active = GetActiveView();
    ActivateScreenView(m_pMainMapView);
    if (active && active != m_pMainMapView) {
        HideScreenView(active);
        DestroyScreenView(active);
    }
    RecalcLayout();
    return TRUE;
}

void CMainFrame::ReturnToMainMapWith(int transition) {
    if (!BringBackMainMap()) return;
    if (IMainMapScreen* map = GetMainMapScreen()) map->StartScreenTransition(transition);
}

void CMainFrame::SetMainMapMenu() {
    const CTamrelDoc* doc = GetTamrelDoc();
    const bool operation = doc && doc->m_SinarioHeader.m_nPhase == TurnPhase::Operation;
    if (operation) {
        SwitchMenu(DeveloperMode ? IDR_MENU_MAP_OPERATION_DEVELOPER : IDR_MENU_MAP_OPERATION);
    } else {
        SwitchMenu(DeveloperMode ? IDR_MENU_MAP_DEVELOPER : IDR_MENU_MAP);
    }
}

void CMainFrame::SetTitleMenu() { SwitchMenu(DeveloperMode ? IDR_MENU_TITLE_DEVELOPER : IDR_MENU_TITLE); }

// ---- the main map

BOOL CMainFrame::SwitchToMainMap() { return ShowScreen(ScreenKind::MainMap, FALSE); }

BOOL CMainFrame::ResetToMainMap() {
    if (!ScreenAvailable(ScreenKind::MainMap)) return FALSE;
    if (CTamrelDoc* doc = GetTamrelDoc()) {
        doc->m_nMapMode = kMapModeNone;
        doc->m_nLargeMapMode = kMapModeNone;
    }
    CView* view = OpenScreen(ScreenKind::MainMap, FALSE);
    if (!view) return FALSE;
    // A loaded game starts from a clean frame: no screen of the game before survives.
    CObArray others;
    ForEachScreenView(view, others);
    for (int i = 0; i < others.GetSize(); ++i) {
        auto* other = static_cast<CView*>(others[i]);
        HideScreenView(other);
        DestroyScreenView(other);
    }
    view->OnInitialUpdate();
    return TRUE;
}

void CMainFrame::ReturnToMainMapView() { ReturnToMainMapWith(kTransitionPlain); }

void CMainFrame::ReturnToMainMap() { ReturnToMainMapWith(kTransitionSpecialMissionMap); }

void CMainFrame::ReturnToMapScreen() {
    if (m_pMainMapView) {
        ReturnToMainMapView();
        return;
    }
    if (!m_pTitleView) return;
    CView* active = GetActiveView();
    ActivateScreenView(m_pTitleView);
    if (active && active != m_pTitleView) {
        HideScreenView(active);
        DestroyScreenView(active);
    }
    RecalcLayout();
}

// ---- development and production

BOOL CMainFrame::SwitchToAirDevelopmentView(int screen) {
    return SetUpWithInputs<IAirDevelopmentScreen>(OpenScreen(ScreenKind::AirDevelopment, FALSE),
                                                  [&](IAirDevelopmentScreen& s) { s.SetScreenNumber(screen); });
}

BOOL CMainFrame::SwitchToAirProductView(int army) {
    return SetUpWithInputs<IAirProductScreen>(OpenScreen(ScreenKind::AirProduct, FALSE),
                                              [&](IAirProductScreen& s) { s.SetArmy(army); });
}

void CMainFrame::StartNavyAirProduction() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    doc->m_SinarioHeader.m_nPhase = TurnPhase::NavyAircraft;
    // No plant base at all counts as a lost plant: the main map shows the plant notice of the phase.
    const CBase* plant = doc->FindAircraftPlantBase(0);
    if (plant && plant->GetSide() == kSideJapan) {
        SwitchToAirProductView(0);
    } else {
        SwitchToMainMap();
    }
}

void CMainFrame::StartArmyAirProduction() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    doc->m_SinarioHeader.m_nPhase = TurnPhase::ArmyAircraft;
    const CBase* plant = doc->FindAircraftPlantBase(1);
    if (plant && plant->GetSide() == kSideJapan) {
        SwitchToAirProductView(1);
    } else if (m_pMainMapView && GetActiveView() == m_pMainMapView) {
        // The navy plant was lost too and the map is up already: it shows the notice at once.
        m_pMainMapView->PostMessage(GetTriggerMessage(), kTriggerAircraftPlantLost, 0);
    } else {
        SwitchToMainMap();
    }
}

BOOL CMainFrame::ShowScreenInPhase(ScreenKind kind, int phase) {
    // A screen that is not there leaves the phase as it was, too.
    if (!ScreenAvailable(kind)) return FALSE;
    if (CTamrelDoc* doc = GetTamrelDoc()) doc->m_SinarioHeader.m_nPhase = phase;
    return ShowScreen(kind, FALSE);
}

BOOL CMainFrame::SwitchToInfProView() { return ShowScreenInPhase(ScreenKind::InfPro, TurnPhase::Mobilisation); }

BOOL CMainFrame::SwitchToShipBuildView() { return ShowScreenInPhase(ScreenKind::ShipBuild, TurnPhase::Shipyard); }

BOOL CMainFrame::SwitchToMineProductView() { return ShowScreenInPhase(ScreenKind::MineProduct, TurnPhase::Mining); }

BOOL CMainFrame::SwitchToMakeProductView() { return ShowScreenInPhase(ScreenKind::MakeProduct, TurnPhase::Processing); }

BOOL CMainFrame::SwitchToTankDevelopmentView() { return ShowScreen(ScreenKind::TankDevelopment, FALSE); }

BOOL CMainFrame::SwitchToClassDevelopmentView() { return ShowScreen(ScreenKind::ClassDevelopment, FALSE); }

BOOL CMainFrame::SwitchToTechnologyDevelopmentView() { return ShowScreen(ScreenKind::TechnologyDevelopment, FALSE); }

BOOL CMainFrame::SwitchToTankProductView() { return ShowScreen(ScreenKind::TankProduct, FALSE); }

// ---- air battles

BOOL CMainFrame::SwitchToDogFightView() {
    if (SetUpWithInputs<IAirBattleScreen>(OpenScreen(ScreenKind::DogFight, TRUE),
                                          [&](IAirBattleScreen& s) { s.SetAirForce(AirMission().m_pRaid); }))
        return TRUE;
    // Without its screen the combat is still fought, and the raid goes on with its result.
    CTamrelDoc* doc = GetTamrelDoc();
    CAirForce* raid = AirMission().m_pRaid;
    if (raid && raid->m_pInterceptors && doc) {
        CGameRandom random;
        CDogFightRules(*raid, *raid->m_pInterceptors, doc->m_SinarioHeader, random).FightToTheEnd();
        PostStep(*this, TurnStep::AirCombatOver);
    }
    return FALSE;
}

void CMainFrame::ReturnFromDogFightView() { ReturnToMainMapWith(kTransitionDogFight); }

BOOL CMainFrame::SwitchToBombingForceView() {
    return SetUpWithInputs<IAirBattleScreen>(OpenScreen(ScreenKind::BombingForce, TRUE),
                                             [&](IAirBattleScreen& s) { s.SetAirForce(AirMission().m_pRaid); });
}

void CMainFrame::ReturnFromBombingForceView() { ReturnToMainMapWith(kTransitionBombingForce); }

BOOL CMainFrame::SwitchToBombingBaseView() {
    return SetUpWithInputs<IAirBattleScreen>(OpenScreen(ScreenKind::BombingBase, TRUE),
                                             [&](IAirBattleScreen& s) { s.SetAirForce(AirMission().m_pRaid); });
}

void CMainFrame::ReturnFromBombingBaseView(TurnStep step) {
    ReturnToMainMapWith(step == TurnStep::AirborneLandingOver ? kTransitionAirborneLandingOver
                                                              : kTransitionBombingBase);
}

// ---- scenario settings

BOOL CMainFrame::SwitchToOptionView() {
    CView* view = OpenScreen(ScreenKind::Option, FALSE);
    if (!view) return FALSE;
    // A new game starts from a clean frame: every other screen goes, the title included.
    CObArray others;
    ForEachScreenView(view, others);
    for (int i = 0; i < others.GetSize(); ++i) {
        auto* other = static_cast<CView*>(others[i]);
        HideScreenView(other);
        DestroyScreenView(other);
    }
    SetInputs<IOptionScreen>(view, [](IOptionScreen& s) { s.SetMode(1); });
    view->OnInitialUpdate();
    return TRUE;
}

BOOL CMainFrame::OpenOptionViewInGame() {
    return SetUpWithInputs<IOptionScreen>(OpenScreen(ScreenKind::Option, TRUE), [](IOptionScreen& s) { s.SetMode(0); });
}

// ---- land and sea battles

BOOL CMainFrame::SwitchToLandBattleView(CBasePoint* source, CBase* target, CCorpsListPlus* attackers,
                                        CCorpsListPlus* defenders, CCorpsList* airborne) {
    return SetUpWithInputs<ILandBattleScreen>(OpenScreen(ScreenKind::LandBattle, TRUE), [&](ILandBattleScreen& s) {
        s.SetBattle(source, target, attackers, defenders, airborne);
    });
}

void CMainFrame::ReturnFromLandBattleView(int flag) {
    ReturnToMainMapWith(flag ? kTransitionLandBattleFlagged : kTransitionLandBattle);
}

BOOL CMainFrame::SwitchToSeaBattleView(CTF* force, CTF* other, int battleType, int rounds, int day, int moverSide) {
    CView* view = OpenScreen(ScreenKind::SeaBattle, TRUE);
    if (!view) return FALSE;
    const bool firstIsJapanese = force && force->GetSide() == kSideJapan;
    CTF* japanese = firstIsJapanese ? force : other;
    CTF* allied = firstIsJapanese ? other : force;
    SetInputs<ISeaBattleScreen>(
        view, [&](ISeaBattleScreen& s) { s.SetBattle(japanese, allied, battleType, rounds, day, moverSide); });
    view->OnInitialUpdate();
    return TRUE;
}

void CMainFrame::ReturnFromSeaBattleView(CBasePointArray* forces) {
    IMainMapScreen* map = BringBackMainMap() ? GetMainMapScreen() : nullptr;
    if (!map) {
        delete forces;
        return;
    }
    map->RemoveForcesAndReveal(forces);
}

BOOL CMainFrame::SwitchToLandCannonView(CTF* fleet, CBase* base, int finalDistance) {
    return SetUpWithInputs<ILandCannonScreen>(OpenScreen(ScreenKind::LandCannon, TRUE), [&](ILandCannonScreen& s) {
        s.SetBombardment(fleet, base, finalDistance);
    });
}

void CMainFrame::ReturnFromLandCannonView() { ReturnToMainMapWith(kTransitionLandCannon); }

BOOL CMainFrame::SwitchToSSBattleView(CTF* escorts, CSF* submarines, int detected, int weather) {
    return SetUpWithInputs<ISSBattleScreen>(OpenScreen(ScreenKind::SSBattle, TRUE), [&](ISSBattleScreen& s) {
        s.SetBattle(escorts, submarines, detected, weather);
    });
}

void CMainFrame::ReturnFromSSBattleView(CBasePointArray* forces) {
    if (m_pMainMapView) {
        IMainMapScreen* map = BringBackMainMap() ? GetMainMapScreen() : nullptr;
        if (map) {
            map->RemoveForcesAndRevealSub(forces);
        } else {
            delete forces;
        }
        return;
    }
    // A battle of the special missions: that screen settles the losses itself.
    delete forces;
    if (!m_pSSOperationView) return;
    CView* active = GetActiveView();
    ActivateScreenView(m_pSSOperationView);
    if (active && active != m_pSSOperationView) {
        HideScreenView(active);
        DestroyScreenView(active);
    }
    RecalcLayout();
    SetInputs<ISSOperationScreen>(m_pSSOperationView, [](ISSOperationScreen& s) { s.StartReturnWipe(); });
}

// ---- scenario selection

BOOL CMainFrame::SwitchToSinarioSelectView() { return ShowScreen(ScreenKind::SinarioSelect, TRUE); }

BOOL CMainFrame::SwitchToSinarioInfoView(int scenario) {
    return SetUpWithInputs<ISinarioInfoScreen>(OpenScreen(ScreenKind::SinarioInfo, TRUE),
                                               [&](ISinarioInfoScreen& s) { s.SetScenarioNumber(scenario); });
}

void CMainFrame::ReturnToSinarioSelectView() {
    CView* select = m_pSinarioSelectView;
    if (!select) return;
    CView* active = GetActiveView();
    ActivateScreenView(select);
    if (active && active != select) {
        HideScreenView(active);
        DestroyScreenView(active);
    }
    RecalcLayout();
    SetInputs<ISinarioSelectScreen>(select, [](ISinarioSelectScreen& s) { s.StartReturnWipe(); });
}

void CMainFrame::LeaveScenarioScreens() {
    CView* active = GetActiveView();
    CObArray others;
    ForEachScreenView(active, others);
    // Nothing to go back to: the scenario screen stays rather than leave the frame empty.
    if (others.GetSize() == 0) return;
    auto* back = static_cast<CView*>(others[0]);
    ActivateScreenView(back);
    if (active) {
        HideScreenView(active);
        DestroyScreenView(active);
    }
    RecalcLayout();
    back->PostMessage(GetTriggerMessage(), kTriggerScenarioScreensLeft, 0);
}

// ---- save slots

BOOL CMainFrame::SwitchToDataFileView(int mode) {
    return SetUpWithInputs<IDataFileScreen>(OpenScreen(ScreenKind::DataFile, TRUE),
                                            [&](IDataFileScreen& s) { s.SetMode(mode); });
}

void CMainFrame::ReturnFromDataScreen(int kind) {
    if (kind < 0 || kind > 2) return;
    CView* dataScreen = GetActiveView();
    if (kind == 0 && m_pMainMapView) {
        ActivateScreenView(m_pMainMapView);
        if (dataScreen && dataScreen != m_pMainMapView) {
            HideScreenView(dataScreen);
            DestroyScreenView(dataScreen);
        }
        RecalcLayout();
        if (IMainMapScreen* map = GetMainMapScreen()) map->StartScreenTransition(kTransitionAfterSave);
        SetMainMapMenu();
        DrawMenuBar();
        return;
    }
    // A loaded game is a new world: a force being organised in the old one is given up.
    if (kind == 1) ForceOrganize().EndForceOperation();
    // A save with no game on the map (the developer's title menu offers it) comes back as a load
    // does. With neither screen to come back to, the save-slot screen stays rather than a blank.
    if (!m_pTitleView && !m_pMainMapView) return;
    // Kind 1: the title first, then the map, so the map wins when both exist; kind 2 the reverse.
    const bool mapWins = kind != 2;
    CView* first = mapWins ? m_pTitleView : m_pMainMapView;
    CView* last = mapWins ? m_pMainMapView : m_pTitleView;
    for (CView* view : {first, last}) {
        if (!view) continue;
        ActivateScreenView(view);
        if (view == m_pMainMapView) {
            SetMainMapMenu();
        } else {
            SetTitleMenu();
        }
    }
    // Only the winner stays on show.
    if (first && last) HideScreenView(first);
    if (dataScreen && dataScreen != first && dataScreen != last) {
        HideScreenView(dataScreen);
        DestroyScreenView(dataScreen);
    }
    RecalcLayout();
    DrawMenuBar();
}

// ---- maps opened from the Info menu, diplomacy, events, ending

BOOL CMainFrame::SwitchToUsaMapView(int flag) {
    CView* view = OpenScreen(ScreenKind::UsaMap, TRUE);
    if (!view) return FALSE;
    // Without the flag the view keeps its own default, the strategic-bombing target mode.
    if (flag) SetInputs<IUsaMapScreen>(view, [](IUsaMapScreen& s) { s.SetMode(0); });
    view->OnInitialUpdate();
    return TRUE;
}

void CMainFrame::ReturnFromUsaMapView(int flag) {
    ReturnToMainMapWith(flag ? kTransitionUsaMapFlagged : kTransitionUsaMap);
}

BOOL CMainFrame::SwitchToSSOperationView(int returnFlag) {
    return SetUpWithInputs<ISSOperationScreen>(OpenScreen(ScreenKind::SSOperation, returnFlag != 0),
                                               [&](ISSOperationScreen& s) { s.SetReturnFlag(returnFlag); });
}

BOOL CMainFrame::SwitchToDiplomacyView(int returnFlag) {
    return SetUpWithInputs<IDiplomacyScreen>(OpenScreen(ScreenKind::Diplomacy, returnFlag != 0),
                                             [&](IDiplomacyScreen& s) { s.SetReturnFlag(returnFlag); });
}

void CMainFrame::ReturnFromDiplomacyView() { ReturnToMainMapWith(kTransitionDiplomacy); }

BOOL CMainFrame::SwitchToEventView() { return ShowScreen(ScreenKind::Event, FALSE); }

BOOL CMainFrame::SwitchToEndingView(int kind) {
    return SetUpWithInputs<IEndingScreen>(OpenScreen(ScreenKind::Ending, FALSE),
                                          [&](IEndingScreen& s) { s.SetEndingKind(kind); });
}

// ---- the player's scenario editor

BOOL CMainFrame::SwitchToManualEditView() { return ShowScreen(ScreenKind::ManualEdit, FALSE); }

BOOL CMainFrame::SwitchToManualAirEditView() { return ShowScreen(ScreenKind::ManualAirEdit, FALSE); }

BOOL CMainFrame::SwitchToManualCorpsEditView() { return ShowScreen(ScreenKind::ManualCorpsEdit, FALSE); }

BOOL CMainFrame::SwitchToManualClassEditView() { return ShowScreen(ScreenKind::ManualClassEdit, FALSE); }

BOOL CMainFrame::SwitchToManualShipEditView() { return ShowScreen(ScreenKind::ManualShipEdit, FALSE); }

BOOL CMainFrame::SwitchToManualBaseEditView() { return ShowScreen(ScreenKind::ManualBaseEdit, FALSE); }
