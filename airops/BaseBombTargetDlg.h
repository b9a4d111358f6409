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

#include "airops/BaseBombOrder.h"
#include "airops/ShipCountField.h"
#include "model/Picture24.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/WinTypes.h"
#include "shell/HoverListBox.h"

class CAirForce;
class CBaseBombTargetRules;
class CCalcWnd;
class CNumberEdit;
class CTabComboBox;
class CWnd;

// Painted on "bombsel1.bmp" (BaseBombTargetLayout.h); the rules are CBaseBombTargetRules.
class CBaseBombTargetDlg : public CDialog {
    DECLARE_DYNAMIC(CBaseBombTargetDlg)
public:
    static constexpr const char* kEndCaption = "爆撃終了";
    static constexpr const char* kEndQuestion = "まだ爆撃を実行していない航空機がいます。\n爆撃を終了しますか？";
    static constexpr const char* kAttackCaption = "爆撃目標選択";

    explicit CBaseBombTargetDlg(CWnd* parent = nullptr);
    ~CBaseBombTargetDlg() override;

    BOOL OnInitDialog() override;

    // Set by the caller before DoModal; not owned.
    CAirForce* m_pAirForce = nullptr;
    // After IDOK.
    BaseBombOrder m_Order;

    // For tests.
    CBaseBombTargetRules* GetRules() const { return m_pRules.get(); }
    CHoverListBox& GetSlotList() { return m_list; }
    CNumberEdit* GetCountEdit() const { return m_count.Edit(); }
    CTabComboBox* GetShipKindCombo() const { return m_pCombo.get(); }
    CCalcWnd* GetCalculator() const { return m_count.GetCalculator(); }
    const CString& GetTargetName() const { return m_strTargetName; }
    const CString& GetRaidKind() const { return m_strRaidKind; }
    int GetShipsInPort() const { return m_nShipsInPort; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillSlotList();
    void FillShipKindCombo();
    // The field, the range and the attack button after a slot, kind or ship kind change.
    void ShowCount();
    void SetCount(int v);
    void ComposeSlotPicture();
    void OnSlotClicked(int row);
    void OnKindClicked(int kind);
    void AskToEnd();
    void Attack();
    void ShowBase();
    void DrawSlotRow(DRAWITEMSTRUCT& drawItem) const;
    void DrawShipKindItem(DRAWITEMSTRUCT& drawItem) const;

    std::unique_ptr<CBaseBombTargetRules> m_pRules;
    CHoverListBox m_list;
    CShipCountField m_count;
    std::unique_ptr<CTabComboBox> m_pCombo;
    // The face as read, the face with the slot's aircraft, and its bitmap the paint copies from.
    CPicture24 m_plainFace;
    CPicture24 m_face;
    CBitmap m_picture;
    CString m_strTargetName;
    CString m_strRaidKind;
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
