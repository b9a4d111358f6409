// The sea battle screen headless, on a small game in the program's document: where the panel
// stands for each side's hit rates, the approach between rounds on the range diagram, the last
// round's end and the hand-back to the frame.
#include "naval/SeaBattleView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/SeaBattleLayout.h"
#include "naval/ShipFireList.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/ShipSymbolLayout.h"
#include "shell/TamrelApp.h"
#include "tests/support/BattleScreenTest.h"
#include "tests/support/BmpFile.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/WipeFrames.h"

namespace {

using namespace SeaBattleLayout;

constexpr int kBattleship = 4;
constexpr int kDestroyer = 16;
constexpr int kGun51 = 0; // calibre class 19: fires in the first round
constexpr int kDay = 1;
constexpr std::uint32_t kMovingMarker = 0xFFFF00;

// The main map the battle returns to: it keeps the forces each return hands it (a null list as
// an empty entry with the flag off).
class CRecordingMap : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CRecordingMap)
public:
    struct Handed {
        bool list;
        std::vector<CBasePoint*> forces;
    };
    static std::vector<Handed> s_handed;
    void OnDraw(CDC*) override {}
    void RemoveForcesAndReveal(CBasePointArray* forces) override {
        Handed handed{forces != nullptr, {}};
        for (int i = 0; forces && i < forces->GetSize(); ++i)
            handed.forces.push_back(forces->GetAtOrNull(i));
        s_handed.push_back(handed);
        CMapScreenCalls::RemoveForcesAndReveal(forces);
    }
};
IMPLEMENT_DYNCREATE(CRecordingMap, CView)
std::vector<CRecordingMap::Handed> CRecordingMap::s_handed;

int g_ordersAsked = 0;
// The player takes what the dialog offers ("任意").
bool TakeTheOffer(CWnd*, CShipFireList&, const CShipArray&, int, int, bool) {
    ++g_ordersAsked;
    return true;
}

class SeaBattleViewTest : public BattleScreenTest {
protected:
    static constexpr HullSpec kHulls[] = {{"大", 40}, {"小", 2}};

    void SetUp() override {
        CRecordingMap::s_handed.clear();
        ASSERT_NO_FATAL_FAILURE(StartProgram(kHulls));
        ASSERT_NO_FATAL_FAILURE(
            ShowMainMap(ScreenKind::SeaBattle, RUNTIME_CLASS(CSeaBattleView), RUNTIME_CLASS(CRecordingMap)));
        m_previousRunner = CSeaBattleView::s_pfnOrderDialog;
        CSeaBattleView::s_pfnOrderDialog = &TakeTheOffer;
        g_ordersAsked = 0;
        japanese = AddFleet(kSideJapan);
        allied = AddFleet(kSideAllied);
    }
    void TearDown() override {
        CSeaBattleView::s_pfnOrderDialog = m_previousRunner;
        BattleScreenTest::TearDown();
    }

    CTF* AddFleet(int side) {
        auto fleet = std::make_unique<CTF>();
        fleet->SetOwner(side);
        fleet->m_strName = side == kSideJapan ? "第一艦隊" : "TF1";
        fleet->SetPosition(CPoint(400, 200));
        CTF* made = fleet.get();
        doc->AddFleet(fleet.release());
        return made;
    }
    CShip* AddShip(CTF* fleet, int type, int hull, int weapon, int mounts, int upper = 20) {
        return AddShipOfItsOwnClass(fleet, fleet->GetSide(), "艦", type, hull, upper, weapon, mounts, 30);
    }
    CSeaBattleView* Open(int day = kDay) {
        EXPECT_TRUE(app.Frame()->SwitchToSeaBattleView(japanese, allied, 0, 19, day, 0));
        app.H().PumpUntilIdle();
        return dynamic_cast<CSeaBattleView*>(app.Frame()->m_pSeaBattleView);
    }

