// The land battle screen headless, on the program's document: whole battles fought by clicks on
// the command and execute buttons and the round window's button, the command pop-up scripted; the
// round window's stages and its animation on the virtual clock; the computer's command hidden and
// a screen without its pictures that still fights; the map panel cut out of the enlarged map.
#include "land/LandBattleView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "land/LandBattleCommandPopup.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleInfo.h"
#include "model/AppHelpers.h"
#include "model/Materials.h"
#include "model/Picture24.h"
#include "model/TF.h"
#include "platform/Surface.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TamrelApp.h"
#include "tests/support/BattleScreenTest.h"
#include "tests/support/BmpFile.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/WipeFrames.h"

namespace {

namespace Cmd = LandBattleCommand;
using namespace LandBattleLayout;

// The main map the battle returns to.
class CLandBattleReturnMap : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CLandBattleReturnMap)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CLandBattleReturnMap, CView)

// The pop-up as the player uses it: each opening takes the first command of the list still open
// that the round allows, through the two TRIGGERs the pop-up window posts.
class ScriptedCommandPopup : public ILandBattleCommandPopup {
public:
    bool Open(CWnd& screen, int mode, const CRect& anchor, int currentCommand,
              const ILandBattleCommandAvailability& availability) override {
        modes.push_back(mode);
        anchors.push_back(anchor);
        current.push_back(currentCommand);
        m_open = true;
        int chosen = -1;
        while (!wanted.empty() && chosen < 0) {
            if (availability.GetCommandRefusal(wanted.front()) == 0) chosen = wanted.front();
            wanted.erase(wanted.begin());
        }
        if (chosen < 0) return true;
        taken.push_back(chosen);
        screen.PostMessage(GetTriggerMessage(), kTriggerLandBattleHelp, Cmd::HelpText(chosen));
        screen.PostMessage(GetTriggerMessage(), kTriggerLandBattleCommand, chosen);
        return true;
    }
    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }

    std::vector<int> wanted;
    std::vector<int> taken;
    std::vector<int> modes;
    std::vector<CRect> anchors;
    std::vector<int> current;

private:
    bool m_open = false;
};

constexpr HullSpec kLandHulls[] = {{"大", 40}};
constexpr std::uint32_t kHiddenColour = 0x404040;

std::uint32_t CommandColour(int row) { return row == Cmd::Count ? kHiddenColour : 0x100000u * (row + 1) + 0x80; }

