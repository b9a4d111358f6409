// The special-mission screen headless, on a small game in the program's document: where the
// markers stand, the map opened from the menu (nothing steps, back with its button), the wipe that
// swallows clicks, the blink cut at the map's edge and the message window of the phase.
#include "naval/SSOperationView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/DibOps.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "naval/SSOperationLayout.h"
#include "naval/SubmarineMissionPhase.h"
#include "shell/AnimationTimer.h"
#include "shell/MainFrame.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/WipeFrames.h"

namespace {

using namespace SSOperationLayout;

constexpr int kIndianOcean = 0;
constexpr int kGermany = 1;
constexpr int kUsWestCoast = 2;
constexpr int kPanama = 3;

class CPlainMap : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CPlainMap)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CPlainMap, CView)

// A picture file read as the screen reads it, for the pixels the screen copies out of it.
class PictureFile {
public:
    explicit PictureFile(const char* name) { LoadBitmapFile(&m_header, &m_bits, MakeAppPath(name)); }
    ~PictureFile() {
        std::free(m_header);
        std::free(m_bits);
    }
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;
    bool Loaded() const { return m_header && m_bits; }
    std::uint32_t Pixel(CPoint at) const {
        const BYTE* p = m_bits + GetDibPixelOffset(m_header, at);
        return (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
    }

private:
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
};

struct MarkerCase {
    int area;
    int state;
    int turn;
    int listIndex;
    CPoint place;
};

// Worked from the paths: Germany three turns a point round Africa, the US coast and Panama two.
const MarkerCase kMarkerCases[] = {
    {kIndianOcean, kMissionOutbound, 0, 0, {312, 155}},
    {kIndianOcean, kMissionOutbound, 3, 0, {286, 155}},
    {kIndianOcean, kMissionAction, 1, 0, {270, 144}},
    {kIndianOcean, kMissionAction, 4, 1, {268, 152}},
    {kIndianOcean, kMissionAction, 2, 2, {266, 160}},
    {kIndianOcean, kMissionAction, 2, 5, {266, 160}}, // past the table: its last place
    {kIndianOcean, kMissionReturn, 1, 0, {286, 155}},
    {kIndianOcean, kMissionReturn, 4, 0, {312, 155}},
    {kGermany, kMissionOutbound, 1, 0, {285, 196}},
    {kGermany, kMissionOutbound, 3, 0, {285, 196}},
    {kGermany, kMissionOutbound, 4, 0, {259, 214}},
    {kGermany, kMissionOutbound, 15, 0, {148, 240}},
    {kGermany, kMissionOutbound, 29, 0, {147, 102}},
    {kGermany, kMissionAction, 7, 0, {185, 87}},
    {kGermany, kMissionReturn, 1, 0, {147, 102}},
    {kGermany, kMissionReturn, 4, 0, {121, 118}},
    {kGermany, kMissionReturn, 30, 0, {285, 196}},
    {kGermany, kMissionReturn, 31, 0, {308, 179}},
    {kUsWestCoast, kMissionOutbound, 0, 0, {533, 105}},
    {kUsWestCoast, kMissionOutbound, 2, 0, {543, 105}},
    {kUsWestCoast, kMissionOutbound, 3, 0, {555, 105}},
    {kUsWestCoast, kMissionOutbound, 8, 0, {578, 105}},
    {kUsWestCoast, kMissionAction, 1, 3, {600, 93}},
    {kUsWestCoast, kMissionAction, 1, 5, {606, 109}},
    {kUsWestCoast, kMissionReturn, 2, 0, {578, 105}},
    {kUsWestCoast, kMissionReturn, 3, 0, {566, 105}},
    {kUsWestCoast, kMissionReturn, 9, 0, {533, 105}},
    {kPanama, kMissionOutbound, 10, 0, {663, 150}},
    {kPanama, kMissionOutbound, 5, 0, {614, 150}},
    {kPanama, kMissionAction, 1, 0, {690, 150}},
    {kPanama, kMissionReturn, 1, 0, {663, 150}},
    {kPanama, kMissionReturn, 11, 0, {544, 150}},
    {kPanama, kMissionReturn, 0, 0, {663, 150}}, // a damaged counter: the first place, not outside
    {kIndianOcean, kMissionNone, 0, 0, {-1, -1}},
    {4, kMissionOutbound, 1, 0, {-1, -1}},
};

TEST(SSOperationMarkers, EachForceStandsOnItsPathOrInItsAreaByStateTurnAndPlace) {
    for (const MarkerCase& c : kMarkerCases)
        EXPECT_EQ(CSSOperationView::MarkerPlace(c.area, c.state, c.turn, c.listIndex), c.place)
            << "area " << c.area << " state " << c.state << " turn " << c.turn << " place " << c.listIndex;
}

struct BlinkCase {
    CPoint marker;
    CRect screen;
    CPoint source;
};

TEST(SSOperationMarkers, TheBlinkIsCutToTheMapAndItsFrameShiftedByWhatWasCut) {
    const BlinkCase cases[] = {
        {{270, 144}, {270, 139, 286, 155}, {0, 0}},
        {{790, 100}, {790, 95, 800, 111}, {0, 0}},
        {{-4, 2}, {0, 0, 12, 13}, {4, 3}},
        {{795, 495}, {795, 490, 800, 500}, {0, 0}},
    };
    for (const BlinkCase& c : cases) {
        const CSSOperationView::BlinkCut cut = CSSOperationView::CutBlink(c.marker);
        EXPECT_EQ(cut.screen, c.screen) << c.marker.x << "," << c.marker.y;
        EXPECT_EQ(cut.source, c.source) << c.marker.x << "," << c.marker.y;
    }
    EXPECT_TRUE(CSSOperationView::CutBlink(CPoint(805, 100)).screen.IsRectEmpty());
}

class SSOperationViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {kBackgroundPicture, kMarkerPicture})
            ASSERT_TRUE(LinkBuiltFile(m_built / name, std::filesystem::path(app.folder.Path()) / name)) << name;
        ASSERT_TRUE(app.Start());
        m_previousView = RegisterScreenView(ScreenKind::SSOperation, RUNTIME_CLASS(CSSOperationView));
        m_previousMap = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CPlainMap));
        ASSERT_TRUE(app.Frame()->SwitchToMainMap());
        app.H().PumpUntilIdle();
        doc = app.Frame()->GetTamrelDoc();
        // The twelve countries, each at its data id.
        for (int i = 0; i < 12; ++i) {
            auto country = std::make_unique<CCountry>();
            country->m_nDataId = i;
            country->m_strName.Format("国%d", i);
            doc->m_CountryArray.Add(country.release());
        }
        doc->m_SinarioHeader.m_nTurn = 0;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("SSOperationView");
        RegisterScreenView(ScreenKind::SSOperation, m_previousView);
        RegisterScreenView(ScreenKind::MainMap, m_previousMap);
        if (AfxGetMainWnd()) app.Exit();
    }

    CSF* AddForce(int number, int area, int state, int turn) {
        auto force = std::make_unique<CSF>();
        force->SetOwner(kSideJapan);
        force->m_nNumber = number;
        force->BuildName();
        force->SetPortBase(doc->m_CountryArray.GetAtOrNull(kFirstMissionCountry + area));
        force->SetPosition(CPoint(-1, -1));
        force->m_nMissionState = state;
        force->m_nMissionTurns = turn;
        CSF* made = force.get();
        doc->AddSubForce(force.release());
        return made;
    }
    CSSOperationView* Open(int mapOnly) {
        EXPECT_TRUE(app.Frame()->SwitchToSSOperationView(mapOnly));
        app.H().PumpUntilIdle();
        return dynamic_cast<CSSOperationView*>(app.Frame()->m_pSSOperationView);
    }
    // Moves the clock on until the wipe has uncovered the screen.
    void FinishWipe(CSSOperationView* view) {
        for (int i = 0; i < 100 && view->IsWiping(); ++i)
            app.H().AdvanceTime(10);
        app.H().PumpUntilIdle();
    }
    std::uint32_t Client(CView* view, CPoint at) { return app.H().ClientPixel(view, at) & 0xFFFFFF; }

    // Read before the program moves into its own folder.
    const std::filesystem::path m_built = std::filesystem::current_path() / "game";
    AppStart app;
    CTamrelDoc* doc = nullptr;

