#pragma once
// The shore bombardment screen: the base's panels (the base, its airfield and aircraft, its
// positions and land units) along the top, the fleet's panel, the round and the approach track on
// the left, the fleet's ships below. The bombardment itself is CShoreBombardmentRules; the screen
// shows its log in the panel with the continue button, asks the coastal guns' aim and the player's
// targets in their dialogs, plays the salvoes in the explosion pop-up, every coastal salvo in the
// hit window and the approach between rounds on the track, and at the end posts step 81.
#include <memory>
#include <vector>

#include "model/Picture24.h"
#include "naval/BattlePanel.h"
#include "naval/ShoreBombardmentRules.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CAnimationTimer;
class CExplosionWnd;
class CShipDamageWnd;
class CTamrelDoc;

class CLandCannonView : public CView, public ILandCannonScreen, private IShoreBombardmentHost {
    DECLARE_DYNCREATE(CLandCannonView)
public:
    // The approach between two rounds: 25 ticks of 40 ms, the marker a pixel a tick.
    static constexpr int kApproachTag = 101;
    static constexpr UINT kApproachPeriodMs = 40;
    static constexpr int kApproachTicks = 25;

    // The target dialog of a gun group against an Allied base (CBombardTargetDlg unless a test
    // answers in its place): IDOK with target 1 factory, 2 airfield or 3 positions and the mounts
    // that fire selected in the list, or IDCANCEL.
    using TargetDialogRunner = int (*)(CWnd* parent, CBase* base, int weaponGroup, int distance,
                                       CShipFireList& fireList, int& target);
    static TargetDialogRunner s_pfnTargetDialog;

    CLandCannonView();
    ~CLandCannonView() override;

    void SetBombardment(CTF* fleet, CBase* base, int finalDistance) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // For tests.
    const CShoreBombardmentRules& Rules() const { return m_rules; }
    bool IsWiping() const { return m_wipe.IsRunning(); }
    bool IsApproaching() const { return m_pApproach != nullptr; }
    bool IsPanelShown() const { return m_panel.IsShown(); }
    const CRect& GetPanelRect() const { return m_panel.GetRect(); }
    const CRect& GetContinueRect() const { return m_panel.GetContinueRect(); }
    bool IsContinueLit() const { return m_panel.IsContinueLit(); }
    CExplosionWnd* GetExplosionWnd() const { return m_pExplosion.get(); }
    CShipDamageWnd* GetDamageWnd() const { return m_pDamage.get(); }
    // The client x of the fleet's marker on the track.
    int GetMarkerX() const;
    bool IsOver() const { return m_bEnded != 0; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AimCoastalGuns(const CShipArray& ships, int weapon, int guns, int distance, int& type, int& count) override;
    bool ChooseShellingTarget(CBase& base, int weaponGroup, int distance, CShipFireList& fire, int& target) override;
    void RemoveFleet(CTF* fleet) override;

    CTamrelDoc* Doc() const;
    void LoadPictures();
    void ComposeScene();
    void ComposeMarker();
    void Act(BombardStep step);
    void ShowPanel();
    void HidePanel();
    void PlayExplosion();
    void OpenHitWindow();
    void StartApproach();
    void StopApproach();
    void ApproachTick(LPARAM id);
    void EndBattle();
    void Continue();
    bool IsIdle() const;
    void PrepareTexts();
    void DrawTexts(CDC& dc);

    CShoreBombardmentRules m_rules;
    CTF* m_pFleet = nullptr;
    CBase* m_pBase = nullptr;
    CScreenWipe m_wipe;
    std::unique_ptr<CAnimationTimer> m_pApproach;
    int m_nApproachTicks = 0;
    int m_nTickCount = 0;
    CPicture24 m_background;
    CPicture24 m_basePanel;
    CPicture24 m_airPanel;
    CPicture24 m_landPanel;
    CPicture24 m_fleetPanel;
    CPicture24 m_roundPanel;
    CPicture24 m_track;
    CPicture24 m_symbols[4]; // damage levels 0-3
    CPicture24 m_marks;
    std::vector<BYTE> m_sceneBits; // the background with the panels, the track and the ships
    CBitmap m_scene;               // the same with the fleet's marker
    CBitmap m_buttons;
    std::unique_ptr<CExplosionWnd> m_pExplosion;
    std::unique_ptr<CShipDamageWnd> m_pDamage;
    CBattlePanel m_panel;
    int m_bEnded = 0;

    // The texts of the panels, taken when the screen opens and after every change.
    CString m_strBaseName;
    CString m_strBaseRows[7];
    CString m_strAirfield;
    std::vector<CString> m_aircraft;
    CString m_strFortification;
    CString m_strRatio;
    std::vector<CString> m_units;
    CString m_strFleetName;
    CString m_strFleetWeather;
    int m_bAlliedFleet = 0;
};
