// The main frame's commands that drive the turn and the game files, and the Debug and
// Information menu commands, on the whole program started headless with a stand-in main map.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/ForceOrganize.h"
#include "model/MoveStock.h"
#include "platform/CmdTarget.h"
#include "platform/FileDialog.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/View.h"
#include "resources/ResourceIds.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/MessageDlg.h"
#include "shell/OperationState.h"
#include "shell/PopupFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace main_frame_commands_test {

// The main map as the frame sees it: it remembers the marks, the navigation flag and how often
// its board was rebuilt, and takes the route plotting's "back one leg" command.
class CStandInMapView : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CStandInMapView)
public:
    void OnDraw(CDC*) override {}
    void MarkSelected(CBasePoint* object) override { m_pSelected = object; }
    void MarkTarget(CBasePoint* object) override { m_pTarget = object; }
    int GetNavigationFlag() const override { return m_nNavigation; }
    void SetNavigationFlag(int flag) override { m_nNavigation = flag; }
    void RefreshBoard() override { ++m_nBoardBuilds; }

    CBasePoint* m_pSelected = nullptr;
    CBasePoint* m_pTarget = nullptr;
    int m_nNavigation = 0;
    int m_nBoardBuilds = 0;

protected:
    void OnBackOneLeg() {}
    DECLARE_COMMAND_MAP()
};
IMPLEMENT_DYNCREATE(CStandInMapView, CView)
BEGIN_COMMAND_MAP(CStandInMapView, CView)
ON_COMMAND(ID_UNDO_LEG, OnBackOneLeg)
END_COMMAND_MAP()

// The save-slot screen: remembers the mode it was opened in.
class CStandInDataFileView : public CView, public IDataFileScreen {
    DECLARE_DYNCREATE(CStandInDataFileView)
public:
    void OnDraw(CDC*) override {}
    void SetMode(int mode) override { m_nMode = mode; }
    int m_nMode = -1;
};
IMPLEMENT_DYNCREATE(CStandInDataFileView, CView)

// The screens the Information, File and Options menus open: they remember their inputs.
class CStandInScreenView : public CView,
                           public IDiplomacyScreen,
                           public IUsaMapScreen,
                           public IOptionScreen,
                           public ISinarioSelectScreen {
    DECLARE_DYNCREATE(CStandInScreenView)
public:
    void OnDraw(CDC*) override {}
    void SetReturnFlag(int flag) override { m_nReturnFlag = flag; }
    void SetMode(int mode) override { m_nMode = mode; }
    void StartReturnWipe() override {}
    int m_nReturnFlag = -1;
    int m_nMode = -1;
};
IMPLEMENT_DYNCREATE(CStandInScreenView, CView)

class MainFrameCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousMap = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CStandInMapView));
        m_previousDataFile = RegisterScreenView(ScreenKind::DataFile, nullptr);
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::MainMap, m_previousMap);
        RegisterScreenView(ScreenKind::DataFile, m_previousDataFile);
        CMainFrame::s_pfnMoveStockListDlg = nullptr;
    }

    void Start(const char* line = "-qelt") {
        ASSERT_TRUE(app.Start(line));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        m_starvedAtStart = app.H().StarvedCount();
    }
    CStandInMapView* OpenMap(int phase) {
        doc->m_SinarioHeader.m_nPhase = phase;
        if (!frame->m_pMainMapView) {
            frame->SwitchToMainMap();
            app.H().PumpUntilIdle();
        }
        TakeSteps();
        return dynamic_cast<CStandInMapView*>(frame->m_pMainMapView);
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    bool Enabled(UINT id) { return AfxIsCommandEnabled(frame, id) != FALSE; }

    // The TRIGGER steps posted to the frame and not yet handled, oldest first; other messages stay.
    std::vector<TurnStep> TakeSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd); }

    // Answers the next message box of the program by clicking Yes or No (or OK), noting it.
    void AnswerBox(int answer) {
        app.H().AddStep([this, answer] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            ASSERT_NE(box, nullptr) << "no message box is up";
            m_caption = box->m_strCaption;
            m_text = box->m_strText;
            m_defaultButton = box->m_nDefaultButton;
            CRect button = answer == IDYES ? box->GetYesRect() : answer == IDNO ? box->GetNoRect() : box->GetOkRect();
            box->ClientToScreen(&button);
            ClickScreenPoint(app.H().Backend(), button.CenterPoint());
        });
    }

    CBase* AddBase(const char* name) {
        auto* base = new CBase;
        base->SetName(name);
        base->m_nSide = kSideJapan;
        base->m_ptPosition = CPoint(100, 100);
        doc->m_BaseArray.Add(base);
        return base;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CString m_caption;
    CString m_text;
    int m_defaultButton = 0;
    int m_starvedAtStart = 0;

private:
    const CRuntimeClass* m_previousMap = nullptr;
    const CRuntimeClass* m_previousDataFile = nullptr;
};

