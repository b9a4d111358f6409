// Meetings at sea in the whole program, headless: scenario 1 is played to its first operation
// phase, a Japanese force is put on a route voyage out into the Pacific with an Allied fleet lying
// ahead on its track, and the player ends the phase. In the route phase the main map walks the
// force cell by cell until the two meet; the meeting opens the battle screen, the player gives his
// orders and goes on through every panel and hit window as they come, the screen hands back to the
// map, the force sails on and the phase ends. The battle's losses are gone from the game and
// written in its history entry, which is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "airops/BombingForceView.h"
#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapView.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirList.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/DeadShip.h"
#include "model/DeadShipArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LineStepper.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "naval/SSBattleRules.h"
#include "naval/SSBattleView.h"
#include "naval/SeaBattleView.h"
#include "naval/SubmarineEncounterDlg.h"
#include "naval/TargetTypeDlg.h"
#include "platform/Dialog.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/ShipDamageWnd.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "tests/shell/RouteAtSea.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

constexpr int kEncounterBattle = 0;
constexpr int kEncounterRounds = 19;
constexpr int kCauseTorpedoed = 3;
constexpr int kCauseShelled = 5;
constexpr int kCauseDepthCharged = 6;
constexpr int kCauseSubmarineTorpedo = 9;

// The player at every box and dialog the program waits in: the phase's end is confirmed, every
// other box takes its default button, every dialog its Enter, except the submarine encounter,
// which takes the key the test chooses (Enter attacks, Esc evades). While the program waits for
// nothing a player answers (the hit window's pause), time passes.
class ModalPlayer {
public:
    explicit ModalPlayer(CHeadlessHarness& harness) : m_harness(harness) { Offer(); }
    ~ModalPlayer() { *m_pAlive = false; }
    ModalPlayer(const ModalPlayer&) = delete;
    ModalPlayer& operator=(const ModalPlayer&) = delete;

    UINT m_nSubmarineKey = VK_RETURN;
    std::vector<std::string> m_boxes;         // "caption: text"
    std::map<std::string, int> m_dialogKinds; // dialogs answered, by kind
    int m_nTargetDialogs = 0;

private:
    static constexpr int kEntersPerDialog = 3;
    static constexpr std::uint64_t kWaitMs = 10;
    // A wait that no answer and no time ends is given up, so the test fails instead of hanging.
    static constexpr int kLongestWait = 100000;

    void Offer() {
        std::shared_ptr<bool> alive = m_pAlive;
        m_harness.AddStep([this, alive] {
            if (*alive) Answer();
        });
    }
    void Answer() {
        CWnd* active = CWnd::GetActiveWindow();
        if (auto* box = dynamic_cast<CMessageDlg*>(active)) {
            m_nIdle = 0;
            Offer();
            m_boxes.push_back(std::string(box->m_strCaption.GetString()) + ": " + box->m_strText.GetString());
            box->EndDialog(AnswerFor(*box));
            return;
        }
        if (auto* dialog = dynamic_cast<CDialog*>(active)) {
            m_nIdle = 0;
            Offer();
            // A window handle is never given twice; a dialog's address may be.
            if (dialog->GetSafeHwnd() != m_hLastDialog) {
                m_hLastDialog = dialog->GetSafeHwnd();
                m_nEnters = 0;
                if (dynamic_cast<CTargetTypeDlg*>(dialog)) ++m_nTargetDialogs;
                ++m_dialogKinds[dialog->GetRuntimeClass()->m_lpszClassName];
            }
            if (++m_nEnters > kEntersPerDialog) {
                dialog->EndDialog(IDCANCEL);
                return;
            }
            const UINT key = dynamic_cast<CSubmarineEncounterDlg*>(dialog) ? m_nSubmarineKey : VK_RETURN;
            PressKey(m_harness.Backend(), key);
            return;
        }
        if (++m_nIdle > kLongestWait) return;
        Offer();
        m_harness.Backend().VirtualClock().Advance(kWaitMs);
    }
    static int AnswerFor(const CMessageDlg& box) {
        if (box.m_strText.Find("作戦フェイズを終了しますか？") == 0) return IDYES;
        if (box.m_nStyle == 0) return IDOK;
        return box.m_nDefaultButton == IDYES ? IDYES : IDNO;
    }

    CHeadlessHarness& m_harness;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    HWND m_hLastDialog = nullptr;
    int m_nEnters = 0;
    int m_nIdle = 0;
};

// One battle screen as the player met it.
struct BattleSeen {
    bool submarine = false;
    CBasePoint* surface = nullptr; // the Japanese fleet of a sea battle, the escorts of a submarine battle
    CBasePoint* other = nullptr;   // the Allied fleet, or the submarine force
    CPoint moverAt;                // where the moving force stood when the screen opened
    int type = -1;                 // sea battle: 0 遭遇戦, 1 追撃戦
    int rounds = 0;
    int day = -1;
    bool evading = false; // submarine battle: the boats' choice
    int hitWindows = 0;
    std::vector<int> panelPhases; // submarine battle: the phase of every panel continued
};

struct ShipRecord {
    CShip* ship = nullptr;
    std::string name;
    int steps = 0;
};

