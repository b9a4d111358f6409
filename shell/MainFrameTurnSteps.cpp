// The main frame's rule steps inside the turn: the notice that opens a map phase, the regular
// patrols, the repair offers, the uprisings, the refuelling at sea with the fuel it burns, and the
// Allied computer player's turn in the operation phase.
#include <memory>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "core/TurnSteps.h"
#include "document/AlliedTurnDriver.h"
#include "document/NoticeAbout.h"
#include "document/PhaseOpenings.h"
#include "document/PhaseStepRules.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/SF.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/RegisteredMessages.h"

namespace {

// The trace channel of the program's own faults.
constexpr int kProgramFaultTraceChannel = 0;

// The map's board for the computer's turn, on while the computer acts.
void ShowComputerTurnBoard(CMainFrame& frame) {
    if (IMainMapScreen* map = frame.GetMainMapScreen()) {
        map->SetNavigationFlag(1);
        map->RefreshBoard();
    }
}

void RebuildBoard(CMainFrame& frame) {
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->RefreshBoard();
}

// One step's fuel for every ship of the force; the ships left dry sink, and a force that loses
// every ship is gone. Returns nothing: the force may no longer exist.
void BurnFuel(CMainFrame& frame, CForce& force) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    CShipArray ships;
    doc->m_ShipArray.CollectShipsAt(&force, &ships);
    CShipArray dry;
    ships.ConsumeFuel(dry);
    if (dry.GetSize() > 0) {
        const bool annihilated = dry.GetSize() == ships.GetSize();
        {
            // The force blinks while its losses are told; it stops before the force may go.
            CMarkerBlinking blinking(&force);
            frame.ReportFuelSinkings(dry);
            if (annihilated) frame.ReportAnnihilated(&force);
        }
        if (annihilated)
            doc->RemoveForce(&force);
        else
            force.SetSeaCommandDone();
    } else if (ships.IsAnyLowOnFuel()) {
        ShowNoticeAbout(&force, "警告", force.GetDisplayName() + "燃料欠乏の恐れあり");
    }
}

} // namespace

void CMainFrame::ShowPhaseNotice() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    ShowNotice(MakePhaseNotice(doc->m_SinarioHeader));
}

int CMainFrame::RunRegularPatrols() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return 0;
    while (CPatrol* patrol = doc->m_PatrolArray.TakeNextQueued()) {
        CBase* base = patrol->m_pBase;
        if (!base) continue;
        const PatrolCancel reason = FindPatrolCancelReason(*doc, *base, patrol->m_pAir);
        if (reason != PatrolCancel::None) {
            ShowNoticeAbout(base, base->GetDisplayName(), GetPatrolCancelText(reason));
            continue;
        }
        // Eight of the type on the reconnaissance row; the flight itself is the step's.
        auto organiser = std::make_unique<CAirOrganizeBase>(base);
        organiser->m_nMission = kAirMissionPatrol;
        organiser->SetDefaultLoadouts(kAirMissionPatrol);
        organiser->CheckTypesForMission(kAirMissionPatrol);
        if (!organiser->AssignPatrol(patrol->m_pAir)) continue;
        organiser->RecountAssigned();
        organiser->UpdateRange();
        organiser->RecomputeSupplies();
        PostStep(*this, TurnStep::RegularPatrol, reinterpret_cast<LPARAM>(static_cast<CAirOrganize*>(organiser.release())));
        return 1;
    }
    ShowComputerTurnBoard(*this);
    return 0;
}

void CMainFrame::CheckUprisings() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    m_operation.BeginStep();
    ::CheckUprisings(*doc);
    m_operation.EndStep();
    RebuildBoard(*this);
}

void CMainFrame::OfferRepair() {
    if (CTamrelDoc* doc = GetTamrelDoc()) OfferRepairs(*doc);
}

void CMainFrame::OfferAtSeaRefuel() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    // Taken first: a force that runs dry leaves the arrays while they are walked.
    auto due = [](const CForce* force) {
        return force && force->IsAtSea() && force->GetOwner() == kSideJapan && !force->IsSeaCommandDone();
    };
    std::vector<CTF*> fleets;
    for (int i = 0; i < doc->m_TFArray.GetSize(); ++i)
        if (due(doc->m_TFArray.GetAtOrNull(i))) fleets.push_back(doc->m_TFArray.GetAtOrNull(i));
    std::vector<CSF*> subForces;
    for (int i = 0; i < doc->m_SFArray.GetSize(); ++i)
        if (due(doc->m_SFArray.GetAtOrNull(i))) subForces.push_back(doc->m_SFArray.GetAtOrNull(i));

    for (CTF* fleet : fleets) {
        CShipArray ships;
        doc->m_ShipArray.CollectShipsAt(fleet, &ships);
        if (CanRefuelAtSea(*doc, *fleet, ships)) {
            Notice notice;
            notice.style = 1;
            notice.caption = "洋上補給";
            notice.text = fleet->GetDisplayName() + "\n洋上補給を実行しますか？";
            notice.defaultButton = kNoticeYes;
            if (ShowNoticeAbout(fleet, notice) == kNoticeYes)
                CallFramePart(s_parts, &FrameParts::seaSupplyDlg, this, fleet);
        }
        BurnFuel(*this, *fleet);
    }
    for (CSF* force : subForces)
        BurnFuel(*this, *force);
}

void CMainFrame::ReportFuelSinkings(const CShipArray& ships) {
    for (const CString& text : FormatFuelSinkings(ships))
        ShowNotice("", text);
    if (CTamrelDoc* doc = GetTamrelDoc()) doc->RemoveShips(ships);
}

void CMainFrame::ReportAnnihilated(CBasePoint* force) {
    if (!force) return;
    CString text;
    text.Format("%sは壊滅しました", force->GetDisplayName().GetString());
    ShowNotice("壊滅", text);
}

int CMainFrame::RunAlliedOperations() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return 0;
    // The opening turn of a surprise-attack scenario gives the Allies no command.
    if (!doc->m_SinarioHeader.m_bSkipAlliedCommands) {
        ShowComputerTurnBoard(*this);
        if (m_pAlliedPlayer) {
            if (RunAlliedActions(*doc, *m_pAlliedPlayer)) return 1;
        } else {
            // The program installs the player at start-up; a frame without it is a fault of the
            // program: the Allies pass, and the developer's trace says why.
            DebugTrace(kProgramFaultTraceChannel, "連合軍のコンピュータープレイヤーがいないため連合軍は行動しません");
        }
    }
    // The computer passes: the player's move comes next.
    m_operation.MarkAlliedAction();
    PostStep(*this, TurnStep::NextOperation);
    return 0;
}