// ---- phase end

TEST_F(MainFrameCommandsTest, PhaseEndInTheOperationPhaseAsksAndOnlyYesEndsIt) {
    Start();
    OpenMap(TurnPhase::Operation);
    // The Allies act first, so the player's pass closes a cycle and uses up one command.
    doc->m_SinarioHeader.m_bAlliedInitiative = 1;
    doc->m_SinarioHeader.m_nCommandsLeft = 3;
    AnswerBox(IDNO);
    Command(ID_PHASE_END);
    EXPECT_EQ(m_caption, CString("フェイズ終了"));
    EXPECT_EQ(m_text, CString("作戦フェイズを終了しますか？"));
    EXPECT_EQ(m_defaultButton, IDNO);
    EXPECT_EQ(frame->m_bPhaseEndRequested, 0);
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    EXPECT_FALSE(OperationStateOf(*frame).IsStepRunning());
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 3) << "No changes nothing";

    AnswerBox(IDYES);
    AnswerBox(IDOK); // the Allied turn stands in with a notice
    Command(ID_PHASE_END);
    EXPECT_EQ(frame->m_bPhaseEndRequested, 1);
    EXPECT_EQ(doc->m_SinarioHeader.m_nCommandsLeft, 2) << "the counter ran with the player's pass";
    // The Allies act next, and pass.
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    EXPECT_TRUE(OperationStateOf(*frame).IsStepRunning());
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::NextOperation});

    // With a step under way the command asks nothing.
    frame->m_bPhaseEndRequested = 0;
    m_text.Empty();
    Command(ID_PHASE_END);
    EXPECT_TRUE(m_text.IsEmpty());
    EXPECT_EQ(frame->m_bPhaseEndRequested, 0);
    EXPECT_EQ(app.H().StarvedCount(), m_starvedAtStart) << "every modal loop was answered";
}

