#pragma once
// Plays whole turns in the headless program as a player who ends every phase at once: it chooses
// a scenario as the selection screen does (the scenario-chosen step), then, whenever the frame waits for the
// player in a phase (not busy), gives the phase-end command ID_PHASE_END. Every modal box or dialog that
// comes up on the way is answered as that player would: the operation phase's end is confirmed,
// the scenario editor (unless the player is set to take it) and the campaign are declined, every
// other box and dialog takes its default (Enter). A sea or submarine battle that a move runs into
// is fought through: the player goes on (Enter) from every panel and every settled hit window.
// After each turn the world invariants are checked, and so are the Allied computer player's
// answers against the steps its rules posted: a turn with a rule that answered otherwise is
// reported broken, and a play that stopped names such answers in its reason.
//
//     AppStart app;
//     app.Start();
//     CPlayDriver driver(app.H());
//     ASSERT_TRUE(driver.StartScenario(1, 7));
//     const CPlayDriver::Outcome outcome = driver.PlayTurns(20);
//
// Nothing waits on the wall clock: while the frame is busy with nothing posted, the virtual clock
// is moved on (wipes and animations run on timers), up to a bound after which the play counts as
// stalled.
#include <memory>
#include <string>
#include <vector>

#include "app/WorldInvariants.h"
#include "platform/WinTypes.h"
#include "resources/ResourceIds.h"

class CHeadlessHarness;
class CMainFrame;
class CStepScreenView;
class CTamrelDoc;
struct CRuntimeClass;

class CPlayDriver {
public:
    // What the player gave the program: the phase-end commands, the answers to message boxes,
    // the keys to other dialogs (Enter, or Esc for one that will not take it), the Enter keys of
    // the battle screens, the Esc keys that end step screens, the clicks on the screens that wait
    // for a click; and the virtual time the player waited with nothing to answer (animations, wipes).
    struct InputCount {
        int phaseEnds = 0;
        int boxes = 0;
        int dialogKeys = 0;
        int battleKeys = 0;
        int screenKeys = 0;
        int clicks = 0;
        long long waitedMs = 0;
        int Total() const { return phaseEnds + boxes + dialogKeys + battleKeys + screenKeys + clicks; }
        std::string Describe() const;
    };
    // The world after one turn, checked when the next turn first waits for the player.
    struct TurnRecord {
        int turn = 0; // the turn that was played
        std::vector<WorldBreak> breaks;
        InputCount inputs; // given from the turn's first phase end to the next turn
    };
    struct Outcome {
        int turnsPlayed = 0;
        // Why the play broke off before the turns were played (it stalled, the program quit);
        // empty when it did not.
        std::string stopReason;
        // How the game ended before the turns were played: its last turn was played, or it
        // reached an ending. Empty when it goes on. The turn that ended it counts as played.
        std::string endReason;
        std::vector<TurnRecord> turns;
        // Every break of every turn, for a failure message.
        std::string Describe() const;
        bool AllWhole() const;
    };

    // The program has started (its title screen is up); the driver answers the program's modal
    // boxes and dialogs from now until it is destroyed.
    explicit CPlayDriver(CHeadlessHarness& harness);
    ~CPlayDriver();
    CPlayDriver(const CPlayDriver&) = delete;
    CPlayDriver& operator=(const CPlayDriver&) = delete;

    // Seeds the one generator, chooses the scenario and plays on until its first turn waits for
    // the player, who then registers the regular patrols (RegisterPlayPatrols). False, with the
    // reason in LastStop(), when it never does.
    bool StartScenario(int number, unsigned int seed);
    // How many regular patrols the player registers at the start (none unless set); set before
    // StartScenario.
    void SetRegularPatrols(int count) { m_nRegularPatrols = count; }
    int RegisteredPatrols() const { return m_nRegisteredPatrols; }
    // Plays turns until the count is reached, the scenario ends or the play stalls.
    Outcome PlayTurns(int turns);
    // Plays on as PlayTurns does until a step screen of the class (research, development,
    // production) waits for the player, and leaves it to the caller, who plays it and ends it;
    // every other step screen is ended as ever. Null when the play stops or the turns pass first.
    CStepScreenView* PlayUntilStepScreen(const CRuntimeClass* screenClass, int turns = 2);