    // Pictures in which every place of the scene tells where it came from: a background of its
    // own colour at each pixel; symbols of a colour for each damage level and row, running across
    // each cell, so a mirrored one differs; marks keyed but for their first 20 columns; every
    // fourth pixel of a symbol the key.
    void WriteScenePictures() {
        using namespace ShipSymbolLayout;
        app.folder.WriteFile(kBackgroundDay, MakeBmp24(kClientSize.cx, kClientSize.cy, [](int x, int y) {
                                 return static_cast<std::uint32_t>(((x * 5) & 0xFF) << 16 | ((y * 3) & 0xFF) << 8 |
                                                                   ((x + y) & 0xFF));
                             }));
        for (int level = 0; level < kSymbolPictureCount; ++level) {
            CString name;
            name.Format(kSymbolPicture, level + 1);
            app.folder.WriteFile(name.GetString(),
                                 MakeBmp24(kSymbolSheetSize.cx, kSymbolSheetSize.cy, [level](int x, int y) {
                                     if ((x + y) % 4 == 0) return static_cast<std::uint32_t>(kKeyColor);
                                     return static_cast<std::uint32_t>(0x800000 | (level * 60) << 8 |
                                                                       (((y / kSymbolSize.cy) * 8 + x * 3) & 0xFF));
                                 }));
        }
        app.folder.WriteFile(kMarkPicture, MakeBmp24(kMarkSheetSize.cx, kMarkSheetSize.cy, [](int x, int y) {
                                 if (x >= 20) return static_cast<std::uint32_t>(kKeyColor);
                                 return static_cast<std::uint32_t>(0x400000 | ((y / kMarkSize.cy) * 8) << 8 | x * 4);
                             }));
    }

    CTF* japanese = nullptr;
    CTF* allied = nullptr;

private:
    CSeaBattleView::OrderDialogRunner m_previousRunner = nullptr;
};

TEST_F(SeaBattleViewTest, SalvoesAreAnnouncedInTheMiddleAndEachSidesHitRatesInItsOwnQuarter) {
    OptionAnimationSkipBitmap = 1;
    AddShip(japanese, kBattleship, 0, kGun51, 9);
    AddShip(allied, kBattleship, 0, kGun51, 9);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(g_ordersAsked, 1) << "the player orders the Japanese 51 cm guns";
    ASSERT_TRUE(view->IsPanelShown());
    EXPECT_EQ(view->PanelLines().GetAt(0)->GetString(), std::string("日本軍"));
    EXPECT_EQ(view->GetPanelRect().CenterPoint(), CPoint(400, 259));

    app.H().Key(VK_RETURN);
    ASSERT_TRUE(view->IsPanelShown());
    EXPECT_EQ(view->PanelLines().GetAt(0)->GetString(), std::string("連合軍"));
    EXPECT_EQ(view->GetPanelRect().CenterPoint(), CPoint(400, 259));

    // Every fire of the round: a Japanese one lower left, an Allied one upper right.
    std::set<std::pair<int, std::pair<int, int>>> places;
    app.H().Key(VK_RETURN);
    for (int i = 0; i < 40 && view->Rules().GetPhase() == CSeaBattleRules::kPhaseHitRate; ++i) {
        const CPoint centre = view->GetPanelRect().CenterPoint();
        places.insert({view->Rules().GetCurrentFire().attackerSide, {centre.x, centre.y}});
        app.H().Key(VK_RETURN); // the hit window opens and settles the fire at once
        if (view->GetDamageWnd()) app.H().Key(VK_RETURN);
        app.H().PumpUntilIdle();
    }
    const std::set<std::pair<int, std::pair<int, int>>> expected = {{0, {200, 389}}, {1, {600, 129}}};
    EXPECT_EQ(places, expected);
}

