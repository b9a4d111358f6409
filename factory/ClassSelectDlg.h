#pragma once
// The ship class choice: the new class of a refit ("改装艦型選択", the ship's class shown above
// the list) or the class of a new ship ("新造艦型選択"), which is then named (CShipRenameDlg) and
// made. A cancelled name makes no ship and leaves the choice open. The list of a new ship reopens
// scrolled as at its last choice. Painted on "shppro3.bmp" or "shppro3a.bmp" (DockDialogsLayout.h).
//
//     CClassSelectDlg dlg(this);
//     dlg.m_nMode = CClassSelectDlg::kNewShip;
//     dlg.m_pClasses = &buildable;            // owned by the caller
//     if (dlg.DoModal() == IDOK) doc->AddShip(dlg.m_pNewShip.release());
#include <memory>

#include "shell/PictureListDlg.h"

class CClass;
class CClassArray;
class CShip;

class CClassSelectDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CClassSelectDlg)
public:
    static constexpr int kRefit = 0;
    static constexpr int kNewShip = 1;

    explicit CClassSelectDlg(CWnd* parent = nullptr);
    ~CClassSelectDlg() override;

    // Set by the caller: the mode and the classes offered (not owned); for a refit the ship.
    int m_nMode = kRefit;
    CClassArray* m_pClasses = nullptr;
    CShip* m_pShip = nullptr;
    // The result on IDOK: the chosen index into the classes; for a new ship the ship, which the
    // caller takes.
    int m_nChosen = -1;
    std::unique_ptr<CShip> m_pNewShip;

    BOOL OnInitDialog() override;
    // The class of the row is chosen: a refit ends, a new ship is named first.
    void ChooseRow(int row) override;

    // The top row remembered for a mode at its last choice; -1 none.
    static int GetRememberedTop(int mode);
    static void ForgetRememberedTops();

    // For tests.
    CClass* GetRowClass(int row) const;

protected:
    void OnPaint() override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;

private:
    CClass* m_pContextClass = nullptr;
    CString m_strTypeName;
    CString m_strClassName;
};