TEST_F(MainFrameCommandsTest, PhaseEndRunsThePhasesClosingStepAndPostsTheNextPhase) {
    Start();
    const struct Case {
        const char* what;
        int phase;
        std::vector<TurnStep> steps;
        int navigationAfter; // the map's flag, set before the command
    } cases[] = {
        {"patrol phase, no patrol left", TurnPhase::Patrol, {TurnStep::OperationPhase}, 0},
        {"route navigation", TurnPhase::RouteNavigation, {}, 1},
        {"maintenance: the refuelling offers, then the special missions",
         TurnPhase::Maintenance,
         {TurnStep::SpecialMissionPhase},
         1},
        {"special missions", TurnPhase::SpecialMissions, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStandInMapView* map = OpenMap(c.phase);
        ASSERT_NE(map, nullptr);
        map->m_nNavigation = 1;
        doc->m_PatrolArray.TakeNextQueued();
        ASSERT_TRUE(doc->m_PatrolArray.HasQueue());
        Command(ID_PHASE_END);
        EXPECT_EQ(TakeSteps(), c.steps);
        EXPECT_EQ(map->m_nNavigation, c.navigationAfter);
        // The patrol list lets go of its work queue only when the patrol phase is over.
        EXPECT_EQ(doc->m_PatrolArray.HasQueue(), c.phase != TurnPhase::Patrol);
        doc->m_PatrolArray.ClearQueue();
    }
}

TEST_F(MainFrameCommandsTest, PhaseEndOfTheMaterialsAndConstructionPhasesRunsTheDocumentsSteps) {
    Start();
    // A regular transport of 30 fuel and a Japanese airfield under construction.
    CBase* source = AddBase("出発");
    CBase* dest = AddBase("到着");
    source->m_nStock[0][CBase::kNotMoved] = 100;
    auto* order = new CMoveStock;
    order->m_pSource = source;
    order->m_pDest = dest;
    order->m_nAmount[0] = 30;
    doc->AddMoveStock(order);
    auto* engineers = new CCorps;
    engineers->m_nKind = 2;
    doc->m_CorpsArray.Add(engineers);
    CBase* airfield = AddBase("飛行場");
    airfield->m_nArea = 0;
    airfield->m_nTerrain = 0;
    airfield->m_nAirfield = 50;
    airfield->m_nConstruction = 1;
    airfield->m_CorpsList.AddCount(airfield->m_CorpsList.FindOrAdd(engineers), CCorpsList::kNotMoved, 10);
    doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(*airfield)] = kWeatherFine;

    OpenMap(TurnPhase::Materials);
    Command(ID_PHASE_END);
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::ConstructionPhase});
    EXPECT_EQ(source->GetStock(0, CBase::kNotMoved), 70);
    EXPECT_EQ(dest->GetStock(0, CBase::kMoved), 30);
    EXPECT_EQ(airfield->m_nAirfield, 50);

    OpenMap(TurnPhase::Construction);
    Command(ID_PHASE_END);
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::PublicOrderPhase});
    EXPECT_EQ(airfield->m_nAirfield, 60) << "ten engineers on a plain in fine weather";
    EXPECT_EQ(source->GetStock(0, CBase::kNotMoved), 70);

    // Busy: nothing at all.
    OpenMap(TurnPhase::Materials);
    frame->m_bDialogBusy = 1;
    Command(ID_PHASE_END);
    EXPECT_TRUE(TakeSteps().empty());
    EXPECT_EQ(source->GetStock(0, CBase::kNotMoved), 70);
    frame->m_bDialogBusy = 0;
}

TEST_F(MainFrameCommandsTest, PhaseEndClearsTheMapsMarks) {
    Start();
    CStandInMapView* map = OpenMap(TurnPhase::Materials);
    CBase* base = AddBase("選択");
    map->m_pSelected = base;
    map->m_pTarget = base;
    Command(ID_PHASE_END);
    EXPECT_EQ(map->m_pSelected, nullptr);
    EXPECT_EQ(map->m_pTarget, nullptr);
}

// ---- skip, the end of the operation phase, the navigation board, the turn end

TEST_F(MainFrameCommandsTest, SkipGreysItsItemInTheBarAndHandsTheMoveToTheAllies) {
    Start();
    // On the title screen nothing happens.
    Command(ID_SKIP);
    EXPECT_EQ(frame->GetMenu()->GetMenuState(ID_SKIP, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed());
    EXPECT_TRUE(TakeSteps().empty());

    OpenMap(TurnPhase::Operation);
    frame->m_bDialogBusy = 1;
    Command(ID_SKIP);
    EXPECT_FALSE(OperationStateOf(*frame).PlayerActed()) << "busy";
    frame->m_bDialogBusy = 0;

    Command(ID_SKIP);
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    const UINT state = bar->GetMenuState(ID_SKIP, MF_BYCOMMAND);
    ASSERT_NE(state, kMenuError);
    EXPECT_NE(state & MF_GRAYED, 0u);
    EXPECT_TRUE(OperationStateOf(*frame).PlayerActed());
    EXPECT_TRUE(OperationStateOf(*frame).IsStepRunning());
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::NextOperation});
}

