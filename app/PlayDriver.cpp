#include "app/PlayDriver.h"
#include "app/PlayPatrols.h"
#include "core/TurnSteps.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <utility>

#include "app/AlliedPlayerInstall.h"
#include "document/ScenarioEnd.h"
#include "document/ScenarioHead.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "naval/SSOperationView.h"
#include "platform/Cursor.h"
#include "platform/Dialog.h"
#include "platform/HeadlessHarness.h"
#include "politics/EndingView.h"
#include "shell/BattleScreenView.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/OperationFlows.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepScreenView.h"

namespace {

// The selection screen's choice of a scenario: the frame loads it and sets the new game up.

// The questions the player who ends every phase answers otherwise than with the cursor's button.
struct KnownQuestion {
    const char* start; // the text begins with this
    int answer;
};
constexpr const char* kEditorQuestion = "シナリオエディターを使用しますか？";
constexpr KnownQuestion kKnownQuestions[] = {
    {"作戦フェイズを終了しますか？", IDYES},
    {kEditorQuestion, IDNO},
    {"シナリオの最終ターンが終了しました。", IDNO},
    // Raises left unspent are given up: the player who ends every step spends none.
    {"民度上昇回数にはまだ残りがあります。", IDYES},
    // A retreat's OK with no units entered leaves them all: the player who takes what a dialog
    // offers lets them go, and the retreat dialog and the base picker stop asking in turn.
    {"撤退しない兵力は消滅しますが終了しますか？", IDYES},
    {"５級道路の為、移動量の半分が損失します", IDYES},
};

bool StartsWith(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }

int AnswerFor(const CMessageDlg& box, bool useEditor) {
    const char* text = box.m_strText.GetString();
    if (useEditor && StartsWith(text, kEditorQuestion)) return IDYES;
    for (const KnownQuestion& q : kKnownQuestions)
        if (StartsWith(text, q.start)) return q.answer;
    if (box.m_nStyle == 0) return IDOK;
    return box.m_nDefaultButton == IDYES ? IDYES : IDNO;
}

// What the installed Allied computer player's rules answered otherwise than the steps they posted.
std::vector<std::string> TakeAlliedStepMismatches() {
    CAlliedComputerPlayer* player = GetInstalledAlliedComputerPlayer();
    return player ? player->StepCheck().TakeMismatches() : std::vector<std::string>{};
}

} // namespace

std::string CPlayDriver::Outcome::Describe() const {
    std::ostringstream out;
    if (!stopReason.empty()) out << "\n stopped after " << turnsPlayed << " turns: " << stopReason;
    if (!endReason.empty()) out << "\n the game ended after " << turnsPlayed << " turns: " << endReason;
    for (const TurnRecord& record : turns)
        if (!record.breaks.empty()) out << "\n after turn " << record.turn << ":" << DescribeBreaks(record.breaks);
    return out.str();
}

std::string CPlayDriver::InputCount::Describe() const {
    std::ostringstream out;
    out << Total() << " inputs (" << phaseEnds << " phase ends, " << boxes << " boxes, " << dialogKeys
        << " dialog keys, " << battleKeys << " battle keys, " << screenKeys << " screen keys, " << clicks
        << " clicks), " << waitedMs << " ms waited";
    return out.str();
}

bool CPlayDriver::Outcome::AllWhole() const {
    for (const TurnRecord& record : turns)
        if (!record.breaks.empty()) return false;
    return true;
}

CPlayDriver::CPlayDriver(CHeadlessHarness& harness) : m_harness(harness) { OfferAnswer(); }

CPlayDriver::~CPlayDriver() { *m_pAlive = false; }

CMainFrame* CPlayDriver::Frame() const { return GetMainFrame(); }

CTamrelDoc* CPlayDriver::Doc() const {
    CMainFrame* frame = Frame();
    return frame ? frame->GetTamrelDoc() : nullptr;
}