TEST_F(SeaBattleViewTest, BetweenRoundsTheFleetsCloseInAPixelATickOnTheRangeDiagram) {
    OptionAnimationSkipBitmap = 0;
    // Unarmed ships: the rounds pass without fire.
    AddShip(japanese, kDestroyer, 1, kWeaponNone, 0);
    AddShip(allied, kDestroyer, 1, kWeaponNone, 0);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsApproaching());
    const int start = kDiagramAt.x + kMarkerFirstX;
    EXPECT_EQ(view->GetMovingMarkerX(), start);
    for (int tick = 1; tick <= 5; ++tick)
        app.H().AdvanceTime(CSeaBattleView::kApproachPeriodMs);
    EXPECT_EQ(view->Rules().GetRound(), 1);
    EXPECT_EQ(view->GetMovingMarkerX(), start + 5);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().ClientPixel(view, CPoint(start + 5 + 1, kDiagramAt.y + kMovingMarkerY + 1)) & 0xFFFFFF,
              kMovingMarker);
    // A tick of another timer moves nothing.
    view->SendMessage(GetTriggerMessage(), kTriggerAnimationTick, 123456);
    EXPECT_EQ(view->GetMovingMarkerX(), start + 5);
    for (int tick = 6; tick <= CSeaBattleView::kApproachTicks; ++tick)
        app.H().AdvanceTime(CSeaBattleView::kApproachPeriodMs);
    EXPECT_EQ(view->Rules().GetRound(), 2);
    EXPECT_EQ(view->Rules().GetRange(), 18);
    EXPECT_EQ(view->GetMovingMarkerX(), start + kMarkerStep) << "the marker stands over round 2";
    EXPECT_TRUE(view->IsApproaching()) << "round 2 passed without fire too";

    // With the effects switched off the approach ends at its first tick.
    ScopedCheckFlag noEffect(CFNOSEABATTLEEFFECT);
    app.H().AdvanceTime(CSeaBattleView::kApproachPeriodMs);
    EXPECT_EQ(view->Rules().GetRound(), 3);
}

TEST_F(SeaBattleViewTest, AfterTheLastRoundTheContinueButtonHandsTheScreenBack) {
    OptionAnimationSkipBitmap = 1;
    AddShip(japanese, kDestroyer, 1, kWeaponNone, 0);
    AddShip(allied, kDestroyer, 1, kWeaponNone, 0);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Rules().GetRound(), 19);
    ASSERT_TRUE(view->IsPanelShown());
    EXPECT_EQ(view->PanelLines().GetAt(0)->GetString(), std::string("最終ラウンド終了"));
    EXPECT_EQ(view->PanelLines().GetAt(1)->GetString(), std::string("海戦終了"));
    // The cursor was put on the button; a click beside it does nothing, one on it ends the battle.
    const CRect button = view->GetContinueRect();
    app.H().Click(view, CPoint(button.left - 3, button.top + 5));
    EXPECT_EQ(app.Frame()->m_pSeaBattleView, view);
    app.H().Click(view, button.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pSeaBattleView, nullptr) << "the sea battle's end took the screen down";
    ASSERT_EQ(CRecordingMap::s_handed.size(), 1u);
    EXPECT_FALSE(CRecordingMap::s_handed[0].list) << "no fleet was lost";
}

TEST_F(SeaBattleViewTest, AFleetLeftWithoutShipsIsHandedToTheMapWithTheEndOfTheBattle) {
    OptionAnimationSkipBitmap = 1;
    AddShip(japanese, kBattleship, 0, kGun51, 9);
    AddShip(allied, kDestroyer, 1, kWeaponNone, 0, 1);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 20 && view->Rules().GetPhase() != CSeaBattleRules::kPhaseAnnihilated; ++i) {
        app.H().Key(VK_RETURN);
        if (view->GetDamageWnd()) app.H().Key(VK_RETURN);
        app.H().PumpUntilIdle();
    }
    ASSERT_EQ(view->Rules().GetPhase(), CSeaBattleRules::kPhaseAnnihilated);
    EXPECT_EQ(view->Rules().GetRound(), 1);
    EXPECT_EQ(view->PanelLines().GetAt(0)->GetString(), std::string("連合軍全滅！海戦終了"));
    app.H().Key(VK_RETURN);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.Frame()->m_pSeaBattleView, nullptr);
    ASSERT_EQ(CRecordingMap::s_handed.size(), 1u);
    EXPECT_TRUE(CRecordingMap::s_handed[0].list);
    EXPECT_EQ(CRecordingMap::s_handed[0].forces, std::vector<CBasePoint*>{allied});
}

