#pragma once
// The reorganisation of the forces lying in one port ("orgback5.bmp"): the forces of the kind in
// port (the current one green), the current force's ships above and every other ship below, the
// reason a ship may not join shown while the pointer rests on it. A click on a ship moves it across,
// a click on a force makes it current, the all-out button empties the current force, the base data
// button shows the port. OK (the button or Enter) makes the groups the forces; Esc puts every ship
// back where it lay. The rules are CForceReorganize's.
//
//     CForceReorganizeDlg dlg(frame);
//     dlg.m_pForce = force;
//     dlg.DoModal();
#include "naval/ForceReorganize.h"
#include "naval/ShipListsDlg.h"
#include "shell/HoverListBox.h"

class CBasePoint;

class CForceReorganizeDlg : public CShipListsDlg {
    DECLARE_DYNAMIC(CForceReorganizeDlg)
public:
    explicit CForceReorganizeDlg(CWnd* parent = nullptr);
    ~CForceReorganizeDlg() override;

    CBasePoint* m_pForce = nullptr;

    BOOL OnInitDialog() override;

    // For tests.
    CForceReorganize& GetRules() { return m_rules; }
    CHoverListBox& GetForcesList() { return m_forcesList; }
    CHoverListBox& GetLeftList() { return m_leftList; }
    CHoverListBox& GetRightList() { return m_rightList; }
    int GetHoveredRefusal() const { return m_nHoveredRefusal; }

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
    void FillShipList(CHoverListBox& list, const CShipArray& ships);
    void AfterMove();
    void FollowRefusal(CPoint point);

    CForceReorganize m_rules;
    bool m_bOpen = false;
    bool m_bDone = false;
    CHoverListBox m_forcesList;
    CHoverListBox m_leftList;
    CHoverListBox m_rightList;
    int m_nRowUnit = 0; // the digit zero's height in the lists' font
    int m_nHoveredRefusal = 0;
};
