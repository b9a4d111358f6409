// The map point panel in the headless program with the opening scenario's world: the mark it
// posts, the page it shows, its bar by kind and phase, and what its buttons and keys do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganize.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "maps/LargeMapFrame.h"
#include "maps/PointPanelInstall.h"
#include "maps/PointPanelLayout.h"
#include "maps/PointPanelWnd.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirMissionTargets.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/CarryList.h"
#include "model/DibOps.h"
#include "model/ForceOrganize.h"
#include "model/ObjectChangedNotice.h"
#include "model/Pixel24.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "model/Weather.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/Surface.h"
#include "platform/WindowDefs.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrameSeams.h"
#include "shell/MapSelectionCommands.h"
#include "shell/ObjectChangedListener.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "tests/shell/AppStart.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/TextFit.h"

namespace {

struct Step {
    TurnStep step;
    LPARAM lParam;
};

// A 24-bit picture of the program folder, read with the game's own loader.
struct Sheet {
    explicit Sheet(const char* file) { LoadBitmapFile(&header, &bits, MakeAppPath(file)); }
    ~Sheet() {
        FreeAndNull(&header);
        FreeAndNull(&bits);
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    std::uint32_t Pixel(int x, int y) const { return pixel24::Read(bits + GetDibPixelOffset(header, CPoint(x, y))); }
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
};

class PointPanelWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LinkBuiltFiles({"kvrsnr1.snr", kPanelPagePicture, kPanelButtonPicture, kPanelPlotButtonPicture,
                            kPanelTabPicture, kPanelFlagPicture});
        ASSERT_TRUE(app.Start());
        notices = std::make_unique<NoticeRecorder>();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
        doc->m_SinarioHeader.m_nTurn = DateToTurn(1942, 3, 4);
        doc->m_SinarioHeader.m_nPhase = TurnPhase::Operation;
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
            CBase* b = doc->m_BaseArray.GetAtOrNull(i);
            if (b && b->GetSide() == kSideJapan && b->m_nRegion != 0 && !base) base = b;
        }
        for (int i = 0; i < doc->m_TFArray.GetSize() && !fleet; ++i) {
            CTF* f = doc->m_TFArray.GetAtOrNull(i);
            if (f && f->GetSide() == kSideJapan) fleet = f;
        }
        ASSERT_NE(base, nullptr);
        ASSERT_NE(fleet, nullptr);
        PointPanelRules::SetSharedPage(0);
        PointPanelRules::SetRememberedPosition(true, CPoint(kNotPlaced, kNotPlaced));
        ClearRunStepStandIns();
        TakeSteps();
    }
    void TearDown() override {
        if (panel) panel->DestroyWindow();
        app.H().PumpUntilIdle();
        plotted.reset();
    }

    CPointPanelWnd* Open(int kind, std::initializer_list<CBasePoint*> objects, CPoint clicked) {
        auto list = std::make_unique<CBasePointArray>();
        for (CBasePoint* o : objects)
            list->Add(o);
        list->m_ptReference = clicked;
        // The codes the air mission would store for its targets: none refused.
        list->AllocReasonCodes();
        auto* p = new CPointPanelWnd;
        p->m_nKind = kind;
        p->SetObjectList(list.release());
        EXPECT_TRUE(p->Create(frame));
        panel = p;
        return p;
    }

    std::vector<Step> TakeSteps() {
        CMessageQueue& queue = app.H().Wm().Queue();
        std::vector<MSG> others;
        std::vector<Step> steps;
        MSG msg;
        while (queue.Peek(msg, true)) {
            const bool tick = msg.message == GetTriggerMessage() && msg.wParam == kTriggerAnimationTick;
            if (msg.message == GetTriggerMessage() && msg.hwnd == frame->m_hWnd && !tick)
                steps.push_back({ToTurnStep(static_cast<int>(msg.wParam)), msg.lParam});
            else if (!tick)
                others.push_back(msg);
        }
        for (const MSG& other : others)
            queue.Post(other);
        return steps;
    }

    void SetWeatherAt(CBasePoint& object, int code) {
        doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(object)] = code;
    }

    std::vector<std::string> Values() const {
        std::vector<std::string> texts;
        for (int i = 0; i < panel->GetTexts().count; ++i)
            texts.emplace_back(panel->GetTexts().items[static_cast<size_t>(i)].text.GetString());
        return texts;
    }

    // The panel as it is on the screen now.
    void Redraw() {
        panel->Invalidate(FALSE);
        panel->UpdateWindow();
        app.H().PumpUntilIdle();
    }

    CBase* FirstBaseOfSide(int side) const {
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
            CBase* b = doc->m_BaseArray.GetAtOrNull(i);
            if (b && b->GetSide() == side) return b;
        }
        return nullptr;
    }

    void ClickAt(CPoint point) {
        panel->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
        panel->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    AppStart app;
    std::unique_ptr<NoticeRecorder> notices;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* base = nullptr;
    CTF* fleet = nullptr;
    CPointPanelWnd* panel = nullptr;
    std::unique_ptr<CForceOrganize> plotted;
};

