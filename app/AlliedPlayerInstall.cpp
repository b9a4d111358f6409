#include "app/AlliedPlayerInstall.h"

#include <memory>

#include "app/FrameAlliedPlayerHost.h"
#include "shell/MainFrame.h"

namespace {

// The player with the host it plays through.
struct InstalledAlliedPlayer {
    explicit InstalledAlliedPlayer(CMainFrame& frame) : host(frame), player(host) {}
    CFrameAlliedPlayerHost host;
    CAlliedComputerPlayer player;
};

std::unique_ptr<InstalledAlliedPlayer>& InstalledPlayer() {
    static std::unique_ptr<InstalledAlliedPlayer> installed;
    return installed;
}

} // namespace

void InstallAlliedComputerPlayer(CMainFrame& frame) {
    auto& installed = InstalledPlayer();
    installed = std::make_unique<InstalledAlliedPlayer>(frame);
    frame.m_pAlliedPlayer = &installed->player;
    if (CTamrelDoc* doc = frame.GetTamrelDoc()) doc->m_pAlliedStepPoster = &installed->player;
}

CAlliedComputerPlayer* GetInstalledAlliedComputerPlayer() {
    InstalledAlliedPlayer* installed = InstalledPlayer().get();
    return installed ? &installed->player : nullptr;
}

void UninstallAlliedComputerPlayer() {
    // The frame may be gone already: nothing of it is touched.
    InstalledPlayer().reset();
}