TEST_F(MainFrameCommandsTest, TheOperationPhaseEndsOnlyInTheOperationPhase) {
    Start();
    for (int phase : {TurnPhase::Operation, TurnPhase::RouteNavigation, TurnPhase::Patrol}) {
        doc->m_SinarioHeader.m_nPhase = phase;
        frame->m_bPhaseEndRequested = 1;
        frame->EndOperationPhase();
        EXPECT_EQ(frame->m_bPhaseEndRequested, phase == TurnPhase::Operation ? 0 : 1) << phase;
        EXPECT_EQ(TakeSteps(), phase == TurnPhase::Operation ? std::vector<TurnStep>{TurnStep::RouteNavigationPhase}
                                                             : std::vector<TurnStep>{})
            << phase;
    }
}

TEST_F(MainFrameCommandsTest, TheNavigationBoardIsBuiltOncePerNavigation) {
    Start();
    frame->ShowNavigationBoard(); // no map: nothing
    CStandInMapView* map = OpenMap(TurnPhase::RouteNavigation);
    frame->ShowNavigationBoard();
    frame->ShowNavigationBoard();
    EXPECT_EQ(map->m_nNavigation, 1);
    EXPECT_EQ(map->m_nBoardBuilds, 1);
}

TEST_F(MainFrameCommandsTest, TurnEndRunsTheDocumentsTurnEndAndThenStartsTheNextTurn) {
    Start();
    doc->m_SinarioHeader.m_nTurn = 7;
    Command(ID_TURN_END);
    EXPECT_EQ(doc->m_SinarioHeader.m_nTurn, 8);
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::TurnStart});
}

// ---- the enable rules

TEST_F(MainFrameCommandsTest, SaveLoadAndSettingsAreOfferedByScreenPhaseAndBusyState) {
    Start();
    const struct Case {
        const char* what;
        bool map;
        int phase;
        bool busy;
        bool save, load, settings;
    } cases[] = {
        {"title screen", false, 400, false, false, true, false},
        {"main map, operation", true, 400, false, true, true, true},
        {"main map, route navigation", true, 500, false, false, false, false},
        {"main map, a dialog open", true, 600, true, false, false, false},
        {"main map, maintenance", true, 900, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.map)
            OpenMap(c.phase);
        else
            doc->m_SinarioHeader.m_nPhase = c.phase;
        frame->m_bDialogBusy = c.busy;
        EXPECT_EQ(Enabled(ID_DATA_SAVE), c.save);
        EXPECT_EQ(Enabled(ID_DATA_LOAD), c.load);
        EXPECT_EQ(Enabled(ID_NEW_SCENARIO), c.load) << "a new scenario follows the load rule";
        EXPECT_EQ(Enabled(ID_SCENARIO_SETTINGS), c.settings);
        frame->m_bDialogBusy = 0;
    }
}

// An editor whose classes the program did not install is not offered: greyed, its command opens
// nothing and tells nothing.
TEST_F(MainFrameCommandsTest, AnEditorNotInstalledIsNotOffered) {
    Start();
    OpenMap(TurnPhase::Operation);
    for (UINT id : {static_cast<UINT>(ID_EDIT_BASE), static_cast<UINT>(ID_EDIT_SHIP)}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(id));
        NoticeRecorder notices;
        ClearRunStepStandIns();
        StartStandInTurn();
        Command(id);
        EXPECT_TRUE(GetRunStepStandIns().empty());
        EXPECT_EQ(notices.Count(), 0u);
        EXPECT_EQ(frame->*CPopupFrameKinds::FindByCommand(id)->slot, nullptr);
    }
    ClearRunStepStandIns();
}