class LandBattleViewTest : public BattleScreenTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartProgram(kLandHulls));
        // After the start, which installs the message box as the notices' receiver.
        notices.emplace();
        SeedRandom(4242);
        ASSERT_NO_FATAL_FAILURE(ShowMainMap(ScreenKind::LandBattle, RUNTIME_CLASS(CLandBattleView),
                                            RUNTIME_CLASS(CLandBattleReturnMap)));
        m_previousPopup = SetLandBattleCommandPopup(&popup);
        OptionAnimationSkipBitmap = 1;
        infantry = AddType("歩兵", kCorpsKindAttack, 20, 0, 50);
        guard = AddType("守備隊", kCorpsKindDefence, 10, 10, 60);
        japanese = AddBase("ﾌﾞｲﾝ", kSideJapan, CPoint(400, 300));
        allied = AddBase("ﾗﾊﾞｳﾙ", kSideAllied, CPoint(404, 296));
        for (CBase* base : {japanese, allied})
            for (int i = 0; i < CBase::kNeighbourCount; ++i)
                if (!base->m_pNeighbour[i]) {
                    base->m_pNeighbour[i] = base == japanese ? allied : japanese;
                    base->m_nRoadGrade[i] = 1;
                    break;
                }
    }
    void TearDown() override {
        SetLandBattleCommandPopup(m_previousPopup);
        notices.reset();
        BattleScreenTest::TearDown();
    }

    CCorps* AddType(const char* name, int kind, int antiPersonnel, int antiTank, int durability) {
        auto type = std::make_unique<CCorps>();
        type->m_strName = name;
        type->m_strShortName = name;
        type->m_nKind = kind;
        type->m_nTankKind = 4;
        type->m_nAntiPersonnelFire = antiPersonnel;
        type->m_nAntiTankFire = antiTank;
        type->m_nDurability = durability;
        CCorps* made = type.get();
        doc->m_CorpsArray.Add(type.release());
        return made;
    }
    CBase* AddBase(const char* name, int side, CPoint at) {
        auto* base = new CBase;
        base->m_strName = name;
        base->SetOwner(side);
        base->m_nArea = 1;
        base->m_ptPosition = at;
        base->m_nMorale = 5;
        doc->m_BaseArray.Add(base);
        return base;
    }
    static void Put(CCorpsList& list, CCorps* type, int count) {
        list.AddCount(list.FindOrAdd(type), CCorpsList::kNotMoved, count);
    }

    // A Japanese attack from the neighbour with the infantry and the ammunition given, switched
    // to as the invasion order does it.
    CLandBattleView* OpenJapaneseAttack(int infantryCount, int ammunition, int guards) {
        Put(japanese->m_CorpsList, infantry, infantryCount);
        japanese->AddStock(kMaterialAmmunition, CBase::kNotMoved, ammunition);
        Put(allied->m_CorpsList, guard, guards);
        auto* force = new CCorpsListPlus;
        Put(*force, infantry, infantryCount);
        force->SetAmmo(ammunition);
        doc->m_HistoryArray.AddEntry(CHistory::kLandAttack, allied);
        EXPECT_TRUE(app.Frame()->SwitchToLandBattleView(japanese, allied, force, nullptr, nullptr));
        app.H().PumpUntilIdle();
        return dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView);
    }
    bool OnScreen(const CLandBattleView* view) const {
        return view && app.Frame()->m_pLandBattleView == view && view->IsWindowVisible();
    }
    // One round by input: the command pop-up from its button, the execute button, then the round
    // window's button until it closes. A round that ends the battle closes the screen, and the
    // view is gone.
    void PlayRound(CLandBattleView* view) {
        app.H().Click(view, kCommandButton.CenterPoint());
        app.H().PumpUntilIdle();
        app.H().Click(view, kExecuteButton.CenterPoint());
        app.H().PumpUntilIdle();
        for (int press = 0; press < 4 && OnScreen(view) && view->GetRoundWnd(); ++press) {
            app.H().Click(view->GetRoundWnd(), CLandBattleRoundWnd::kButton.CenterPoint());
            app.H().PumpUntilIdle();
        }
    }
    std::uint32_t Pixel(const CWnd* wnd, CPoint at) { return app.H().ClientPixel(wnd, at) & 0xFFFFFF; }

    ScriptedCommandPopup popup;
    std::optional<NoticeRecorder> notices;
    CCorps* infantry = nullptr;
    CCorps* guard = nullptr;
    CBase* japanese = nullptr;
    CBase* allied = nullptr;

private:
    ILandBattleCommandPopup* m_previousPopup = nullptr;
};