private:
    const CRuntimeClass* m_previousView = nullptr;
    const CRuntimeClass* m_previousMap = nullptr;
};

TEST_F(SSOperationViewTest, ThreeForcesInTheIndianOceanStandAtTheirPlacesInListOrder) {
    AddForce(0, kIndianOcean, kMissionAction, 1);
    AddForce(1, kIndianOcean, kMissionAction, 2);
    AddForce(2, kIndianOcean, kMissionAction, 3);
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    FinishWipe(view);
    PictureFile picture(kBackgroundPicture);
    ASSERT_TRUE(picture.Loaded());
    // The boat's hull, two rows down the 16 x 5 sprite.
    const CPoint hull(7, 2);
    const std::uint32_t boat = picture.Pixel(kMarkerSprite.TopLeft() + hull);
    for (const CPoint place : {CPoint(270, 144), CPoint(268, 152), CPoint(266, 160)}) {
        EXPECT_EQ(Client(view, place + hull), boat) << place.x << "," << place.y;
        EXPECT_NE(picture.Pixel(place + hull), boat) << "the picture alone has no boat there";
    }
    // Nothing stands on the paths: no force is under way.
    EXPECT_EQ(Client(view, CPoint(303, 155) + hull), picture.Pixel(CPoint(303, 155) + hull));
}

