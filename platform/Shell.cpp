#include "platform/Shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/OsPath.h"

namespace {

constexpr const char* kDefaultOpener = "xdg-open";

std::string& Opener() {
    static std::string opener = kDefaultOpener;
    return opener;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Looked up here rather than by execvp in the child: after fork only async-signal-safe calls are
// allowed, and a missing opener is found before anything is started.
std::string FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string_view folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        size_t end = folders.find(':');
        std::string_view folder = folders.substr(0, end);
        std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
        if (IsExecutableFile(candidate)) return candidate;
        if (end == std::string_view::npos) return {};
        folders.remove_prefix(end + 1);
    }
}

class Pipe {
public:
    Pipe() {
        if (::pipe2(m_fds, O_CLOEXEC) != 0) m_fds[0] = m_fds[1] = -1;
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool IsOpen() const { return m_fds[0] >= 0; }
    int ReadEnd() const { return m_fds[0]; }
    int WriteEnd() const { return m_fds[1]; }
    void CloseRead() { Close(m_fds[0]); }
    void CloseWrite() { Close(m_fds[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int m_fds[2];
};

// Starts the program detached from us: an intermediate child forks the opener and exits at once,
// so the opener is never our child and we reap only the intermediate one. The opener reports a
// failed exec through a close-on-exec pipe; end of file on it means the exec succeeded.
bool StartDetached(const std::string& program, std::string argument) {
    std::string programCopy = program;
    char* argv[] = {programCopy.data(), argument.data(), nullptr};
    Pipe status;
    if (!status.IsOpen()) return false;

    pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        pid_t opener = ::fork();
        if (opener == 0) {
            // Its own session, so a Ctrl+C meant for the game in a terminal leaves the browser alone.
            ::setsid();
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execv(program.c_str(), argv);
            int error = errno;
            [[maybe_unused]] ssize_t ignored = ::write(status.WriteEnd(), &error, sizeof(error));
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }

    status.CloseWrite();
    int error = 0;
    ssize_t got;
    do {
        got = ::read(status.ReadEnd(), &error, sizeof(error));
    } while (got < 0 && errno == EINTR);

    int middleStatus = 0;
    pid_t reaped;
    do {
        reaped = ::waitpid(middle, &middleStatus, 0);
    } while (reaped < 0 && errno == EINTR);
    // A game that ignores SIGCHLD has its children reaped for it: ECHILD then says nothing bad.
    bool middleOk = reaped < 0 ? errno == ECHILD : WIFEXITED(middleStatus) && WEXITSTATUS(middleStatus) == 0;
    return got == 0 && middleOk;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The value of an XDG_DESKTOP_DIR="..." line: "$HOME/..." or an absolute path, in double quotes
// with backslash escapes. Empty when the line says something else.
std::string DesktopFromLine(std::string_view line, const std::string& home) {
    constexpr std::string_view kKey = "XDG_DESKTOP_DIR=\"";
    if (line.substr(0, kKey.size()) != kKey) return {};
    std::string value;
    size_t pos = kKey.size();
    for (; pos < line.size() && line[pos] != '"'; ++pos) {
        if (line[pos] == '\\' && pos + 1 < line.size()) ++pos;
        value += line[pos];
    }
    if (pos >= line.size()) return {};
    constexpr std::string_view kHome = "$HOME";
    if (value.compare(0, kHome.size(), kHome) == 0 && (value.size() == kHome.size() || value[kHome.size()] == '/'))
        return home.empty() ? std::string() : home + value.substr(kHome.size());
    return !value.empty() && value[0] == '/' ? value : std::string();
}

// The last assignment wins, as when the file is sourced by a shell.
std::string DesktopFromUserDirs(const std::string& home) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (configHome && configHome[0] == '/')
        folder = configHome; // a relative one is to be ignored
    else if (!home.empty())
        folder = home + "/.config";
    else
        return {};
    std::ifstream in(folder + "/user-dirs.dirs");
    std::string line, desktop;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        std::string value = DesktopFromLine(std::string_view(line).substr(start), home);
        if (!value.empty()) desktop = std::move(value);
    }
    return desktop;
}

std::string FindDesktop() {
    const char* homeVar = std::getenv("HOME");
    std::string home = homeVar ? WithoutTrailingSlash(homeVar) : std::string();
    // A desktop set to the home folder itself is how the user turns the desktop off.
    std::string desktop = WithoutTrailingSlash(DesktopFromUserDirs(home));
    if (desktop != home && IsFolder(desktop)) return desktop;
    if (!home.empty() && IsFolder(home + "/Desktop")) return home + "/Desktop";
    return {};
}

} // namespace

void SetShellOpener(const char* program) { Opener() = program && *program ? program : kDefaultOpener; }

bool ShellOpen(const char* pathOrUrl) {
    if (!pathOrUrl || !*pathOrUrl) return false;
    std::string argument = ToOsPath(pathOrUrl);
    if (argument[0] == '-') {
        struct stat info {};
        if (::stat(argument.c_str(), &info) != 0) return false;
        argument = "./" + argument;
    }
    std::string program = FindProgram(Opener());
    return !program.empty() && StartDetached(program, std::move(argument));
}

CString GetDesktopPath(const char* appFolder) {
    CString desktop;
    std::string found = FindDesktop();
    // A folder the player would see under a garbled name is no place to offer.
    if (!found.empty() && TryFromOsPath(found.c_str(), desktop)) return desktop;
    return appFolder && *appFolder ? CString(appFolder) : GetCurrentFolder();
}
