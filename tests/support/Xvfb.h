#pragma once
// A private X server for the tests of the real display: the sdl back end, and the window system
// on it, run against an Xvfb of their own instead of whatever display the machine has.
#include <sys/types.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// PinLoadedLibraries, which tests that opened the display may call before their back end goes.
#include "platform/LeakCheck.h"

// The full path of an executable program on PATH; empty when there is none.
std::string FindOnPath(const std::string& program);

// Puts the named environment variables back as they were.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names);
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// The server process. It picks a free display itself and says which once it accepts connections
// (-displayfd), so nothing here guesses numbers or polls sockets. It dies with this object, and
// with the test process if that crashes first.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // screen: "WIDTHxHEIGHTxDEPTH". On success display is ":N".
    bool Start(const std::string& program, const std::string& screen, std::string& display, std::string& error);

private:
    pid_t m_pid = -1;
};

// A started server with SDL pointed at it: DISPLAY set, X11 chosen, no Wayland, no headless
// override and no forced scale. Everything goes back as it was when the object dies.
class XvfbDisplay {
public:
    XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // False when Xvfb is not installed: the test should skip, not fail.
    bool Installed() const { return !m_program.empty(); }
    bool Start(std::string& error, const std::string& screen = "1280x1024x24");
    const std::string& Display() const { return m_display; }

private:
    std::string m_program;
    std::string m_display;
    // Declared before the server, so the server is gone before the variables go back.
    EnvironmentGuard m_environment;
    XvfbServer m_server;
};
