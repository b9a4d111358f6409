// The US-mainland map: the shipping loss and the industry that reaches the war, worked by hand; the
// same figures read from a loaded world; and the view in the headless program: its reveal, the
// return button of the information mode, and the target mode that opens the target dialog at once
// with NOEFFECT on, the dialog answering the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "airops/BombTargetLayout.h"
#include "airops/StrategicBombTargetDlg.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "maps/UsaMapLayout.h"
#include "maps/UsaMapRules.h"
#include "maps/UsaMapView.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/CountryArray.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/WindowDefs.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/ModalStep.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/WipeFrames.h"

using namespace UsaMapRules;

namespace {

TEST(UsaMapRulesTest, TheShippingLossCutsAircraftAndTanksButNeverTheNavalYards) {
    const struct {
        const char* name;
        Facts facts;
        Figures figures;
    } cases[] = {
        // No force at the coast: full strength, only public opinion cuts (1234 x 85 / 100 = 1048).
        {"no force at the coast", {false, 0, 85, 1234, 500, 700}, {0, 1234, 1048, 500, 425, 700, 700}},
        // A force without merchant ships: 60 % (1234 x 60 / 100 = 740, x 85 / 100 = 629).
        {"a force without merchants", {true, 0, 85, 1234, 500, 700}, {40, 1234, 629, 500, 255, 700, 700}},
        // 25 merchants: 85 % (1048, then 890; 425, then 361).
        {"twenty-five merchants", {true, 25, 85, 1234, 500, 700}, {15, 1234, 890, 500, 361, 700, 700}},
        // More than 40: the loss is negative and the factor above 100 % (1357, then 1153).
        {"fifty merchants", {true, 50, 85, 1234, 500, 700}, {-10, 1234, 1153, 500, 467, 700, 700}},
        {"no public opinion left", {true, 40, 0, 1234, 500, 700}, {0, 1234, 0, 500, 0, 700, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Figures f = Compute(c.facts);
        EXPECT_EQ(f.lossPercent, c.figures.lossPercent);
        EXPECT_EQ(f.aircraftCapacity, c.figures.aircraftCapacity);
        EXPECT_EQ(f.aircraftEffective, c.figures.aircraftEffective);
        EXPECT_EQ(f.tankCapacity, c.figures.tankCapacity);
        EXPECT_EQ(f.tankEffective, c.figures.tankEffective);
        EXPECT_EQ(f.yardCapacity, c.figures.yardCapacity);
        EXPECT_EQ(f.yardEffective, c.figures.yardEffective) << "the naval yards show their capacity twice";
    }
}

// The opening scenario's world in the headless program, its US-mainland industry set to round
// figures: aircraft plants (types 12 and 14) 600 + 400, a tank factory 500, naval yards (9 and 11)
// 300 + 400, public opinion 90.
class UsaMapWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LinkBuiltFiles({"kvrsnr1.snr", UsaMapLayout::kPicture});
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
        coast = doc->m_CountryArray.FindById(kWestCoastCountryId);
        ASSERT_NE(coast, nullptr);
        // No force at the coast to start with.
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
            if (CTF* fleet = doc->m_TFArray.GetAtOrNull(i); fleet && fleet->m_pPortBase == coast)
                fleet->m_pPortBase = nullptr;
        CBaseArray& us = doc->m_UsMainlandBaseArray;
        ASSERT_GE(us.GetSize(), 5);
        for (int i = 0; i < us.GetSize(); ++i)
            us.GetAtOrNull(i)->m_nFactory = -1;
        const int plants[][2] = {{12, 600}, {14, 400}, {8, 500}, {9, 300}, {11, 400}};
        for (int i = 0; i < 5; ++i) {
            us.GetAtOrNull(i)->m_nFactory = plants[i][0];
            us.GetAtOrNull(i)->m_nFactoryScale = plants[i][1];
        }
        doc->m_SinarioHeader.m_nUsCivicLevel = 90;
    }
    // A new task force lying at the coast with n of the world's merchant ships.
    void AddFleetAtCoast(int merchants) {
        auto* fleet = new CTF;
        fleet->m_pPortBase = coast;
        fleet->SetOwner(1);
        doc->m_TFArray.Add(fleet);
        CShipArray all;
        doc->m_ShipArray.SelectMerchantShips(all);
        ASSERT_GE(all.GetSize(), merchants);
        for (int i = 0; i < merchants; ++i)
            all.GetAtOrNull(i)->m_pLocation = fleet;
    }
    std::vector<CString> Industry(const Texts& t) {
        return {t[kAircraftCapacity], t[kAircraftEffective], t[kTankCapacity],
                t[kTankEffective],    t[kYardCapacity],      t[kYardEffective]};
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CCountry* coast = nullptr;
};

TEST_F(UsaMapWorldTest, WithoutAForceAtTheCoastTheLossIsZeroAndOnlyPublicOpinionCuts) {
    const Texts texts = FormatTexts(*doc);
    EXPECT_EQ(texts[kShippingLoss], CString("0%"));
    EXPECT_EQ(Industry(texts), (std::vector<CString>{"1000", "900", "500", "450", "700", "700"}));
    EXPECT_EQ(texts[kPublicOpinion], CString("90"));
    for (int i = kSeattleWeather; i <= kSanDiegoWeather; ++i)
        EXPECT_FALSE(texts[static_cast<size_t>(i)].IsEmpty()) << "the weather of west-coast area " << i;
}

TEST_F(UsaMapWorldTest, AForceAtTheCoastWithoutMerchantsLosesFortyPercent) {
    AddFleetAtCoast(0);
    const Texts texts = FormatTexts(*doc);
    EXPECT_EQ(texts[kShippingLoss], CString("40%"));
    // 1000 x 60 / 100 x 90 / 100 = 540; 500 x 60 / 100 x 90 / 100 = 270.
    EXPECT_EQ(Industry(texts), (std::vector<CString>{"1000", "540", "500", "270", "700", "700"}));
}

TEST_F(UsaMapWorldTest, EveryMerchantShipAtTheCoastTakesAPercentOffTheLoss) {
    AddFleetAtCoast(3);
    const Texts texts = FormatTexts(*doc);
    EXPECT_EQ(texts[kShippingLoss], CString("37%"));
    // 1000 x 63 / 100 = 630, x 90 / 100 = 567; 500 x 63 / 100 = 315, x 90 / 100 = 283.
    EXPECT_EQ(Industry(texts), (std::vector<CString>{"1000", "567", "500", "283", "700", "700"}));
}

// ---- the view

class UsaMapViewTest : public UsaMapWorldTest {
protected:
    void SetUp() override {
        UsaMapWorldTest::SetUp();
        previous = RegisterScreenView(ScreenKind::UsaMap, RUNTIME_CLASS(CUsaMapView));
        ClearRunStepStandIns();
        CUsaMapView::s_pfnTargetDialog.Reset();
    }
    void TearDown() override {
        RegisterScreenView(ScreenKind::UsaMap, previous);
        CUsaMapView::s_pfnTargetDialog.Reset();
    }
    ~UsaMapViewTest() override {
        if (HasFailure()) app.H().SaveCanvasPng("UsaMapView");
    }
    CUsaMapView* View() const { return dynamic_cast<CUsaMapView*>(frame->m_pUsaMapView); }
    std::vector<TurnStep> TakeSteps() { return TakeFrameSteps(app.H().Wm().Queue(), frame->m_hWnd, true); }
    // The view's pixel at a client point, on the canvas.
    COLORREF Pixel(CPoint client) {
        CClientDC dc(View());
        return dc.GetPixel(client.x, client.y);
    }

    const CRuntimeClass* previous = nullptr;
};

TEST_F(UsaMapViewTest, TheInformationMapRevealsItselfAndItsButtonTakesThePlayerBack) {
    ASSERT_TRUE(frame->SwitchToUsaMapView(1));
    CUsaMapView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetMode(), CUsaMapView::kInformationMode);
    ASSERT_TRUE(view->IsRevealing());
    EXPECT_EQ(view->GetRevealed().Height(), 0);
    app.H().AdvanceTime(100);
    EXPECT_EQ(view->GetRevealed().bottom, 100) << "ten rows a 10 ms tick";
    app.H().AdvanceTime(1000);
    ASSERT_FALSE(view->IsRevealing());
    EXPECT_EQ(view->GetTexts()[kYardCapacity], view->GetTexts()[kYardEffective]);

    // The button lights under the pointer and its click posts TurnStep::UsaMapClosed.
    const CPoint button = UsaMapLayout::kButtonRect.CenterPoint();
    const COLORREF normal = Pixel(button + CSize(-40, 0));
    app.H().Backend().InjectMouseMove(app.H().ToScreen(view, button));
    app.H().PumpUntilIdle();
    EXPECT_TRUE(view->IsButtonLit());
    EXPECT_NE(Pixel(button + CSize(-40, 0)), normal) << "the lit face is drawn";
    TakeSteps();
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{TurnStep::UsaMapClosed});
    EXPECT_FALSE(view->IsButtonLit());
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "no target is chosen in the information mode";
}

