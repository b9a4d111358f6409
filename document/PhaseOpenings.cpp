#include "document/PhaseOpenings.h"

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

namespace {

// The third period of December 1941: Japan always acts first.
constexpr int kOpeningSurpriseTurn = 2;

} // namespace

void OpenTurn(CTamrelDoc& doc) {
    CSinarioHeader& header = doc.m_SinarioHeader;
    header.m_nCpuMode = RandomBelow(100) / 50;
    doc.m_Weather.UpdateTurn(header);
    doc.ComputeIntelligenceRate();
    header.m_nPhase = TurnPhase::TurnStart;
}

bool OpenOperationPhase(CTamrelDoc& doc) {
    CSinarioHeader& header = doc.m_SinarioHeader;
    header.m_nPhase = TurnPhase::Operation;
    doc.UpdateFleetDetection();
    header.ResetOperationCommands();
    header.m_bAlliedInitiative = header.m_nTurn == kOpeningSurpriseTurn ? 0 : (RandomBelow(100) < 50 ? 1 : 0);
    header.UpdateOpeningSurprise();
    return header.m_bAlliedInitiative != 0;
}

bool IsMobilisationTurn(int turn) {
    CTurnDate date;
    date.SetTurn(turn);
    return date.m_nPeriod == 1;
}

Notice MakePhaseNotice(const CSinarioHeader& header) {
    Notice notice;
    CTurnDate date;
    date.SetTurn(header.m_nTurn).Format(notice.caption);
    header.GetPhaseName(notice.text);
    if (header.m_nPhase == TurnPhase::Operation)
        notice.text += header.m_bAlliedInitiative ? "(連合軍先攻)" : "(日本軍先攻)";
    notice.defaultButton = kNoticeOk;
    notice.restoreCursor = header.m_nPhase != TurnPhase::Patrol;
    return notice;
}