TEST_F(SSOperationViewTest, TheMapFromTheMenuStepsNothingAndItsButtonGoesBackToTheMainMap) {
    CSF* outbound = AddForce(0, kUsWestCoast, kMissionOutbound, 3);
    CSF* inArea = AddForce(1, kIndianOcean, kMissionAction, 1);
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    FinishWipe(view);
    EXPECT_TRUE(view->IsMapOnly());
    EXPECT_FALSE(view->IsMessageShown()) << "no step was shown";
    EXPECT_EQ(outbound->m_nMissionTurns, 3);
    EXPECT_EQ(inArea->m_nMissionTurns, 1);
    EXPECT_FALSE(outbound->IsSeaCommandDone());
    EXPECT_EQ(doc->m_TFArray.GetSize(), 0) << "no theatre fleet was made";
    EXPECT_EQ(view->GetDateText(), CString("1941年12月第1ターン"));

    // The lists: name padded to 16 bytes, state, expected return (outbound at turn 3 of 8, then 4
    // in the area and 8 back: 17 turns on; in the area at turn 1 of 4, then 3 back: 6 on).
    EXPECT_EQ(view->FormatListRow(*outbound), CString("日本軍第1潜水隊  往路 1942年1月第8ターン"));
    EXPECT_EQ(view->FormatListRow(*inArea), CString("日本軍第2潜水隊  遂行 1941年12月第7ターン"));

    // The return button's face in the bottom right corner, lit under the pointer.
    PictureFile picture(kBackgroundPicture);
    ASSERT_TRUE(picture.Loaded());
    ASSERT_TRUE(view->IsReturnShown());
    for (const CPoint at : {CPoint(10, 12), CPoint(47, 3), CPoint(90, 20)}) {
        EXPECT_EQ(Client(view, kReturnRect.TopLeft() + at), picture.Pixel(kReturnNormal + at));
    }
    EXPECT_EQ(kReturnRect, CRect(706, 494, 800, 519));
    app.H().MoveMouse(view, CPoint(750, 506));
    app.H().PumpUntilIdle();
    EXPECT_EQ(Client(view, kReturnRect.TopLeft() + CPoint(10, 12)), picture.Pixel(kReturnLit + CPoint(10, 12)));

    app.H().Click(view, CPoint(750, 506));
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pSSOperationView, nullptr) << "TurnStep::BackToMap took the screen down";
    EXPECT_TRUE(app.Frame()->IsMainMapActive());
    EXPECT_EQ(outbound->m_nMissionTurns, 3);
}