TEST_F(LandBattleViewTest, AJapaneseAttackIsFoughtOnTheScreenToTheCaptureOfTheBase) {
    // Strong fire against a small garrison: each round costs it many of its guards.
    popup.wanted = {Cmd::Assault, Cmd::NormalAttack, Cmd::NormalAttack, Cmd::NormalAttack, Cmd::NormalAttack};
    CLandBattleView* view = OpenJapaneseAttack(100, 400, 10);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(notices->Texts().front(), "第１ステージ開始");
    EXPECT_EQ(view->GetTableRow(0, 0).name, "歩兵");
    EXPECT_EQ(view->GetTableRow(0, 0).count, "100");
    EXPECT_EQ(view->GetTableRow(0, 0).unitAttack, "2.0");
    for (int round = 0; round < 4 && OnScreen(view); ++round)
        PlayRound(view);

    EXPECT_FALSE(OnScreen(view));
    // The pop-up offered the attack commands over the attacker's picture.
    ASSERT_FALSE(popup.modes.empty());
    EXPECT_EQ(popup.modes.front(), 0);
    EXPECT_EQ(popup.anchors.front(), kCommandPicture[0]);
    EXPECT_EQ(allied->GetSide(), kSideJapan);
    const std::vector<std::string> texts = notices->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ﾗﾊﾞｳﾙ陥落！"), texts.end());
    CHistory* entry = doc->m_HistoryArray.GetAtOrNull(doc->m_HistoryArray.GetSize() - 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_pLandBattle->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
    EXPECT_EQ(entry->m_pLandBattle->m_nJapanForces, 100);
    EXPECT_EQ(entry->m_pLandBattle->m_nAlliedForces, 10);
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
}

TEST_F(LandBattleViewTest, AWithdrawalGoesStraightToTheEndOfTheRoundWithoutFire) {
    // Weak fire on both sides; the player withdraws in the second round (never in the first).
    popup.wanted = {Cmd::Withdraw, Cmd::NormalAttack, Cmd::Withdraw};
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    PlayRound(view);
    ASSERT_TRUE(OnScreen(view));
    EXPECT_EQ(popup.taken, (std::vector<int>{Cmd::NormalAttack}));
    EXPECT_EQ(view->Rules().m_nRound, 2);
    const int garrisonBefore =
        allied->m_CorpsList.GetTotal(CCorpsList::kBoth) + view->Rules().m_Defender.GetTotal(CCorpsList::kBoth);
    notices->Clear();

    app.H().Click(view, kCommandButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->Rules().m_Attacker.m_nCommand, Cmd::Withdraw);
    EXPECT_EQ(view->GetHoverText(), 0);
    app.H().Click(view, kExecuteButton.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_NE(view->GetRoundWnd(), nullptr);
    app.H().Click(view->GetRoundWnd(), CLandBattleRoundWnd::kButton.CenterPoint());
    app.H().PumpUntilIdle();

    EXPECT_FALSE(OnScreen(view));
    EXPECT_EQ(notices->Texts().front(), "日本軍撤退せり");
    EXPECT_EQ(allied->GetSide(), kSideAllied);
    // No fire in the round of the withdrawal: the garrison lost nobody more.
    EXPECT_EQ(allied->m_CorpsList.GetTotal(CCorpsList::kBoth), garrisonBefore);
    EXPECT_GT(japanese->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
}

TEST_F(LandBattleViewTest, TheRoundWindowAnimatesOnlyTheSidesThatHitAndPlaysNoFramesOfAShortStrip) {
    OptionAnimationSkipBitmap = 0;
    // The Japanese fire strip of two frames; the Allied one shorter than a frame.
    app.folder.WriteFile("exp23.bmp", MakeBmp24(300, 360, [](int, int y) { return y < 180 ? 0xFF0000u : 0x00FF00u; }));
    app.folder.WriteFile("exp30.bmp", MakeBmp24(300, 100, [](int, int) { return 0x0000FFu; }));
    popup.wanted = {Cmd::NormalAttack};
    CLandBattleView* view = OpenJapaneseAttack(100, 400, 10);
    ASSERT_NE(view, nullptr);
    app.H().Click(view, kCommandButton.CenterPoint());
    app.H().PumpUntilIdle();
    app.H().Click(view, kExecuteButton.CenterPoint());
    app.H().PumpUntilIdle();
    CLandBattleRoundWnd* round = view->GetRoundWnd();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetStage(), 0);
    EXPECT_EQ(round->GetFrames(0), 2);
    EXPECT_EQ(round->GetFrames(1), 0);
    EXPECT_EQ(round->GetSound(0), 3);
    app.H().Click(round, CLandBattleRoundWnd::kButton.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_TRUE(round->IsAnimating());
    // Two frames, four cycles for the attacker; nothing for the defender's missing frames.
    EXPECT_EQ(round->GetLength(0), 8);
    EXPECT_EQ(round->GetLength(1), 0);
    int ticks = 0;
    while (view->GetRoundWnd() == round && round->IsAnimating() && ticks < 50) {
        app.H().AdvanceTime(CLandBattleRoundWnd::kFramePeriodMs);
        app.H().PumpUntilIdle();
        ++ticks;
    }
    EXPECT_EQ(ticks, 8);
    // A normal attack fights one exchange: the results follow.
    ASSERT_EQ(view->GetRoundWnd(), round);
    EXPECT_EQ(round->GetStage(), 2);
    EXPECT_FALSE(round->GetMoraleTexts().defenderLoss.IsEmpty());
}

TEST_F(LandBattleViewTest, TheComputersCommandStaysHiddenAndTheBackgroundMayBeMissing) {
    // No "btlbg5.bmp": the screen is blank at its size and still fights. The command pictures
    // come from their own sheet, a colour a row.
    app.folder.WriteFile("btlcom1.bmp", MakeBmp24(110, 24 * 14, [](int, int y) { return CommandColour(y / 24); }));
    popup.wanted = {Cmd::NormalAttack};
    CLandBattleView* view = OpenJapaneseAttack(100, 400, 10);
    ASSERT_NE(view, nullptr);
    view->UpdateWindow();
    // Without the background nothing of the sheet shows either: the scene is composed on it.
    EXPECT_EQ(Pixel(view, kCommandPicture[1].CenterPoint()), 0u);
    EXPECT_EQ(Pixel(view, CPoint(799, 518)), 0u);
    PlayRound(view);
    EXPECT_TRUE(OnScreen(view) || allied->GetSide() == kSideJapan);
}

TEST_F(LandBattleViewTest, TheComputersCommandPictureShowsTheHiddenRowAfterEveryRound) {
    app.folder.WriteFile("btlbg5.bmp", MakeBmp24(800, 570, [](int, int) { return 0x203020u; }));
    app.folder.WriteFile("btlcom1.bmp", MakeBmp24(110, 24 * 14, [](int, int y) { return CommandColour(y / 24); }));
    popup.wanted = {Cmd::NormalAttack, Cmd::NormalAttack};
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    view->UpdateWindow();
    EXPECT_EQ(Pixel(view, kCommandPicture[0].CenterPoint()), CommandColour(Cmd::NormalAttack));
    EXPECT_EQ(Pixel(view, kCommandPicture[1].CenterPoint()), kHiddenColour);
    PlayRound(view);
    ASSERT_TRUE(OnScreen(view));
    view->UpdateWindow();
    EXPECT_EQ(Pixel(view, kCommandPicture[1].CenterPoint()), kHiddenColour);
    EXPECT_EQ(Pixel(view, kCommandPicture[0].CenterPoint()), CommandColour(Cmd::NormalAttack));
}

// The flags stand stacked in their picture, a colour a side: the screen and the round window show
// each side's own, the Allied defender's as well as the Japanese attacker's.
TEST_F(LandBattleViewTest, TheScreenAndTheRoundWindowShowEachSidesFlag) {
    const auto flagColour = [](int side) { return 0x30u + 0x400000u * static_cast<std::uint32_t>(side + 1); };
    app.folder.WriteFile("btlbg5.bmp", MakeBmp24(800, 570, [](int, int) { return 0x203020u; }));
    app.folder.WriteFile("flag1.bmp", MakeBmp24(23, 64, [&](int, int y) { return flagColour(y / 16); }));
    popup.wanted = {Cmd::NormalAttack};
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    view->UpdateWindow();
    EXPECT_EQ(Pixel(view, kAttackerFlag.CenterPoint()), flagColour(kSideJapan));
    EXPECT_EQ(Pixel(view, kDefenderFlag.CenterPoint()), flagColour(kSideAllied));
    app.H().Click(view, kCommandButton.CenterPoint());
    app.H().PumpUntilIdle();
    app.H().Click(view, kExecuteButton.CenterPoint());
    app.H().PumpUntilIdle();
    CLandBattleRoundWnd* round = view->GetRoundWnd();
    ASSERT_NE(round, nullptr);
    round->UpdateWindow();
    EXPECT_EQ(Pixel(round, CPoint(300, 19)), flagColour(kSideJapan));
    EXPECT_EQ(Pixel(round, CPoint(659, 19)), flagColour(kSideAllied));
}

// A map whose every pixel tells where it lies on the enlarged map.
std::uint32_t ZoomSpotColour(int x, int y) {
    return (static_cast<std::uint32_t>(x) << 12) | static_cast<std::uint32_t>(y);
}

TEST_F(LandBattleViewTest, TheMapPanelShowsTheEnlargedMapAroundTheBaseWithTheBasesMarks) {
    app.folder.WriteFile("btlbg5.bmp", MakeBmp24(800, 570, [](int, int) { return 0x203020u; }));
    // Big enough to hold the part around the two bases.
    app.folder.WriteFile("zoommap3.bmp", MakeBmp24(1800, 1400, ZoomSpotColour));
    // The main map's band of marks (rows 0-5) must not show; in the enlarged band the Allied mark
    // has a see-through black middle.
    app.folder.WriteFile("basemark.bmp", MakeBmp24(24, 12, [](int x, int y) -> std::uint32_t {
                             if (y < 6) return 0xFFFFFFu;
                             if (x / 6 == 1 && x % 6 == 2 && y == 8) return 0;
                             return x < 6 ? 0xE01010u : x < 12 ? 0x1010E0u : 0x808080u;
                         }));
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    view->UpdateWindow();
    // Centred on the Allied base at (404, 296), 1616 x 1184 on the enlarged map; the source at
    // (400, 300) shows as well.
    EXPECT_EQ(view->GetZoomRect(), CRect(1476, 1044, 1756, 1324));
    EXPECT_EQ(Pixel(view, CPoint(131, 67)), ZoomSpotColour(1476, 1044));
    EXPECT_EQ(Pixel(view, CPoint(141, 87)), ZoomSpotColour(1486, 1064));
    EXPECT_EQ(Pixel(view, CPoint(410, 346)), ZoomSpotColour(1755, 1323));
    // Nothing of the map outside the panel.
    EXPECT_EQ(Pixel(view, CPoint(130, 67)), 0x203020u);
    EXPECT_EQ(Pixel(view, CPoint(411, 346)), 0x203020u);
    // The Allied mark from a pixel up and left of 1616 x 1184: panel (270, 206) to (276, 212).
    EXPECT_EQ(Pixel(view, CPoint(270, 206)), 0x1010E0u);
    EXPECT_EQ(Pixel(view, CPoint(275, 211)), 0x1010E0u);
    EXPECT_EQ(Pixel(view, CPoint(272, 208)), ZoomSpotColour(1617, 1185));
    EXPECT_EQ(Pixel(view, CPoint(276, 212)), ZoomSpotColour(1621, 1189));
    // The Japanese source at (400, 300): 1600 x 1200.
    EXPECT_EQ(Pixel(view, CPoint(254, 222)), 0xE01010u);
}

TEST_F(LandBattleViewTest, TheMapPanelShowsTheBuiltEnlargedMapAndMarks) {
    app.folder.WriteFile("btlbg5.bmp", MakeBmp24(800, 570, [](int, int) { return 0x203020u; }));
    app.LinkBuiltFiles({"zoommap3.bmp", "basemark.bmp"});
    CPicture24 built;
    ASSERT_TRUE(built.LoadAnyDepth("zoommap3.bmp"));
    ASSERT_EQ(built.Width(), 3200);
    ASSERT_EQ(built.Height(), 2000);
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    view->UpdateWindow();
    CBitmap map;
    ASSERT_TRUE(map.CreateFromDib(built.Info(), built.Bits()));
    for (CPoint spot : {CPoint(131, 67), CPoint(200, 300), CPoint(410, 346)})
        EXPECT_EQ(Pixel(view, spot), map.GetSurface()->GetPixel(spot.x + 1476 - 131, spot.y + 1044 - 67) & 0xFFFFFF)
            << spot.x << "," << spot.y;
    // The Allied base's enlarged mark: blue inside a dark rim.
    EXPECT_EQ(Pixel(view, CPoint(272, 208)), 0x1E6EFFu);
    EXPECT_EQ(Pixel(view, CPoint(270, 206)), 0x101014u);
}

TEST_F(LandBattleViewTest, WithoutItsMapThePanelKeepsTheBackgroundAndTheBattleGoesOn) {
    app.folder.WriteFile("btlbg5.bmp", MakeBmp24(800, 570, [](int, int) { return 0x203020u; }));
    // Too small to hold the part around the bases.
    app.folder.WriteFile("zoommap3.bmp", MakeBmp24(1600, 1200, ZoomSpotColour));
    popup.wanted = {Cmd::NormalAttack};
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    view->UpdateWindow();
    EXPECT_EQ(Pixel(view, CPoint(131, 67)), 0x203020u);
    EXPECT_EQ(Pixel(view, CPoint(270, 206)), 0x203020u);
    PlayRound(view);
    EXPECT_TRUE(OnScreen(view));
    EXPECT_EQ(view->Rules().m_nRound, 2);
}

TEST_F(LandBattleViewTest, ALandingWhoseFleetIsTakenOutOfTheGameFightsOnWithoutIt) {
    // The landing mark below the background's shown part in a colour of its own.
    app.folder.WriteFile("btlbg5.bmp", MakeBmp24(800, 570, [](int x, int y) {
                             return y >= 519 && x >= 507 && x < 659 ? 0xC0A000u : 0x203020u;
                         }));
    CTF* fleet = doc->CreateFleet();
    fleet->SetName("第一艦隊");
    fleet->SetOwner(kSideJapan);
    fleet->SetPosition(CPoint(405, 297));
    CTF* other = doc->CreateFleet();
    other->SetName("第二艦隊");
    other->SetOwner(kSideJapan);
    other->SetPosition(CPoint(300, 200));
    Put(allied->m_CorpsList, guard, 200);
    auto* force = new CCorpsListPlus;
    Put(*force, infantry, 40);
    force->SetAmmo(100);
    doc->m_HistoryArray.AddEntry(CHistory::kLandAttack, allied);
    popup.wanted = {Cmd::NormalAttack, Cmd::Withdraw};
    ASSERT_TRUE(app.Frame()->SwitchToLandBattleView(fleet, allied, force, nullptr, nullptr));
    app.H().PumpUntilIdle();
    auto* view = dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView);
    ASSERT_NE(view, nullptr);
    PlayRound(view);
    ASSERT_TRUE(OnScreen(view));
    ASSERT_EQ(view->Rules().m_nRound, 2);

    // Another fleet's removal changes nothing; the battle's own lets go of it.
    doc->RemoveForce(other);
    EXPECT_EQ(view->Rules().m_pSource, fleet);
    doc->RemoveForce(fleet);
    EXPECT_EQ(view->Rules().m_pSource, nullptr);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    EXPECT_EQ(Pixel(view, kLandingMark.CenterPoint()), 0xC0A000u);

    // The withdrawal goes nowhere: with no answer to where, the landing surrenders.
    notices->Clear();
    PlayRound(view);
    EXPECT_FALSE(OnScreen(view));
    const std::vector<std::string> texts = notices->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "日本軍降伏！"), texts.end());
    EXPECT_EQ(allied->GetSide(), kSideAllied);
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
}