std::vector<ShipRecord> RecordShips(CTamrelDoc& doc, CBasePoint* force) {
    CShipArray list;
    doc.m_ShipArray.CollectShipsAt(force, &list);
    std::vector<ShipRecord> ships;
    for (int i = 0; i < list.GetSize(); ++i) {
        CShip* ship = list.GetAtOrNull(i);
        if (!ship) continue;
        CString name;
        ship->GetShipName(name);
        ships.push_back({ship, name.GetString(), ship->m_nUpperSteps + ship->m_nLowerSteps});
    }
    return ships;
}

// The seed the meetings draw from, one under which every meeting below sinks what it means to.
constexpr unsigned kMeetingSeed = 5;

class EncounterInGameTest : public GameInProgressTest {
protected:
    ~EncounterInGameTest() override {
        OptionAnimationSkipBitmap = m_skipBitmap;
        OptionAnimationSkipShipDamage = m_skipDamage;
    }

    // Scenario 1's first operation phase, on the main map, the player ready for what comes.
    // keepDriver: the play driver plays on; otherwise the test plays as the player from here.
    void StartInOperationPhase(bool keepDriver = false) {
        ASSERT_TRUE(StartOpeningGame());
        ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
        if (!keepDriver) {
            // From here on the battles' waits are answered as the player gives them.
            driver.reset();
            player = std::make_unique<ModalPlayer>(app.H());
        }
        frame = app.Frame();
        doc = &Doc();
        ASSERT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr);
        // The player's default options: every salvo and every hit is played.
        OptionAnimationSkipBitmap = 0;
        OptionAnimationSkipShipDamage = 0;
        // Fair weather everywhere this turn: nothing keeps the fleets from meeting.
        const std::vector<unsigned char> fair(kWeatherZoneCount, kWeatherFine);
        doc->m_Weather.SetFromBytes(fair.data());
        ClearRunStepStandIns();
        // The meetings draw from a seed of their own, whatever the turn start drew before them.
        SeedRandom(kMeetingSeed);
    }

    // To sea at the route's first cell, on a route voyage to its end.
    static void PutOnRoute(CForce& force, const CRute& route) {
        force.m_Move.SetRoute(route);
        force.m_Move.SetSegmentIndex(0);
        force.m_pPortBase = nullptr;
        force.m_ptPosition = route.GetPoint(0);
        force.m_nMoveMode = kMoveModeRoute;
        force.m_bSeaCommandDone = 0;
        if (IsTF(&force)) static_cast<CTF&>(force).m_pTarget = nullptr;
        if (IsSF(&force)) static_cast<CSF&>(force).m_pDestination = nullptr;
    }

    // The fleet lies at sea on the cell, waiting.
    static void LieAt(CTF& fleet, CPoint cell) {
        fleet.m_pPortBase = nullptr;
        fleet.m_ptPosition = cell;
    }

    // An Allied fleet and the strongest Japanese fleet whose firepower is at most half again the
    // Allied fleet's; null when scenario 1 has none.
    void PickFleetsOfEqualStrength(CTF*& japanese, CTF*& allied) const {
        japanese = nullptr;
        allied = nullptr;
        int best = 0;
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
            CTF* a = doc->m_TFArray.GetAtOrNull(i);
            const int alliedPower = a && a->IsAllied() ? FirepowerOf(a) : 0;
            for (int j = 0; j < doc->m_TFArray.GetSize() && alliedPower > 0; ++j) {
                CTF* jp = doc->m_TFArray.GetAtOrNull(j);
                const int power = jp && jp->IsJapanese() ? FirepowerOf(jp) : 0;
                if (power > best && 2 * power <= 3 * alliedPower) {
                    best = power;
                    japanese = jp;
                    allied = a;
                }
            }
        }
    }
    int FirepowerOf(CBasePoint* force) const { return doc->GetFirepowerAt(force); }

    // The player ends the operation phase and plays on, through whatever battle comes, until the
    // materials phase waits for him. False when the game stalls on the way.
    bool PlayRoutePhase() {
        app.H().Backend().SetAutoAdvance(true);
        const bool waits = PlayUntilPhaseWaits(TurnPhase::Materials);
        app.H().Backend().SetAutoAdvance(false);
        return waits;
    }

    bool PlayUntilPhaseWaits(int phase) {
        const CSinarioHeader& header = doc->m_SinarioHeader;
        for (int step = 0; step < 40000; ++step) {
            app.H().PumpUntilIdle();
            if (auto* sea = dynamic_cast<CSeaBattleView*>(frame->m_pSeaBattleView)) {
                PlaySeaBattle(*sea);
                continue;
            }
            if (auto* sub = dynamic_cast<CSSBattleView*>(frame->m_pSSBattleView)) {
                PlaySubmarineBattle(*sub);
                continue;
            }
            if (auto* raid = dynamic_cast<CBombingForceView*>(frame->m_pBombingForceView)) {
                PlayFleetRaid(*raid);
                continue;
            }
            m_pLastScreen = nullptr;
            if (frame->IsBusy()) {
                app.H().AdvanceTime(50);
                continue;
            }
            if (header.m_nPhase == phase) return true;
            if (header.m_nPhase != TurnPhase::Operation) return false;
            frame->PostMessage(WM_COMMAND, ID_PHASE_END, 0);
        }
        return false;
    }

    // One thing the player does on the sea battle screen: close a settled hit window, or go on
    // from a panel that waits for him; otherwise the animation runs on.
    void PlaySeaBattle(CSeaBattleView& view) {
        if (&view != m_pLastScreen) {
            m_pLastScreen = &view;
            BattleSeen seen;
            seen.surface = view.Rules().GetJapaneseForce();
            seen.other = view.Rules().GetAlliedForce();
            seen.type = view.Rules().GetBattleType();
            seen.rounds = view.Rules().GetRounds();
            seen.day = view.Rules().IsDay() ? 1 : 0;
            seen.moverAt = seen.surface->GetPosition();
            battles.push_back(seen);
        }
        if (CShipDamageWnd* window = view.GetDamageWnd(); window && window->IsFinished()) {
            ++battles.back().hitWindows;
            app.H().Key(VK_RETURN);
        } else if (view.IsPanelShown() && !view.IsWiping() && !view.IsApproaching() && !view.GetDamageWnd() &&
                   !view.GetExplosionWnd()) {
            app.H().Key(VK_RETURN);
        } else {
            app.H().AdvanceTime(50);
        }
    }

    void PlaySubmarineBattle(CSSBattleView& view) {
        if (&view != m_pLastScreen) {
            m_pLastScreen = &view;
            BattleSeen seen;
            seen.submarine = true;
            seen.surface = view.Rules().GetEscortForce();
            seen.other = view.Rules().GetSubForce();
            seen.evading = view.Rules().IsEvading();
            seen.moverAt = seen.other->GetPosition();
            battles.push_back(seen);
        }
        if (CShipDamageWnd* window = view.GetDamageWnd()) {
            if (window->IsFinished()) {
                ++battles.back().hitWindows;
                app.H().Key(VK_RETURN);
            } else {
                app.H().AdvanceTime(50);
            }
        } else if (view.IsPanelShown() && !view.IsWiping() && !view.GetExplosionWnd()) {
            battles.back().panelPhases.push_back(view.Rules().GetPhase());
            app.H().Key(VK_RETURN);
        } else {
            app.H().AdvanceTime(50);
        }
    }

    // One thing the player does while an air raid on a fleet is shown: close a settled hit window
    // or go on from a panel; otherwise the animation runs on.
    void PlayFleetRaid(CBombingForceView& view) {
        if (&view != m_pLastScreen) {
            m_pLastScreen = &view;
            ++fleetRaids;
        }
        if (view.WaitsForContinue())
            app.H().Key(VK_RETURN);
        else
            app.H().AdvanceTime(50);
    }

    // What a battle left of two forces' ships, recorded before it.
    struct Losses {
        std::multiset<std::string> gone; // the ships no longer in the game
        int sunk[2] = {};                // ships gone, of each force
        bool left[2] = {};               // the force still has a ship
        int stepsLost = 0;               // a sunk ship's steps count whole
    };
    Losses TallyLosses(const std::vector<ShipRecord>& first, const std::vector<ShipRecord>& second) const {
        Losses losses;
        for (int side = 0; side < 2; ++side) {
            for (const ShipRecord& record : side == 0 ? first : second) {
                if (!HoldsShip(record.ship)) {
                    losses.gone.insert(record.name);
                    ++losses.sunk[side];
                    losses.stepsLost += record.steps;
                    continue;
                }
                losses.left[side] = true;
                const int steps = record.ship->m_nUpperSteps + record.ship->m_nLowerSteps;
                EXPECT_LE(steps, record.steps) << record.name << " gained steps";
                losses.stepsLost += record.steps - steps;
            }
        }
        return losses;
    }
    // The battle's entry, the one entry added to the history since entriesBefore: closed, of the
    // type, its sunk ships exactly the ships gone, each with one of the causes. Null when missing.
    const CHistory* CheckBattleEntry(int entriesBefore, int type, std::initializer_list<int> causes,
                                     const Losses& losses) const {
        EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr) << "the entry was closed";
        if (doc->m_HistoryArray.GetSize() != entriesBefore + 1) {
            ADD_FAILURE() << doc->m_HistoryArray.GetSize() - entriesBefore << " entries added";
            return nullptr;
        }
        const CHistory* entry = doc->m_HistoryArray.GetAtOrNull(entriesBefore);
        EXPECT_EQ(entry->m_nType, type);
        std::multiset<std::string> recorded;
        for (int i = 0; entry->m_pDeadShips && i < entry->m_pDeadShips->GetSize(); ++i) {
            const CDeadShip* dead = entry->m_pDeadShips->GetAtOrNull(i);
            EXPECT_NE(std::find(causes.begin(), causes.end(), dead->m_nCause), causes.end()) << dead->m_nCause;
            recorded.insert(dead->m_strShipName.GetString());
        }
        EXPECT_EQ(recorded, losses.gone);
        return entry;
    }
    // The player was shown the box ("caption: text").
    bool Told(const CString& box) const {
        return std::find(player->m_boxes.begin(), player->m_boxes.end(), std::string(box.GetString())) !=
               player->m_boxes.end();
    }

    bool HoldsShip(const CShip* ship) const { return doc->m_ShipArray.IndexOfObject(ship) >= 0; }
    bool HoldsForce(const CBasePoint* force) const {
        return doc->m_TFArray.IndexOfObject(force) >= 0 || doc->m_SFArray.IndexOfObject(force) >= 0;
    }
    // The side's submarine force with the most boats (the first of equals), or with the fewest;
    // null when the side has none with boats.
    CSF* SubmarineForce(bool japanese, bool most) const {
        CSF* chosen = nullptr;
        size_t chosenBoats = 0;
        for (int i = 0; i < doc->m_SFArray.GetSize(); ++i) {
            CSF* force = doc->m_SFArray.GetAtOrNull(i);
            if (!force || !(japanese ? force->IsJapanese() : force->IsAllied())) continue;
            const size_t boats = RecordShips(*doc, force).size();
            if (boats > 0 && (!chosen || (most ? boats > chosenBoats : boats < chosenBoats))) {
                chosenBoats = boats;
                chosen = force;
            }
        }
        return chosen;
    }
    // The side's first fleet that flies anti-submarine patrols; null when there is none.
    CTF* AntiSubmarineFleet(bool japanese) const {
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
            CTF* force = doc->m_TFArray.GetAtOrNull(i);
            if (force && (japanese ? force->IsJapanese() : force->IsAllied()) &&
                doc->m_ShipArray.CanFlyAntiSubPatrolAt(force))
                return force;
        }
        return nullptr;
    }
    // The route cell where the mover met the force lying at cells[lyingAt], checked to be the
    // first within `within` cells of it; 0 or less when the meeting was not on the route.
    static int MeetingCell(const std::vector<CPoint>& cells, const BattleSeen& battle, int lyingAt, int within) {
        const int met = IndexOnRoute(cells, battle.moverAt);
        if (met > 0) {
            EXPECT_LE(PointDistance(cells[met], cells[lyingAt]), within);
            EXPECT_GT(PointDistance(cells[met - 1], cells[lyingAt]), within);
        }
        return met;
    }
    // The one battle the phase opened, between the two forces (the surface side first); null, the
    // test failed, when the phase opened another number of battles.
    const BattleSeen* OneBattle(bool submarine, const CBasePoint* surface, const CBasePoint* other) {
        EXPECT_EQ(battles.size(), 1u);
        if (battles.size() != 1) return nullptr;
        const BattleSeen& battle = battles[0];
        EXPECT_EQ(battle.submarine, submarine);
        EXPECT_EQ(battle.surface, surface);
        EXPECT_EQ(battle.other, other);
        return &battle;
    }
    // The map took the battle's end itself and is on show again: nothing was stood in for.
    void ExpectBackOnTheMap() {
        for (StepStandIn id : GetRunStepStandIns())
            ADD_FAILURE() << "stand-in " << static_cast<int>(id) << " ran";
        EXPECT_EQ(frame->GetActiveView(), frame->m_pMainMapView);
    }
    // Whether a panel of the submarine battle announced the phase.
    static bool Announced(const BattleSeen& battle, int phase) {
        return std::find(battle.panelPhases.begin(), battle.panelPhases.end(), phase) != battle.panelPhases.end();
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::unique_ptr<ModalPlayer> player;
    std::vector<BattleSeen> battles;
    int fleetRaids = 0; // air raid screens on a fleet
    const CView* m_pLastScreen = nullptr;
    int m_skipBitmap = OptionAnimationSkipBitmap;
    int m_skipDamage = OptionAnimationSkipShipDamage;
};

