#include "ai/AlliedComputerPlayer.h"

#include "ai/AlliedAirMoveThinking.h"
#include "ai/AlliedAirThinking.h"
#include "ai/AlliedBattleArea.h"
#include "ai/AlliedFleetMovement.h"
#include "ai/AlliedInterception.h"
#include "ai/AlliedLandMove.h"
#include "ai/AlliedLandThinking.h"
#include "ai/AlliedSeaThinking.h"
#include "ai/AlliedTurnStartProduction.h"

void CAlliedComputerPlayer::BecomePoster(CTamrelDoc& doc) {
    if (!doc.m_pAlliedStepPoster) doc.m_pAlliedStepPoster = this;
}

CTamrelDoc* CAlliedComputerPlayer::Document() {
    CTamrelDoc* doc = m_host.GetAlliedPlayerDocument();
    if (doc) BecomePoster(*doc);
    return doc;
}

int CAlliedComputerPlayer::ThinkSea(CTF* fleet) {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkSea", [&] { return CAlliedSeaThinking(*doc).ThinkSea(fleet); }) : 0;
}

int CAlliedComputerPlayer::ThinkLandBattle(CTF* fleet) {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkLandBattle", [&] { return CAlliedLandThinking(*doc).ThinkLandBattle(fleet); }) : 0;
}

int CAlliedComputerPlayer::ThinkAirOperation(CTF* fleet) {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkAirOperation", [&] { return CAlliedAirThinking(*doc).ThinkAirOperation(fleet); })
               : 0;
}

int CAlliedComputerPlayer::ThinkLandMove() {
    CTamrelDoc* doc = Document();
    return doc ? m_check.Check("ThinkLandMove", [&] { return CAlliedLandMove(*doc).ThinkLandMove(); }) : 0;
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
    return doc ? m_check.Check("MoveUnmovedRoutes", [&] { return CAlliedFleetMovement(*doc).MoveUnmovedRoutes(); }) : 0;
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

int CAlliedComputerPlayer::DecideBattleArea() {
    CTamrelDoc* doc = Document();
    return doc ? CAlliedBattleArea(*doc).DecideBattleArea() : 0;
}

void CAlliedComputerPlayer::RunAlliedProduction(CShipArray& completed) {
    if (CTamrelDoc* doc = Document()) CAlliedTurnStartProduction(*doc).RunAlliedProduction(completed);
}

void CAlliedComputerPlayer::PostAlliedStep(TurnStep step, CBasePoint* force) {
    m_check.Posted();
    m_host.HandOnAlliedStep(step, force);
}

void CAlliedComputerPlayer::PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) {
    m_check.Posted();
    m_host.HandOnAlliedOrder(step, std::move(order));
}

bool CAlliedComputerPlayer::PlanRoutePhaseFleet(CTamrelDoc& doc, CTF& fleet) {
    BecomePoster(doc);
    return m_check.Check("CheckRoutePhaseMovement",
                         [&] { return CAlliedFleetMovement(doc).CheckRoutePhaseMovement(fleet); }) != 0;
}
