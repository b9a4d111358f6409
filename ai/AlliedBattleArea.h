#pragma once
// The Allied battle area: about every ten turns the computer player looks at the sectors of the
// map and picks the first one that is contested, or falls back to its home country. It keeps no
// state of the game: the decision and the next turn of one live in the scenario header.
#include "document/TamrelDoc.h"

class CAlliedBattleArea {
public:
    explicit CAlliedBattleArea(CTamrelDoc& doc) : m_doc(doc) {}

    // 1 when a decision was made this turn, whatever it chose; 0 when none was due, including
    // the call that only schedules the first one.
    int DecideBattleArea();

private:
    CTamrelDoc& m_doc;
};