    // Whether the player takes the scenario editor a new game offers (declined unless set); set
    // before StartScenario, which then stops on the editor's hub and leaves it to the caller.
    void SetUseScenarioEditor(bool use) { m_bUseScenarioEditor = use; }

    // Whether the world is checked after each turn (on unless a benchmark times the turns alone).
    void SetCheckWorld(bool check) { m_bCheckWorld = check; }

    // The boxes answered so far, "caption: text -> answer", oldest first.
    const std::vector<std::string>& AnsweredBoxes() const { return m_answered; }
    // How often the player went on in a battle screen.
    int BattleContinues() const { return m_nBattleContinues; }
    // How many step screens the player ended.
    int StepScreensEnded() const { return m_nStepScreensEnded; }
    const std::string& LastStop() const { return m_lastStop; }

    // The regular patrols "--play-turns" starts with.
    static constexpr int kPlayRegularPatrols = 2;
    // A phase takes at most this many phase-end commands (a patrol phase gives one per flight).
    static constexpr int kMaxCommandsPerTurn = 2000;
    // Virtual time moved on, in steps of kClockStepMs, before a busy frame counts as stalled: counted
    // from the start of the wait or from the player's last continue in a battle.
    static constexpr int kClockStepMs = 50;
    static constexpr int kMaxClockSteps = 2000;
    // Enter given to one dialog before it is closed with Cancel.
    static constexpr int kMaxEntersPerDialog = 3;
    // A wait of the program's own inside a modal loop (a hit window's pause) is given this much
    // virtual time a turn, up to a bound after which it is left to end unanswered.
    static constexpr int kModalWaitStepMs = 10;
    static constexpr int kMaxModalWaitSteps = 100000;
    // The continues one wait for the player may take: far more than 19 rounds of panels and hits.
    static constexpr int kMaxBattleContinues = 5000;

private:
    CMainFrame* Frame() const;
    CTamrelDoc* Doc() const;
    // Runs until the frame waits for the player (true) or the play ends or stalls (false, with
    // the reason in m_lastStop).
    bool RunUntilPlayerWaits();
    // The ending screen is up, or its stand-in ran since the driver began.
    bool ScenarioEnded() const;
    // The ending the game reached, in words.
    std::string DescribeEnding() const;
    // A battle screen waiting for the player (its continue button up with nothing moving, or a
    // settled hit window) gets Enter; false when none waits.
    bool ContinueBattle();
    // A step screen (research, development, production) shown and listening gets Esc, its end, as
    // from the player's keyboard; false when none waits.
    bool EndStepScreen();
    // The step screen of the class PlayUntilStepScreen looks for, when it is up and waits.
    CStepScreenView* KeptScreen() const;
    // The scenario editor's hub is up for the player who took the editor.
    bool EditorHubWaits() const;
    // One modal wait: answers the active box or dialog, then offers itself for the next wait.
    void AnswerModal();
    void OfferAnswer();

    CHeadlessHarness& m_harness;
    std::vector<std::string> m_answered;
    std::string m_lastStop;
    // The last stop was the game's end, not a fault.
    bool m_bEnded = false;
    // Shared with the offered answer, which may outlive the driver in the back end's queue.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    bool m_bCheckWorld = true;
    bool m_bUseScenarioEditor = false;
    int m_nRegularPatrols = 0;
    int m_nRegisteredPatrols = 0;
    // A dialog is known by its window handle, never given twice; its address may be.
    HWND m_hLastDialog = nullptr;
    int m_nEntersToLastDialog = 0;
    int m_nModalWaitSteps = 0;
    int m_nBattleContinues = 0;
    int m_nStepScreensEnded = 0;
    InputCount m_inputs;
    HWND m_hLastEndedScreen = nullptr;
    const CRuntimeClass* m_pKeptScreen = nullptr;
};