TEST_F(UsaMapViewTest, TheTargetModeOpensTheTargetDialogOnceTheMapIsShownAndAtOnceWithNoEffect) {
    static int opened = 0;
    opened = 0;
    CUsaMapView::s_pfnTargetDialog = [](CWnd*) { ++opened; };
    {
        ScopedCheckFlag noEffect(NOEFFECT, 1);
        ASSERT_TRUE(frame->SwitchToUsaMapView(0));
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(View()->GetMode(), CUsaMapView::kTargetMode);
        EXPECT_FALSE(View()->IsRevealing());
        EXPECT_EQ(opened, 1) << "NOEFFECT: the target dialog opens at once";
    }
    frame->DestroyScreenView(frame->m_pUsaMapView);
    ASSERT_TRUE(frame->SwitchToUsaMapView(0));
    EXPECT_EQ(opened, 1) << "not while the map is revealed";
    app.H().AdvanceTime(1000);
    EXPECT_EQ(opened, 2) << "when the reveal is over";
    // A click on the button's place does nothing in the target mode.
    TakeSteps();
    const CPoint button = UsaMapLayout::kButtonRect.CenterPoint();
    View()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
    EXPECT_TRUE(TakeSteps().empty());
}

// Each answer on a map of its own: closing the map's view closes the document with it.
class UsaMapTargetDialogTest : public UsaMapViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UsaMapTargetDialogTest, TheTargetDialogOverTheMapAnswersWithTheChosenCityOrTheGivingUp) {
    ScopedCheckFlag noEffect(NOEFFECT, 1);
    // Fine weather everywhere: the first city is the one chosen.
    for (int& code : doc->m_Weather.m_anCode)
        code = kWeatherFine;
    CBaseArray& us = doc->m_UsMainlandBaseArray;
    const bool chosen = GetParam();
    const CRect button = chosen ? BombTargetLayout::kOkButton : BombTargetLayout::kGiveUpButton;
    const TurnStep answer = chosen ? TurnStep::StrategicTargetChosen : TurnStep::StrategicTargetCancelled;
    TakeSteps();
    AddModalStep<CStrategicBombTargetDlg>(app.H(), [&](CStrategicBombTargetDlg& dlg) {
        EXPECT_EQ(dlg.GetTargets().GetSelectedBase(), us.GetAtOrNull(0)) << "the first city in fine weather";
        app.H().MoveMouse(&dlg, button.CenterPoint());
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg, button.CenterPoint()));
    });
    ASSERT_TRUE(frame->SwitchToUsaMapView(0));
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the target dialog opened over the map";
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "no stand-in runs for the target";
    EXPECT_EQ(TakeSteps(), std::vector<TurnStep>{answer});
}

INSTANTIATE_TEST_SUITE_P(ChosenOrGivenUp, UsaMapTargetDialogTest, ::testing::Bool());

TEST_F(UsaMapViewTest, EachRevealTickShowsWhatAWholePaintShows) {
    ASSERT_TRUE(frame->SwitchToUsaMapView(1));
    CUsaMapView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsRevealing());
    ExpectWipeShowsWholePaints(app.H(), *view, [&] { return view->IsRevealing(); });
}

} // namespace
