#pragma once
// The land battle's command pop-up without its window: the column of the seven attack commands or
// the six defence commands, which rows are refused, the face each row shows, the text its hover
// puts into the screen's help line, where the column opens over the command picture, and which
// row lies under a point.
#include "platform/Geometry.h"

class ILandBattleCommandAvailability;

class CLandBattleCommandRules {
public:
    static constexpr int kAttackMode = 0;
    static constexpr int kDefenceMode = 1;

    // availability is not owned and must outlive the rules.
    CLandBattleCommandRules(int mode, int currentCommand, const ILandBattleCommandAvailability& availability);

    int FirstCommand() const { return m_nFirst; }
    int RowCount() const { return m_nRows; }
    int CommandOfRow(int row) const { return m_nFirst + row; }
    // 0 for an available row, else its refusal code.
    int Refusal(int row) const;
    bool IsAvailable(int row) const { return IsRow(row) && Refusal(row) == 0; }
    // What the help line shows while the mouse is over the row; 0 (nothing) for no row.
    int HelpText(int row) const;
    // The cell of "btlcom1.bmp" that the row shows, lit while the mouse is over it.
    CRect FaceCell(int row, bool lit) const;
    // The row's place in the pop-up's client area.
    CRect RowRect(int row) const;
    CSize ClientSize() const;
    // The window, border included, in the coordinates of the anchor: the current command's row
    // lies over the anchor's top-left corner.
    CRect WindowRect(const CRect& anchor) const;
    // The row under a client point, tested from the last row up; -1 for none.
    int HitRow(CPoint point) const;

private:
    bool IsRow(int row) const { return row >= 0 && row < m_nRows; }

    int m_nFirst;
    int m_nRows;
    int m_nCurrentRow;
    const ILandBattleCommandAvailability& m_availability;
};