TEST_F(SeaBattleViewTest, ByDayAFleetThatChoseToEvadeTurnsAwayAndAtNightNobodyChose) {
    OptionAnimationSkipBitmap = 1;
    AddShip(japanese, kDestroyer, 1, kWeaponNone, 0);
    AddShip(allied, kDestroyer, 1, kWeaponNone, 0);
    japanese->m_nEncounterChoice = 2;
    allied->m_nEncounterChoice = 1;
    struct Case {
        int day;
        bool japaneseFaces;
        const char* japaneseChoice;
        const char* alliedChoice;
    };
    for (const Case& c : {Case{1, false, "退避", "消極"}, Case{0, true, "----", "----"}}) {
        SCOPED_TRACE(c.day ? "day" : "night");
        CSeaBattleView* view = Open(c.day);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->FacesEnemy(0), c.japaneseFaces);
        EXPECT_TRUE(view->FacesEnemy(1));
        EXPECT_EQ(std::string(view->GetChoiceText(0).GetString()), c.japaneseChoice);
        EXPECT_EQ(std::string(view->GetChoiceText(1).GetString()), c.alliedChoice);
        app.H().Key(VK_RETURN);
        app.H().PumpUntilIdle();
        ASSERT_EQ(app.Frame()->m_pSeaBattleView, nullptr);
        ASSERT_TRUE(app.Frame()->SwitchToMainMap());
    }
}

// Each ship's mark is the cell of its symbol's row in "shipsym5.bmp", 11 pixels left of the
// symbol: the Japanese line's first small ship stands at x 8, so the mark's first 3 pixels fall off
// the screen; the Allies face left, so their mirrored mark shows right of their symbol.
TEST_F(SeaBattleViewTest, EachShipsMarkIsItsRowsCellElevenPixelsLeftOfItsSymbolCutAtTheEdge) {
    using namespace ShipSymbolLayout;
    constexpr int kRow = 5;
    constexpr std::uint32_t kSea = 0x000040, kHull = 0x2040C0, kWake = 0xE00000, kOtherRow = 0xFFFFFF;
    app.folder.WriteFile(kBackgroundDay, MakeBmp24(kClientSize.cx, kClientSize.cy, [](int, int) { return kSea; }));
    app.folder.WriteFile("shipsym1.bmp", MakeBmp24(kSymbolSheetSize.cx, kSymbolSheetSize.cy, [](int, int y) {
                             return y / kSymbolSize.cy == kRow ? kHull : kOtherRow;
                         }));
    // In each row only the first 11 pixels are not the key.
    app.folder.WriteFile(kMarkPicture,
                         MakeBmp24(kMarkSheetSize.cx, kMarkSheetSize.cy, [](int x, int y) -> std::uint32_t {
                             if (x >= kMarkOffset) return kKeyColor;
                             return y / kMarkSize.cy == kRow ? kWake : kOtherRow;
                         }));
    OptionAnimationSkipBitmap = 0;
    for (CTF* fleet : {japanese, allied})
        AddShip(fleet, kDestroyer, 1, kWeaponNone, 0)->m_pClass->m_nMiniPicture = kRow;
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    const int y = kSmallTop + 8;
    struct Case {
        int x;
        std::uint32_t color;
    };
    // Japan: symbol 8..55, mark cell x 3..10 at 0..7. The Allies: symbol 408..455, mirrored mark
    // cell x 59..69 at 456..466.
    for (const Case& c :
         {Case{0, kWake}, Case{7, kWake}, Case{8, kHull}, Case{55, kHull}, Case{56, kSea}, Case{407, kSea},
          Case{408, kHull}, Case{455, kHull}, Case{456, kWake}, Case{466, kWake}, Case{467, kSea}}) {
        EXPECT_EQ(app.H().ClientPixel(view, CPoint(c.x, y)) & 0xFFFFFF, c.color) << "x " << c.x;
    }
}

