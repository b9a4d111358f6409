// The program: the one application object and the entry that runs it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameScreens.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/HullTable.h"
#include "platform/HeadlessHarness.h"
#include "platform/MessageBox.h"
#include "platform/NullAudioBackend.h"
#include "platform/Sjis.h"
#include "platform/SoundDevices.h"
#include "platform/VersionBlock.h"
#include "platform/WinApp.h"
#include "platform/Wnd.h"
#include "shell/FrameAccess.h"
#include "shell/TamrelApp.h"

// Lives for the whole process, as the framework expects of its application object.
CGameApp theApp;

namespace {

// What "--play-turns N --seed S --scenario K --save FILE [--count-inputs]" asks for; turns 0 when
// the option is not given. With a file, the game is saved to it after the turns (the same seed
// gives the same file). With --count-inputs each turn's line tells the inputs the turn took.
struct PlayTurnsRequest {
    int turns = 0;
    unsigned int seed = 1;
    int scenario = 1;
    const char* savePath = nullptr;
    bool countInputs = false;
};

PlayTurnsRequest ReadPlayTurnsRequest(int argc, char** argv) {
    PlayTurnsRequest request;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--count-inputs") == 0) request.countInputs = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--play-turns") == 0) request.turns = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0)
            request.seed = static_cast<unsigned int>(std::strtoul(argv[i + 1], nullptr, 10));
        if (std::strcmp(argv[i], "--scenario") == 0) request.scenario = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--save") == 0) request.savePath = argv[i + 1];
    }
    return request;
}

// What "--play-turns" exits with.
constexpr int kPlayedWhole = 0; // every turn asked for was played and left the world whole
constexpr int kWorldBroken = 1; // a turn broke the world ("turn N: broken …")
constexpr int kPlayStopped = 2; // the game did not start, or stalled or quit before the turns were played
constexpr int kGameEnded = 3;   // every turn whole, but the game ended first: its last turn was
                                // played or it reached an ending ("the game ended after …")

bool SaveGame(const char* path) {
    CTamrelDoc* doc = GetFrameDocument();
    return doc && doc->SaveGameFile(path);
}

// A start that failed has told the player why in a box, which no one sees headless: the standard
// error gets its text, one line, in the terminal's encoding.
void ReportFailedStart() {
    const std::vector<MessageBoxRecord>& boxes = ShownMessageBoxes();
    if (boxes.empty()) {
        std::fprintf(stderr, "the game did not start in the program folder %s\n",
                     Cp932ToUtf8(GetAppFolder().GetString()).c_str());
        return;
    }
    for (const MessageBoxRecord& box : boxes) {
        std::string text = Cp932ToUtf8(box.text.GetString());
        for (char& c : text)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "the game did not start: %s\n", text.c_str());
    }
}

// The game started headless and silent in the program folder and played turn after turn by a
// player who registers two regular patrols and ends every phase, the world checked after each
// turn. One line per turn on the standard output, then a line for a play that stopped or a game
// that ended; the exit codes above.
int PlayTurns(const PlayTurnsRequest& request) {
    AfxSetSoundBackend(std::make_unique<CNullAudioBackend>());
    CHeadlessHarness harness(std::make_unique<CGameApp>());
    CWinApp& app = harness.App();
    app.m_lpCmdLine = "";
    if (!app.InitInstance()) {
        ReportFailedStart();
        return kPlayStopped;
    }
    harness.PumpUntilIdle();
    int result = kPlayedWhole;
    {
        CPlayDriver driver(harness);
        driver.SetRegularPatrols(CPlayDriver::kPlayRegularPatrols);
        if (!driver.StartScenario(request.scenario, request.seed)) {
            std::printf("scenario %d did not start: %s\n", request.scenario, driver.LastStop().c_str());
            result = kPlayStopped;
        } else {
            const CPlayDriver::Outcome outcome = driver.PlayTurns(request.turns);
            for (const CPlayDriver::TurnRecord& record : outcome.turns)
                std::printf("turn %d: %s%s%s\n", record.turn, record.breaks.empty() ? "whole" : "broken",
                            DescribeBreaks(record.breaks).c_str(),
                            request.countInputs ? (", " + record.inputs.Describe()).c_str() : "");
            if (!outcome.endReason.empty()) {
                std::printf("the game ended after %d turns: %s\n", outcome.turnsPlayed, outcome.endReason.c_str());
                result = kGameEnded;
            }
            if (!outcome.AllWhole()) result = kWorldBroken;
            if (!outcome.stopReason.empty()) {
                std::printf("stopped after %d turns: %s\n", outcome.turnsPlayed, outcome.stopReason.c_str());
                result = kPlayStopped;
            }
            if (request.savePath && !SaveGame(request.savePath)) {
                std::printf("the game could not be saved to %s\n", request.savePath);
                result = kPlayStopped;
            }
        }
    }
    if (CWnd* main = AfxGetMainWnd()) main->DestroyWindow();
    harness.PumpUntilIdle();
    app.ExitInstance();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // Keeps the version block in the program file, where the updater reads it.
    (void)OwnVersionBlock();
    // Every ship's hull strength comes from this table, so it is in force before anything loads.
    SetHullTable(GetBuiltInHullTable());
    RegisterGameScreenViews();
    InstallGamePopups();
    if (const PlayTurnsRequest request = ReadPlayTurnsRequest(argc, argv); request.turns > 0) return PlayTurns(request);
    return AfxWinMain(argc, argv);
}
