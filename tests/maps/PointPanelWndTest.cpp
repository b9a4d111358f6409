// The map point panel in the headless program with the opening scenario's world: the mark it
// posts, the page it shows, its bar by kind and phase, and what its buttons and keys do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "maps/PointPanelInstall.h"
#include "maps/PointPanelWnd.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "model/Weather.h"
#include "naval/ForceOrganize.h"
#include "shell/MapSelectionCommands.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/NoticeRecorder.h"

namespace {

struct Step {
    int code;
    LPARAM lParam;
};

class PointPanelWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"kvrsnr1.snr", kPanelPagePicture, kPanelButtonPicture, kPanelPlotButtonPicture,
                                 kPanelTabPicture, kPanelFlagPicture}) {
            std::error_code ignored;
            std::filesystem::copy_file(built / name, std::filesystem::path(app.folder.Path()) / name, ignored);
        }
        ASSERT_TRUE(app.Start());
        notices = std::make_unique<NoticeRecorder>();
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        CString damage;
        ASSERT_TRUE(doc->LoadScenarioNumber(1, &damage)) << damage.GetString();
        doc->m_SinarioHeader.m_nTurn = DateToTurn(1942, 3, 4);
        doc->m_SinarioHeader.m_nPhase = 400;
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
            if (msg.message == GetTriggerMessage() && msg.hwnd == frame->m_hWnd && msg.wParam != 99)
                steps.push_back({static_cast<int>(msg.wParam), msg.lParam});
            else if (!(msg.message == GetTriggerMessage() && msg.wParam == 99))
                others.push_back(msg);
        }
        for (const MSG& other : others)
            queue.Post(other);
        return steps;
    }

    void SetWeatherAt(CBasePoint& object, int code) {
        doc->m_Weather.m_anCode[CWeather::GetZoneOfObject(object)] = code;
    }

    void ClickAt(CPoint point) {
        panel->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
        panel->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    const std::filesystem::path built = std::filesystem::current_path() / "game";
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
    EXPECT_EQ(steps[0].code, 129);
    EXPECT_EQ(steps[0].lParam, reinterpret_cast<LPARAM>(base));
    panel->SendMessage(WM_CLOSE, 0, 0);
    panel = nullptr;
    steps = TakeSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].code, 129);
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
    panel->SendMessage(GetTriggerMessage(), kStepPanelSwitchObject, 1);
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
    doc->m_SinarioHeader.m_nPhase = 300;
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
    EXPECT_EQ(steps[0].code, 130);
    EXPECT_EQ(steps[0].lParam, reinterpret_cast<LPARAM>(base));
}

TEST_F(PointPanelWndTest, PhaseDutiesPostTheirStepsWithTheObject) {
    doc->m_SinarioHeader.m_nPhase = 900;
    Open(kPanelKindOperation, {base}, base->GetPosition());
    TakeSteps();
    panel->PressButton(PanelButton::OrderChange);
    const auto steps = TakeSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].code, 52);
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

} // namespace