TEST_F(SeaBattleViewTest, EachWipeTickShowsWhatAWholePaintShows) {
    ScopedCheckFlag effect(NOEFFECT, 0);
    OptionAnimationSkipBitmap = 0;
    AddShip(japanese, kDestroyer, 1, kWeaponNone, 0);
    AddShip(allied, kDestroyer, 1, kWeaponNone, 0);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsWiping());
    ExpectWipeShowsWholePaints(app.H(), *view, [&] { return view->IsWiping(); });
}

TEST_F(SeaBattleViewTest, EachApproachTickShowsWhatAWholePaintShows) {
    OptionAnimationSkipBitmap = 0;
    AddShip(japanese, kDestroyer, 1, kWeaponNone, 0);
    AddShip(allied, kDestroyer, 1, kWeaponNone, 0);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsApproaching());
    const WipeFrameCheck check = PlayTicksAgainstWholePaints(
        app.H(), *view, [&] { return view->IsApproaching() && view->Rules().GetRound() == 1; },
        CSeaBattleView::kApproachPeriodMs, 40);
    EXPECT_EQ(view->Rules().GetRound(), 2);
    EXPECT_EQ(check.ticks, CSeaBattleView::kApproachTicks);
    EXPECT_EQ(check.firstMismatch, 0) << "at (" << check.where.x << ", " << check.where.y << ")";
}

TEST_F(SeaBattleViewTest, EachPanelClosedAndOpenedElsewhereShowsWhatAWholePaintShows) {
    OptionAnimationSkipBitmap = 1;
    AddShip(japanese, kBattleship, 0, kGun51, 9);
    AddShip(allied, kBattleship, 0, kGun51, 9);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    // The first round's panels: both salvoes in the middle, then each fire in its side's quarter;
    // a panel that closes must leave nothing of itself where the next does not cover it. The
    // battle's last panel is not pressed: it hands the screen back.
    std::set<std::pair<int, int>> places;
    const auto inRoundOne = [&] {
        return view->Rules().GetRound() == 1 && view->Rules().GetPhase() < CSeaBattleRules::kPhaseAnnihilated &&
               (view->IsPanelShown() || view->GetDamageWnd());
    };
    const WipeFrameCheck check = PlayStepsAgainstWholePaints(
        app.H(), *view, inRoundOne,
        [&] {
            if (view->IsPanelShown())
                places.insert({view->GetPanelRect().CenterPoint().x, view->GetPanelRect().CenterPoint().y});
            app.H().Key(VK_RETURN);
            app.H().PumpUntilIdle();
        },
        40);
    EXPECT_GE(places.size(), 3u) << "the panel stood in the middle and in both quarters";
    EXPECT_GE(check.ticks, 5);
    EXPECT_EQ(check.firstMismatch, 0) << "after step " << check.firstMismatch << " at (" << check.where.x << ", "
                                      << check.where.y << ")";
}