// The meeting by day (the carrier strike's offer first) and by night (the player is told).
struct TimeOfDay {
    const char* name;
    int checkFlag;
    int day;
};
constexpr TimeOfDay kTimesOfDay[] = {{"Day", CFDAYFIX, 1}, {"Night", CFNIGHTFIX, 0}};

class SeaEncounterInGameTest : public EncounterInGameTest, public ::testing::WithParamInterface<TimeOfDay> {};

TEST_P(SeaEncounterInGameTest, FleetsThatMeetOnTheirWayFightItOutOnTheBattleScreenAndTheLossesStay) {
    StartInOperationPhase();
    if (HasFatalFailure()) return;
    // Set once the program has read its settings.
    const ScopedCheckFlag timeOfDay(GetParam().checkFlag);
    // An Allied fleet and the strongest Japanese fleet it will stand against: its firepower half
    // again is at least the Japanese, so it fights (積極), and so does the Japanese fleet, whose
    // order the player gives: an encounter battle of 19 rounds.
    CTF* japanese = nullptr;
    CTF* allied = nullptr;
    PickFleetsOfEqualStrength(japanese, allied);
    ASSERT_NE(japanese, nullptr) << "scenario 1 has two fleets that fight as equals";
    const CRute route = PlotOpenWaterRoute(*doc);
    ASSERT_GT(route.GetCount(), 0) << "open water off a harbour";
    const std::vector<CPoint> cells = RouteCells(route);
    constexpr int kAlliedCell = 30;
    PutOnRoute(*japanese, route);
    LieAt(*allied, cells[kAlliedCell]);

    const std::vector<ShipRecord> japaneseShips = RecordShips(*doc, japanese);
    const std::vector<ShipRecord> alliedShips = RecordShips(*doc, allied);
    CShipTypeCount japaneseTypes;
    CShipTypeCount alliedTypes;
    {
        CShipArray list;
        doc->m_ShipArray.CollectShipsAt(japanese, &list)->CountTypes(japaneseTypes);
        doc->m_ShipArray.CollectShipsAt(allied, &list)->CountTypes(alliedTypes);
    }
    const int entriesBefore = doc->m_HistoryArray.GetSize();

    ASSERT_TRUE(PlayRoutePhase()) << "phase " << doc->m_SinarioHeader.m_nPhase;

    // The map's move met the Allied fleet at the first cell within six cells of it and opened the
    // battle screen with both fleets.
    const BattleSeen* seen = OneBattle(false, japanese, allied);
    ASSERT_NE(seen, nullptr);
    const BattleSeen& battle = *seen;
    EXPECT_EQ(battle.type, kEncounterBattle);
    EXPECT_EQ(battle.rounds, kEncounterRounds);
    const int met = MeetingCell(cells, battle, kAlliedCell, 6);
    ASSERT_GT(met, 0);
    // By day the order dialog (air strike form, then the battle's, where Enter fights) comes, and
    // the Allied fleet met strikes first with its carrier aircraft (one raid on the Japanese
    // fleet); by night the player is told of the meeting.
    EXPECT_EQ(battle.day, GetParam().day);
    if (battle.day) {
        EXPECT_EQ(player->m_dialogKinds["CAttackOrderDlg"], 2);
        EXPECT_EQ(fleetRaids, 1);
    } else {
        CString told;
        told.Format(": %s、%sと遭遇", japanese->GetDisplayName().GetString(), allied->GetDisplayName().GetString());
        EXPECT_TRUE(Told(told));
    }
    EXPECT_GT(player->m_nTargetDialogs, 0) << "the player gave his orders";
    EXPECT_GT(battle.hitWindows, 0) << "hits were settled in the hit window";
    // The phase went on to its end.
    ExpectBackOnTheMap();

    // The game: the ships gone were sunk, the others lost steps or kept them; a fleet left
    // without a ship is gone, one with ships sailed on past the meeting.
    const Losses losses = TallyLosses(japaneseShips, alliedShips);
    EXPECT_GT(losses.stepsLost, 0) << "the battle did damage";
    ASSERT_FALSE(losses.gone.empty()) << "the battle sank no ship";
    EXPECT_EQ(HoldsForce(japanese), losses.left[0]);
    EXPECT_EQ(HoldsForce(allied), losses.left[1]);
    if (losses.left[0]) { EXPECT_GT(IndexOnRoute(cells, japanese->GetPosition()), met) << "it sailed on"; }

    // The history: one new entry, a sea battle, with the ships sunk and both sides' counts.
    const CHistory* entry =
        CheckBattleEntry(entriesBefore, CHistory::kSeaBattle, {kCauseTorpedoed, kCauseShelled}, losses);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->m_pAirBombing);
    CAirBombingInfo expected;
    expected.SetShipCounts(0, japaneseTypes);
    expected.SetShipCounts(1, alliedTypes);
    for (int side = 0; side < 2; ++side)
        for (int kind = 0; kind < CAirBombingInfo::kShipKindCount; ++kind)
            EXPECT_EQ(entry->m_pAirBombing->m_nShipCounts[side][kind], expected.m_nShipCounts[side][kind])
                << side << "/" << kind;
}

