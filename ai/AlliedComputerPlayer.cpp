#include "ai/AlliedComputerPlayer.h"

#include <memory>

#include "document/RoutePhaseMove.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"

namespace {

std::unique_ptr<CAlliedComputerPlayer>& InstalledPlayer() {
    static std::unique_ptr<CAlliedComputerPlayer> player;
    return player;
}

bool PlanWithInstalledPlayer(CTamrelDoc& doc, CTF& fleet) {
    CAlliedComputerPlayer* player = InstalledPlayer().get();
    return player && player->PlanRoutePhaseFleet(doc, fleet);
}

} // namespace

CTamrelDoc* CAlliedComputerPlayer::Document() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (doc) doc->m_pAlliedStepPoster = this;
    return doc;
}

int CAlliedComputerPlayer::ThinkSea(CTF* fleet) {
    CTamrelDoc* doc = Document();
    return doc ? doc->ThinkSea(fleet) : 0;
}

int CAlliedComputerPlayer::MoveUnmovedRoutes() {
    CTamrelDoc* doc = Document();
    return doc ? doc->MoveUnmovedRoutes() : 0;
}

void CAlliedComputerPlayer::PostAlliedStep(TurnStep step, CBasePoint* force) {
    PostStep(m_frame, step, reinterpret_cast<LPARAM>(force));
}

bool CAlliedComputerPlayer::PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) {
    doc.m_pAlliedStepPoster = this;
    return doc.CheckRoutePhaseMovement(fleet) != 0;
}

void InstallAlliedComputerPlayer(CMainFrame& frame) {
    auto& player = InstalledPlayer();
    player = std::make_unique<CAlliedComputerPlayer>(frame);
    frame.m_pAlliedPlayer = player.get();
    if (CTamrelDoc* doc = frame.GetTamrelDoc()) doc->m_pAlliedStepPoster = player.get();
    SetRoutePhaseFleetPlanner(&PlanWithInstalledPlayer);
}

void UninstallAlliedComputerPlayer() {
    // The frame may be gone already: nothing of it is touched.
    SetRoutePhaseFleetPlanner(nullptr);
    InstalledPlayer().reset();
}
