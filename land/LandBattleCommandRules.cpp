/*
 * Turns a mode and the current command into a column of rows, and answers for each row its
 * refusal, help text, picture cell and place. Rows count from 0 within the column while pictures
 * and refusals go by command number, so lookups pass through CommandOfRow. The window draws, sizes
 * itself and hit-tests from these answers.
 */
#include "land/LandBattleCommandRules.h"

#include "land/LandBattleCommandLayout.h"
#include "model/LandBattleCommands.h"
#include "model/LandBattleCommandAvailability.h"
#include "shell/TriggerCodes.h"

using namespace LandBattleCommandLayout;

CLandBattleCommandRules::CLandBattleCommandRules(int mode, int currentCommand,
                                                 const ILandBattleCommandAvailability& availability)
    : m_nFirst(mode == kDefenceMode ? LandBattleCommand::FirstDefence : LandBattleCommand::FirstAttack),
      m_nRows(mode == kDefenceMode ? LandBattleCommand::DefenceCount : LandBattleCommand::AttackCount),
      m_nCurrentRow(0), m_availability(availability) {
    // A current command outside the column opens it over its first row rather than off the screen.
    if (IsRow(currentCommand - m_nFirst)) m_nCurrentRow = currentCommand - m_nFirst;
}

// Gives 0 for a row outside the column too, so 0 alone does not mean the row can be chosen;
// IsAvailable checks the row as well.
int CLandBattleCommandRules::Refusal(int row) const {
    return IsRow(row) ? m_availability.GetCommandRefusal(CommandOfRow(row)) : 0;
}

int CLandBattleCommandRules::HelpText(int row) const {
    if (!IsRow(row)) return kLandBattleHelpNone;
    const int refusal = Refusal(row);
    return refusal != 0 ? refusal : LandBattleCommand::HelpText(CommandOfRow(row));
}

CRect CLandBattleCommandRules::FaceCell(int row, bool lit) const {
    const bool refused = Refusal(row) != 0;
    const int column = refused ? (lit ? kFaceRefusedLit : kFaceRefused) : (lit ? kFaceLit : kFaceNormal);
    return Cell(CommandOfRow(row), column);
}

CRect CLandBattleCommandRules::RowRect(int row) const { return CRect(CPoint(0, row * kCell.cy), kCell); }

CSize CLandBattleCommandRules::ClientSize() const { return CSize(kCell.cx, kCell.cy * m_nRows); }

CRect CLandBattleCommandRules::WindowRect(const CRect& anchor) const {
    CRect rect(anchor.TopLeft(), ClientSize());
    rect.InflateRect(kBorder, kBorder);
    // Shifts the column up until the current row meets the anchor. With the anchor's top at 231
    // and current row 2, the top goes from 229 to 181; border 2 and two rows of 24 bring row 2
    // back to 231.
    rect.OffsetRect(0, -m_nCurrentRow * kCell.cy);
    return rect;
}

// Rows exclude their bottom edge, so y 23 is row 0 and y 24 is row 1.
int CLandBattleCommandRules::HitRow(CPoint point) const {
    for (int row = m_nRows - 1; row >= 0; --row)
        if (RowRect(row).PtInRect(point)) return row;
    return -1;
}
