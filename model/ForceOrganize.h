#pragma once
// A sea force while the player forms or re-routes it in the operation phase: a new task force or
// submarine force formed from ships lying at a base, or a force already afloat whose route is
// plotted again. It carries the chosen ships, the name, the movement mode and the route being
// plotted on the main map, measures the plotted legs against the force's range, and at the end
// makes the new force or hands the route to the old one. It stands on the map like a force while
// it is plotted, so the maps and the point panel show it; it is never saved.
//
// Ranges here are map cells: a force sails (slowest cruise speed / 3) x 25 cells in a turn, and
// that allowance is what an operation voyage may plot.
#include <memory>

#include "model/BasePoint.h"
#include "model/Rute.h"

class CForce;
class CShipArray;
class CSinarioHeader;

// Kinds of force being formed.
constexpr int kOrganizeSubmarineForce = 0;
constexpr int kOrganizeTaskForce = 1;

class CForceOrganize : public CBasePoint {
    DECLARE_SERIAL(CForceOrganize)
public:
    static constexpr int kRecordVersion = 1;
    // What GetRemainingRange answers for a mode that is not held to a range.
    static constexpr int kUnlimitedRange = 10000;
    // A name typed in by the player instead of a force number.
    static constexpr int kTypedName = -1;

    CForceOrganize();
    ~CForceOrganize() override;

    // --- the map object's operations
    // Units of 400 km: the shortest range of the chosen ships.
    int GetRange() const override;
    // "<km>km", "-km" without ships.
    void GetRangeText(CString& text) override;
    int GetMoveMode() const override { return m_nMoveMode; }
    // "<steps>ｽﾃｯﾌﾟ".
    void GetShipStepsText(CString& text) override;
    int GetShipSteps() const override;

    // --- plotting
    // Starts the route again from the origin: from the offshore point of the base (or of the port
    // an origin force lies in), else from the force's cell at sea. An origin force's own ships
    // become the chosen ships. The range is the turn's sailing allowance of the chosen ships.
    void BeginPlot();
    // True when the point differs from the cursor point it replaces.
    bool SetCursorPoint(CPoint point);
    // The cursor is off the last plotted point: there is a leg to confirm.
    bool HasPendingLeg() const;
    // The leg from the last point to the cursor crosses no land.
    bool IsLegClear() const;
    // Always true off an operation voyage; else the range still covers the leg to the cursor.
    bool IsLegInRange() const;
    // Range left after the plotted legs and the leg to the cursor, below 0 when overdrawn;
    // kUnlimitedRange off an operation voyage.
    int GetRemainingRange() const;
    // The cursor point becomes the route's next point.
    void AddLeg();
    // Takes back the last point. The departure point always stays: with only it plotted nothing
    // changes.
    void UndoLeg();
    // The object the route ends at (the base where the plot ended).
    void SetDestination(CBasePoint* destination) { m_Route.m_pEnd = destination; }
    // A copy of the route joins the registered routes of its start base; nothing when the route
    // does not start at a base.
    void RegisterRoute();
    // The route becomes a copy of registered route index of the origin base, or of the origin
    // force's port; an index outside the list, or no such base, changes nothing.
    void SelectRoute(int index);

    // --- what the route and the dialogs show
    // Lowest remaining range of the ships in 400-km units, rounded up (100000 without ships): the
    // ships lying in an origin force, else the chosen ships.
    int GetFleetRange() const;
    // "-" without ships.
    void FormatBattleSpeed(CString& text) const;
    void FormatCruiseSpeed(CString& text) const;
    void FormatMoveMode(CString& text) const;
    const CRute& GetRoute() const { return m_Route; }
    int GetRoutePointCount() const { return m_Route.GetCount(); }
    CPoint GetLastPoint() const { return m_ptLast; }
    CPoint GetCursorPoint() const { return m_ptCursor; }
    // The range circle of an operation voyage: centred on the last point, radius the range left
    // after the plotted legs, in cells.
    bool HasRangeLimit() const { return m_nMoveMode == kMoveModeOperation; }
    int GetRangeLeft() const { return m_nRangeLeft; }
    int GetPlotRange() const { return m_nRange; }
    CBasePoint* GetOrigin() const { return m_pOrigin; }
    // The origin force itself; null when the force forms at a base.
    CForce* GetOriginForce() const;
    // The base the force leaves from: the origin base, or the port an origin force lies in.
    CBasePoint* GetOriginBase() const;
    // Null when no ships are chosen.
    const CShipArray* GetShips() const { return m_pShips.get(); }

    // --- forming the force
    // The array is taken over; it points at the ships without owning them.
    void SetShips(std::unique_ptr<CShipArray> ships);
    // Hands the chosen ships back (for the ship selection to start from them) and forgets them.
    std::unique_ptr<CShipArray> DetachShips();
    // The new task force or submarine force: anchored at the origin base, sailing the plotted
    // route from its start, with every chosen ship in it. The caller adds it to the document. A
    // new task force fights by day unless the scenario sets new fleets to night battle.
    std::unique_ptr<CForce> CreateForce(const CSinarioHeader& header) const;
    // An origin force takes the movement mode and the plotted route; nothing for a base origin.
    void ApplyToForce() const;

    int m_nKind = kOrganizeTaskForce;
    CBasePoint* m_pOrigin = nullptr; // not owned
    int m_nNameId = kTypedName;      // force number 0-98, or kTypedName
    int m_nMoveMode = kMoveModeOperation;

private:
    std::unique_ptr<CShipArray> m_pShips; // owns the array, not the ships
    CRute m_Route;
    CPoint m_ptLast{kNotPlaced, kNotPlaced};
    CPoint m_ptCursor{kNotPlaced, kNotPlaced};
    int m_nRange = 0;
    int m_nRangeLeft = 0;
};

// A task force's target or a submarine force's destination; null clears it. Anything else is left
// alone.
void SetForceDestination(CBasePoint* force, CBasePoint* destination);
