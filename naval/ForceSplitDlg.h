#pragma once
// The split of a force ("orgback6.bmp"): the force's ships above, the new force's below; a click
// on a ship moves it to the other list. OK (the button or Enter), allowed while both lists hold a
// ship, asks the new force's name and makes it; Cancel there comes back here. Cancel (the button or
// Esc) changes nothing. The rules are CForceSplit's.
//
//     CForceSplitDlg dlg(frame);
//     dlg.m_pForce = force;
//     if (dlg.DoModal() == IDOK) ... dlg.m_pNewForce ...
#include "naval/ForceSplit.h"
#include "naval/ShipListsDlg.h"
#include "platform/String.h"
#include "shell/HoverListBox.h"
#include "shell/Seam.h"

class CBasePoint;
class CForce;

class CForceSplitDlg : public CShipListsDlg {
    DECLARE_DYNAMIC(CForceSplitDlg)
public:
    explicit CForceSplitDlg(CWnd* parent = nullptr);
    ~CForceSplitDlg() override;

    CBasePoint* m_pForce = nullptr;
    // The force made at OK.
    CForce* m_pNewForce = nullptr;

    // The force name dialog: kind 1 for a task force, 0 for a submarine force; true with the chosen
    // number (-1 for a typed name) and name on OK. A test may put its own in place.
    using ForceNameRunner = bool (*)(CWnd* parent, int kind, int& number, CString& name);
    static Seam<ForceNameRunner> s_pfnForceName;

    BOOL OnInitDialog() override;

    // For tests.
    CForceSplit& GetRules() { return m_rules; }
    CHoverListBox& GetList(int list) { return list == CForceSplit::kOldForce ? m_leftList : m_rightList; }
    bool IsOkButtonEnabled() const { return m_buttons[1].enabled; }

protected:
    const CShipArray* ShipsOf(const CHoverListBox& list) const override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillLists();
    void Finish();

    CForceSplit m_rules;
    bool m_bOpen = false;
    CHoverListBox m_leftList;
    CHoverListBox m_rightList;
};
