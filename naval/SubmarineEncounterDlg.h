#pragma once
// The submarine encounter: when a submarine force and a surface force meet, the player decides
// whether the submarines attack or evade. Both forces are shown (the submarine force's name and
// boats, the surface force's name and its ships by kind) with the weather of the place, and each
// force's information can be opened first; a submarine force not the player's keeps its details.
//
//     CSubmarineEncounterDlg dlg(this);
//     dlg.m_pSurfaceForce = fleet; dlg.m_pSubForce = subs; dlg.m_nWeather = weather;
//     dlg.DoModal();                   // always IDOK
//     subs->m_nEncounterChoice = dlg.m_nAnswer;
#include "naval/EncounterShipRows.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CSF;
class CTF;

class CSubmarineEncounterDlg : public CDialog {
    DECLARE_DYNAMIC(CSubmarineEncounterDlg)
public:
    static constexpr int kAnswerAttack = 0;
    static constexpr int kAnswerEvade = 1;
    static constexpr int kSurfaceRows = kEncounterShipRows;

    explicit CSubmarineEncounterDlg(CWnd* parent = nullptr);
    ~CSubmarineEncounterDlg() override;

    CTF* m_pSurfaceForce = nullptr;
    CSF* m_pSubForce = nullptr;
    int m_nWeather = 0; // 0-8
    int m_nAnswer = kAnswerAttack;

    BOOL OnInitDialog() override;

    // For tests: the texts drawn and whether the submarine details can be opened.
    const CString& GetSubName() const { return m_strSubName; }
    const CString& GetSubShipCount() const { return m_strSubShipCount; }
    const CString& GetSurfaceName() const { return m_strSurfaceName; }
    const CString& GetSurfaceCount(int row) const { return m_strSurfaceCounts[row]; }
    BOOL IsSubDetailsEnabled() const { return m_bSubDetailsEnabled; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void Answer(int answer);
    void ReleaseMouse();
    void FillTexts();

    CBitmap m_picture; // with the weather icon and the darkened details button drawn in
    BOOL m_bAttackLit = FALSE;
    BOOL m_bEvadeLit = FALSE;
    BOOL m_bSubDetailsLit = FALSE;
    BOOL m_bSurfaceDetailsLit = FALSE;
    BOOL m_bSubDetailsEnabled = FALSE;
    CString m_strSubName;
    CString m_strSubShipCount;
    CString m_strSurfaceName;
    CString m_strSurfaceCounts[kSurfaceRows];
};
