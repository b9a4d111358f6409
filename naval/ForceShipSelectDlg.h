#pragma once
// The ships of a new task force or submarine force formed at a base: the Japanese ships lying
// there, chosen and unchosen by a click or Space within the composition limits (refused rows red,
// chosen rows cyan), with the base's and the chosen ships' tallies. OK names the force
// (CForceNameDlg) and fills the organiser the caller takes. Painted on "orgback4.bmp"
// (ForceShipSelectLayout.h); the rules live in CForceShipSelection.
//
//     CForceShipSelectDlg dlg(frame);
//     dlg.m_pBase = base;
//     dlg.m_nKind = 1;
//     dlg.m_pOrganize = std::move(handedBack);   // or none
//     if (dlg.DoModal() == IDOK) organize = std::move(dlg.m_pOrganize);
#include <memory>

#include "model/ForceOrganize.h"
#include "naval/ForceShipSelection.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CBasePoint;

class CForceShipSelectDlg : public CDialog {
    DECLARE_DYNAMIC(CForceShipSelectDlg)
public:
    explicit CForceShipSelectDlg(CWnd* parent = nullptr);
    ~CForceShipSelectDlg() override;

    // Set by the caller: the base (or taken from a handed-in organiser's origin) and the kind.
    CBasePoint* m_pBase = nullptr;
    int m_nKind = kOrganizeTaskForce;
    // Handed in when the player comes back from the movement mode; after IDOK the filled organiser
    // for the caller to take. What is left here goes with the dialog.
    std::unique_ptr<CForceOrganize> m_pOrganize;

    BOOL OnInitDialog() override;
    // A click or Space on a row: the ship joins or leaves the new force, unless it is refused.
    void ToggleRow(int row);
    // The name, then the organiser; while no ship is chosen, the refusal line asks for one.
    void Confirm();

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    const CForceShipSelection& GetSelection() const { return m_selection; }
    // The text of the refusal line, null when it is empty.
    const char* GetRefusalLine() const;

protected:
    void OnOK() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DrawTexts(CDC& dc);
    void DrawShipRow(CDC& dc, const CRect& rect, int row, bool selected);
    void InvalidateTexts();

    CHoverListBox m_list;
    CBitmap m_picture;
    CBitmap m_submarineTitle;
    CForceShipSelection m_selection;
    // The rows whose refusal the line shows: the one under the pointer, else a refused one just
    // tried (from the keyboard the pointer is elsewhere).
    int m_nHoverRow = -1;
    int m_nTriedRow = -1;
    // What a pressed grey OK said, until a row is tried or the pointer moves to another row.
    const char* m_pGreyOkText = nullptr;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bBaseDataLit = FALSE;
};
