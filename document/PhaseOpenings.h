#pragma once
// The openings of the turn and of the map phases that need no screen: the turn's draw of the
// computer's mode, the operation phase's commands and first move, the periods that mobilise and
// the notice that names a phase. The main frame runs them and shows what they return.
#include "core/Notice.h"

class CSinarioHeader;
class CTamrelDoc;

// The turn opens: the computer player's mode is drawn (0 or 1, even odds) before the turn's
// weather and the intelligence rate are worked out; the phase is the turn's start.
void OpenTurn(CTamrelDoc& doc);

// The operation phase opens: the fleets' detection is worked out again, the turn's commands are
// given, the first move is drawn (the Allies on 0-49 of 100; the third period of December 1941 is
// always Japan's, with no draw) and that turn's surprise attack is set. True when the Allies move
// first.
bool OpenOperationPhase(CTamrelDoc& doc);

// Only the first period of a month mobilises.
bool IsMobilisationTurn(int turn);

// The notice that opens phases 300 to 900: the turn's date over the phase's name, the operation
// phase with the side that moves first. The cursor goes back to where it was, except after the
// patrol phase's notice.
Notice MakePhaseNotice(const CSinarioHeader& header);