void CPlayDriver::OfferAnswer() {
    std::shared_ptr<bool> alive = m_pAlive;
    m_harness.AddStep([this, alive] {
        if (*alive) AnswerModal();
    });
}

void CPlayDriver::AnswerModal() {
    CWnd* active = CWnd::GetActiveWindow();
    auto* dialog = dynamic_cast<CDialog*>(active);
    if (!dialog) {
        // No box or dialog waits: the program pauses on its own (a hit window's pause) and the
        // player lets the time pass. A wait that never ends is left to end unanswered.
        if (++m_nModalWaitSteps > kMaxModalWaitSteps) return;
        OfferAnswer();
        m_harness.Backend().VirtualClock().Advance(kModalWaitStepMs);
        m_inputs.waitedMs += kModalWaitStepMs;
        return;
    }
    m_nModalWaitSteps = 0;
    // The next wait gets its answer too, whoever opens it.
    OfferAnswer();
    if (auto* box = dynamic_cast<CMessageDlg*>(active)) {
        const int answer = AnswerFor(*box, m_bUseScenarioEditor);
        m_answered.push_back(std::string(box->m_strCaption.GetString()) + ": " + box->m_strText.GetString() + " -> " +
                             std::to_string(answer));
        ++m_inputs.boxes;
        box->EndDialog(answer);
        return;
    }
    // Any other box or dialog: Enter, as a player who takes what it offers; one that will not
    // close on Enter is cancelled.
    if (dialog->GetSafeHwnd() != m_hLastDialog) {
        m_hLastDialog = dialog->GetSafeHwnd();
        m_nEntersToLastDialog = 0;
    }
    CString caption;
    active->GetWindowText(caption);
    ++m_inputs.dialogKeys;
    if (++m_nEntersToLastDialog > kMaxEntersPerDialog) {
        m_answered.push_back(std::string(caption.GetString()) + " -> cancelled");
        dialog->EndDialog(IDCANCEL);
        return;
    }
    m_answered.push_back(std::string(caption.GetString()) + " -> Enter");
    m_harness.Backend().InjectKey(VK_RETURN, true);
    m_harness.Backend().InjectKey(VK_RETURN, false);
}

bool CPlayDriver::ScenarioEnded() const {
    CMainFrame* frame = Frame();
    // The ending screen closes the game: nothing is played after it.
    return frame && frame->m_pEndingView && frame->GetActiveView() == frame->m_pEndingView;
}

std::string CPlayDriver::DescribeEnding() const {
    CTamrelDoc* doc = Doc();
    const int turn = doc->m_SinarioHeader.m_nTurn;
    auto* screen = dynamic_cast<const CEndingView*>(Frame()->m_pEndingView);
    const std::string ending = screen ? " (ending " + std::to_string(screen->GetEndingNumber()) + ")" : "";
    switch (doc->CheckScenarioEnd()) {
    case ScenarioEnd::kLastTurn:
        return "its last turn, " + std::to_string(turn) + ", was played" + ending;
    case ScenarioEnd::kTokyoLost:
        return "Tokyo was lost in turn " + std::to_string(turn) + ending;
    case ScenarioEnd::kIndustryBroken:
        return "the home industry broke down in turn " + std::to_string(turn) + ending;
    default:
        return "it reached an ending in turn " + std::to_string(turn) + ending;
    }
}

bool CPlayDriver::ContinueBattle() {
    CMainFrame* frame = Frame();
    // Every battle screen (at sea, under the sea, an air raid on a fleet or a base) waits for the
    // player's Enter at a settled hit window or at its panel.
    auto* battle = dynamic_cast<CBattleScreenView*>(frame ? frame->GetActiveView() : nullptr);
    if (!battle || !battle->WaitsForContinue()) return false;
    ++m_nBattleContinues;
    ++m_inputs.battleKeys;
    m_harness.Key(VK_RETURN);
    return true;
}

