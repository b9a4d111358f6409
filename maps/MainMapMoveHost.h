#pragma once
// What a force's move needs of the main map view: its step timer (tag 102), repaints, the marker
// blink, the frame's steps, dialogs and battle screens.
#include "maps/ForceMover.h"
#include "maps/MainMapView.h"

class CMainMapView::MoveHost : public IForceMoveHost {
public:
    explicit MoveHost(CMainMapView& view) : m_view(view) {}

    void StopMoveTimer() override;
    bool HasMoveTimer() const override;
    void StartMoveTimer(bool unseen) override;
    void PostUnseenStep() override;
    void RepaintNow() override;
    void InvalidateMap() override;
    void BlinkMarker(CBasePoint* object) override;
    void PostMoveOver() override;
    int AskAttackOrder(CTF* japanese, CTF* allied, int weather, int airStrike) override;
    void RunSeaSupply(CTF* fleet) override;
    int AskSubmarineIntent(CSF* submarines, CTF* fleet, int weather) override;
    bool LaunchEncounterAirStrike(CTF* striker, CTF* target) override;
    bool SwitchToSeaBattle(CTF* mover, CTF* met, int outcome, int rounds, int day, int moverSide) override;
    bool SwitchToSubmarineBattle(CTF* fleet, CSF* submarines, int detected, int weather) override;

private:
    CMainMapView& m_view;
};