// The panel marks its object at opening, except the plotting panel, whose object is the force
// being organised; closing clears the mark.
TEST_F(PointPanelWndTest, TheMarkAtOpeningAndAtClosing) {
    Open(kPanelKindOperation, {base}, base->GetPosition());
    auto steps = TakeSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step, TurnStep::PanelMark);
    EXPECT_EQ(steps[0].lParam, reinterpret_cast<LPARAM>(base));
    panel->SendMessage(WM_CLOSE, 0, 0);
    panel = nullptr;
    steps = TakeSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step, TurnStep::PanelMark);
    EXPECT_EQ(steps[0].lParam, 0);

    plotted = std::make_unique<CForceOrganize>();
    plotted->SetPosition(base->GetPosition());
    Open(kPanelKindRoutePlot, {base, plotted.get()}, base->GetPosition());
    EXPECT_EQ(panel->GetSelectedObject(), plotted.get());
    EXPECT_TRUE(TakeSteps().empty());
}

// Page 2 of a base, then a fleet shows page 5, and a panel opened later on a base page 2.
TEST_F(PointPanelWndTest, ThePageIndexIsSharedBetweenObjectsAndPanels) {
    Open(kPanelKindOperation, {base, fleet}, base->GetPosition());
    EXPECT_EQ(panel->GetPage(), 0);
    ClickAt(CPoint(150, 165)); // the third tab
    EXPECT_EQ(panel->GetPage(), 2);
    SendStep(*panel, TurnStep::SwitchObject, 1);
    EXPECT_EQ(panel->GetSelectedObject(), fleet);
    EXPECT_EQ(panel->GetPage(), 5);
    panel->DestroyWindow();
    Open(kPanelKindOperation, {base}, base->GetPosition());
    EXPECT_EQ(panel->GetPage(), 2);
}

TEST_F(PointPanelWndTest, TheBarFollowsTheKindAndThePhase) {
    Open(kPanelKindOperation, {base}, base->GetPosition());
    EXPECT_EQ(panel->GetClientSize(), CSize(192, 231));
    EXPECT_FALSE(panel->GetButtons()[static_cast<size_t>(PanelButton::Air)].rect.IsRectEmpty());
    panel->DestroyWindow();
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Patrol;
    Open(kPanelKindOperation, {base}, base->GetPosition());
    EXPECT_EQ(panel->GetKind(), kPanelKindPatrol);
    EXPECT_EQ(panel->GetClientSize(), CSize(192, 206));
    EXPECT_FALSE(panel->GetButtons()[static_cast<size_t>(PanelButton::Patrol)].rect.IsRectEmpty());
    CRect client;
    panel->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(192, 206));
}

// A refused bombing target answers the "B" key with its refusal and posts nothing; in weather
// the bombers fly in, the same key confirms the target.
TEST_F(PointPanelWndTest, TheBKeyOnARefusedBombingButton) {
    SetWeatherAt(*base, kWeatherRain);
    Open(kPanelKindBombing, {base}, base->GetPosition());
    TakeSteps();
    panel->SendMessage(WM_CHAR, 'B', 0);
    ASSERT_EQ(notices->Count(), 1u);
    EXPECT_EQ(notices->Notices()[0].caption, "航空作戦：爆撃");
    EXPECT_EQ(notices->Notices()[0].text, "悪天候により爆撃不可");
    EXPECT_TRUE(TakeSteps().empty());
    panel->DestroyWindow();

    SetWeatherAt(*base, kWeatherRoughSea);
    Open(kPanelKindBombing, {base}, base->GetPosition());
    TakeSteps();
    notices->Clear();
    panel->SendMessage(WM_CHAR, 'b', 0);
    EXPECT_EQ(notices->Count(), 0u);
    const auto steps = TakeSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step, TurnStep::AirTarget);
    EXPECT_EQ(steps[0].lParam, reinterpret_cast<LPARAM>(base));
}