CStepScreenView* CPlayDriver::KeptScreen() const {
    CMainFrame* frame = Frame();
    auto* screen = dynamic_cast<CStepScreenView*>(frame ? frame->GetActiveView() : nullptr);
    if (!m_pKeptScreen || !screen || !screen->WaitsForEnd() || !screen->IsKindOf(m_pKeptScreen)) return nullptr;
    return screen;
}

bool CPlayDriver::EditorHubWaits() const {
    CMainFrame* frame = Frame();
    return m_bUseScenarioEditor && frame && frame->m_pManualEditView &&
           frame->GetActiveView() == frame->m_pManualEditView;
}

bool CPlayDriver::EndStepScreen() {
    CMainFrame* frame = Frame();
    auto* screen = dynamic_cast<CStepScreenView*>(frame ? frame->GetActiveView() : nullptr);
    if (!screen || !screen->WaitsForEnd()) return false;
    // The player's keys go to the screen, as after a click into it.
    if (CWnd::GetFocus() != screen) screen->SetFocus();
    // The screen may be gone once the key has been handled.
    const HWND ended = screen->GetSafeHwnd();
    m_harness.Key(VK_ESCAPE);
    // A screen that still waits after its Esc is not progress: the wait counts towards a stall.
    if (ended == m_hLastEndedScreen) return false;
    m_hLastEndedScreen = ended;
    ++m_nStepScreensEnded;
    ++m_inputs.screenKeys;
    return true;
}

bool CPlayDriver::RunUntilPlayerWaits() {
    // Virtual time spent waiting with nothing for the player to do counts towards a stall, and so
    // does a battle that takes more of the player's continues than any battle can. Each continue
    // is progress: the clock's count starts again from it, so a long battle of many hits is not
    // taken for a stall however long it runs in all.
    int continues = 0;
    for (int step = 0; step < kMaxClockSteps && continues < kMaxBattleContinues; ++step) {
        m_harness.PumpUntilIdle();
        if (m_harness.QuitReceived()) {
            m_lastStop = "the program quit";
            return false;
        }
        CMainFrame* frame = Frame();
        if (!frame || !Doc()) {
            m_lastStop = "the main frame or its document is gone";
            return false;
        }
        if (ScenarioEnded()) {
            m_bEnded = true;
            m_lastStop = DescribeEnding();
            return false;
        }
        if (!frame->IsBusy() || KeptScreen() || EditorHubWaits()) return true;
        // The settings screen of a new game waits for its bottom button, which it has put under the
        // pointer by the end of its wipe, and the special-mission screen for the OK of each message,
        // which it puts under the pointer; a click before then is ignored.
        CView* active = frame->GetActiveView();
        if (active && (active == frame->m_pOptionView || active == frame->m_pSSOperationView)) {
            CPoint pointer;
            GetCursorPos(&pointer);
            m_harness.Backend().InjectButton(0, true, pointer);
            m_harness.Backend().InjectButton(0, false, pointer);
            // A click the screen ignores while it wipes in is not one the player needed.
            auto* mission = dynamic_cast<CSSOperationView*>(active);
            if (!mission || !mission->IsWiping()) ++m_inputs.clicks;
        }
        if (ContinueBattle()) {
            ++continues;
            step = -1;
            continue;
        }
        if (EndStepScreen()) {
            step = -1;
            continue;
        }
        // Nothing is posted: what moves next runs on a timer (a wipe, an animation).
        m_harness.AdvanceTime(kClockStepMs);
        m_inputs.waitedMs += kClockStepMs;
    }
    m_lastStop = "stalled in phase " + std::to_string(Doc()->m_SinarioHeader.m_nPhase) + " of turn " +
                 std::to_string(Doc()->m_SinarioHeader.m_nTurn) +
                 (OperationStateOf(*Frame()).IsStepRunning() ? " with a step running" : "");
    return false;
}