TEST_F(MainFrameCommandsTest, TheInformationMenusMapsAndListsAreGreyedWhileBusy) {
    Start();
    OpenMap(TurnPhase::Operation);
    for (UINT id : {32843u, 32845u, 32857u, 32863u}) {
        OperationStateOf(*frame).EndStep();
        EXPECT_TRUE(Enabled(id)) << id;
        OperationStateOf(*frame).BeginStep();
        EXPECT_FALSE(Enabled(id)) << id;
    }
    OperationStateOf(*frame).EndStep();
    // Screens and dialogs the program does not have yet stay grey. The battle-history frame is
    // taken out for the check: a test of the whole game before this one may have installed it.
    const PopupFrameClasses history = CPopupFrameKinds::Install(PopupKind::History, {});
    // The route list's dialog, likewise.
    const RouteListDialogRunner routeList = CMainFrame::s_pfnRouteListDlg;
    CMainFrame::s_pfnRouteListDlg = nullptr;
    for (UINT id : {32844u, 32861u, 32867u})
        EXPECT_FALSE(Enabled(id)) << id;
    // The regular-patrol list and the dock list are offered at any time, busy or not.
    EXPECT_TRUE(Enabled(ID_REGULAR_PATROL_LIST));
    EXPECT_TRUE(Enabled(ID_DOCK_LIST));
    OperationStateOf(*frame).BeginStep();
    EXPECT_TRUE(Enabled(ID_REGULAR_PATROL_LIST));
    EXPECT_TRUE(Enabled(ID_DOCK_LIST));
    OperationStateOf(*frame).EndStep();
    // The route list is offered once its dialog is in the program, and not while busy.
    CMainFrame::s_pfnRouteListDlg = [](CWnd*) {};
    EXPECT_TRUE(Enabled(ID_ROUTE_LIST));
    OperationStateOf(*frame).BeginStep();
    EXPECT_FALSE(Enabled(ID_ROUTE_LIST));
    OperationStateOf(*frame).EndStep();
    CMainFrame::s_pfnRouteListDlg = routeList;
    CPopupFrameKinds::Install(PopupKind::History, history);
    // The battle-history settings are offered at any time.
    EXPECT_TRUE(Enabled(ID_HISTORY_SETTINGS));
    // With orders, the transport list is offered with its dialog or without (its stand-in runs).
    auto* order = new CMoveStock;
    doc->AddMoveStock(order);
    EXPECT_TRUE(Enabled(ID_REGULAR_TRANSPORT_LIST));
    CMainFrame::s_pfnMoveStockListDlg = [](CWnd*) {};
    EXPECT_TRUE(Enabled(ID_REGULAR_TRANSPORT_LIST));
    OperationStateOf(*frame).BeginStep();
    EXPECT_FALSE(Enabled(ID_REGULAR_TRANSPORT_LIST)) << "not while busy";
    OperationStateOf(*frame).EndStep();
}

TEST_F(MainFrameCommandsTest, BackOneLegIsGreyedWhileOnlyTheDeparturePointIsPlotted) {
    Start();
    EXPECT_FALSE(Enabled(ID_UNDO_LEG)) << "no one takes the command on the title screen";
    OpenMap(TurnPhase::Operation);
    EXPECT_TRUE(Enabled(ID_UNDO_LEG)) << "no force being organised";
    frame->ForceOrganize().m_pForceOrganize = std::make_unique<CForceOrganize>();
    CForceOrganize& organize = *frame->ForceOrganize().m_pForceOrganize;
    organize.BeginPlot();
    EXPECT_FALSE(Enabled(ID_UNDO_LEG));
    organize.SetCursorPoint(CPoint(10, 10));
    organize.AddLeg();
    EXPECT_TRUE(Enabled(ID_UNDO_LEG));
    frame->ForceOrganize().m_pForceOrganize.reset();
}

// ---- the save-slot screen

TEST_F(MainFrameCommandsTest, TheSaveSlotScreenOpensInTheCommandsModeWithTheFileMenu) {
    Start("");
    NoticeRecorder notices;
    CView* title = frame->GetActiveView();
    // Not in the program: the player is told, and the title screen stays with its menu.
    Command(ID_DATA_LOAD);
    EXPECT_EQ(notices.Count(), 1u);
    EXPECT_EQ(frame->GetActiveView(), title);
    EXPECT_EQ(frame->GetMenu()->GetMenuItemCount(), 3);

    RegisterScreenView(ScreenKind::DataFile, RUNTIME_CLASS(CStandInDataFileView));
    const struct {
        UINT command;
        int mode;
    } cases[] = {{ID_DATA_LOAD, 1}, {ID_DATA_DELETE, 2}};
    for (const auto& c : cases) {
        Command(c.command);
        auto* screen = dynamic_cast<CStandInDataFileView*>(frame->GetActiveView());
        ASSERT_NE(screen, nullptr) << c.command;
        EXPECT_EQ(screen->m_nMode, c.mode);
        CString first;
        CMenu* bar = frame->GetMenu();
        ASSERT_EQ(bar->GetMenuItemCount(), 2) << "File and Help";
        bar->GetMenuString(1, first, MF_BYPOSITION);
        EXPECT_EQ(first, CString("ﾍﾙﾌﾟ(&H)"));
        frame->ReturnFromDataScreen(2);
        EXPECT_EQ(frame->GetActiveView(), title);
    }
    EXPECT_EQ(notices.Count(), 1u);
}