// The lines change between rounds (a ship damaged, another symbol row, a fleet turning away,
// places on both sides at once): the view composes only the changed places again, and what it
// shows then is what the whole scene composed afresh shows.
TEST_F(SeaBattleViewTest, EachLineChangeBetweenRoundsShowsWhatAWholeCompositionShows) {
    WriteScenePictures();
    OptionAnimationSkipBitmap = 0;
    // Unarmed ships: the rounds pass without fire, and the lines change only as each case does.
    CShip* japaneseLarge = AddShip(japanese, kBattleship, 0, kWeaponNone, 0);
    CShip* japaneseSmall = AddShip(japanese, kDestroyer, 1, kWeaponNone, 0);
    AddShip(japanese, kDestroyer, 1, kWeaponNone, 0);
    CShip* alliedLarge = AddShip(allied, kBattleship, 0, kWeaponNone, 0);
    CShip* alliedSmall = AddShip(allied, kDestroyer, 1, kWeaponNone, 0);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsApproaching());
    const auto damage = [](CShip* ship) {
        ship->m_nUpperSteps = 0;
        ship->m_nLowerSteps = 1;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        // The top left of a symbol the change shows in.
        CPoint symbol;
    };
    const Case cases[] = {
        {"a large Japanese warship heavily damaged", [&] { damage(japaneseLarge); }, CPoint(kSideLeft[0], kLinesTop)},
        {"the first small Japanese ship, its mark cut at the screen's edge, heavily damaged",
         [&] { damage(japaneseSmall); }, CPoint(kSideLeft[0], kSmallTop)},
        {"an Allied destroyer showing another symbol row", [&] { alliedSmall->m_pClass->m_nMiniPicture = 7; },
         CPoint(kSideLeft[1], kSmallTop)},
        {"the Japanese fleet turning away", [&] { japanese->m_nEncounterChoice = 2; },
         CPoint(kSideLeft[0], kSmallTop + kRowPitch)},
        {"places of both sides at once",
         [&] {
             damage(alliedLarge);
             japaneseLarge->m_pClass->m_nMiniPicture = 3;
         },
         CPoint(kSideLeft[1], kLinesTop)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int round = view->Rules().GetRound();
        app.H().PumpUntilIdle();
        const std::vector<std::uint32_t> before = WipeFramesClientPixels(app.H(), *view);
        c.change();
        for (int tick = 0; tick < 40 && view->Rules().GetRound() == round; ++tick)
            app.H().AdvanceTime(CSeaBattleView::kApproachPeriodMs);
        ASSERT_EQ(view->Rules().GetRound(), round + 1);
        app.H().PumpUntilIdle();
        WipeFrameCheck check;
        CompareWithWholePaint(app.H(), *view, 1, check, [&] { view->RecomposeWholeScene(); });
        EXPECT_EQ(check.firstMismatch, 0) << "at (" << check.where.x << ", " << check.where.y << ")";
        // The change shows in the symbol.
        int changed = 0;
        for (int y = c.symbol.y; y < c.symbol.y + ShipSymbolLayout::kSymbolSize.cy; ++y)
            for (int x = c.symbol.x; x < c.symbol.x + ShipSymbolLayout::kSymbolSize.cx; ++x) {
                const size_t at = static_cast<size_t>(y) * kClientSize.cx + static_cast<size_t>(x);
                if (at < before.size() && at < check.lastFrame.size() && before[at] != check.lastFrame[at]) ++changed;
            }
        EXPECT_GT(changed, 0);
    }
}

// A played round whose fires damage and sink ships: after each step the view shows what the
// whole scene composed afresh shows, the places of the sunk ships emptied.
TEST_F(SeaBattleViewTest, EachFireThatDamagesOrSinksShowsWhatAWholeCompositionShows) {
    WriteScenePictures();
    OptionAnimationSkipBitmap = 1;
    AddShip(japanese, kBattleship, 0, kGun51, 9);
    AddShip(japanese, kBattleship, 0, kGun51, 9);
    AddShip(allied, kBattleship, 0, kGun51, 9);
    for (int i = 0; i < 3; ++i)
        AddShip(allied, kDestroyer, 1, kWeaponNone, 0, 1);
    CSeaBattleView* view = Open();
    ASSERT_NE(view, nullptr);
    const auto inRoundOne = [&] {
        return view->Rules().GetRound() == 1 && view->Rules().GetPhase() < CSeaBattleRules::kPhaseAnnihilated &&
               (view->IsPanelShown() || view->GetDamageWnd());
    };
    const WipeFrameCheck check = PlayStepsAgainstWholePaints(
        app.H(), *view, inRoundOne,
        [&] {
            app.H().Key(VK_RETURN);
            app.H().PumpUntilIdle();
        },
        80,
        [&] {
            // While a hit window is open the scene still shows the lines before its fire: they are
            // composed again when it closes.
            if (!view->GetDamageWnd()) view->RecomposeWholeScene();
        });
    int emptied = 0;
    const CShipArray& line = view->Rules().GetLine(1);
    for (int position = 0; position < line.GetSize(); ++position)
        if (!line.GetAtOrNull(position)) ++emptied;
    EXPECT_GE(emptied, 1) << "a ship was sunk";
    EXPECT_GE(check.ticks, 5);
    EXPECT_EQ(check.firstMismatch, 0) << "after step " << check.firstMismatch << " at (" << check.where.x << ", "
                                      << check.where.y << ")";
}

} // namespace