TEST_F(LandBattleViewTest, ABaseTakenOutOfTheGameEndsTheBattleAtOnceWithItsRoundWindowOpen) {
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    const int homeBefore = japanese->m_CorpsList.GetTotal(CCorpsList::kBoth);
    app.H().Click(view, kExecuteButton.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_NE(view->GetRoundWnd(), nullptr);
    notices->Clear();

    view->ForgetObject(allied);
    EXPECT_EQ(view->Rules().m_pTarget, nullptr);
    EXPECT_EQ(view->GetRoundWnd(), nullptr);
    EXPECT_TRUE(view->IsEnded());
    app.H().PumpUntilIdle();
    EXPECT_FALSE(OnScreen(view));
    // Nothing handed back and nothing said; the record is closed.
    EXPECT_TRUE(notices->Texts().empty());
    EXPECT_EQ(japanese->m_CorpsList.GetTotal(CCorpsList::kBoth), homeBefore);
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
}

TEST_F(LandBattleViewTest, ABaseTakenOutOfTheGameDuringTheRevealEndsTheBattleBeforeItsFirstRound) {
    noWipe.reset();
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsRevealing());
    view->ForgetObject(allied);
    for (int tick = 0; tick < 100 && OnScreen(view); ++tick) {
        app.H().AdvanceTime(10);
        app.H().PumpUntilIdle();
    }
    EXPECT_FALSE(OnScreen(view));
    // The round was never announced.
    EXPECT_TRUE(notices->Texts().empty());
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
}