TEST_F(PointPanelWndTest, PhaseDutiesPostTheirStepsWithTheObject) {
    doc->m_SinarioHeader.m_nPhase = TurnPhase::Maintenance;
    Open(kPanelKindOperation, {base}, base->GetPosition());
    TakeSteps();
    panel->PressButton(PanelButton::OrderChange);
    const auto steps = TakeSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step, TurnStep::PanelOrderChange);
    EXPECT_EQ(steps[0].lParam, reinterpret_cast<LPARAM>(base));
}

// In the game a click on a base opens its panel; a second click gives the open panel the new list.
TEST_F(PointPanelWndTest, AClickOnTheMapOpensThePanelAndASecondClickKeepsIt) {
    InstallPointPanel();
    MapSelectionCommands::MapClickSelect(*frame, base->GetPosition());
    auto* opened = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(opened, nullptr);
    panel = opened;
    ASSERT_NE(opened->GetSelectedObject(), nullptr);
    EXPECT_EQ(opened->GetSelectedObject()->GetPosition(), base->GetPosition());
    EXPECT_EQ(opened->GetKind(), kPanelKindOperation);
    // A tool window: minimise, maximise and restore are greyed; move and close are not.
    CMenu* system = opened->GetSystemMenu(FALSE);
    ASSERT_NE(system, nullptr);
    for (UINT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        EXPECT_TRUE(system->GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) << std::hex << command;
    for (UINT command : {SC_MOVE, SC_CLOSE})
        EXPECT_FALSE(system->GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) << std::hex << command;
    MapSelectionCommands::MapClickSelect(*frame, fleet->GetPosition());
    EXPECT_EQ(frame->m_pPointPanel, opened);
    ASSERT_NE(opened->GetSelectedObject(), nullptr);
    EXPECT_EQ(opened->GetSelectedObject()->GetPosition(), fleet->GetPosition());
}

// What the player may not know: an unscouted Allied base hides its forces ("?") and every Allied
// base its stocks ("-"), scouted or not.
TEST_F(PointPanelWndTest, HiddenFiguresOfAnAlliedBase) {
    CBase* allied = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !allied; ++i) {
        CBase* b = doc->m_BaseArray.GetAtOrNull(i);
        if (b && b->GetSide() == kSideAllied) allied = b;
    }
    ASSERT_NE(allied, nullptr);
    auto values = [&] {
        std::vector<std::string> texts;
        for (int i = 0; i < panel->GetTexts().count; ++i)
            texts.emplace_back(panel->GetTexts().items[static_cast<size_t>(i)].text.GetString());
        return texts;
    };
    struct Case {
        int scouted;
        int page;
        size_t count;
        const char* each; // null: none of them hidden
    };
    const Case cases[] = {{0, 1, 15, "?"}, {0, 2, 7, "-"}, {1, 1, 15, nullptr}, {1, 2, 7, "-"}};
    for (const Case& c : cases) {
        allied->SetScouted(c.scouted);
        PointPanelRules::SetSharedPage(c.page);
        Open(kPanelKindOperation, {allied}, allied->GetPosition());
        EXPECT_EQ(panel->GetPage(), c.page);
        const auto texts = values();
        EXPECT_EQ(texts.size(), c.count);
        for (const std::string& text : texts) {
            if (c.each)
                EXPECT_EQ(text, c.each) << "scouted " << c.scouted << ", page " << c.page;
            else
                EXPECT_NE(text, "?") << "scouted, page " << c.page;
        }
        panel->DestroyWindow();
        panel = nullptr;
    }
}