TEST_F(SSOperationViewTest, AClickWhileTheScreenWipesInDoesNothing) {
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsWiping());
    app.H().AdvanceTime(100);
    ASSERT_TRUE(view->IsWiping());
    app.H().MoveMouse(view, CPoint(750, 506));
    app.H().Click(view, CPoint(750, 506));
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pSSOperationView, view) << "the click during the wipe was ignored";
    EXPECT_EQ(view->GetWipe().GetRevealed().bottom, 100) << "ten ticks of 10 ms, 10 pixels each";

    FinishWipe(view);
    EXPECT_EQ(view->GetWipe().GetRevealed(), CRect(0, 0, 800, 519));
    app.H().MoveMouse(view, CPoint(751, 506));
    app.H().PumpUntilIdle();
    app.H().Click(view, CPoint(751, 506));
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pSSOperationView, nullptr);
}

// Enter while the screen wipes in is not lost: the whole screen is there at once and listens.
TEST_F(SSOperationViewTest, EnterWhileTheScreenWipesInShowsItAtOnce) {
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsWiping());
    view->SetFocus();
    app.H().Key(VK_RETURN);
    EXPECT_FALSE(view->IsWiping());
    EXPECT_EQ(view->GetWipe().GetRevealed(), CRect(0, 0, 800, 519));
    EXPECT_EQ(app.Frame()->m_pSSOperationView, view);
    app.H().MoveMouse(view, CPoint(750, 506));
    app.H().PumpUntilIdle();
    app.H().Click(view, CPoint(750, 506));
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pSSOperationView, nullptr) << "the return button takes the click at once";
}

TEST_F(SSOperationViewTest, AMarkerAtTheRightEdgeBlinksCutAtTheMapsEdge) {
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    FinishWipe(view);
    PictureFile frames(kMarkerPicture);
    PictureFile picture(kBackgroundPicture);
    ASSERT_TRUE(frames.Loaded());
    ASSERT_TRUE(picture.Loaded());
    view->StartBlinkAt(CPoint(790, 100));
    ASSERT_TRUE(view->IsBlinking());
    EXPECT_EQ(view->GetBlinkRect(), CRect(790, 95, 800, 111));
    EXPECT_EQ(view->GetBlinkTimer()->GetPeriod(), CSSOperationView::kBlinkPeriodMs);

    // Each tick shows the next frame over the map, its ten columns left of the edge.
    const std::uint32_t key = 0x00FF00;
    for (int tick = 0; tick < 4; ++tick) {
        app.H().AdvanceTime(CSSOperationView::kBlinkPeriodMs);
        app.H().PumpUntilIdle();
        const int shown = tick % 3;
        int drawn = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 10; ++x) {
                const std::uint32_t source = frames.Pixel(CPoint(x, y + 16 * shown));
                const CPoint at(790 + x, 95 + y);
                drawn += source != key;
                ASSERT_EQ(Client(view, at), source == key ? picture.Pixel(at) : source)
                    << "frame " << shown << " at " << x << "," << y;
            }
        }
        EXPECT_GT(drawn, 0) << "frame " << shown << " shows something";
    }
    // Stopping puts the map back.
    view->SetBlinkingMarker(nullptr);
    app.H().PumpUntilIdle();
    EXPECT_FALSE(view->IsBlinking());
    EXPECT_EQ(Client(view, CPoint(790, 95)), picture.Pixel(CPoint(790, 95)));
}

