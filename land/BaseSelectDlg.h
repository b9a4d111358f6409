#pragma once
// The base picker (template 200): the player picks one map object out of the candidates the
// caller prepared. The mode sets the title and the rule that gives each candidate its reason;
// refused candidates stand in red and answer with their reason. The candidate under the pointer
// is marked on the main map (TurnStep::PanelMark to the frame), except while railways are laid.
//
//     CBaseSelectDlg dlg(frame);
//     dlg.m_pOrigin = fleet;
//     dlg.m_pCandidates = &bases;            // the caller's, not owned
//     dlg.m_nMode = BaseSelectMode::kBombardment;
//     if (dlg.DoModal() == IDOK) ... dlg.m_pChosen
#include <vector>

#include "land/BaseSelectRules.h"
#include "platform/String.h"
#include "shell/PictureListDlg.h"

class CBasePoint;
class CBasePointArray;
class CTamrelDoc;

class CBaseSelectDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CBaseSelectDlg)
public:
    explicit CBaseSelectDlg(CWnd* parent = nullptr);
    ~CBaseSelectDlg() override;

    // Set by the caller before DoModal.
    CBasePoint* m_pOrigin = nullptr;
    CBasePointArray* m_pCandidates = nullptr;
    CString m_strTitle;
    int m_nMode = BaseSelectMode::kMove;
    int m_bCancelAllowed = 1;
    // Where the rules read the weather and the railways; the main frame's document when null.
    CTamrelDoc* m_pDoc = nullptr;
    // After IDOK: the candidate picked.
    CBasePoint* m_pChosen = nullptr;

    BOOL OnInitDialog() override;
    // A row chosen by click, Enter or OK: a refused candidate answers with its reason under the
    // title and the picker stays open.
    void ChooseRow(int row) override;

    int GetReason(int row) const;
    bool IsCancelLit() const { return m_bCancelLit != 0; }

protected:
    void OnCancel() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    // Refused candidates in red, the others in white.
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CBasePoint* Candidate(int row) const;
    void MarkOnMap(CBasePoint* candidate, bool now);
    void ReleaseMouse();

    std::vector<int> m_reasons;
    CBasePoint* m_pMenuCandidate = nullptr;
    int m_bCaptured = 0;
    int m_bCancelLit = 0;
};
