#pragma once
// The round window of the land battle screen: both sides' attack points, shares and expected
// hits; its button fires the exchange (the rules', defender first), each side's fire plays as an
// explosion strip with its sound, and the results show each side's losses and the morale they
// cost. It tells the screen the end of each stage with kTriggerLandRoundFirstShown,
// kTriggerLandRoundSecondShown and kTriggerLandRoundClosed; the screen then destroys it. A missing
// picture leaves its part blank at its size, and a strip shorter than one frame plays no frames.
#include <memory>

#include "model/CorpsListBattle.h"
#include "model/LandBattleRules.h"
#include "model/Picture24.h"
#include "platform/Geometry.h"
#include "platform/Wnd.h"

class CAnimationTimer;

class CLandBattleRoundWnd : public CWnd {
public:
    static constexpr UINT kId = 1000;
    static constexpr UINT kFramePeriodMs = 80;
    static constexpr CSize kExchangeSize{685, 354};
    static constexpr CSize kResultsSize{685, 407};
    static constexpr CRect kButton{303, 317, 380, 342};
    static constexpr CSize kFrameSize{300, 180};

    CLandBattleRoundWnd();
    ~CLandBattleRoundWnd() override;

    // Set before Create: the battle (not owned) and whether paratroops fight in it.
    CLandBattleRules* m_pRules = nullptr;
    int m_bAirborneDouble = 0;

    // The visible child of the screen, centred on it.
    BOOL Create(CWnd* parent);
    // The second exchange's points are set: the window shows them and waits for its button.
    void BeginSecondExchange();
    // The results: the round's losses and the morale they cost, applied here.
    void ShowResults();

    // For tests.
    int GetStage() const { return m_nStage; }
    bool IsAnimating() const { return m_pTimer != nullptr; }
    int GetLength(int side) const { return m_nLength[side]; }
    int GetFrames(int side) const { return m_nFrames[side]; }
    const CLandBattleRules::RoundMorale& GetMoraleTexts() const { return m_morale; }
    const CString& GetValueText(int side, int item) const { return m_values[side][item]; }
    const CString& GetLossesText(int side) const { return m_losses[side]; }
    const CString& GetWeaponLabel(int side) const { return m_weapon[side]; }
    int GetSound(int side) const { return m_nSound[side]; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LoadPictures();
    void LoadStrip(int side, const char* name, bool mirror);
    void UpdateTexts();
    void Fire();
    void AnimateStep();
    void StopTimer();
    void PostStageEnd();
    bool ButtonHovered() const { return m_bButtonHover != 0; }

    int m_nStage = 0;
    CPicture24 m_background;
    CPicture24 m_names;
    CPicture24 m_flags;
    CPicture24 m_strip[2];
    std::unique_ptr<CAnimationTimer> m_pTimer;
    CCorpsListBattle m_attackerAtStart;
    CCorpsListBattle m_defenderAtStart;
    int m_nSound[2] = {-1, -1};
    int m_nFrames[2] = {};
    int m_nStep[2] = {};
    int m_nLength[2] = {};
    int m_nFrameShown[2] = {};
    int m_bCaptured = 0;
    int m_bButtonHover = 0;
    // Per side: anti-personnel points, unit share, unit hits, anti-tank points, tank share, tank hits.
    CString m_values[2][6];
    CString m_weapon[2];
    CString m_losses[2];
    CLandBattleRules::RoundMorale m_morale;
};
