#pragma once
// A main map for tests of the frame: it records by name every call the frame makes of the map
// and keeps the little state the frame reads back. A test's map view derives from CView and
// this, and overrides what it watches more closely.
#include <string>
#include <vector>

#include "model/BasePointArray.h"
#include "shell/MainMapScreen.h"

class CMapScreenCalls : public IMainMapScreen {
public:
    std::vector<std::string> m_mapCalls;
    int m_nNavigationFlag = 0;
    int m_nRangeRadius = -1;
    CPoint m_ptRangeCentre{0, 0};

    void StartScreenTransition(int) override { Note("StartScreenTransition"); }
    // Both take the list and delete it, as the map does.
    void RemoveForcesAndReveal(CBasePointArray* forces) override {
        Note("RemoveForcesAndReveal");
        delete forces;
    }
    void RemoveForcesAndRevealSub(CBasePointArray* forces) override {
        Note("RemoveForcesAndRevealSub");
        delete forces;
    }
    void MarkSelected(CBasePoint*) override { Note("MarkSelected"); }
    void MarkTarget(CBasePoint*) override { Note("MarkTarget"); }
    int GetNavigationFlag() const override { return m_nNavigationFlag; }
    void SetNavigationFlag(int flag) override {
        Note("SetNavigationFlag");
        m_nNavigationFlag = flag;
    }
    void RefreshBoard() override { Note("RefreshBoard"); }
    void ShowNormalMap() override { Note("ShowNormalMap"); }
    void ShowRailwayMap() override { Note("ShowRailwayMap"); }
    void SelectNormalMapQuiet() override { Note("SelectNormalMapQuiet"); }
    void SelectRailwayMapQuiet() override { Note("SelectRailwayMapQuiet"); }
    void SetEditedRoute(const CRute*) override { Note("SetEditedRoute"); }
    void SetClickForwardingWindow(CWnd*) override { Note("SetClickForwardingWindow"); }
    void SetEditedRoutePoint(int) override { Note("SetEditedRoutePoint"); }
    void ShowRoute(const CRute*) override {}
    void BlinkMarker(CBasePoint*) override { Note("BlinkMarker"); }
    void SetRangeCircle(int radius, CPoint centre) override {
        Note("SetRangeCircle");
        m_nRangeRadius = radius;
        m_ptRangeCentre = centre;
    }
    void GetRangeCircle(int& radius, CPoint& centre) const override {
        radius = m_nRangeRadius;
        centre = m_ptRangeCentre;
    }
    void SetScaleStart(CBasePoint*) override { Note("SetScaleStart"); }
    void ShowScaleDistance(CBasePoint*) override { Note("ShowScaleDistance"); }
    void ShowBaseRoutes(CBase*) override { Note("ShowBaseRoutes"); }
    void SetPlottingForce(CForceOrganize*) override { Note("SetPlottingForce"); }
    void AnimateForceMove(CBasePoint*) override { Note("AnimateForceMove"); }
    void AnimateAirForce(CAirForce*) override { Note("AnimateAirForce"); }
    BOOL AfterBattleContinue() override {
        Note("AfterBattleContinue");
        return FALSE;
    }
    BOOL AfterAirStrikeContinue() override {
        Note("AfterAirStrikeContinue");
        return FALSE;
    }
    void InvalidateBoth() override { Note("InvalidateBoth"); }
    BOOL IsIdle() const override { return TRUE; }
    int GetScaleMode() const override { return 0; }
    CBasePoint* GetScaleStartObject() const override { return nullptr; }
    int GetSpecialAreaOverlay() const override { return 0; }
    int GetPatrolMapOverlay() const override { return 0; }
    void SetDisplay(int, int, int) override { Note("SetDisplay"); }

protected:
    void Note(const char* call) { m_mapCalls.emplace_back(call); }
};