INSTANTIATE_TEST_SUITE_P(Meetings, SeaEncounterInGameTest, ::testing::ValuesIn(kTimesOfDay),
                         [](const auto& info) { return std::string(info.param.name); });

// The boats' answer in the submarine encounter dialog and what the battle does with it: they
// attack (Enter) and fire their torpedoes between the escorts' two attacks, or they evade (Esc)
// and only the escorts' first attack follows.
struct BoatsAnswer {
    const char* name;
    UINT key;
    bool evading;
    bool fleetLosesShips; // the fleet's ships are on their last hull step: a torpedo that hits sinks
};
constexpr BoatsAnswer kBoatsAnswers[] = {{"Attack", VK_RETURN, false, true}, {"Evade", VK_ESCAPE, true, false}};

class SubmarineEncounterInGameTest : public EncounterInGameTest, public ::testing::WithParamInterface<BoatsAnswer> {};

TEST_P(SubmarineEncounterInGameTest, BoatsThatMeetAFleetOnTheirWayFightAsThePlayerAnsweredAndTheLossesStay) {
    StartInOperationPhase();
    if (HasFatalFailure()) return;
    player->m_nSubmarineKey = GetParam().key;
    // The Japanese submarine force with the most boats, and an Allied fleet that flies
    // anti-submarine patrols: in fair weather its aircraft find any boat, so the battle comes
    // whatever the boats answer.
    CSF* subs = SubmarineForce(true, true);
    ASSERT_NE(subs, nullptr);
    CTF* fleet = AntiSubmarineFleet(false);
    ASSERT_NE(fleet, nullptr) << "scenario 1 has an Allied fleet that flies anti-submarine patrols";
    const CRute route = PlotOpenWaterRoute(*doc);
    ASSERT_GT(route.GetCount(), 0) << "open water off a harbour";
    const std::vector<CPoint> cells = RouteCells(route);
    constexpr int kFleetCell = 20;
    PutOnRoute(*subs, route);
    LieAt(*fleet, cells[kFleetCell]);

    // The fleet comes battered from an earlier fight: every ship is down to its last hull step.
    for (const ShipRecord& record : RecordShips(*doc, fleet))
        record.ship->m_nLowerSteps = 1;
    const std::vector<ShipRecord> boats = RecordShips(*doc, subs);
    const std::vector<ShipRecord> ships = RecordShips(*doc, fleet);
    const int entriesBefore = doc->m_HistoryArray.GetSize();

    ASSERT_TRUE(PlayRoutePhase()) << "phase " << doc->m_SinarioHeader.m_nPhase;

    // The boats met the fleet at the first cell within three cells of it; the player was told and
    // answered the encounter dialog, and the battle screen opened with the answer.
    const BattleSeen* seen = OneBattle(true, fleet, subs);
    ASSERT_NE(seen, nullptr);
    const BattleSeen& battle = *seen;
    const int met = MeetingCell(cells, battle, kFleetCell, 3);
    ASSERT_GT(met, 0);
    CString told;
    told.Format(": %s、%sと遭遇！", subs->GetDisplayName().GetString(), fleet->GetDisplayName().GetString());
    EXPECT_TRUE(Told(told));
    EXPECT_EQ(player->m_dialogKinds["CSubmarineEncounterDlg"], 1);
    EXPECT_EQ(battle.evading, GetParam().evading);
    // The boats were found: the escorts attack first; torpedoes only from boats that attack.
    ASSERT_FALSE(battle.panelPhases.empty());
    EXPECT_NE(battle.panelPhases.front(), CSSBattleRules::kPhaseSurprise);
    const bool torpedoes = Announced(battle, CSSBattleRules::kPhaseTorpedoesAnnounced);
    EXPECT_EQ(torpedoes, !GetParam().evading);
    EXPECT_EQ(battle.panelPhases.back(), CSSBattleRules::kPhaseEndShown);
    ExpectBackOnTheMap();

    // The game: the ships gone were sunk; a force without a ship is gone, the boats that are left
    // sailed on past the meeting.
    const Losses losses = TallyLosses(boats, ships);
    EXPECT_EQ(losses.sunk[1] > 0, GetParam().fleetLosesShips) << losses.sunk[1];
    EXPECT_EQ(HoldsForce(subs), losses.left[0]);
    EXPECT_EQ(HoldsForce(fleet), losses.left[1]);
    if (losses.left[0]) { EXPECT_GT(IndexOnRoute(cells, subs->GetPosition()), met) << "they sailed on"; }

    // The history: a submarine battle is kept when it sank a ship, with the ships sunk; the entry
    // is closed either way.
    if (losses.gone.empty()) {
        EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr) << "the entry was closed";
        EXPECT_EQ(doc->m_HistoryArray.GetSize(), entriesBefore) << "nothing sunk, nothing kept";
    } else {
        CheckBattleEntry(entriesBefore, CHistory::kSubmarineBattle, {kCauseDepthCharged, kCauseSubmarineTorpedo},
                         losses);
    }
}

