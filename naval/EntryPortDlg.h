#pragma once
// The destination port ("入港先選択"): the player picks the base a sea force enters, from the bases
// within 3 cells of where the plotted route ends or of the force at sea. Bases whose anchorage
// cannot take the force are drawn red and answer with "泊地制限オーバー" whether they are clicked
// or confirmed with Enter or OK.
//
//     CEntryPortDlg dlg(this);
//     dlg.m_pOrganiser = organiser;       // or dlg.m_pForce = force;
//     if (dlg.DoModal() == IDOK) port = dlg.m_pResult;
#include <vector>

#include "naval/EntryPortRules.h"
#include "shell/PictureListDlg.h"

class CForceOrganize;
class CTamrelDoc;

class CEntryPortDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CEntryPortDlg)
public:
    explicit CEntryPortDlg(CWnd* parent = nullptr);
    ~CEntryPortDlg() override;

    // Set before DoModal: the force being organised, or else the force at sea.
    CForceOrganize* m_pOrganiser = nullptr;
    CBasePoint* m_pForce = nullptr;
    // The chosen base on IDOK.
    CBase* m_pResult = nullptr;
    // The document the bases come from; the frame's when null.
    CTamrelDoc* m_pDoc = nullptr;

    BOOL OnInitDialog() override;
    // A row confirmed by click, Enter or OK: a refused base answers with its refusal and the
    // dialog stays open (an anchorage that cannot take the force is never confirmed); nothing
    // happens without a row.
    void ChooseRow(int row) override;

    // For tests.
    const std::vector<EntryPortCandidate>& GetCandidates() const { return m_candidates; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    // Refused bases in red; a selected refused one white on red.
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;

private:
    std::vector<EntryPortCandidate> m_candidates;
    BOOL m_bCancelLit = FALSE;
};