TEST_F(MainFrameCommandsTest, TheMenusScreensOpenOverTheMapWithTheirInputsAndMenus) {
    Start("");
    const struct Case {
        const char* what;
        UINT command;
        ScreenKind kind;
        int mode;
        int returnFlag;
        int barItems; // the menu in normal play
        bool clearsMark;
        bool closesLargeMap;
    } cases[] = {
        {"diplomacy map, kept to return from", ID_DIPLOMACY_MAP, ScreenKind::Diplomacy, -1, 1, 4, true, true},
        {"US-mainland map for information", ID_USA_MAP, ScreenKind::UsaMap, 0, -1, 4, true, true},
        {"scenario settings during play", ID_SCENARIO_SETTINGS, ScreenKind::Option, 0, -1, 2, false, true},
        {"new scenario", ID_NEW_SCENARIO, ScreenKind::SinarioSelect, -1, -1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CRuntimeClass* previous = RegisterScreenView(c.kind, RUNTIME_CLASS(CStandInScreenView));
        CStandInMapView* map = OpenMap(TurnPhase::Operation);
        ASSERT_NE(map, nullptr);
        CBase* marked = AddBase("選択");
        map->m_pSelected = marked;
        if (!frame->m_pLargeMapFrame) {
            auto* largeMap = new CPopupFrame;
            ASSERT_TRUE(largeMap->Create(nullptr, "拡大マップ"));
            frame->m_pLargeMapFrame = largeMap;
        }
        Command(c.command);
        auto* screen = dynamic_cast<CStandInScreenView*>(frame->GetActiveView());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->m_nMode, c.mode);
        EXPECT_EQ(screen->m_nReturnFlag, c.returnFlag);
        EXPECT_EQ(frame->m_pMainMapView, map) << "the map waits, hidden";
        EXPECT_EQ(map->m_pSelected, c.clearsMark ? nullptr : marked);
        EXPECT_EQ(frame->m_pLargeMapFrame == nullptr, c.closesLargeMap);
        EXPECT_EQ(frame->GetMenu()->GetMenuItemCount(), c.barItems);
        frame->ReturnToMainMapView();
        RegisterScreenView(c.kind, previous);
    }
}

// ---- help