// The whole convoy, which keeps transports afloat, and one transport sailing alone as a convoy of
// its own, whose loss leaves none.
struct Convoy {
    const char* name;
    bool loneTransport;
    bool remembered; // its destination goes into the memory of lost convoys
};
constexpr Convoy kConvoys[] = {{"Whole", false, false}, {"LoneTransport", true, true}};

class ConvoyEncounterInGameTest : public EncounterInGameTest, public ::testing::WithParamInterface<Convoy> {};

TEST_P(ConvoyEncounterInGameTest, BoatsThatFindAConvoyTorpedoItsShipsAndAConvoyWithoutTransportsIsRemembered) {
    StartInOperationPhase();
    if (HasFatalFailure()) return;
    // The Japanese submarine force with the most boats, and the Allied reinforcement convoy
    // (merchant hulls bound for a destination) lying ahead; the boats attack.
    CSF* subs = SubmarineForce(true, true);
    ASSERT_NE(subs, nullptr);
    CTF* convoy = nullptr;
    for (int i = 0; i < doc->m_TFArray.GetSize() && !convoy; ++i) {
        CTF* force = doc->m_TFArray.GetAtOrNull(i);
        if (force && force->IsAllied() && force->GetMoveMode() == kMoveModeAlliedReinforce && force->m_pTarget &&
            doc->m_ShipArray.HasShipAt(force))
            convoy = force;
    }
    ASSERT_NE(convoy, nullptr) << "scenario 1 has an Allied reinforcement convoy";
    if (GetParam().loneTransport) {
        // One of its transports sails on alone to the same destination.
        CShip* transport = nullptr;
        for (const ShipRecord& record : RecordShips(*doc, convoy))
            if (!transport && record.ship->m_pClass && record.ship->m_pClass->m_nType == kShipTypeTransport)
                transport = record.ship;
        ASSERT_NE(transport, nullptr);
        auto* alone = new CTF;
        alone->SetOwner(kSideAllied);
        alone->SetName("米輸送船団");
        alone->m_nMoveMode = kMoveModeAlliedReinforce;
        alone->m_pTarget = convoy->m_pTarget;
        doc->m_TFArray.Add(alone);
        transport->m_pLocation = alone;
        convoy = alone;
    }
    const CRute route = PlotOpenWaterRoute(*doc);
    ASSERT_GT(route.GetCount(), 0);
    const std::vector<CPoint> cells = RouteCells(route);
    PutOnRoute(*subs, route);
    LieAt(*convoy, cells[20]);
    // The convoy comes battered: every ship on its last hull step, so a torpedo that hits sinks it.
    int transports = 0;
    for (const ShipRecord& record : RecordShips(*doc, convoy)) {
        record.ship->m_nLowerSteps = 1;
        if (record.ship->m_pClass && record.ship->m_pClass->m_nType == kShipTypeTransport) ++transports;
    }
    const std::vector<ShipRecord> boats = RecordShips(*doc, subs);
    const std::vector<ShipRecord> ships = RecordShips(*doc, convoy);
    CBasePoint* destination = convoy->m_pTarget;
    const CSinarioHeader::LostConvoy lastLost = doc->m_SinarioHeader.m_aLostConvoys[0];
    const int entriesBefore = doc->m_HistoryArray.GetSize();

    ASSERT_TRUE(PlayRoutePhase()) << "phase " << doc->m_SinarioHeader.m_nPhase;

    const BattleSeen* battle = OneBattle(true, convoy, subs);
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->evading);
    EXPECT_TRUE(Announced(*battle, CSSBattleRules::kPhaseTorpedoesAnnounced));
    const Losses losses = TallyLosses(boats, ships);
    EXPECT_GT(losses.sunk[1], 0) << "the torpedoes sank ships of the convoy";
    EXPECT_EQ(HoldsForce(convoy), losses.left[1]);
    CheckBattleEntry(entriesBefore, CHistory::kSubmarineBattle, {kCauseDepthCharged, kCauseSubmarineTorpedo}, losses);
    // A convoy that lost its last transport has its destination remembered as lost this turn.
    int transportsLeft = 0;
    for (const ShipRecord& record : ships)
        if (HoldsShip(record.ship) && record.ship->m_pClass && record.ship->m_pClass->m_nType == kShipTypeTransport)
            ++transportsLeft;
    const CSinarioHeader::LostConvoy& newest = doc->m_SinarioHeader.m_aLostConvoys[0];
    ASSERT_GT(transports, 0);
    EXPECT_EQ(transportsLeft == 0, GetParam().remembered) << transportsLeft << " of " << transports;
    if (GetParam().remembered) {
        EXPECT_EQ(newest.m_pTarget, destination);
        EXPECT_EQ(newest.m_nTurn, doc->m_SinarioHeader.m_nTurn);
    } else {
        EXPECT_EQ(newest.m_pTarget, lastLost.m_pTarget);
        EXPECT_EQ(newest.m_nTurn, lastLost.m_nTurn);
    }
}

