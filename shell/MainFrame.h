#pragma once
// The program's one top-level window. It hosts one full-screen view at a time, keeps the pop-up
// frames that float above it (at most one of each kind), swaps the whole menu bar when the screen
// changes, carries the turn's state between steps and plays the music and sound effects.
//
// Pop-up protocol: every pop-up frame of a slot sends CLOSE (wParam itself, lParam its window
// handle) to the main window from its own DestroyWindow, before its window goes; the frame then
// empties the slot, so the next opener makes a fresh frame.
#include <memory>

#include "core/TurnSteps.h"
#include "platform/FrameWnd.h"
#include "resources/ResourceIds.h"
#include "shell/CheckReportList.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrameSeams.h"
#include "shell/OperationState.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/Sound.h"
#include "shell/StepRunBound.h"

class CAir;
class CAirListPlus;
class CAirMissionFlow;
class CAirborneFlow;
class CBase;
class CBasePoint;
class CBasePointArray;
class CClass;
class CCorps;
class CCorpsList;
class CCorpsListPlus;
class CCounterAttackFlow;
class CDialog;
class CForceOrganizeFlow;
class CObArray;
class CObject;
class CSF;
class CShip;
class CShipArray;
class CTamrelDoc;
class CTF;
class CView;
class IAlliedPlayer;
class ILargeMapHost;
class IMainMapScreen;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // The client area every screen is drawn for.
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 519;

    // ---- pop-up frames, null while closed (kinds and openers: the menu commands)
    CFrameWnd* m_pBaseEditFrame = nullptr;
    CFrameWnd* m_pUsaBaseEditFrame = nullptr;
    CFrameWnd* m_pAirEditFrame = nullptr;
    CFrameWnd* m_pClassEditFrame = nullptr;
    CFrameWnd* m_pCorpsEditFrame = nullptr;
    CFrameWnd* m_pShipEditFrame = nullptr;
    CFrameWnd* m_pSinarioEditFrame = nullptr;
    CFrameWnd* m_pTaskForceEditFrame = nullptr;
    CFrameWnd* m_pSubMarineForceEditFrame = nullptr;
    CFrameWnd* m_pShipNameEditFrame = nullptr;
    CFrameWnd* m_pUsaShipProductEditFrame = nullptr;
    CFrameWnd* m_pUkShipProductEditFrame = nullptr;
    CFrameWnd* m_pUkSubmarineProductEditFrame = nullptr;
    CFrameWnd* m_pTrainEditFrame = nullptr;
    CFrameWnd* m_pTechnologyEditFrame = nullptr;
    CFrameWnd* m_pLargeMapFrame = nullptr;
    CFrameWnd* m_pCountryBaseEditFrame = nullptr;
    CFrameWnd* m_pCheckFlagFrame = nullptr;
    CFrameWnd* m_pAirDataFrame = nullptr;
    CFrameWnd* m_pClassListFrame = nullptr;
    CFrameWnd* m_pClassDataFrame = nullptr;
    CFrameWnd* m_pAirListFrame = nullptr;
    CFrameWnd* m_pShipListFrame = nullptr;
    CFrameWnd* m_pShipDataFrame = nullptr;
    CFrameWnd* m_pBaseDataFrame = nullptr;
    CFrameWnd* m_pBaseListFrame = nullptr;
    CFrameWnd* m_pTFListFrame = nullptr;
    CFrameWnd* m_pSFListFrame = nullptr;
    CFrameWnd* m_pTFDataFrame = nullptr;
    CFrameWnd* m_pSFDataFrame = nullptr;
    CFrameWnd* m_pWeatherEditFrame = nullptr;
    CFrameWnd* m_pCorpsDataFrame = nullptr;
    CFrameWnd* m_pCorpsListFrame = nullptr;
    CFrameWnd* m_pStockListFrame = nullptr;
    CFrameWnd* m_pAirPositionListFrame = nullptr;
    CFrameWnd* m_pCorpsPositionListFrame = nullptr;
    CFrameWnd* m_pClassPositionListFrame = nullptr;
    CFrameWnd* m_pClassSpecFrame = nullptr;
    CFrameWnd* m_pTankSpecFrame = nullptr;
    CFrameWnd* m_pAirSpecFrame = nullptr;
    CFrameWnd* m_pHistoryFrame = nullptr;
    static constexpr int kPopupSlotCount = 41;

    // ---- full-screen views, one slot per screen kind, null when that screen does not exist
    CView* m_pTitleView = nullptr;
    CView* m_pMainMapView = nullptr;
    CView* m_pAirDevelopmentView = nullptr;
    CView* m_pDogFightView = nullptr;
    CView* m_pAirProductView = nullptr;
    CView* m_pInfProView = nullptr;
    CView* m_pShipBuildView = nullptr;
    CView* m_pMineProductView = nullptr;
    CView* m_pMakeProductView = nullptr;
    CView* m_pBombingForceView = nullptr;
    CView* m_pBombingBaseView = nullptr;
    CView* m_pOptionView = nullptr;
    CView* m_pLandBattleView = nullptr;
    CView* m_pSeaBattleView = nullptr;
    CView* m_pSinarioSelectView = nullptr;
    CView* m_pSinarioInfoView = nullptr;
    CView* m_pLandCannonView = nullptr;
    CView* m_pSSBattleView = nullptr;
    CView* m_pDataFileView = nullptr;
    CView* m_pUsaMapView = nullptr;
    CView* m_pSSOperationView = nullptr;
    CView* m_pTankDevelopmentView = nullptr;
    CView* m_pClassDevelopmentView = nullptr;
    CView* m_pTechnologyDevelopmentView = nullptr;
    CView* m_pTankProductView = nullptr;
    CView* m_pDiplomacyView = nullptr;
    CView* m_pEventView = nullptr;
    CView* m_pEndingView = nullptr;
    CView* m_pManualEditView = nullptr;
    CView* m_pManualAirEditView = nullptr;
    CView* m_pManualCorpsEditView = nullptr;
    CView* m_pManualClassEditView = nullptr;
    CView* m_pManualShipEditView = nullptr;
    CView* m_pManualBaseEditView = nullptr;

    // ---- the main map's panels
    CWnd* m_pPointPanel = nullptr;
    CWnd* m_pAirGroupWnd = nullptr;

    // ---- the turn between steps
    // The order under way, the automatic step running and the side that has just acted.
    COperationState m_operation;
    // Busy flags: a modal command dialog is open; a command started from a data window runs; the
    // line or circle scale is on.
    int m_bDialogBusy = 0;
    int m_bDataWindowBusy = 0;
    int m_bScaleMode = 0;
    // An operation in progress that a data window must not interrupt by opening another object
    // (shell/FramePendingNotice.h): 0 none, 1 a base's air-unit order being changed.
    int m_nPendingNotice = 0;
    // The trace windows; every in-process trace record goes here while the frame has its window.
    CCheckReportList m_reportList;
    // Stops a step that would run on for ever (shell/MainFrameSteps.cpp).
    CStepRunBound m_stepBound;
    // The dock list while it runs modally.
    CDialog* m_pDockListDlg = nullptr;
    // The player ended the operation phase; the Allied side acts until the commands run out.
    int m_bPhaseEndRequested = 0;
    // The large map was the active window when it was hidden.
    int m_bLargeMapWasActive = 0;
    // The cell on which "マップ拡大" centres the large map: where the main map's context menu was
    // last opened (the middle of the map before that).
    CPoint m_ptLargeMapCentre{400, 250};

    CSound m_sound;

    // ---- window
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    // Closes every pop-up first (each empties its slot through CLOSE), then the frame.
    BOOL DestroyWindow() override;
    // Sizes the window for the 800 x 519 client area: centred when the work area is wider than
    // 800, else with the client area at the screen's left edge.
    void FitToScreen();
    // Loads the menu bar resource, makes it the window's and the frame's menu and destroys the
    // old one. The caller redraws the bar.
    BOOL SwitchMenu(UINT menuId);

    // ---- the registered messages
    // CLOSE: 1 when the window was the point panel, the air group window or a slot.
    LRESULT OnPopupClosed(WPARAM wParam, LPARAM lParam);
    // TRIGGER: the turn's step dispatcher (shell/MainFrameSteps.cpp); always 0.
    LRESULT OnTrigger(WPARAM wParam, LPARAM lParam);

    // ---- state
    // kTriggerRepaint to every window that shows game state.
    void RefreshAllWindows();
    // A busy flag is set, or the phase is not one in which the player may act.
    BOOL IsBusy() const;
    void SetStepRunning(int value);
    void SetDialogBusy(int value);
    void SetDataWindowBusy(int value);
    void SetScaleMode(int value);

    // ---- the object-changed broadcast (shell/MainFrameObjectChanged.cpp)
    // The kinds of model/ObjectChangedNotice.h and kObjectChangedMapPoint: the view of every open
    // pop-up frame and the point panels that listen (IObjectChangedListener) hear it; a ship that
    // goes is also sent as kTriggerObjectChanged to every window of the base sheet and to the
    // dock list. Called before a removed object is deleted.
    void NotifyObjectChanged(int kind, CObject* object, int extra = 0);
    // The model's notices reach the frame through this receiver while the frame lives.
    static void DeliverObjectChanged(int kind, CObject* object, int extra);

    // ---- pop-ups
    void ClosePointPanels();
    // The panels, the air group window, the large map and every information frame; editors stay.
    void CloseAllPopups();
    void CloseLargeMap();
    // ---- the large map (shell/MainFrameLargeMap.cpp)
    // The open large map as the frame talks to it; null while there is none.
    ILargeMapHost* GetLargeMap() const;
    // Hidden while an order's dialog is up, remembering whether it was the active window; shown
    // again, activated only if it was.
    void HideLargeMap();
    void RestoreLargeMap();
    void EnableLargeMap(int flag);

    CTamrelDoc* GetTamrelDoc() const;

    // ==== full-screen view switching (shell/MainFrameScreens.cpp) ====
    // Every switch makes the new screen's view from the class registered for its kind, makes it
    // the active view, hides the previous one and destroys it or keeps it hidden for its return,
    // sets the screen's inputs and runs its set-up. A switch answers FALSE, after telling the
    // player, when no view class is registered for the screen; the current screen then stays.

    // ---- primitives
    // The first child id from the pane id 0xE900 upward that no child of the frame uses.
    int FindFreePaneId() const;
    // The view takes the pane id, is shown, joins the active document when it has none and becomes
    // the active view (both views hear of it).
    void ActivateScreenView(CView* view);
    // The view is hidden and leaves its document, so document-wide updates no longer reach it.
    void HideScreenView(CView* view);
    // Destroys a view held in one of the 34 slots and empties the slot; any other view is left alone.
    void DestroyScreenView(CView* view);
    // Appends every existing slot view but the excluded one, in slot order.
    void ForEachScreenView(CView* excluded, CObArray& views) const;
    // Called once by the title view.
    void SetTitleView(CView* view) { m_pTitleView = view; }
    // The main map view as the frame talks to it; null while there is none.
    IMainMapScreen* GetMainMapScreen() const;

    // ---- switches and returns
    BOOL SwitchToMainMap();
    BOOL ResetToMainMap(); // every other screen goes, map overlays off
    BOOL SwitchToAirDevelopmentView(int screen);
    BOOL SwitchToDogFightView(); // the air mission's strike group
    void ReturnFromDogFightView();
    BOOL SwitchToAirProductView(int army); // 0 navy, 1 army
    void StartNavyAirProduction();
    void StartArmyAirProduction();
    BOOL SwitchToInfProView();
    BOOL SwitchToShipBuildView();
    BOOL SwitchToMineProductView();
    BOOL SwitchToMakeProductView();
    BOOL SwitchToBombingForceView(); // the air mission's strike group
    void ReturnFromBombingForceView();
    BOOL SwitchToBombingBaseView(); // the air mission's strike group
    void ReturnFromBombingBaseView(TurnStep step);
    BOOL SwitchToOptionView(); // new game: every other screen goes
    BOOL OpenOptionViewInGame();
    void ReturnToMainMapView(); // transition 2
    void ReturnToMapScreen();   // the main map, else the title
    BOOL SwitchToLandBattleView(CBasePoint* source, CBase* target, CCorpsListPlus* attackers, CCorpsListPlus* defenders,
                                CCorpsList* airborne);
    void ReturnFromLandBattleView(int flag);
    // The Japanese fleet goes to the screen first, whichever of the two it is.
    BOOL SwitchToSeaBattleView(CTF* force, CTF* other, int battleType, int rounds, int day, int moverSide);
    void ReturnFromSeaBattleView(CBasePointArray* forces); // the list goes to the map
    BOOL SwitchToSinarioSelectView();
    BOOL SwitchToSinarioInfoView(int scenario);
    void ReturnToSinarioSelectView();
    void LeaveScenarioScreens(); // back to the first other screen in slot order, which is told so
    BOOL SwitchToLandCannonView(CTF* fleet, CBase* base, int finalDistance);
    void ReturnFromLandCannonView();
    BOOL SwitchToSSBattleView(CTF* escorts, CSF* submarines, int detected, int weather);
    // To the main map, or back to the special missions that started the battle.
    void ReturnFromSSBattleView(CBasePointArray* forces);
    BOOL SwitchToDataFileView(int mode); // 0 save, 1 load, 2 delete
    // The save-slot screen ended: 0 after a save, 1 and 2 after a load or delete (1: the main map
    // wins over the title, 2: the title wins).
    void ReturnFromDataScreen(int kind);
    BOOL SwitchToUsaMapView(int flag); // non-zero: information mode
    void ReturnFromUsaMapView(int flag);
    BOOL SwitchToSSOperationView(int returnFlag); // the previous screen kept only with the flag
    void ReturnToMainMap();
    BOOL SwitchToTankDevelopmentView();
    BOOL SwitchToClassDevelopmentView();
    BOOL SwitchToTechnologyDevelopmentView();
    BOOL SwitchToTankProductView();
    BOOL SwitchToDiplomacyView(int returnFlag); // the previous screen kept only with the flag
    void ReturnFromDiplomacyView();
    BOOL SwitchToEventView();
    BOOL SwitchToEndingView(int kind);
    // The player's scenario editor: the hub and its five pages.
    BOOL SwitchToManualEditView();
    BOOL SwitchToManualAirEditView();
    BOOL SwitchToManualCorpsEditView();
    BOOL SwitchToManualClassEditView();
    BOOL SwitchToManualShipEditView();
    BOOL SwitchToManualBaseEditView();
    // ==== end of full-screen view switching ====

    // ==== commands of the turn, the game files and the menus (shell/MainFrameCommands.cpp,
    // shell/MainFrameMenuCommands.cpp) ====
    // Installed by the dialogs that form and route a sea force; not installed, the stand-in runs
    // and the dialog counts as cancelled.
    static Seam<ForceShipSelectDialogRunner> s_pfnForceShipSelectDlg;
    static Seam<MoveModeDialogRunner> s_pfnMoveModeDlg;
    static Seam<RouteSelectDialogRunner> s_pfnRouteSelectDlg;
    // Installed by the regular-transport list dialog.
    static Seam<MoveStockListDialogRunner> s_pfnMoveStockListDlg;
    // Installed by the route list dialog; the menu greys its command while it is not.
    static Seam<RouteListDialogRunner> s_pfnRouteListDlg;
    // The dialogs, orders and enlarged map of the screen folders, installed at start-up.
    static inline FrameParts s_parts;
    BOOL IsMainMapActive() const;
    BOOL IsTitleActive() const;
    // The operation commands are used up: on to route navigation (phase 400 only).
    void EndOperationPhase();
    // The route-navigation board on the main map, built once per navigation.
    void ShowNavigationBoard();
    // ==== end of the commands ====

    // ==== the phase steps: patrols, public order, repairs, fuel and the Allied turn
    // (shell/MainFrameTurnSteps.cpp) ====
    // The Allied computer player, installed by it; while there is none the Allies pass.
    IAlliedPlayer* m_pAlliedPlayer = nullptr;
    // The notice at the start of phases 300 to 900: the turn's date over the phase's name.
    void ShowPhaseNotice();
    // The player's regular patrols at the end of phase 300, each cancelled one told with its
    // reason: 1 when a flight started (TurnStep::RegularPatrol posted), 0 when none is left.
    int RunRegularPatrols();
    // Phase 800: the Japanese bases' uprisings, then every base's public-order step.
    void CheckUprisings();
    // Start of phase 600: the repair ships' repairs, each offered to the player.
    void OfferRepair();
    // End of phase 900: the refuelling offers of the fleets at sea, then one step's fuel burnt by
    // every Japanese force at sea; ships left dry sink and a force left empty is gone.
    void OfferAtSeaRefuel();
    void ReportFuelSinkings(const CShipArray& ships);
    void ReportAnnihilated(CBasePoint* force);
    // The Allied computer player's move in a command cycle: 1 when an action started (its step
    // goes on with it), 0 when it passed (TurnStep::NextOperation posted).
    int RunAlliedOperations();
    // ==== end of the phase steps ====

    // ==== the turn's steps (shell/MainFrameSteps.cpp) ====
    // One step of the operation phase's command cycles: the side that has just acted hands on to
    // the other, and the second action of a cycle uses up one operation command.
    void NextOperationStep();
    // Loads the developer's scenario file 16 (developer mode only) or the chosen scenario and
    // starts the new game with TurnStep::NewGame; a load that fails leaves the player on the selection screen.
    void LoadChosenScenario(int number);
    // The main map's menu in the current phase.
    void SetMenuByPhase();
    // ==== end of the turn's steps ====

    // ==== the operation's flows (shell/AirMissionFlow.h, shell/AirborneFlow.h,
    // shell/CounterAttackFlow.h, shell/ForceOrganizeFlow.h); screens reach them through
    // shell/OperationFlows.h ====
    CAirMissionFlow& AirMission() const;
    CAirborneFlow& Airborne() const;
    CCounterAttackFlow& CounterAttack() const;
    CForceOrganizeFlow& ForceOrganize() const;

    // ==== the air group window of a mission being ordered (shell/MainFrameAirGroupWnd.cpp) ====
    // The air group window on the active window: the enlarged map's while it is the active
    // window, else the frame's own. Nothing when that window has one already.
    void ShowAirGroupWnd(std::unique_ptr<CAirListPlus> group);
    void CreateAirGroupWnd(std::unique_ptr<CAirListPlus> group);
    // The frame's and the enlarged map's windows go; the frame's alone; the frame's (null: none).
    void CloseAirGroupWnds();
    void DestroyAirGroupWnd();
    CWnd* GetAirGroupWnd() const { return m_pAirGroupWnd; }
    // ==== end of the air group window ====

    // ---- the history sheets "史実" of a ship class, a land-weapon type and an aircraft type
    // (shell/MainFrameDataSheets.cpp): the open sheet is restored and then shows the type;
    // otherwise a new sheet opens on it. While the sheet's view is not installed the player is told
    // that the screen is missing.
    void ShowClassSpec(CClass* shipClass);
    void ShowTankSpec(CCorps* corps);
    void ShowAirSpec(CAir* air);
    // ---- the data sheets of a fleet and a submarine force: the open sheet is restored and shows
    // the force, or a new one opens on it. FALSE when no sheet opened (null, or the sheet's view
    // not installed: the player is told that the screen is missing).
    BOOL ShowFleetInfo(CTF* fleet);
    BOOL ShowSubForceInfo(CSF* force);
    // The data sheets of a base ("根拠地データ") and of a ship ("個艦データ"), and of a map object
    // by its class (a base, a fleet or a submarine force): the open sheet shows the object and is
    // restored; otherwise a new sheet opens on it. Nothing for null; while the sheet's view is not
    // installed the player is told that the screen is missing.
    void ShowBaseData(CBase* base);
    void ShowShipData(CShip* ship);
    void ShowUnitData(CBasePoint* object);
    // The data sheet "航空機データ" of an aircraft type: the open sheet shows the type and is
    // restored; otherwise a new sheet opens on it. Without the sheet installed the player is told
    // that the window is not there.
    void ShowAirData(CAir* air);
    // The places that hold the type ("航空機所在地"), told the same way while the list is missing.
    void ShowAirPositionList(CAir* air);
    // The data sheets of a ship class and a land-weapon type: the open sheet shows the type and is
    // restored; otherwise a new sheet opens on it. Nothing for no type; while no sheet view is
    // installed the player is told that the screen is missing.
    void ShowClassData(CClass* shipClass);
    void ShowCorpsData(CCorps* corps);
    // The lists of a class's ships and of the places holding a land-weapon type, in the same way.
    void ShowSameClassList(CClass* shipClass);
    void ShowCorpsPositionList(CCorps* corps);

    // ---- music and sound effects
    void PlaySoundEffect(int index) { m_sound.PlaySoundEffect(index); }
    void PlayMusic(int music) { m_sound.PlayMusic(music); }
    // The same once the screen shows the frame: opening the sound output and the synthesiser would
    // hold up the first frame.
    void PlayMusicAfterPresent(int music);
    void StopMusic() { m_sound.StopMusic(); }
    void CloseEffect() { m_sound.CloseEffect(); }
    void ShowMciError(DWORD error, const char* fileName) { m_sound.ShowMciError(error, fileName); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Asks "ゲームを終了しますか？" before the game ends.
    void OnClose() override;
    // A menu item that no one handles yet is greyed rather than offered for nothing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // ---- menu commands
    // The pop-up frames (the editors, the check flags, the overviews) open through
    // CPopupFrameKinds, which OnCmdMsg asks.
    // ID_ENVIRONMENT_SETTINGS "環境設定(&O)": the environment settings, modal; offered on the title screen and
    // otherwise while the frame is not busy.
    afx_msg void OnEnvironmentSettings();
    afx_msg void OnUpdateEnvironmentSettings(CCmdUI* cmdUI);
    // The turn and the game files (shell/MainFrameCommands.cpp).
    afx_msg void OnPhaseEnd();
    afx_msg void OnSkip();
    afx_msg void OnDataSave();
    afx_msg void OnDataLoad();
    afx_msg void OnDataDelete();
    afx_msg void OnUpdateDataSave(CCmdUI* cmdUI);
    afx_msg void OnUpdateDataLoad(CCmdUI* cmdUI);
    afx_msg void OnTurnEnd();
    afx_msg void OnScenarioSettings();
    afx_msg void OnUpdateScenarioSettings(CCmdUI* cmdUI);
    afx_msg void OnHomePage();
    afx_msg void OnProgramCodeCheck();
    // The Debug and Information menus (shell/MainFrameMenuCommands.cpp).
    afx_msg void OnLoadScenarioData();
    afx_msg void OnSaveScenarioData();
    // The master-data file commands by command id, and ID_IMPORT_OLD_VERSION_DATA, the predecessor's scenario data
    // (shell/MainFrameMasterFiles.cpp).
    afx_msg void OnMasterDataFile(UINT id);
    afx_msg void OnImportOldVersionData();
    afx_msg void OnRoutePlot();
    afx_msg void OnBritishReserve();
    afx_msg void OnCarrierGrades();
    afx_msg void OnClearTankProductHistory();
    afx_msg void OnMemo();
    afx_msg void OnNewScenario();
    afx_msg void OnDiplomacyMap();
    afx_msg void OnUsaMap();
    afx_msg void OnMoveStockList();
    afx_msg void OnUpdateMoveStockList(CCmdUI* cmdUI);
    afx_msg void OnRouteList();
    afx_msg void OnUpdateRouteList(CCmdUI* cmdUI);
    afx_msg void OnAdvice();
    afx_msg void OnUpdateNotBusy(CCmdUI* cmdUI);
    afx_msg void OnUpdateBackOneLeg(CCmdUI* cmdUI);
    // ID_DATA_BACKUP "データ退避" and ID_DATA_RESTORE "データ復帰": the save slots into a sub-folder of the program
    // folder and back (shell/MainFrameDataBackup.cpp). These two and ID_DATA_DELETE "データ削除(&D)" are
    // offered only while the title screen is the active view.
    afx_msg void OnDataBackup();
    afx_msg void OnDataRestore();
    afx_msg void OnUpdateTitleOnlyCommand(CCmdUI* cmdUI);
    // ID_TURN_INFO "ターン情報" and ID_ARMAMENT_LIST "武装一覧": the turn information and the armament table, modal,
    // always offered (shell/MainFrameDialogCommands.cpp).
    afx_msg void OnTurnInfo();
    afx_msg void OnArmamentList();
    // ID_REGULAR_PATROL_LIST "定期哨戒一覧": the regular-patrol list, modal, always offered
    // (shell/MainFrameDialogCommands.cpp).
    afx_msg void OnRegularPatrolList();
    // ID_ALL_CONSTRUCTION_DUTY "全設営任務設定(&C)": one duty replaced by another on every Japanese base, modal,
    // the frame busy meanwhile; ID_RAILWAY_LIST "鉄道一覧": the railways and the line under construction,
    // modal. Both offered while the frame is not busy (shell/MainFrameDialogCommands.cpp).
    afx_msg void OnAllConstructionDuty();
    afx_msg void OnRailwayList();
    // ID_DOCK_LIST "ドック一覧": the yards Japan holds and their docks, modal, always offered
    // (shell/MainFrameMenuCommands.cpp).
    afx_msg void OnDockList();
    // ID_HISTORY_SETTINGS "戦闘履歴設定(&H)": the battle-history settings, modal, at any time; an open battle-history
    // window pages the log again afterwards (shell/MainFrameDialogCommands.cpp).
    afx_msg void ShowHistorySettings();
    // ID_LARGE_MAP "マップ拡大": the large map on the main map's last context-menu cell, offered while the
    // main map is the active view; ID_SIMPLE_SCALE "簡易スケール": the distance between two bases, modal
    // (shell/MainFrameLargeMap.cpp, shell/MainFrameDialogCommands.cpp).
    afx_msg void OnLargeMap();
    afx_msg void OnUpdateLargeMap(CCmdUI* cmdUI);
    afx_msg void OnSimpleScale();
    // ID_BACK_TO_ORGANIZE "編成に戻る(&B)" and ID_CANCEL_OPERATION "作戦中止(&S)" of the map's air
    // pop-up: the mission's dialog again, or the order dropped; offered while an air mission's
    // target is being chosen (the air mission flow's).
    afx_msg void OnBackToOrganize();
    afx_msg void OnCancelOperation();
    afx_msg void OnUpdateAirPlanning(CCmdUI* cmdUI);
    // Activated while the large map holds the point panel: the panel comes back to this frame.
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
    DECLARE_COMMAND_MAP()

private:
    friend class CTurnSteps;
    using PopupSlot = CFrameWnd* CMainFrame::*;
    struct PopupSlotInfo {
        PopupSlot slot;
        bool information; // closed by CloseAllPopups
    };
    static const PopupSlotInfo kPopupSlots[kPopupSlotCount];

    // ---- full-screen view switching: the steps the switches share
    CView*& ScreenSlot(ScreenKind kind);
    // Makes the screen's view, activates it, hides the previous screen and destroys it unless
    // keepPrevious, fills the slot and lays the pane out. The caller sets the inputs and runs the
    // set-up. Null, after telling the player, when the screen has no view class.
    CView* OpenScreen(ScreenKind kind, BOOL keepPrevious);
    // OpenScreen and the set-up, for the screens that take no inputs.
    BOOL ShowScreen(ScreenKind kind, BOOL keepPrevious);
    // The same after setting the phase of the production step the screen serves.
    BOOL ShowScreenInPhase(ScreenKind kind, int phase);
    // The main map comes back in place of the active screen, which goes; FALSE (and nothing
    // changes) when there is no main map view.
    BOOL BringBackMainMap();
    void ReturnToMainMapWith(int transition);
    // The menu of the main map in the current phase, and of the title screen.
    void SetMainMapMenu();
    void SetTitleMenu();

    // The operation's flows, each holding its own state.
    struct Flows;
    std::unique_ptr<Flows> m_pFlows;

    // The trace receiver that was installed before the frame, put back when it goes.
    TraceRecordHandler m_pOuterTraceHandler = nullptr;
    // The object-changed receiver that was installed before the frame, put back when it goes.
    void (*m_pOuterObjectChangedHandler)(int kind, CObject* object, int extra) = nullptr;
};