TEST_F(SSOperationViewTest, MessagesStandCentredOrHighAndTheQuestionHasYesNoAndDetailsAtItsFoot) {
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    FinishWipe(view);
    CStringArrayPlus lines;
    // A wide message centred in the band below y 280: 400 x 170, OK centred 5 above its foot.
    lines.AddLine("晴嵐3機、パナマ運河爆撃に出撃せり");
    view->ShowMessage(lines, 400, true);
    EXPECT_EQ(view->GetMessageRect(), CRect(200, 314, 600, 484));
    EXPECT_EQ(view->GetOkRect(), CRect(361, 454, 438, 479));
    EXPECT_TRUE(view->IsOkShown());
    lines.Clear();
    lines.AddLine("　日本軍第1潜水隊を緊急帰投させますか？");
    view->ShowQuestion(lines);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetMessageRect(), CRect(402, 436, 796, 516));
    EXPECT_FALSE(view->IsOkShown());
    ASSERT_TRUE(view->AreChoicesShown());
    EXPECT_EQ(view->GetNoRect(), CRect(560, 486, 637, 511));
    EXPECT_EQ(view->GetYesRect(), CRect(464, 486, 541, 511));
    EXPECT_EQ(view->GetDetailsRect(), CRect(656, 486, 733, 511));
    PictureFile picture(kBackgroundPicture);
    ASSERT_TRUE(picture.Loaded());
    // The pointer was put where OK would be, over no, which is lit; yes is not.
    EXPECT_EQ(Client(view, CPoint(560 + 10, 486 + 12)), picture.Pixel(kNoLit + CPoint(10, 12)));
    EXPECT_EQ(Client(view, CPoint(464 + 10, 486 + 12)), picture.Pixel(kYesNormal + CPoint(10, 12)));
    // The window is black with a white frame, the map's texts kept out of it.
    EXPECT_EQ(Client(view, CPoint(402, 436)), 0xFFFFFFu);
    EXPECT_EQ(Client(view, CPoint(790, 440)), 0x000000u);

    view->HideMessage();
    app.H().PumpUntilIdle();
    EXPECT_FALSE(view->AreChoicesShown());
    EXPECT_EQ(Client(view, CPoint(402, 436)), picture.Pixel(CPoint(402, 436)));
}

TEST_F(SSOperationViewTest, WithoutEffectsThePhaseShowsItsFirstStepAtOnce) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CSF* force = AddForce(0, kIndianOcean, kMissionOutbound, 0);
    CSSOperationView* view = Open(0);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsWiping());
    ASSERT_TRUE(view->IsMessageShown());
    ASSERT_GE(view->GetMessageLines().GetSize(), 1);
    EXPECT_EQ(*view->GetMessageLines().GetAt(0), CString("日本軍第1潜水隊インド洋にむけ航行中"));
    EXPECT_EQ(force->m_nMissionTurns, 1);
    // 350 x 170, centred across, at y 200; OK centred 5 above its foot; the marker of turn 1 blinks.
    EXPECT_EQ(view->GetMessageRect(), CRect(225, 200, 575, 370));
    EXPECT_EQ(view->GetOkRect(), CRect(361, 340, 438, 365));
    ASSERT_TRUE(view->IsBlinking());
    EXPECT_EQ(view->GetBlinkRect(), CRect(303, 150, 319, 166));
    EXPECT_TRUE(view->IsOkShown());
    // The theatre fleets were set up for the phase.
    EXPECT_GT(doc->m_TFArray.GetSize(), 0);

    // OK goes on: no force is left, the phase's end in the same place.
    app.H().Click(view, view->GetOkRect().CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_TRUE(view->IsMessageShown());
    EXPECT_EQ(*view->GetMessageLines().GetAt(0), CString("潜水艦特殊任務フェイズ終了"));
    EXPECT_EQ(view->GetMessageRect(), CRect(225, 200, 575, 370));
    EXPECT_FALSE(view->IsBlinking());

    // Its OK posts TurnStep::TurnEnd to the frame.
    const CPoint ok = view->GetOkRect().CenterPoint();
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ok.x, ok.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ok.x, ok.y));
    EXPECT_EQ(TakeFrameSteps(app.H().Wm().Queue(), app.Frame()->m_hWnd, true),
              std::vector<TurnStep>{TurnStep::TurnEnd});
}

} // namespace

