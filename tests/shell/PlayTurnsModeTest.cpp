// The program's play mode, run as its own process in a fresh program folder: a line per turn and
// exit 0 when every turn left the world whole; a scenario that cannot start says so and exits 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace play_turns_mode_test {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

class PlayTurnsModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path built = std::filesystem::current_path() / "game";
        m_program = built / "tamrel";
        ASSERT_TRUE(std::filesystem::exists(m_program)) << m_program;
        for (const char* name : {"kvrsnr1.snr", "mapbase1.bmp"})
            std::filesystem::copy_file(built / name, folder / name);
    }

    // The program with the arguments, in the folder, headless.
    ProgramRun Play(const std::string& arguments) {
        const std::string command =
            "cd '" + folder.Path() + "' && TAMREL_VIDEO=headless '" + m_program.string() + "' " + arguments;
        ProgramRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            run.output += buffer;
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    TempFolder folder;
    std::filesystem::path m_program;
};

TEST_F(PlayTurnsModeTest, PlaysTheTurnsAndReportsEachWhole) {
    const ProgramRun run = Play("--play-turns 3 --seed 7 --scenario 1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "turn 0: whole\nturn 1: whole\nturn 2: whole\n");
}

// No file for scenario 2 lies in the folder: the game never starts and nothing is played.
TEST_F(PlayTurnsModeTest, AScenarioThatCannotStartIsToldWithExitTwo) {
    const ProgramRun run = Play("--play-turns 3 --seed 7 --scenario 2");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(run.output.rfind("scenario 2 did not start", 0), 0u) << run.output;
}

} // namespace play_turns_mode_test
