// Start-up to the first painted title screen, headless: the application object, the document,
// the main frame and the title view with its picture and music (on the silent audio engine),
// against loading the title picture alone. Once in this process, once as whole processes: the
// game program started headless (it ends by itself once the title is painted and nothing more
// can happen, writing its settings as every exit does) against a process that only reads the
// title picture (cat).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/AppHelpers.h"
#include "platform/HeadlessHarness.h"
#include "platform/NullAudioBackend.h"
#include "platform/SoundDevices.h"
#include "shell/TamrelApp.h"
#include "shell/TamrelView.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "game"; }

// A program folder of its own, so that the settings the exit writes go nowhere that matters.
class ScratchProgramFolder {
public:
    ScratchProgramFolder() : m_home(fs::current_path()) {
        char pattern[] = "/tmp/tamrel-bench-XXXXXX";
        m_path = ::mkdtemp(pattern) ? pattern : "/tmp";
        for (const char* name : {"title1.bmp", "button1.bmp", "kvrmsc1.MID", "appicon.bmp"}) {
            std::error_code ignored;
            fs::copy_file(ProgramFolder() / name, m_path / name, ignored);
        }
        fs::current_path(m_path);
    }
    ~ScratchProgramFolder() {
        fs::current_path(m_home);
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_home;
    fs::path m_path;
};

void BM_StartToTitle(benchmark::State& state) {
    ScratchProgramFolder folder;
    AfxSetSoundBackend(std::make_unique<CNullAudioBackend>());
    for (auto _ : state) {
        CTamrelView::s_bFirstSetupDone = 0;
        auto app = std::make_unique<CTamrelApp>();
        CTamrelApp* tamrel = app.get();
        CHeadlessHarness h(std::move(app));
        if (!tamrel->InitInstance()) state.SkipWithError("start-up failed");
        h.PumpUntilIdle();
        benchmark::DoNotOptimize(h.CanvasPixel(CPoint(400, 300)));
        state.PauseTiming();
        if (CWnd* main = AfxGetMainWnd()) main->DestroyWindow();
        h.PumpUntilIdle();
        tamrel->ExitInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond);

void BM_LoadTitlePicture(benchmark::State& state) {
    ScratchProgramFolder folder;
    StoreAppFolder();
    for (auto _ : state) {
        BITMAPINFOHEADER* header = nullptr;
        BYTE* bits = nullptr;
        if (!LoadBitmapFile(&header, &bits, MakeAppPath("title1.bmp"))) state.SkipWithError("no title1.bmp");
        benchmark::DoNotOptimize(bits);
        FreeAndNull(&header);
        FreeAndNull(&bits);
    }
}
BENCHMARK(BM_LoadTitlePicture)->Unit(benchmark::kMillisecond);

// Runs the program and waits for it; false when it could not be started or failed.
bool RunProcess(const std::vector<std::string>& args, bool quiet) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env{"TAMREL_VIDEO=headless", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Argument 1: as a player starts it, the title music on; 0: with the option MIDI off, to show what
// opening the music costs (the synthesiser loads its soundfont before the first paint).
void BM_ProcessStartToTitle(benchmark::State& state) {
    ScratchProgramFolder folder;
    if (state.range(0) == 0) std::ofstream(folder.Path() / "TAMREL.INI") << "[OPTION]\r\nMIDI=0\r\n";
    const std::string program = (ProgramFolder() / "tamrel").string();
    for (auto _ : state) {
        if (!RunProcess({program}, true)) state.SkipWithError("the program did not run to its end");
    }
}
BENCHMARK(BM_ProcessStartToTitle)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessReadTitlePicture(benchmark::State& state) {
    ScratchProgramFolder folder;
    for (auto _ : state) {
        if (!RunProcess({"/bin/cat", "title1.bmp"}, true)) state.SkipWithError("cat failed");
    }
}
BENCHMARK(BM_ProcessReadTitlePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
