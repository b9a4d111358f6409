#pragma once
// What the main frame asks of the main map view. The map sits above the shell, so the frame
// reaches it through this interface, which the map view implements.
#include "platform/Geometry.h"
#include "platform/Types.h"

class CAirForce;
class CBase;
class CBasePoint;
class CBasePointArray;
class CForceOrganize;
class CRute;
class CWnd;

class IMainMapScreen {
public:
    virtual ~IMainMapScreen() = default;

    // Back from a full-screen screen: the map reveals itself and then posts the follow-up step of
    // the transition kind (0 -> 62, 1 -> 65, 3 -> 66, 4 and 5 -> 80, 6 -> 81, 10 -> 68, 12 -> 73,
    // 13 -> 74, 14 -> 14; 2, 9, 11 and 15 post nothing).
    virtual void StartScreenTransition(int kind) = 0;
    // Back from a sea battle: removes the annihilated forces of the list (null: none), deletes the
    // list, and reveals with kind 7.
    virtual void RemoveForcesAndReveal(CBasePointArray* forces) = 0;
    // Back from a submarine battle: the same with kind 8.
    virtual void RemoveForcesAndRevealSub(CBasePointArray* forces) = 0;
    // The two marked objects: the one selected, and the target of the command under way (null
    // clears the mark).
    virtual void MarkSelected(CBasePoint* object) = 0;
    virtual void MarkTarget(CBasePoint* object) = 0;
    // The navigation flag shows the route-navigation board; the board is rebuilt and repainted
    // at once by RefreshBoard.
    virtual int GetNavigationFlag() const = 0;
    virtual void SetNavigationFlag(int flag) = 0;
    virtual void RefreshBoard() = 0;

    // The ground of the phase: normal (patrol overlay off) or railways, rebuilt and shown at once;
    // the quiet forms rebuild and leave the repaint to the next paint.
    virtual void ShowNormalMap() = 0;
    virtual void ShowRailwayMap() = 0;
    virtual void SelectNormalMapQuiet() = 0;
    virtual void SelectRailwayMapQuiet() = 0;
    // A route dialog's route (null: none), the window its clicks on the map go to (null: none) and
    // its highlighted point (-1: none).
    virtual void SetEditedRoute(const CRute*) = 0;
    virtual void SetClickForwardingWindow(CWnd*) = 0;
    virtual void SetEditedRoutePoint(int) = 0;
    // The route under a route dialog's pointer (null: none), passed on to the enlarged map.
    virtual void ShowRoute(const CRute*) = 0;
    // Blinks a marker over the object while a message talks about it; null stops the blink.
    virtual void BlinkMarker(CBasePoint*) = 0;
    // The air mission's range circle, radius in cells around the centre cell (-1: none); the
    // enlarged map shows it too while an air mission is being ordered.
    virtual void SetRangeCircle(int radius, CPoint centre) = 0;
    virtual void GetRangeCircle(int& radius, CPoint& centre) const = 0;
    // The line scale: its start, then each end measured from it.
    virtual void SetScaleStart(CBasePoint*) = 0;
    virtual void ShowScaleDistance(CBasePoint*) = 0;
    // The registered routes of a base (null: none) and the force whose route is plotted (null: none).
    virtual void ShowBaseRoutes(CBase*) = 0;
    virtual void SetPlottingForce(CForceOrganize*) = 0;
    // Moves the force along its route (its move begun), cell by cell, and posts 72 when the move
    // is over; null ends the move's display.
    virtual void AnimateForceMove(CBasePoint*) = 0;
    // Flies the strike group's current leg across the map, a cell a tick, and posts 56 when it has
    // arrived. The group stays the caller's.
    virtual void AnimateAirForce(CAirForce* group) = 0;
    // Back from a sea or submarine battle (82, 83) or a carrier strike (69) that a meeting on the
    // way started: the same force moves on. FALSE when no move is under way.
    virtual BOOL AfterBattleContinue() = 0;
    virtual BOOL AfterAirStrikeContinue() = 0;
    // Both maps repaint.
    virtual void InvalidateBoth() = 0;
    // No animation runs.
    virtual BOOL IsIdle() const = 0;

    // ---- what the frame's selection and display commands read and set
    // 0 no scale, 1 the circle scale, 2 the line scale; the line scale's start (null: none yet).
    virtual int GetScaleMode() const = 0;
    virtual CBasePoint* GetScaleStartObject() const = 0;
    virtual int GetSpecialAreaOverlay() const = 0;
    virtual int GetPatrolMapOverlay() const = 0;
    // The two overlays and the ground map (kMapMode*) at once; the board is rebuilt and repainted.
    virtual void SetDisplay(int, int, int) = 0;
};