namespace {

TEST_F(SSOperationViewTest, EnterPressesTheMessagesOkButNotAQuestionsButtons) {
    ScopedCheckFlag noEffect(NOEFFECT);
    AddForce(0, kIndianOcean, kMissionOutbound, 0);
    CSSOperationView* view = Open(0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsOkShown());
    EXPECT_EQ(*view->GetMessageLines().GetAt(0), CString("日本軍第1潜水隊インド洋にむけ航行中"));
    view->SetFocus();
    app.H().Key(VK_RETURN);
    ASSERT_TRUE(view->IsMessageShown());
    EXPECT_EQ(*view->GetMessageLines().GetAt(0), CString("潜水艦特殊任務フェイズ終了"));
    // Sent straight to the view, so that the step it posts waits in the queue to be seen.
    TakeFrameSteps(app.H().Wm().Queue(), app.Frame()->m_hWnd, true);
    view->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(TakeFrameSteps(app.H().Wm().Queue(), app.Frame()->m_hWnd, true),
              std::vector<TurnStep>{TurnStep::TurnEnd});

    // A question waits for a click on one of its buttons.
    CStringArrayPlus lines;
    lines.AddLine("帰還させますか？");
    view->ShowQuestion(lines);
    ASSERT_TRUE(view->AreChoicesShown());
    app.H().Key(VK_RETURN);
    EXPECT_TRUE(view->AreChoicesShown());
    EXPECT_TRUE(view->IsMessageShown());
}

TEST_F(SSOperationViewTest, BackFromASubmarineBattleTheScreenWipesInAgainAndSettlesTheEncounter) {
    // A force without ships: after its battle the encounter's end finds it wiped out.
    CSF* force = AddForce(0, kIndianOcean, kMissionOutbound, 0);
    std::unique_ptr<ScopedCheckFlag> noEffect = std::make_unique<ScopedCheckFlag>(NOEFFECT);
    CSSOperationView* view = Open(0);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetPhase()->GetCurrentForce(), force);
    ASSERT_EQ(app.Frame()->m_pMainMapView, nullptr) << "the phase's screen took the map's place";
    noEffect.reset();

    // The frame's return from the battle (TurnStep::SubmarineBattleOver) hands the screen back.
    app.Frame()->ReturnFromSSBattleView(nullptr);
    ASSERT_TRUE(view->IsWiping());
    EXPECT_EQ(view->GetWipe().GetTag(), CSSOperationView::kReturnWipeTag);
    EXPECT_FALSE(view->IsBlinking()) << "one timer at a time";
    FinishWipe(view);
    ASSERT_TRUE(view->IsMessageShown());
    EXPECT_EQ(*view->GetMessageLines().GetAt(0), CString("日本軍第1潜水隊壊滅！"));
}

} // namespace

namespace {

// The emergency-return question after a raid's battle in the Indian Ocean, answered with each
// button: yes turns the one-boat force home at once, no leaves it in the area for this turn,
// details opens the force's information (still to come) and keeps the question.
TEST_F(SSOperationViewTest, TheQuestionsButtonsAnswerThePhase) {
    struct Case {
        const char* button;
        int state;
        const char* next;
    };
    const Case cases[] = {
        {"yes", kMissionReturn, "日本軍第1潜水隊インド洋より帰投開始"},
        {"no", kMissionAction, "潜水艦特殊任務フェイズ終了"},
        {"details", kMissionAction, "　日本軍第1潜水隊を緊急帰投させますか？"},
    };
    auto shipClass = std::make_unique<CClass>();
    shipClass->m_nType = 22;
    shipClass->m_nMaxFuel = 1000;
    CClass* boatClass = shipClass.get();
    doc->m_ClassArray.Add(shipClass.release());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CSF* force = AddForce(0, kIndianOcean, kMissionAction, 1);
        auto made = std::make_unique<CShip>();
        made->m_pClass = boatClass;
        made->InitFromClass();
        made->m_pLocation = force;
        CShip* ship = made.get();
        doc->m_ShipArray.Add(made.release());
        std::unique_ptr<ScopedCheckFlag> noEffect = std::make_unique<ScopedCheckFlag>(NOEFFECT);
        CSSOperationView* view = Open(0);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(*view->GetMessageLines().GetAt(0), CString("日本軍第1潜水隊任務遂行中"));
        noEffect.reset();
        app.Frame()->ReturnFromSSBattleView(nullptr);
        FinishWipe(view);
        ASSERT_TRUE(view->AreChoicesShown());
        ClearRunStepStandIns();

        const CRect button = c.button == std::string("yes")  ? view->GetYesRect()
                             : c.button == std::string("no") ? view->GetNoRect()
                                                             : view->GetDetailsRect();
        app.H().MoveMouse(view, button.CenterPoint());
        app.H().PumpUntilIdle();
        app.H().Click(view, button.CenterPoint());
        app.H().PumpUntilIdle();
        ASSERT_TRUE(view->IsMessageShown());
        EXPECT_EQ(*view->GetMessageLines().GetAt(0), CString(c.next));
        EXPECT_EQ(force->m_nMissionState, c.state);
        EXPECT_EQ(GetRunStepStandIns() == std::vector<StepStandIn>{StepStandIn::ScreenWithoutView},
                  c.button == std::string("details"));

        // The next case starts from an empty game on the map.
        ASSERT_TRUE(app.Frame()->SwitchToMainMap());
        app.H().PumpUntilIdle();
        doc->RemoveShip(ship);
        doc->RemoveForce(force);
    }
}

} // namespace

