#pragma once
// The strategic bombing target dialog (template 241, "戦略爆撃目標選択"), opened over the
// US-mainland map once a strategic bombing raid has been organised: the first seven US-mainland
// bases as city buttons, refused in bad weather, one selected. It answers the main frame with a
// step, TurnStep::StrategicTargetChosen with the chosen base or TurnStep::StrategicTargetCancelled,
// and always ends with IDOK. Enter, Esc and the close box do nothing: only its two buttons end it.
// Painted on "bombsel3.bmp" (BombTargetLayout.h), which holds the city names too.
#include "airops/BombTargetRules.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CStrategicBombTargetDlg : public CDialog {
    DECLARE_DYNAMIC(CStrategicBombTargetDlg)
public:
    explicit CStrategicBombTargetDlg(CWnd* parent = nullptr);
    ~CStrategicBombTargetDlg() override;

    BOOL OnInitDialog() override;

    // For tests.
    const CBombTargetRules& GetTargets() const { return m_targets; }
    int GetHoveredTarget() const { return m_nHoverTarget; }

    static constexpr COLORREF kMarkSelected = RGB(0, 255, 0);
    static constexpr COLORREF kMarkOther = RGB(0, 0, 0);

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void UpdateHover(CPoint point);
    void ClearHover();
    // Tells the main frame and ends the dialog.
    void Answer(bool bomb);
    void RepaintRow(int row);

    CBombTargetRules m_targets;
    CBitmap m_picture;
    int m_nHoverTarget = -1;
    int m_nHoverData = -1;
    BOOL m_bGiveUpLit = FALSE;
    BOOL m_bOkLit = FALSE;
};
