#pragma once
// The ship-name choice: the player picks a name for one of his ships from the free names of the
// ship-name pool (those of the class's kind, or all of them), from the free numbered names of a
// class that has a numbered-name base, or types one. A name some Japanese ship already bears is
// given only after the player confirms it. The dialog changes no ship: the caller stores the
// result.
//
//     CShipRenameDlg dlg(this);
//     dlg.m_pClass = ship->m_pClass;
//     if (dlg.DoModal() == IDOK) {
//         ship->m_nNameId = dlg.m_nNameId;   // -1 for a typed name
//         ship->m_strOwnName = dlg.m_strName; // empty for a pool or numbered name
//     }
//
// The ship data sheet opens it to rename a ship and the shipbuilding class choice to name a new one.
#include <vector>

#include "info/ShipNameChoice.h"
#include "shell/PictureListDlg.h"

class CClass;

class CShipRenameDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CShipRenameDlg)
public:
    explicit CShipRenameDlg(CWnd* parent = nullptr);
    ~CShipRenameDlg() override;

    // Set by the caller before DoModal.
    CClass* m_pClass = nullptr;
    // The result on IDOK: a pool index, a numbered-name id (10,000 or more) or -1 for a typed name,
    // and the typed name (empty otherwise).
    int m_nNameId = -1;
    CString m_strName;

    BOOL OnInitDialog() override;

    // Lists the names on offer under the current filter and selects the first.
    void FillNameList();
    // The row's name becomes the result, after the confirmation when a Japanese ship bears it;
    // refused, the dialog stays open. Nothing without a row (nothing listed).
    void ChooseRow(int row) override;
    // The same for a typed name.
    void ChooseFreeName(const CString& text);

    // For tests.
    const std::vector<ShipNameRow>& GetRows() const { return m_rows; }
    int GetCategoryFilter() const { return m_bCategoryFilter; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    // Yes to the question whether a name already borne shall be given again.
    BOOL ConfirmNameInUse(const CString& name);
    void AskTypedName();
    void SetCategoryFilter(int on);

    int m_bCategoryFilter = 1;
    std::vector<ShipNameRow> m_rows; // the name id of each list row
    BOOL m_bCategoryLit = FALSE;
    BOOL m_bAllLit = FALSE;
    BOOL m_bTypedLit = FALSE;
    BOOL m_bCancelLit = FALSE;
};