TEST_F(LandBattleViewTest, TheCommandButtonOpensThePopupWindowWhichHoldsTheRoundBack) {
    SetLandBattleCommandPopup(nullptr);
    CLandBattleView* view = OpenJapaneseAttack(100, 400, 10);
    ASSERT_NE(view, nullptr);
    ILandBattleCommandPopup* window = GetLandBattleCommandPopup();
    ASSERT_NE(window, &popup);
    app.H().Click(view, kCommandButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_TRUE(window->IsOpen());
    // The execute button waits while the pop-up is open.
    app.H().Click(view, kExecuteButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetRoundWnd(), nullptr);
    // The pop-up's choice, as its window posts it, closes it.
    view->SendMessage(GetTriggerMessage(), kTriggerLandBattleCommand, Cmd::AllOutAttack);
    EXPECT_FALSE(window->IsOpen());
    // Taken only when the round allows it.
    const bool allowed = view->Rules().GetAvailability(Cmd::AllOutAttack) == 0;
    EXPECT_EQ(view->Rules().m_Attacker.m_nCommand, allowed ? Cmd::AllOutAttack : Cmd::NormalAttack);
    app.H().PumpUntilIdle();
    EXPECT_FALSE(GetLandBattleCommandPopup()->IsOpen());
    // Once the pop-up has gone the execute button starts the round (a second click on the same
    // spot at once would be a double click, which the screen does not take).
    app.H().AdvanceTime(1000);
    app.H().Click(view, kExecuteButton.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_NE(view->GetRoundWnd(), nullptr);
}

TEST_F(LandBattleViewTest, EachRevealTickShowsWhatAWholePaintShows) {
    noWipe.reset();
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsRevealing());
    ExpectWipeShowsWholePaints(app.H(), *view, [&] { return view->IsRevealing(); });
}

// Every command's help text fits its line whole: the last few pixels of the line stay clear of the
// yellow text, which would reach them when cut at the line's edge or run past it.
TEST_F(LandBattleViewTest, EveryCommandsHelpTextFitsTheHelpLine) {
    app.folder.WriteFile("btlbg5.bmp", MakeBmp24(800, 570, [](int, int) { return 0x203020u; }));
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    for (int command = 0; command < Cmd::Count; ++command) {
        SCOPED_TRACE(command);
        view->SendMessage(GetTriggerMessage(), kTriggerLandBattleHelp, Cmd::HelpText(command));
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        app.H().PumpUntilIdle();
        int yellow = 0;
        int rightmost = -1;
        for (int y = kHelpLine.top; y < kHelpLine.bottom; ++y)
            for (int x = kHelpLine.left; x < client.right; ++x)
                if (Pixel(view, CPoint(x, y)) == 0xFFFF00u) {
                    ++yellow;
                    rightmost = std::max(rightmost, x);
                }
        EXPECT_GT(yellow, 0);
        EXPECT_LT(rightmost, kHelpLine.right - 4);
    }
}

TEST_F(LandBattleViewTest, AButtonLitAndAHelpTextShowWhatAWholePaintShows) {
    // The game's background, with the buttons' lit faces.
    app.LinkBuiltFiles({"btlbg5.bmp"});
    CLandBattleView* view = OpenJapaneseAttack(40, 100, 200);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->IsRevealing());
    // Each change repaints only its own rectangles; the window after it is held against a paint
    // of the whole client.
    const std::function<void()> changes[] = {
        [&] { app.H().MoveMouse(view, kCommandButtonHover.CenterPoint()); },
        [&] { app.H().MoveMouse(view, kExecuteButton.CenterPoint()); },
        [&] { view->SendMessage(GetTriggerMessage(), kTriggerLandBattleHelp, 1); },
        [&] { app.H().MoveMouse(view, CPoint(400, 200)); },
        [&] { view->SendMessage(GetTriggerMessage(), kTriggerLandBattleHelp, 0); },
    };
    int step = 0;
    for (const auto& change : changes) {
        ++step;
        const std::vector<std::uint32_t> before = WipeFramesClientPixels(app.H(), *view);
        change();
        app.H().PumpUntilIdle();
        const std::vector<std::uint32_t> afterPart = WipeFramesClientPixels(app.H(), *view);
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        app.H().PumpUntilIdle();
        EXPECT_NE(afterPart, before) << "change " << step << " showed nothing";
        EXPECT_EQ(afterPart, WipeFramesClientPixels(app.H(), *view)) << "change " << step;
    }
}

} // namespace