bool CPlayDriver::StartScenario(int number, unsigned int seed) {
    CMainFrame* frame = Frame();
    if (!frame) {
        m_lastStop = "the program has no main frame";
        return false;
    }
    // The frame refuses such a scenario with a notice and stays on the selection.
    CScenarioHead head;
    if (!head.ReadScenario(number) && head.HoldsNoWorld()) {
        m_lastStop = "its file holds no world yet, so it cannot be started yet";
        return false;
    }
    SeedRandom(seed);
    PostStep(*frame, TurnStep::ScenarioChosen, number);
    if (!RunUntilPlayerWaits()) return false;
    if (CTamrelDoc* doc = Doc()) m_nRegisteredPatrols = RegisterPlayPatrols(*doc, m_nRegularPatrols);
    return true;
}

CStepScreenView* CPlayDriver::PlayUntilStepScreen(const CRuntimeClass* screenClass, int turns) {
    CTamrelDoc* doc = Doc();
    if (!doc || !screenClass) return nullptr;
    const int lastTurn = doc->m_SinarioHeader.m_nTurn + turns;
    m_pKeptScreen = screenClass;
    CStepScreenView* found = nullptr;
    for (int commands = 0; commands < kMaxCommandsPerTurn * turns; ++commands) {
        if (!RunUntilPlayerWaits()) break;
        found = KeptScreen();
        doc = Doc();
        if (found || !doc || doc->m_SinarioHeader.m_nTurn > lastTurn) break;
        Frame()->PostMessage(WM_COMMAND, ID_PHASE_END, 0);
    }
    m_pKeptScreen = nullptr;
    return found;
}

CPlayDriver::Outcome CPlayDriver::PlayTurns(int turns) {
    Outcome outcome;
    CTamrelDoc* doc = Doc();
    if (!doc) {
        outcome.stopReason = "no game is running";
        return outcome;
    }
    while (outcome.turnsPlayed < turns) {
        const int turn = doc->m_SinarioHeader.m_nTurn;
        m_inputs = InputCount{};
        int commands = 0;
        bool going = true;
        while (going && doc->m_SinarioHeader.m_nTurn == turn) {
            if (++commands > kMaxCommandsPerTurn) {
                m_lastStop = "turn " + std::to_string(turn) + " took more than " + std::to_string(kMaxCommandsPerTurn) +
                             " phase ends, in phase " + std::to_string(doc->m_SinarioHeader.m_nPhase);
                going = false;
                break;
            }
            Frame()->PostMessage(WM_COMMAND, ID_PHASE_END, 0);
            ++m_inputs.phaseEnds;
            going = RunUntilPlayerWaits();
            doc = Doc();
            if (!doc) break;
        }
        // A turn is played when the next one begins, or when it was the game's last.
        if (doc && (doc->m_SinarioHeader.m_nTurn != turn || m_bEnded)) {
            ++outcome.turnsPlayed;
            outcome.turns.push_back(
                {turn, m_bCheckWorld ? CheckWorldInvariants(*doc) : std::vector<WorldBreak>{}, m_inputs});
            // An air mission lives within one action: nothing of it is left when a turn is over.
            if (GetAirMissionFlow(*Frame()).GetRaid())
                outcome.turns.back().breaks.push_back({WorldInvariant::HeldMission, "a strike group"});
            if (GetAirMissionFlow(*Frame()).GetAirOrganize())
                outcome.turns.back().breaks.push_back({WorldInvariant::HeldMission, "an air mission organiser"});
            for (std::string& what : TakeAlliedStepMismatches())
                outcome.turns.back().breaks.push_back({WorldInvariant::AlliedSteps, std::move(what)});
        }
        if (!going) {
            // A rule that answered without its step leaves the turn waiting: the stop says so.
            for (const std::string& what : TakeAlliedStepMismatches())
                m_lastStop += "; Allied steps: " + what;
            (m_bEnded ? outcome.endReason : outcome.stopReason) = m_lastStop;
            break;
        }
    }
    return outcome;
}
