#pragma once
// The civic-level raises (template 180 "民度上昇") that the mobilisation step hands out for the
// large cities that raised nothing: 19 rows of home cities painted on the picture; a click on a
// Japanese-held row adds 19, the raise-all button 1 to every such row; reset gives everything back;
// finish (or Enter) writes the levels, after a question when raises are left. Esc does nothing.
//
//     CCivicLevelDlg dlg(view);
//     dlg.m_nRaises = raises;
//     dlg.DoModal(); // always IDOK
#include "industry/CivicRaiseSession.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CBaseArray;

class CCivicLevelDlg : public CDialog {
    DECLARE_DYNAMIC(CCivicLevelDlg)
public:
    explicit CCivicLevelDlg(CWnd* parent = nullptr);
    ~CCivicLevelDlg() override;

    // Set by the caller before DoModal.
    int m_nRaises = 0;
    // The home cities by size; null: the main frame's document's.
    const CBaseArray* m_pCities = nullptr;

    BOOL OnInitDialog() override;

    // For tests.
    const CCivicRaiseSession& Session() const { return m_session; }
    int GetHoveredRow() const { return m_nHoveredRow; }
    int GetHoveredRowButton() const { return m_nHoveredRowButton; }

protected:
    void OnOK() override;
    // The raises must be spent or given up through finish: Esc does nothing.
    void OnCancel() override {}
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    void UpdateHover(CPoint point);
    void Finish();
    void Reset();
    void RepaintRow(int row);

    CCivicRaiseSession m_session;
    CBitmap m_picture;
    CString m_astrSide[CCivicRaiseSession::kRowCount];
    CString m_astrResource[CCivicRaiseSession::kRowCount];
    CString m_astrFactory[CCivicRaiseSession::kRowCount];
    BOOL m_bRaiseAllLit = FALSE;
    BOOL m_bResetLit = FALSE;
    BOOL m_bFinishLit = FALSE;
    int m_nHoveredRow = -1;
    int m_nHoveredRowButton = -1;
};