// Page 4 counts the aircraft its ships carry by kind: a fleet's ships lying with it, and for a
// force being formed at a base the ships chosen for it.
TEST_F(PointPanelWndTest, TheShipsPageCountsTheCarriedAircraftByKind) {
    CAir fighter, bomber, seaplane;
    fighter.m_nRole = kAirRoleFighter;
    bomber.m_nRole = kAirRoleBomber;
    seaplane.m_nTakeoffClass = 3; // off the water: neither runway nor deck
    CShipArray ships;
    doc->m_ShipArray.CollectShipsAt(fleet, &ships);
    ASSERT_GT(ships.GetSize(), 0);
    for (int i = 0; i < ships.GetSize(); ++i)
        ships.GetAtOrNull(i)->m_pAirList.reset();
    CShip* carrier = ships.GetAtOrNull(0);
    carrier->m_pAirList = std::make_unique<CAirList>(CAirList::kMaxSlots);
    const struct {
        CAir* type;
        int notMoved, moved;
    } aboard[] = {{&fighter, 10, 2}, {&bomber, 9, 0}, {&seaplane, 1, 2}};
    for (const auto& a : aboard) {
        const int slot = carrier->m_pAirList->FindOrAddSlot(a.type);
        carrier->m_pAirList->AddCount(slot, CAirList::kNotMoved, a.notMoved);
        carrier->m_pAirList->AddCount(slot, CAirList::kMoved, a.moved);
    }
    const CShip* only = carrier;
    ships.RemoveAll();

    PointPanelRules::SetSharedPage(4);
    Open(kPanelKindOperation, {fleet}, fleet->GetPosition());
    ASSERT_EQ(panel->GetPage(), 4);
    auto values = Values();
    ASSERT_EQ(values.size(), 15u);
    // Fighters, bombers and seaplanes follow the ten ship counts.
    EXPECT_EQ(values[10], "12");
    EXPECT_EQ(values[11], "9");
    EXPECT_EQ(values[12], "3");
    panel->DestroyWindow();

    // The same ship chosen for a new force at a base.
    plotted = std::make_unique<CForceOrganize>();
    plotted->m_pOrigin = base;
    plotted->SetPosition(base->GetPosition());
    auto chosen = std::make_unique<CShipArray>();
    chosen->Add(const_cast<CShip*>(only));
    plotted->SetShips(std::move(chosen));
    Open(kPanelKindRoutePlot, {plotted.get()}, base->GetPosition());
    ASSERT_EQ(panel->GetPage(), 4);
    values = Values();
    ASSERT_EQ(values.size(), 15u);
    int shipsCounted = 0;
    for (size_t i = 0; i < 10; ++i)
        shipsCounted += std::stoi(values[i]);
    EXPECT_EQ(shipsCounted, 1) << "the one chosen ship, in its category";
    EXPECT_EQ(values[10], "12");
    EXPECT_EQ(values[11], "9");
    EXPECT_EQ(values[12], "3");

    // Its cargo page: 500 of the sixth material (fuel) in two halves, nothing else.
    carrier->m_pCargo = std::make_unique<CCarryList>(CCarryList::kMaxSlots);
    const int slot = carrier->m_pCargo->FindOrAddMaterial(5);
    carrier->m_pCargo->AddAmount(slot, CCarryList::kNotMoved, 300);
    carrier->m_pCargo->AddAmount(slot, CCarryList::kMoved, 200);
    ClickAt(kPanelTabRects[2].CenterPoint());
    ASSERT_EQ(panel->GetPage(), 5);
    EXPECT_EQ(Values(), (std::vector<std::string>{"0", "0", "0", "0", "0", "500", "0"}));
    panel->DestroyWindow();
    panel = nullptr;
}

