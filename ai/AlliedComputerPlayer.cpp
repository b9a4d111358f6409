#include "ai/AlliedComputerPlayer.h"

#include <memory>

#include "ai/AlliedAirMoveThinking.h"
#include "ai/AlliedAirThinking.h"
#include "ai/AlliedInterception.h"
#include "document/RoutePhaseMove.h"
#include "shell/MainFrame.h"
#include "shell/PostedOrders.h"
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

void CAlliedComputerPlayer::BecomePoster(CTamrelDoc& doc) {
    if (!doc.m_pAlliedStepPoster) doc.m_pAlliedStepPoster = this;
}

CTamrelDoc* CAlliedComputerPlayer::Document() {
    CTamrelDoc* doc = m_frame.GetTamrelDoc();
    if (doc) BecomePoster(*doc);
    return doc;
}

int CAlliedComputerPlayer::ThinkSea(CTF* fleet) {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkSea", [&] { return doc->ThinkSea(fleet); }) : 0;
}

int CAlliedComputerPlayer::ThinkLandBattle(CTF* fleet) {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkLandBattle", [&] { return doc->ThinkLandBattle(fleet); }) : 0;
}

int CAlliedComputerPlayer::ThinkAirOperation(CTF* fleet) {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkAirOperation", [&] { return CAlliedAirThinking(*doc).ThinkAirOperation(fleet); })
               : 0;
}

int CAlliedComputerPlayer::ThinkLandMove() {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkLandMove", [&] { return doc->ThinkLandMove(); }) : 0;
}

int CAlliedComputerPlayer::DeployPby() {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkPbyMove", [&] { return CAlliedAirMoveThinking(*doc).ThinkPbyMove(); }) : 0;
}

int CAlliedComputerPlayer::ThinkAirMove() {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkAirMove", [&] { return CAlliedAirMoveThinking(*doc).ThinkAirMove(); }) : 0;
}

int CAlliedComputerPlayer::MoveUnmovedRoutes() {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("MoveUnmovedRoutes", [&] { return doc->MoveUnmovedRoutes(); }) : 0;
}

int CAlliedComputerPlayer::ThinkAirborneOperation(LandAttackOrder& order) {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkAirborneOperation",
                               [&] { return CAlliedAirMoveThinking(*doc).ThinkAirborneOperation(order); })
               : 0;
}

int CAlliedComputerPlayer::OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender) {
    CTamrelDoc* doc = Document();
    return doc ? CAlliedInterception(*doc).OrganizeAlliedInterception(raid, defender) : 0;
}

void CAlliedComputerPlayer::PostAlliedStep(TurnStep step, CBasePoint* force) {
    m_check.Posted();
    PostStep(m_frame, step, reinterpret_cast<LPARAM>(force));
}

void CAlliedComputerPlayer::PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) {
    m_check.Posted();
    PostOrderStep(m_frame, step, std::move(order));
}

bool CAlliedComputerPlayer::PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) {
    BecomePoster(doc);
    return m_check.Check("CheckRoutePhaseMovement", [&] { return doc.CheckRoutePhaseMovement(fleet); }) != 0;
}

void InstallAlliedComputerPlayer(CMainFrame& frame) {
    auto& player = InstalledPlayer();
    player = std::make_unique<CAlliedComputerPlayer>(frame);
    frame.m_pAlliedPlayer = player.get();
    if (CTamrelDoc* doc = frame.GetTamrelDoc()) doc->m_pAlliedStepPoster = player.get();
    SetRoutePhaseFleetPlanner(&PlanWithInstalledPlayer);
}

CAlliedComputerPlayer* GetInstalledAlliedComputerPlayer() { return InstalledPlayer().get(); }

void UninstallAlliedComputerPlayer() {
    // The frame may be gone already: nothing of it is touched.
    SetRoutePhaseFleetPlanner(nullptr);
    InstalledPlayer().reset();
}