INSTANTIATE_TEST_SUITE_P(Convoys, ConvoyEncounterInGameTest, ::testing::ValuesIn(kConvoys),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Answers, SubmarineEncounterInGameTest, ::testing::ValuesIn(kBoatsAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest Allied patrol loses boats and sails on; the smallest is sunk to the last boat, and
// the player is told.
struct Patrol {
    const char* name;
    bool largest;
    bool lostWhole;
};
constexpr Patrol kPatrols[] = {{"Largest", true, false}, {"Smallest", false, true}};

class PatrolEncounterInGameTest : public EncounterInGameTest, public ::testing::WithParamInterface<Patrol> {};

TEST_P(PatrolEncounterInGameTest, AnAlliedPatrolThatRunsIntoACarrierFleetMeetsItsDepthChargesAndTheLossesStay) {
    StartInOperationPhase();
    if (HasFatalFailure()) return;
    // An Allied submarine force patrols out at sea, and a Japanese fleet whose carriers fly
    // anti-submarine patrols lies on its track: in fair weather the aircraft find the boats, so
    // whatever the boats choose, the escorts attack.
    CSF* subs = SubmarineForce(false, GetParam().largest);
    ASSERT_NE(subs, nullptr);
    CTF* fleet = AntiSubmarineFleet(true);
    ASSERT_NE(fleet, nullptr) << "scenario 1 has a Japanese fleet that flies anti-submarine patrols";
    // The patrol sails from out at sea, clear of the harbour whose offshore waters it would wait in.
    const CRute coast = PlotOpenWaterRoute(*doc);
    ASSERT_GT(coast.GetCount(), 2) << "open water off a harbour";
    CRute route;
    route.AddPoint(coast.GetPoint(1));
    route.AddPoint(coast.GetPoint(2));
    const std::vector<CPoint> cells = RouteCells(route);
    constexpr int kFleetCell = 20;
    PutOnRoute(*subs, route);
    LieAt(*fleet, cells[kFleetCell]);
    // The boats come battered from an earlier fight: each is down to its last hull step.
    for (const ShipRecord& record : RecordShips(*doc, subs))
        record.ship->m_nLowerSteps = 1;
    const std::vector<ShipRecord> boats = RecordShips(*doc, subs);
    const std::vector<ShipRecord> ships = RecordShips(*doc, fleet);
    const CString patrolName = subs->GetDisplayName();
    const int entriesBefore = doc->m_HistoryArray.GetSize();

    ASSERT_TRUE(PlayRoutePhase()) << "phase " << doc->m_SinarioHeader.m_nPhase;

    // The unseen patrol met the fleet at the first cell within three cells of it; the battle
    // opened without the player being asked anything about the boats.
    const BattleSeen* seen = OneBattle(true, fleet, subs);
    ASSERT_NE(seen, nullptr);
    const BattleSeen& battle = *seen;
    const int met = MeetingCell(cells, battle, kFleetCell, 3);
    ASSERT_GT(met, 0);
    EXPECT_EQ(player->m_dialogKinds.count("CSubmarineEncounterDlg"), 0u);
    // The Japanese escorts were ordered in the target dialog; torpedoes come from boats that chose
    // to attack and outlived the first attack, and from no others.
    EXPECT_GT(player->m_nTargetDialogs, 0);
    ASSERT_FALSE(battle.panelPhases.empty());
    EXPECT_EQ(battle.panelPhases.front(), CSSBattleRules::kPhaseDepthChargesAnnounced);
    const bool torpedoes = Announced(battle, CSSBattleRules::kPhaseTorpedoesAnnounced);
    EXPECT_FALSE(torpedoes && battle.evading);
    EXPECT_EQ(battle.panelPhases.back(), CSSBattleRules::kPhaseEndShown);
    ExpectBackOnTheMap();

    // The game and the history: boats were sunk by the depth charges and are gone. A patrol with
    // boats left sailed on past the meeting (having fired, unless it evaded); one sunk to the last
    // boat is told lost and leaves the game.
    const Losses losses = TallyLosses(boats, ships);
    EXPECT_GT(losses.sunk[0], 0);
    EXPECT_EQ(losses.left[0], !GetParam().lostWhole);
    EXPECT_EQ(HoldsForce(subs), losses.left[0]);
    EXPECT_EQ(HoldsForce(fleet), losses.left[1]);
    if (losses.left[0]) {
        EXPECT_GT(IndexOnRoute(cells, subs->GetPosition()), met) << "it sailed on";
        EXPECT_EQ(torpedoes, !battle.evading);
    }
    EXPECT_EQ(Told(": " + patrolName + "全滅！"), GetParam().lostWhole);
    CheckBattleEntry(entriesBefore, CHistory::kSubmarineBattle, {kCauseDepthCharged, kCauseSubmarineTorpedo}, losses);
}

TEST_F(EncounterInGameTest, ThePlayDriverFightsAMeetingThroughAndTheTurnEndsWithTheWorldWhole) {
    // The player who ends every phase at once meets a battle on the way, as a long played game
    // will: he orders with Enter and goes on from every panel and hit window. The strongest fleets
    // of both sides meet, with guns of many calibres: many orders, one dialog after another.
    StartInOperationPhase(true);
    if (HasFatalFailure()) return;
    CTF* strongest[2] = {};
    for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
        CTF* fleet = doc->m_TFArray.GetAtOrNull(i);
        if (!fleet) continue;
        CTF*& best = strongest[fleet->IsJapanese() ? 0 : 1];
        if (!best || FirepowerOf(fleet) > FirepowerOf(best)) best = fleet;
    }
    CTF* japanese = strongest[0];
    CTF* allied = strongest[1];
    ASSERT_TRUE(japanese && allied);
    const CRute route = PlotOpenWaterRoute(*doc);
    ASSERT_GT(route.GetCount(), 0);
    PutOnRoute(*japanese, route);
    LieAt(*allied, RouteCells(route)[30]);
    const int turn = doc->m_SinarioHeader.m_nTurn;
    const int entriesBefore = doc->m_HistoryArray.GetSize();

    const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
    ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
    EXPECT_EQ(doc->m_SinarioHeader.m_nTurn, turn + 1);
    EXPECT_GT(driver->BattleContinues(), 0) << "the battle was fought on its screen";
    // Every order was given: no target dialog was cancelled for want of an answer. The one dialog
    // the player cancels is the organisation of his fighters against the Allied carriers' raid on
    // his fleet: he chooses none, so its OK stays disabled.
    const auto& answered = driver->AnsweredBoxes();
    std::string cancelled;
    int raidsTold = 0;
    for (const std::string& a : answered) {
        if (a.find(" -> cancelled") != std::string::npos && a != "編成 -> cancelled") cancelled += "\n " + a;
        raidsTold += a.find("上空に敵機来襲！") != std::string::npos;
    }
    EXPECT_EQ(cancelled, "");
    EXPECT_EQ(raidsTold, 1) << "the Allied fleet met strikes first by day";
    EXPECT_EQ(doc->m_HistoryArray.GetOpenEntry(), nullptr);
    bool seaBattle = false;
    for (int i = entriesBefore; i < doc->m_HistoryArray.GetSize(); ++i)
        seaBattle = seaBattle || doc->m_HistoryArray.GetAtOrNull(i)->m_nType == CHistory::kSeaBattle;
    EXPECT_TRUE(seaBattle) << "the battle is in the history";
}

INSTANTIATE_TEST_SUITE_P(Patrols, PatrolEncounterInGameTest, ::testing::ValuesIn(kPatrols),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
