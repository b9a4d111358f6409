#pragma once
// The next attack of a Japanese air raid on a base (template 215, "爆撃目標選択"): which slot of
// the strike group attacks, what it attacks at the base (units, factory, airfield, fortification,
// port) and, in port, which kind of ship and how many ships. The attack button hands the order
// back (IDOK); the end button, confirmed, ends the bombing (IDCANCEL); Enter, Esc and the close
// box do nothing.
//
//     const BaseBombOrder order = RunBaseBombTargetDialog(view, raid);
//     if (order.result == IDOK) ... order.kind, order.slot, order.shipKind, order.count
#include <memory>

#include "airops/RaidTargetDlg.h"
#include "platform/WinTypes.h"

class CAirForce;
class CBaseBombTargetRules;
class CTabComboBox;
class CWnd;

// What the player ordered. kind: kAirAttackUnits .. kAirAttackShipsInPort; slot: the index into
// the group's aircraft list; shipKind: the ship-kind item 0-7 (6 "無指定", 7 "任意": the group
// chooses); count: the ships to attack, -1 for the maximum; maximum: the largest count allowed.
struct BaseBombOrder {
    int result = IDCANCEL;
    int kind = -1;
    int slot = -1;
    int shipKind = 7;
    int count = 1;
    int maximum = 0;
};

// Painted on "bombsel1.bmp" (BaseBombTargetLayout.h); the rules are CBaseBombTargetRules.
class CBaseBombTargetDlg : public CRaidTargetDlg {
    DECLARE_DYNAMIC(CBaseBombTargetDlg)
public:
    static constexpr const char* kAttackCaption = "爆撃目標選択";

    explicit CBaseBombTargetDlg(CWnd* parent = nullptr);
    ~CBaseBombTargetDlg() override;

    BOOL OnInitDialog() override;

    // After IDOK.
    BaseBombOrder m_Order;

    // For tests.
    CBaseBombTargetRules* GetRules() const { return m_pRules.get(); }
    CHoverListBox& GetSlotList() { return m_list; }
    CTabComboBox* GetShipKindCombo() const { return m_pCombo.get(); }
    const CString& GetTargetName() const { return m_strTargetName; }
    int GetShipsInPort() const { return m_nShipsInPort; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillSlotList();
    void FillShipKindCombo();
    // The field, the range and the attack button after a slot, kind or ship kind change.
    void ShowCount();
    void SetCount(int v) override;
    bool CountOpensCalculator() const override;
    void ComposeSlotPicture();
    void OnRowConfirmed(int row) override;
    void OnKindClicked(int kind);
    void AskToEnd();
    void Attack();
    void ShowBase();
    void DrawListRow(DRAWITEMSTRUCT& drawItem) const override;
    void DrawComboItem(DRAWITEMSTRUCT& drawItem) const override;

    std::unique_ptr<CBaseBombTargetRules> m_pRules;
    CString m_strTargetName;
    int m_nShipsInPort = 0;
    // The type under the pointer when the slot list's menu opened.
    int m_nMenuPlace = -1;
    BOOL m_kindLit[5] = {};
    BOOL m_bBaseLit = FALSE;
    BOOL m_bAttackLit = FALSE;
    BOOL m_bEndLit = FALSE;
};

// Runs the dialog over parent on the group; the group is read, never changed.
BaseBombOrder RunBaseBombTargetDialog(CWnd* parent, CAirForce& group);