// What the panel draws: a refused button's face (cell column 282) and an allowed one's (column 0);
// under the mouse the lit faces (columns 94 and 376) and the lit tab of another page, each taken
// from its cell of the generated pictures.
TEST_F(PointPanelWndTest, RefusedAndLitFacesAreDrawnFromTheirCells) {
    CBase* allied = FirstBaseOfSide(kSideAllied);
    ASSERT_NE(allied, nullptr);
    // An Allied base: the sea and air buttons are refused, the land button is not.
    Open(kPanelKindOperation, {allied}, allied->GetPosition());
    const auto& bar = panel->GetButtons();
    const CRect sea = bar[static_cast<size_t>(PanelButton::Sea)].rect;
    const CRect land = bar[static_cast<size_t>(PanelButton::Land)].rect;
    ASSERT_NE(bar[static_cast<size_t>(PanelButton::Sea)].refusal, 0);
    ASSERT_EQ(bar[static_cast<size_t>(PanelButton::Land)].refusal, 0);
    Sheet buttons(kPanelButtonPicture);
    Sheet tabs(kPanelTabPicture);
    ASSERT_NE(buttons.bits, nullptr);
    ASSERT_NE(tabs.bits, nullptr);
    // A point of a face off its caption; the four faces differ there.
    const CPoint probe(4, 3);
    constexpr int kSeaRow = 25, kLandRow = 100;
    auto face = [&](int column, int row) { return buttons.Pixel(column + probe.x, row + probe.y); };
    ASSERT_NE(face(0, kSeaRow), face(282, kSeaRow));
    ASSERT_NE(face(94, kLandRow), face(0, kLandRow));
    ASSERT_NE(face(376, kSeaRow), face(282, kSeaRow));
    auto drawn = [&](const CRect& rect) {
        return app.H().ClientPixel(panel, rect.TopLeft() + CSize(probe.x, probe.y));
    };

    app.H().MoveMouse(CPoint(2, 2));
    Redraw();
    EXPECT_EQ(drawn(sea), face(282, kSeaRow)) << "refused";
    EXPECT_EQ(drawn(land), face(0, kLandRow)) << "allowed";

    app.H().MoveMouse(panel, land.CenterPoint());
    Redraw();
    EXPECT_EQ(drawn(land), face(94, kLandRow)) << "allowed, lit";
    EXPECT_EQ(drawn(sea), face(282, kSeaRow));

    app.H().MoveMouse(panel, sea.CenterPoint());
    Redraw();
    EXPECT_EQ(drawn(sea), face(376, kSeaRow)) << "refused, lit";
    EXPECT_EQ(drawn(land), face(0, kLandRow));

    // Page 0 is shown: its own tab does not light, the second tab does, from (65, 22) of menu3.bmp.
    const CRect firstTab = kPanelTabRects[0];
    const CRect secondTab = kPanelTabRects[1];
    const std::uint32_t pageTab = app.H().ClientPixel(panel, firstTab.TopLeft() + CSize(probe.x, probe.y));
    app.H().MoveMouse(panel, firstTab.CenterPoint());
    Redraw();
    EXPECT_EQ(app.H().ClientPixel(panel, firstTab.TopLeft() + CSize(probe.x, probe.y)), pageTab);
    const std::uint32_t litTab = tabs.Pixel(65 + probe.x, 22 + probe.y);
    ASSERT_NE(app.H().ClientPixel(panel, secondTab.TopLeft() + CSize(probe.x, probe.y)), litTab);
    app.H().MoveMouse(panel, secondTab.CenterPoint());
    Redraw();
    EXPECT_EQ(app.H().ClientPixel(panel, secondTab.TopLeft() + CSize(probe.x, probe.y)), litTab);
}

// Moving the panel takes the force list to its top-right corner and the command pop-up over its
// button; the next panel of the main frame opens where this one was left.
TEST_F(PointPanelWndTest, MovingThePanelTakesItsPopupsAlongAndIsRemembered) {
    InstallPointPanel();
    Open(kPanelKindOperation, {base, fleet}, base->GetPosition());
    ASSERT_NE(panel->m_pForceList, nullptr);
    SendStep(*panel, TurnStep::SwitchObject, 1);
    ASSERT_EQ(panel->GetSelectedObject(), fleet);
    ASSERT_EQ(panel->GetButtons()[static_cast<size_t>(PanelButton::Sea)].refusal, 0);
    panel->PressButton(PanelButton::Sea);
    CWnd* popup = panel->m_pCommandPopup;
    ASSERT_NE(popup, nullptr);

    panel->SetWindowPos(static_cast<const CWnd*>(nullptr), 40, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    app.H().PumpUntilIdle();
    CRect window, list, popupWindow;
    panel->GetWindowRect(&window);
    ASSERT_EQ(window.TopLeft(), CPoint(40, 70));
    panel->m_pForceList->GetWindowRect(&list);
    EXPECT_EQ(list.TopLeft(), CPoint(window.right, 70));
    popup->GetWindowRect(&popupWindow);
    EXPECT_EQ(popupWindow.TopLeft(), panel->GetButtonScreenRect(PanelButton::Sea).TopLeft() - CSize(2, 2));
    // Another object chosen in the force list takes the pop-up away.
    const HWND popupHandle = popup->m_hWnd;
    SendStep(*panel, TurnStep::SwitchObject);
    EXPECT_EQ(panel->GetSelectedObject(), base);
    EXPECT_EQ(panel->m_pCommandPopup, nullptr);
    EXPECT_FALSE(IsWindow(popupHandle));

    panel->DestroyWindow();
    panel = nullptr;
    app.H().PumpUntilIdle();
    Open(kPanelKindOperation, {base}, base->GetPosition());
    panel->GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(40, 70));
}

