#pragma once
// What a fleet and a submarine force share: ships that lie at the force, a port or the open sea,
// a route sailed a turn's allowance at a time, the sea command of the turn, and the totals of
// the ships that the document recomputes.
#include "model/BasePoint.h"
#include "model/ForceHelpers.h"
#include "model/RuteMove.h"

class CForce : public CBasePoint {
    DECLARE_DYNAMIC(CForce)
public:
    ~CForce() override = default;

    // --- the map object's operations
    bool HasMoved() const override { return CRuteMove::HasAdvanced(); }
    void SetSeaCommandDone() override;
    bool IsRouteEnd() const override { return CRuteMove::IsEndReached() != 0; }
    void SetMoveMode(int mode) override { m_nMoveMode = mode; }
    void SetEncountered(int encountered) override { m_bEncountered = encountered; }
    bool IsEncountered() const override { return m_bEncountered != 0; }
    int StepMove() override { return StepForceMove(*this, m_Move); }
    void GetNextStepPoint(CPoint& point) override { point = m_Move.PeekNextPoint(); }
    void BeginMove() override { BeginForceMove(*this, m_Move); }
    CRuteMove* GetRoute() override { return &m_Move; }
    void ClearCargo() override { m_Totals.ClearCargo(); }
    void SetCarriedAircraft(int n) override { m_Totals.m_nCarriedAircraft = n; }
    void GetCargoText(int index, CString& text) override { m_Totals.GetCargoText(index, text); }
    void GetCarriedAircraftText(CString& text) override { text.Format("%d", m_Totals.m_nCarriedAircraft); }
    void GetRangeText(CString& text) override { m_Totals.GetRangeText(text); }
    void GetSpeedText(CString& text) override { m_Totals.GetSpeedText(text); }
    void AddCargo(const CCarryList* cargo) override { m_Totals.AddCargo(cargo); }
    void AddCarriedAircraft(int n) override { m_Totals.m_nCarriedAircraft += n; }
    void UpdateRange(int n) override;
    void UpdateCruiseSpeed(int n) override;
    void UpdateBattleSpeed(int n) override;
    int GetMoveMode() const override { return m_nMoveMode; }
    bool IsSeaCommandDone() const override { return m_bSeaCommandDone != 0; }
    void GetSeaCommandText(CString& text) override;
    void GetShipStepsText(CString& text) override { text.Format("%d", GetShipSteps()); }
    CBasePoint* GetPortBase() const override { return m_pPortBase; }
    void SetPortBase(CBasePoint* port) override { m_pPortBase = port; }
    int CheckAirLanding(const CAirList* list) override { return CheckForceAirLanding(*this, list); }
    void GetLocationText(CString& text) override { GetForceLocationText(*this, text); }
    CPoint GetDisplayPosition() const override { return GetForceDisplayPosition(*this); }
    // The link pass through the archive's document; without one nothing is linked.
    void SerializeLinks(CArchive& ar) override;
    // The map object's links, the route and the port; a fleet and a submarine force add theirs.
    virtual void SerializeLinks(CArchive& ar, const IPointIndex& points);

    bool IsAtSea() const { return m_pPortBase == nullptr; }

    int m_nNumber = 0;
    CBasePoint* m_pPortBase = nullptr; // not owned; null at sea
    int m_nMoveMode = kMoveModeOperation;
    CRuteMove m_Move;
    int m_bSeaCommandDone = 0;
    int m_nPatrolRadius = 0; // 哨戒半径, cells
    // The port as a point index, only around save and load.
    int m_nPortIndex = -1;
    ForceTotals m_Totals;
    int m_bEncountered = 0;
    // What the force chose when it met the enemy: a fleet 0 積極, 1 消極, 2 退避; a submarine
    // force 0 攻撃, 1 退避. Set by the encounter for the battle that follows; never saved.
    int m_nEncounterChoice = 0;

protected:
    // Off the map, Japanese, until the record or the editor says otherwise.
    CForce();
};
