// Start-up to the first painted title screen, headless: the application object, the document,
// the main frame and the title view with its picture and music (on the silent audio engine, and
// on SDL2_mixer with SDL's dummy driver), against loading the title picture alone. Once in this
// process, once as whole processes: the game program started headless (it ends by itself once
// the title is painted and nothing more can happen, writing its settings as every exit does)
// against a process that only reads the title picture (cat), with the CPU time of each process run
// to its end (`child_cpu_ms`). And the settings file: the keys a
// start reads and a developer's exit writes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/AppHelpers.h"
#include "platform/HeadlessHarness.h"
#include "platform/NullAudioBackend.h"
#include "platform/Profile.h"
#include "platform/SdlAudioBackend.h"
#include "platform/SoundDevices.h"
#include "shell/TamrelApp.h"
#include "shell/TamrelView.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "game"; }

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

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

// One start to the painted title per iteration, on the engine 'makeEngine' gives (made while the
// clock is stopped; the engine opens its output only when the title asks for its music).
template <typename MakeEngine> void StartToTitle(benchmark::State& state, MakeEngine makeEngine) {
    ScratchProgramFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        AfxSetSoundBackend(makeEngine());
        state.ResumeTiming();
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
    AfxSetSoundBackend(std::make_unique<CNullAudioBackend>());
}

void BM_StartToTitle(benchmark::State& state) {
    StartToTitle(state, [] { return std::make_unique<CNullAudioBackend>(); });
}
BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond);

// The real engine on SDL's dummy driver: the output opens and the title music is asked for
// inside the measured time, as in a player's start.
void BM_StartToTitleSdlAudio(benchmark::State& state) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    StartToTitle(state, [] { return std::make_unique<CSdlAudioBackend>(); });
}
BENCHMARK(BM_StartToTitleSdlAudio)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Starts the program; 0 when it could not be started.
pid_t StartProcess(const std::vector<std::string>& args, bool quiet) {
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
    return started == 0 ? pid : 0;
}

// Waits for the program; false when it failed.
bool EndedWell(pid_t pid) {
    int status = 0;
    if (pid == 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunProcess(const std::vector<std::string>& args, bool quiet) { return EndedWell(StartProcess(args, quiet)); }

// The CPU time (user and system) of every child process waited for so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// `child_cpu_ms`: the CPU time of each child process, whole, which on a busy machine says more
// than the wall time.
void ReportChildCpu(benchmark::State& state, double cpuBefore) {
    state.counters["child_cpu_ms"] = benchmark::Counter((ChildrenCpuSeconds() - cpuBefore) * 1000,
                                                        benchmark::Counter::kAvgIterations);
}

double SecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Argument 1: as a player starts it, the title music on; 0: with the option MIDI off, to show what
// the music costs (the exit waits for a tune the engine is still building).
void BM_ProcessStartToTitle(benchmark::State& state) {
    ScratchProgramFolder folder;
    if (state.range(0) == 0) std::ofstream(folder.Path() / "TAMREL.INI") << "[OPTION]\r\nMIDI=0\r\n";
    const std::string program = (ProgramFolder() / "tamrel").string();
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state) {
        if (!RunProcess({program}, true)) state.SkipWithError("the program did not run to its end");
    }
    ReportChildCpu(state, cpuBefore);
}
BENCHMARK(BM_ProcessStartToTitle)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the player waits for: from the start of the process until it opens the title picture, which
// the title view paints at once (seen from outside, through inotify), the exit not included.
void BM_ProcessStartToTitlePicture(benchmark::State& state) {
    ScratchProgramFolder folder;
    const std::string program = (ProgramFolder() / "tamrel").string();
    const std::string picture = (folder.Path() / "title1.bmp").string();
    for (auto _ : state) {
        const int watch = inotify_init1(IN_CLOEXEC);
        if (watch < 0 || inotify_add_watch(watch, picture.c_str(), IN_OPEN) < 0) {
            state.SkipWithError("no inotify");
            break;
        }
        const double start = SecondsNow();
        const pid_t pid = StartProcess({program}, true);
        pollfd opened{watch, POLLIN, 0};
        const bool seen = pid != 0 && poll(&opened, 1, 20000) == 1;
        state.SetIterationTime(SecondsNow() - start);
        const bool ended = EndedWell(pid);
        close(watch);
        if (!seen || !ended) state.SkipWithError("the program did not open its title picture and end");
    }
}
BENCHMARK(BM_ProcessStartToTitlePicture)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ProcessReadTitlePicture(benchmark::State& state) {
    ScratchProgramFolder folder;
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state) {
        if (!RunProcess({"/bin/cat", "title1.bmp"}, true)) state.SkipWithError("cat failed");
    }
    ReportChildCpu(state, cpuBefore);
}
BENCHMARK(BM_ProcessReadTitlePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The settings as the game keeps them: 59 developer switches and the six options.
std::vector<std::pair<const char*, std::string>> SettingKeys() {
    std::vector<std::pair<const char*, std::string>> keys;
    for (int i = 0; i < 59; ++i)
        keys.emplace_back("CHECK3", "CF" + std::to_string(i));
    for (int i = 0; i < 6; ++i)
        keys.emplace_back("OPTION", "OPTION" + std::to_string(i));
    return keys;
}

// A developer's exit: every key written through one profile, which flushes the file to the disk
// once it is done with it. Against BM_FlushOnce, one write and its flush.
void BM_WriteDeveloperSettings(benchmark::State& state) {
    ScratchProgramFolder folder;
    const std::string path = (folder.Path() / "TAMREL.INI").string();
    const auto keys = SettingKeys();
    for (auto _ : state) {
        CProfileFile profile(path.c_str());
        for (const auto& [section, key] : keys)
            profile.WriteProfileInt(section, key.c_str(), 1);
    }
}
BENCHMARK(BM_WriteDeveloperSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlushOnce(benchmark::State& state) {
    ScratchProgramFolder folder;
    const std::string path = (folder.Path() / "TAMREL.INI").string();
    for (auto _ : state) {
        CProfileFile profile(path.c_str());
        profile.WriteProfileInt("OPTION", "OPTION0", 1);
    }
}
BENCHMARK(BM_FlushOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

// A start: every key read from a settings file written long ago.
void BM_ReadSettings(benchmark::State& state) {
    ScratchProgramFolder folder;
    const std::string path = (folder.Path() / "TAMREL.INI").string();
    const auto keys = SettingKeys();
    {
        CProfileFile profile(path.c_str());
        for (const auto& [section, key] : keys)
            profile.WriteProfileInt(section, key.c_str(), 1);
    }
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    for (auto _ : state) {
        CProfileFile profile(path.c_str());
        int sum = 0;
        for (const auto& [section, key] : keys)
            sum += profile.GetProfileInt(section, key.c_str(), 0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMicrosecond);

} // namespace