// A panel moved between the frames takes the kind of the order under way, the airborne target's
// panel included; with no order of its own kind it keeps the old panel's.
TEST_F(PointPanelWndTest, AMovedPanelTakesTheKindOfThePendingOrder) {
    const struct {
        int pendingOrder;
        int kind;
    } cases[] = {
        {OperationCommand::Airborne, kPanelKindAirborne},
        {OperationCommand::AirMove, kPanelKindAirMove},
        {OperationCommand::BombingHighAltitude, kPanelKindBombing},
        {OperationCommand::WaypointVoyage, kPanelKindRoutePlot},
        {OperationCommand::LandMove, kPanelKindPatrol},
        {-1, kPanelKindPatrol},
    };
    for (const auto& c : cases) {
        Open(kPanelKindPatrol, {base}, base->GetPosition());
        CWnd* moved = CLargeMapFrame::MovePointPanel(panel, frame, true, c.pendingOrder);
        panel = dynamic_cast<CPointPanelWnd*>(moved);
        ASSERT_NE(panel, nullptr) << c.pendingOrder;
        EXPECT_EQ(panel->GetKind(), c.kind) << c.pendingOrder;
        panel->DestroyWindow();
        panel = nullptr;
        app.H().PumpUntilIdle();
    }
}

// Esc closes only the command pop-up; a right click in the panel or in its force list, and the
// close box, close the whole panel and clear the mark.
TEST_F(PointPanelWndTest, EscClosesThePopupAndARightClickThePanel) {
    InstallPointPanel();
    Open(kPanelKindOperation, {base, fleet}, base->GetPosition());
    SendStep(*panel, TurnStep::SwitchObject, 1);
    panel->PressButton(PanelButton::Sea);
    ASSERT_NE(panel->m_pCommandPopup, nullptr);
    const HWND popup = panel->m_pCommandPopup->m_hWnd;
    panel->SetFocus();
    app.H().Key(VK_ESCAPE);
    app.H().PumpUntilIdle();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(panel->m_pCommandPopup, nullptr);
    EXPECT_TRUE(IsWindow(panel->m_hWnd)) << "Esc leaves the panel open";
    panel->DestroyWindow();
    panel = nullptr;

    // The steps the panel posts from here on, with their objects.
    class StepLog : public CWnd {
    public:
        std::vector<Step> steps;

    protected:
        LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == GetTriggerMessage()) steps.push_back({ToTurnStep(static_cast<int>(wParam)), lParam});
            return CWnd::OnRegisteredMessage(message, wParam, lParam);
        }
    };
    enum Where { InPanel, InForceList, CloseBox };
    for (Where where : {InPanel, InForceList, CloseBox}) {
        SCOPED_TRACE(where);
        Open(kPanelKindOperation, {base, fleet}, base->GetPosition());
        ASSERT_NE(panel->m_pForceList, nullptr);
        StepLog log;
        ASSERT_TRUE(log.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
        panel->m_pStepTarget = &log;
        app.H().PumpUntilIdle();
        const HWND window = panel->m_hWnd;
        const HWND list = panel->m_pForceList->m_hWnd;
        if (where == InPanel)
            app.H().RightClick(panel, CPoint(100, 60));
        else if (where == InForceList)
            app.H().RightClick(panel->m_pForceList, CPoint(10, 5));
        else
            panel->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
        app.H().PumpUntilIdle();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(IsWindow(list));
        ASSERT_EQ(log.steps.size(), 1u);
        EXPECT_EQ(log.steps[0].step, TurnStep::PanelMark);
        EXPECT_EQ(log.steps[0].lParam, 0);
        log.DestroyWindow();
        panel = nullptr;
    }
}

