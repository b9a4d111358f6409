#pragma once
// The dock list of the Information menu ("ドック一覧"): every yard Japan holds, with its factory,
// scale and the iron not moved this turn; a click on a yard shows its docks (CDockyardDlg).
// Painted on "docksel1.bmp" (DockDialogsLayout.h).
//
//     CDockyardListDlg dlg(frame);
//     dlg.DoModal();
#include "shell/PictureListDlg.h"

#include "model/BaseArray.h"

class CDockyardDlg;

class CDockyardListDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CDockyardListDlg)
public:
    explicit CDockyardListDlg(CWnd* parent = nullptr);
    ~CDockyardListDlg() override;

    BOOL OnInitDialog() override;
    // The yard's docks, while the list waits.
    void ChooseRow(int row) override;

    // For tests.
    const CBaseArray& GetYards() const { return m_yards; }
    CDockyardDlg* GetOpenYard() const { return m_pOpenYard; }

protected:
    void OnPaint() override;
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CDockyardDlg* m_pOpenYard = nullptr;
    CBaseArray m_yards; // not owning
};