// Stands in for the desktop's opener: a script that writes each argument, NUL-ended, into a pipe
// the test holds; reading the pipe to its end waits exactly as long as the script runs.
std::vector<std::string> OpenedBy(CMainFrame* frame, UINT command, const std::filesystem::path& folder) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const std::filesystem::path recorder = folder / "opener";
    {
        std::ofstream script(recorder);
        script << "#!/bin/sh\nprintf '%s\\0' \"$@\" > /dev/fd/" << fds[1] << "\n";
    }
    ::chmod(recorder.c_str(), 0755);
    SetShellOpener(recorder.c_str());
    frame->SendMessage(WM_COMMAND, command, 0);
    SetShellOpener(nullptr);
    ::close(fds[1]);
    std::string bytes;
    char buffer[256];
    ssize_t got;
    while ((got = ::read(fds[0], buffer, sizeof(buffer))) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    std::vector<std::string> arguments;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

TEST_F(MainFrameCommandsTest, TheHelpMenuOpensTheAdvicePageAndTheMakersSiteInTheBrowser) {
    Start("");
    const std::string advice = (std::filesystem::current_path() / "advice.html").string();
    EXPECT_EQ(OpenedBy(frame, ID_ADVICE, app.folder.Path()), std::vector<std::string>{advice});
    const std::vector<std::string> site = OpenedBy(frame, ID_HOME_PAGE, app.folder.Path());
    ASSERT_EQ(site.size(), 1u);
    EXPECT_TRUE(site[0].starts_with("https://")) << site[0];
}

// Without an opener on the desktop the command still answers: the player is told where the page
// is, to open it by hand. An opener that starts tells nothing.
TEST_F(MainFrameCommandsTest, WithoutADesktopOpenerThePlayerIsToldWhereThePageIs) {
    Start("");
    const std::string advice = (std::filesystem::current_path() / "advice.html").string();
    const struct {
        UINT command;
        std::string place; // the start of the last line
    } cases[] = {{ID_ADVICE, advice}, {ID_HOME_PAGE, "https://"}};
    for (const auto& c : cases) {
        NoticeRecorder notices;
        SetShellOpener((app.folder / "no-opener-here").c_str());
        frame->SendMessage(WM_COMMAND, c.command, 0);
        SetShellOpener(nullptr);
        ASSERT_EQ(notices.Count(), 1u) << c.command;
        const std::string text = notices.Notices()[0].text.GetString();
        const std::string lastLine = text.substr(text.rfind('\n') + 1);
        EXPECT_TRUE(lastLine.starts_with(c.place)) << text;
        EXPECT_EQ(lastLine.find('\n'), std::string::npos);
    }
    NoticeRecorder notices;
    EXPECT_EQ(OpenedBy(frame, ID_ADVICE, app.folder.Path()), std::vector<std::string>{advice});
    EXPECT_EQ(notices.Count(), 0u);
}

// ---- the Debug menu

TEST_F(MainFrameCommandsTest, TheDebugCommandsRepairTheDocumentsData) {
    Start();
    // Eleven countries: the reserve goes in at index 10 and every country is numbered again.
    for (int i = 0; i < 11; ++i) {
        auto* country = new CCountry;
        country->m_nDataId = 99;
        doc->m_CountryArray.Add(country);
    }
    Command(ID_BRITISH_RESERVE);
    ASSERT_EQ(doc->m_CountryArray.GetSize(), 12);
    EXPECT_EQ(doc->m_CountryArray.GetAtOrNull(10)->GetName(), CString("英軍戦略予備"));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(doc->m_CountryArray.GetAtOrNull(i)->m_nDataId, i);
    Command(ID_BRITISH_RESERVE);
    EXPECT_EQ(doc->m_CountryArray.GetSize(), 12) << "twelve stay twelve";

    // Carrier grades by name; AD1 is both, and a missing name is skipped.
    const char* names[] = {"SBD艦爆", "SB2C3艦爆", "AD1艦攻", "TBF1艦攻", "零戦"};
    std::vector<CAir*> types;
    for (const char* name : names) {
        auto* type = new CAir;
        type->m_strName = name;
        doc->m_AirArray.Add(type);
        types.push_back(type);
    }
    Command(ID_CARRIER_GRADES);
    const struct { int bomber, attacker; } grades[] = {{0, -1}, {2, -1}, {3, 3}, {-1, 1}, {-1, -1}};
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i]->m_nCarrierBomberGrade, grades[i].bomber) << names[i];
        EXPECT_EQ(types[i]->m_nCarrierAttackerGrade, grades[i].attacker) << names[i];
    }

    auto* tank = new CCorps;
    doc->m_CorpsArray.Add(tank);
    doc->m_CorpsProductHistory.Add(tank, 5);
    Command(ID_CLEAR_TANK_HISTORY);
    EXPECT_EQ(doc->m_CorpsProductHistory.GetType(0), nullptr);
    EXPECT_EQ(doc->m_CorpsProductHistory.GetCount(0), 0);

    // The memo and the code search are offered and show nothing.
    ClearShownMessageBoxes();
    EXPECT_TRUE(Enabled(ID_MEMO));
    EXPECT_TRUE(Enabled(ID_PROGRAM_CODE_CHECK));
    Command(ID_MEMO);
    Command(ID_PROGRAM_CODE_CHECK);
    EXPECT_TRUE(ShownMessageBoxes().empty());
    EXPECT_EQ(app.H().StarvedCount(), m_starvedAtStart) << "every modal loop was answered";
}