// The air mission the main frame is planning: a transfer from the source with no aircraft
// assigned yet, so every landing check passes.
class PlannedMission : public CAirOrganize {
public:
    explicit PlannedMission(CBasePoint* source) {
        m_pSource = source;
        m_nMission = kAirMissionTransfer;
        m_nRange = 2000;
    }
};

// The origin of an air move is no destination for it: its landing button reads "発進元です".
TEST_F(PointPanelWndTest, TheMissionsOriginRefusesTheLanding) {
    PlannedMission mission(base);
    frame->AirMission().m_pAirOrganize = &mission;
    SetWeatherAt(*base, kWeatherFine);
    Open(kPanelKindAirMove, {base}, base->GetPosition());
    EXPECT_EQ(panel->GetButtons()[static_cast<size_t>(PanelButton::Landing)].refusal, 127);
    TakeSteps();
    panel->PressButton(PanelButton::Landing);
    ASSERT_EQ(notices->Count(), 1u);
    EXPECT_EQ(notices->Notices()[0].caption, "航空作戦：移動");
    EXPECT_EQ(notices->Notices()[0].text, "発進元です");
    EXPECT_TRUE(TakeSteps().empty());
    panel->DestroyWindow();

    // Any other base takes the aircraft.
    CBase* other = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !other; ++i) {
        CBase* b = doc->m_BaseArray.GetAtOrNull(i);
        if (b && b != base && b->GetSide() == kSideJapan) other = b;
    }
    ASSERT_NE(other, nullptr);
    SetWeatherAt(*other, kWeatherFine);
    Open(kPanelKindAirMove, {other}, other->GetPosition());
    EXPECT_EQ(panel->GetButtons()[static_cast<size_t>(PanelButton::Landing)].refusal, 0);
    panel->DestroyWindow();
    panel = nullptr;
    frame->AirMission().m_pAirOrganize = nullptr;
}

// Page 3 of a force being formed at a base: its chosen ships' speeds, its move mode by name, the
// range its plot has left in km (one map cell is 16 km) and the clicked cell.
TEST_F(PointPanelWndTest, TheOverviewOfAForceBeingOrganised) {
    CShipArray ships;
    doc->m_ShipArray.CollectShipsAt(fleet, &ships);
    ASSERT_GT(ships.GetSize(), 0);
    CShip* ship = ships.GetAtOrNull(0);
    ships.RemoveAll();
    ASSERT_NE(ship->m_pClass, nullptr);
    ship->m_pClass->m_nSpeed = 12;
    // 12 knots undamaged: battle speed 12, cruise speed (12 / 5 + 1) x 3 = 9.
    ASSERT_EQ(ship->GetBattleSpeed(), 12);
    ASSERT_EQ(ship->GetCruiseSpeed(), 9);
    plotted = std::make_unique<CForceOrganize>();
    plotted->m_pOrigin = base;
    plotted->m_nMoveMode = kMoveModeOperation;
    auto chosen = std::make_unique<CShipArray>();
    chosen->Add(ship);
    plotted->SetShips(std::move(chosen));
    plotted->BeginPlot();
    PointPanelRules::SetSharedPage(3);
    Open(kPanelKindRoutePlot, {plotted.get()}, CPoint(100, 200));
    ASSERT_EQ(panel->GetPage(), 3);
    const auto values = Values();
    ASSERT_EQ(values.size(), 10u);
    EXPECT_EQ(values[0], "-");
    EXPECT_EQ(values[1], "-");
    EXPECT_EQ(values[2], "12");
    EXPECT_EQ(values[3], "9");
    EXPECT_EQ(values[5], "作戦航海");
    EXPECT_EQ(values[6], "-------------");
    // A turn's voyage at 9 knots: (9 / 3) x 25 = 75 cells, 1200 km.
    EXPECT_EQ(values[7], " 1200km");
    EXPECT_EQ(values[9], "X=100,Y=200");
    panel->DestroyWindow();
    panel = nullptr;
}

} // namespace

