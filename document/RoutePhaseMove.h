#pragma once
// The route phase moves every force that sails a route, one force per step: all the Japanese
// forces first, in random order, then the Allied ones. An Allied submarine force on patrol may
// linger off a Japanese harbour for up to two turns and heads for the map's edge when its
// torpedoes run low.
#include <optional>

#include "core/TurnSteps.h"
#include "platform/Geometry.h"

class CBasePoint;
class IAlliedPlayer;
class CSF;
class CTF;
class CTamrelDoc;

// What the step leads to: the next force's move (with the force), the next route move, the end of
// the phase (the materials phase), or nothing when the move is posted already.
struct RoutePhaseStep {
    std::optional<TurnStep> next = TurnStep::MaterialsPhase;
    CBasePoint* force = nullptr;
    // The first Allied force of the phase is up: the map shows that the Allies move now.
    bool alliedMovesBegin = false;
};

// One step of the route phase. alliedBegun: the map already shows that the Allies move. The Allied
// player decides each of its fleets' moves (it may post the move itself); while none is installed
// (a fault of the program) the fleet keeps its place this phase and the developer's trace names it.
RoutePhaseStep ExecuteNextMove(CTamrelDoc& doc, bool alliedBegun, IAlliedPlayer* allies);

// The cell is the offshore point of a base held by Japan.
bool IsJapaneseOffshorePoint(const CTamrelDoc& doc, CPoint cell);

// An Allied submarine force's patrol: it waits off a Japanese harbour (the counter counts the
// turns, two at most), or goes on.
void StepSubmarinePatrol(CTamrelDoc& doc, CSF& force);
// With 49 or fewer torpedo shots left, it heads home: towards the map's edge on its own row.
void CheckSubmarineReturn(CTamrelDoc& doc, CSF& force);
