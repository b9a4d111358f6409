#include "platform/SdlBackend.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PngWriter.h"

// For the leak checker of the sanitizer build. SDL keeps libdbus's global state for the life of
// the process (only an application may shut that library down) and the GL driver keeps a few
// blocks of its own; neither is ours. The checker can name a leak's library only while it is
// loaded, and SDL unloads both on quit, so the test pins every library loaded by then.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:_dri.so\n"; }

namespace {

void PinLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

// Puts the named environment variables back as they were.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        struct stat info {};
        if (end > start && stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// A private X server for one test. It picks a free display itself and says which once it
// accepts connections (-displayfd), so nothing here guesses numbers or polls sockets. It dies
// with the guard, and with the test process if that crashes first.
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }

    bool Start(const std::string& program, std::string& display, std::string& error) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            error = "pipe failed";
            return false;
        }
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid < 0) {
            error = "fork failed";
            close(fds[0]);
            close(fds[1]);
            return false;
        }
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(1);
            fcntl(fds[1], F_SETFD, 0);
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            const std::string fd = std::to_string(fds[1]);
            execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                  "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);

        // Bounded only so that a server that hangs at start-up fails the test instead of the run.
        std::string number;
        for (;;) {
            pollfd ready{fds[0], POLLIN, 0};
            if (poll(&ready, 1, 30000) <= 0) break;
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            error = "Xvfb did not start";
            return false;
        }
        display = ":" + number;
        return true;
    }

private:
    pid_t m_pid = -1;
};

std::uint32_t Pattern(int x, int y) {
    return (std::uint32_t((x * 37) & 0xFF) << 16) | (std::uint32_t((y * 59) & 0xFF) << 8) |
           std::uint32_t((x + 3 * y) & 0xFF);
}

TEST(SdlBackendTest, PresentsTheVisibleAreaMagnifiedOnARealDisplay) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";

    EnvironmentGuard environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAMREL_SCALE"});
    XvfbServer server;
    std::string display;
    std::string error;
    ASSERT_TRUE(server.Start(xvfb, display, error)) << error;
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("TAMREL_SCALE");

    std::unique_ptr<CSdlBackend> backend = CSdlBackend::Create(error);
    ASSERT_TRUE(backend) << error;
    EXPECT_FALSE(backend->IsHeadless());

    CSurface desktop(300, 220);
    for (int y = 0; y < desktop.Height(); ++y)
        for (int x = 0; x < desktop.Width(); ++x)
            desktop.SetPixel(x, y, Pattern(x, y));
    const CRect visible(40, 30, 240, 180);
    backend->SetTitle("太平洋");
    backend->Present(desktop, visible);
    // The largest whole factor at which 200 x 150 fits the 1280 x 1024 screen.
    EXPECT_EQ(backend->Scale(), 6);

    CSurface presented;
    ASSERT_TRUE(backend->ReadPresented(presented));
    ASSERT_EQ(presented.Width(), visible.Width());
    ASSERT_EQ(presented.Height(), visible.Height());
    int wrongPresented = 0;
    for (int y = 0; y < presented.Height(); ++y)
        for (int x = 0; x < presented.Width(); ++x)
            wrongPresented += presented.GetPixel(x, y) != Pattern(visible.left + x, visible.top + y);
    EXPECT_EQ(wrongPresented, 0);

    CSurface rendered;
    ASSERT_TRUE(backend->ReadRendered(rendered));
    const int scale = backend->Scale();
    ASSERT_EQ(rendered.Width(), visible.Width() * scale);
    ASSERT_EQ(rendered.Height(), visible.Height() * scale);
    int wrongRendered = 0;
    CPoint firstWrong(-1, -1);
    for (int y = 0; y < rendered.Height(); ++y) {
        for (int x = 0; x < rendered.Width(); ++x) {
            if (rendered.GetPixel(x, y) == Pattern(visible.left + x / scale, visible.top + y / scale)) continue;
            if (wrongRendered++ == 0) firstWrong = CPoint(x, y);
        }
    }
    PinLoadedLibraries();
    EXPECT_EQ(wrongRendered, 0) << "first at " << firstWrong.x << "," << firstWrong.y;
    if (wrongRendered || wrongPresented) {
        WriteSurfacePng(rendered, "test-output/SdlBackendTest-rendered.png");
        WriteSurfacePng(presented, "test-output/SdlBackendTest-presented.png");
    }
}

TEST(SdlBackendTest, WithoutADisplayCreationFailsAndSaysWhy) {
    EnvironmentGuard environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TAMREL_VIDEO"});
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("TAMREL_VIDEO");
    setenv("SDL_VIDEODRIVER", "x11", 1);

    ::testing::internal::CaptureStderr();
    std::unique_ptr<IBackend> backend = CreateBackend(false);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(backend); // no quiet fall-back to headless
    EXPECT_NE(said.find("display"), std::string::npos) << said;
}

} // namespace