// The frame's object-changed broadcast: a renamed fleet shows its new name; a listed fleet that
// goes closes the panel before the fleet is deleted, and the frame forgets the panel.
TEST_F(PointPanelWndTest, TheBroadcastRenamesAndARemovedFleetClosesThePanel) {
    Open(kPanelKindOperation, {fleet, base}, fleet->GetPosition());
    frame->m_pPointPanel = panel; // as the panel's installer keeps it
    ASSERT_EQ(panel->GetSelectedObject(), fleet);
    fleet->SetName("第九艦隊");
    frame->NotifyObjectChanged(kObjectChangedMapPoint, fleet);
    EXPECT_EQ(panel->GetTexts().name, CString("第九艦隊"));
    // Another map point's change leaves the name alone.
    frame->NotifyObjectChanged(kObjectChangedMapPoint, base);
    EXPECT_EQ(panel->GetTexts().name, CString("第九艦隊"));

    TakeSteps();
    doc->RemoveForce(fleet);
    fleet = nullptr;
    EXPECT_EQ(frame->m_pPointPanel, nullptr);
    panel = nullptr;
    const auto steps = TakeSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step, TurnStep::PanelMark);
    EXPECT_EQ(steps[0].lParam, 0) << "the mark of the fleet is cleared";
}

// Every page's labels and values sit in boxes of their own: inside the page above the tabs, no box
// over another, each label and each value the panel wrote for the opening's base and its first
// fleet shown whole in the value font; and on the screen the counts' white text lies in the
// counts' boxes.
TEST_F(PointPanelWndTest, EveryPagesLabelsAndValuesKeepToTheirOwnBoxes) {
    CSurface scratch(1, 1);
    CDC dc;
    dc.AttachToSurface(&scratch, CPoint(0, 0), scratch.Bounds());
    dc.SelectObject(&FontGothic12);
    const CRect page(0, kPanelNameRect.bottom, kPanelWidth, kPanelTabRects[0].top);
    for (int shown = 0; shown < kPanelPageCount; ++shown) {
        SCOPED_TRACE("page " + std::to_string(shown));
        const auto fields = PointPanelLayout::PageFields(shown);
        ASSERT_FALSE(fields.empty());
        std::vector<CRect> boxes;
        for (const PointPanelLayout::Field& field : fields) {
            EXPECT_TRUE(BoxInside(field.labelBox, page)) << field.label;
            EXPECT_TRUE(BoxInside(field.valueBox, page)) << field.label;
            EXPECT_TRUE(TextFitsBox(dc, field.label, field.labelBox));
            boxes.push_back(field.labelBox);
            boxes.push_back(field.valueBox);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(boxes[i], boxes[j]))
                    << fields[i / 2].label << " over " << fields[j / 2].label;
            }

        PointPanelRules::SetSharedPage(shown);
        CBasePoint* object = shown < 3 ? static_cast<CBasePoint*>(base) : fleet;
        Open(kPanelKindOperation, {object}, object->GetPosition());
        ASSERT_EQ(panel->GetPage(), shown);
        const PanelPageTexts& texts = panel->GetTexts();
        ASSERT_EQ(texts.count, static_cast<int>(fields.size()));
        for (int i = 0; i < texts.count; ++i) {
            const PanelText& item = texts.items[static_cast<size_t>(i)];
            EXPECT_TRUE(TextFitsBox(dc, item.text, item.box));
        }
        if (shown == 4) {
            Redraw();
            int inside = 0;
            for (int y = page.top; y < page.bottom; ++y)
                for (int x = page.left; x < page.right; ++x) {
                    if (app.H().ClientPixel(panel, CPoint(x, y)) != 0xFFFFFF) continue;
                    bool inBox = false;
                    for (const PointPanelLayout::Field& field : fields)
                        inBox = inBox || field.valueBox.PtInRect(CPoint(x, y));
                    EXPECT_TRUE(inBox) << "white at (" << x << "," << y << ")";
                    inside += inBox;
                }
            EXPECT_GT(inside, 0) << "the counts are drawn";
        }
        panel->DestroyWindow();
        panel = nullptr;
    }
}