namespace {

TEST_F(SSOperationViewTest, WithoutItsPictureTheMapStillGoesBackWithItsButton) {
    std::filesystem::remove(std::filesystem::path(app.folder.Path()) / kBackgroundPicture);
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    FinishWipe(view);
    EXPECT_TRUE(view->IsReturnShown());
    EXPECT_EQ(Client(view, kReturnRect.TopLeft()), 0xFFFFFFu) << "the button's place is framed";
    app.H().MoveMouse(view, kReturnRect.CenterPoint());
    app.H().PumpUntilIdle();
    app.H().Click(view, kReturnRect.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pSSOperationView, nullptr);
    EXPECT_TRUE(app.Frame()->IsMainMapActive());
}

TEST_F(SSOperationViewTest, EachWipeTickShowsWhatAWholePaintShows) {
    for (const int mapOnly : {1, 0}) {
        SCOPED_TRACE(mapOnly);
        CSSOperationView* view = Open(mapOnly);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsWiping());
        ExpectWipeShowsWholePaints(app.H(), *view, [&] { return view->IsWiping(); });
        app.Frame()->DestroyScreenView(app.Frame()->m_pSSOperationView);
        app.H().PumpUntilIdle();
    }
}

// Blink ticks, a question with its faces lit and unlit and the message hidden again each repaint
// only what they change: after each the window is what a whole paint shows.
TEST_F(SSOperationViewTest, EachPartialRepaintShowsWhatAWholePaintShows) {
    CSSOperationView* view = Open(1);
    ASSERT_NE(view, nullptr);
    FinishWipe(view);
    view->StartBlinkAt(CPoint(400, 300));
    ASSERT_TRUE(view->IsBlinking());
    CStringArrayPlus lines;
    lines.AddLine("　日本軍第1潜水隊を緊急帰投させますか？");
    std::vector<std::function<void()>> steps = {
        [&] { app.H().AdvanceTime(CSSOperationView::kBlinkPeriodMs); },
        [&] { view->ShowQuestion(lines); },
        [&] { app.H().MoveMouse(view, view->GetYesRect().CenterPoint()); },
        [&] { app.H().AdvanceTime(CSSOperationView::kBlinkPeriodMs); },
        [&] { app.H().MoveMouse(view, view->GetDetailsRect().CenterPoint()); },
        [&] { view->HideMessage(); },
        [&] { app.H().AdvanceTime(CSSOperationView::kBlinkPeriodMs); },
    };
    size_t next = 0;
    const WipeFrameCheck check = PlayStepsAgainstWholePaints(
        app.H(), *view, [&] { return next < steps.size(); },
        [&] {
            steps[next++]();
            app.H().PumpUntilIdle();
        },
        static_cast<int>(steps.size()));
    EXPECT_EQ(check.ticks, static_cast<int>(steps.size()));
    EXPECT_EQ(check.firstMismatch, 0) << "at (" << check.where.x << ", " << check.where.y << ")";
}

} // namespace
