#pragma once
// The target order of one unit in a Japanese air raid on a fleet (template 205, empty caption):
// which of the strike group's first four units attacks, which kind of ship it goes for and on how
// many ships it spreads. Start hands the order back (IDOK), end asks and ends the bombing
// (IDCANCEL); Enter, Esc and the close box do nothing. Painted on "bombsel2.bmp"
// (FleetBombTargetLayout.h); the rules are CFleetBombTargetRules.
//
//     FleetBombOrder order;
//     if (RunFleetBombTargetDialog(view, raid, order) == IDOK) ... order.slot, order.kind, order.count
#include <memory>

#include "airops/FleetBombTargetRules.h"
#include "airops/ShipCountField.h"
#include "model/Picture24.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CAirForce;
class CCalcWnd;
class CNumberEdit;
class CTabComboBox;

// What the player ordered: the formation slot of the attacking unit, the ship kind (0-7, 7 the
// group's own choice), the number of ships and the largest number allowed.
struct FleetBombOrder {
    int slot = -1;
    int kind = CFleetBombTargetRules::kKindAny;
    int count = 1;
    int maximum = 0;
};

class CFleetBombTargetDlg : public CDialog {
    DECLARE_DYNAMIC(CFleetBombTargetDlg)
public:
    static constexpr const char* kEndCaption = "爆撃終了";
    static constexpr const char* kEndQuestion = "まだ爆撃を実行していない航空機がいます。\n爆撃を終了しますか？";
    static constexpr const char* kStartCaption = "爆撃開始";

    explicit CFleetBombTargetDlg(CWnd* parent = nullptr);
    ~CFleetBombTargetDlg() override;

    BOOL OnInitDialog() override;

    // Set by the caller before DoModal; not owned.
    CAirForce* m_pAirForce = nullptr;
    // After IDOK.
    FleetBombOrder m_Order;

    // For tests.
    CFleetBombTargetRules* GetRules() const { return m_pRules.get(); }
    CHoverListBox& GetUnitList() { return m_list; }
    CNumberEdit* GetCountEdit() const { return m_count.Edit(); }
    CTabComboBox* GetKindCombo() const { return m_pCombo.get(); }
    CCalcWnd* GetCalculator() const { return m_count.GetCalculator(); }
    const CString& GetFleetName() const { return m_strFleetName; }
    const CString& GetRaidKind() const { return m_strRaidKind; }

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
    void FillUnitList();
    void FillKindCombo();
    // The range, the field and the start button after a unit or kind change.
    void ShowMaximum();
    void SetCount(int v);
    void ComposeUnitPicture();
    void OnUnitClicked(int row);
    // The working-list place shown on the unit list's row; -1 for none.
    int PlaceOfRow(int row) const;
    void AskToEnd();
    void Start();
    void DrawUnitRow(DRAWITEMSTRUCT& drawItem) const;
    void DrawKindItem(DRAWITEMSTRUCT& drawItem) const;

    std::unique_ptr<CFleetBombTargetRules> m_pRules;
    CHoverListBox m_list;
    CShipCountField m_count;
    std::unique_ptr<CTabComboBox> m_pCombo;
    // The face as read, the face with the unit's picture, and its bitmap the paint copies from.
    CPicture24 m_plainFace;
    CPicture24 m_face;
    CBitmap m_picture;
    CString m_strFleetName;
    CString m_strRaidKind;
    BOOL m_bInfoLit = FALSE;
    BOOL m_bStartLit = FALSE;
    BOOL m_bEndLit = FALSE;
};

// Runs the dialog over parent for the raid; IDOK fills order, IDCANCEL ends the bombing.
int RunFleetBombTargetDialog(CWnd* parent, CAirForce* raid, FleetBombOrder& order);