TEST_F(MainFrameCommandsTest, TheScenarioFileIsSavedUnderANewNameAndReadBack) {
    Start();
    doc->m_SinarioHeader.m_nTurn = 42;
    app.H().AddStep([this] {
        app.H().Backend().InjectText("mine");
        PressKey(app.H().Backend(), VK_RETURN);
    });
    Command(ID_SCENARIO_DATA_SAVE);
    const std::filesystem::path saved = app.folder / "mine.SNR";
    ASSERT_TRUE(std::filesystem::exists(saved)) << "a save may name a new file";

    // Saving over it asks first; No keeps the dialog open and the file as it was.
    const auto size = std::filesystem::file_size(saved);
    doc->m_SinarioHeader.m_nTurn = 43;
    ScriptMessageBoxAnswers({IDNO});
    ClearShownMessageBoxes();
    app.H().AddStep([this] {
        app.H().Backend().InjectText("mine.SNR");
        PressKey(app.H().Backend(), VK_RETURN);
    });
    app.H().AddStep([this] { PressKey(app.H().Backend(), VK_ESCAPE); });
    Command(ID_SCENARIO_DATA_SAVE);
    EXPECT_EQ(ShownMessageBoxes().size(), 1u) << "the overwrite question";
    EXPECT_EQ(std::filesystem::file_size(saved), size);

    doc->m_SinarioHeader.m_nTurn = 1;
    app.H().AddStep([this] {
        app.H().Backend().InjectText("mine.SNR");
        PressKey(app.H().Backend(), VK_RETURN);
    });
    Command(ID_SCENARIO_DATA_LOAD);
    EXPECT_EQ(doc->m_SinarioHeader.m_nTurn, 42);
    EXPECT_EQ(app.H().StarvedCount(), m_starvedAtStart) << "every modal loop was answered";
}

// ---- the Information menu

TEST_F(MainFrameCommandsTest, TheTransportListWithoutOrdersSaysSo) {
    Start();
    OpenMap(TurnPhase::Operation);
    AnswerBox(IDOK);
    Command(ID_REGULAR_TRANSPORT_LIST);
    EXPECT_EQ(m_text, CString("登録されている定期物動はありません"));
    EXPECT_EQ(m_defaultButton, IDOK);
    EXPECT_EQ(frame->m_bDialogBusy, 0);

    // With orders and no list dialog installed the stand-in tells the player and the frame is left
    // as it was.
    doc->AddMoveStock(new CMoveStock);
    {
        NoticeRecorder notices;
        StartStandInTurn();
        const MoveStockListDialogRunner installed = CMainFrame::s_pfnMoveStockListDlg;
        CMainFrame::s_pfnMoveStockListDlg = nullptr;
        Command(ID_REGULAR_TRANSPORT_LIST);
        CMainFrame::s_pfnMoveStockListDlg = installed;
        ASSERT_EQ(notices.Count(), 1u);
        EXPECT_EQ(notices.Notices()[0].text, CString("CMainFrame::s_pfnMoveStockListDlgの部品は未実装です"));
        EXPECT_EQ(frame->m_bDialogBusy, 0);
        EXPECT_TRUE(frame->IsWindowEnabled());
    }

    // With orders the dialog runs with the frame disabled and marked busy.
    static bool s_disabled = false;
    static int s_busy = 0;
    CMainFrame::s_pfnMoveStockListDlg = [](CWnd* parent) {
        s_disabled = !parent->IsWindowEnabled();
        s_busy = static_cast<CMainFrame*>(parent)->m_bDialogBusy;
    };
    doc->AddMoveStock(new CMoveStock);
    Command(ID_REGULAR_TRANSPORT_LIST);
    EXPECT_TRUE(s_disabled);
    EXPECT_EQ(s_busy, 1);
    EXPECT_EQ(frame->m_bDialogBusy, 0);
    EXPECT_TRUE(frame->IsWindowEnabled());
}

} // namespace main_frame_commands_test
