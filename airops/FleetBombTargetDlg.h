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
#include "airops/RaidTargetDlg.h"

class CAirForce;
class CTabComboBox;

// What the player ordered: the formation slot of the attacking unit, the ship kind (0-7, 7 the
// group's own choice), the number of ships and the largest number allowed.
struct FleetBombOrder {
    int slot = -1;
    int kind = CFleetBombTargetRules::kKindAny;
    int count = 1;
    int maximum = 0;
};

class CFleetBombTargetDlg : public CRaidTargetDlg {
    DECLARE_DYNAMIC(CFleetBombTargetDlg)
public:
    static constexpr const char* kStartCaption = "爆撃開始";

    explicit CFleetBombTargetDlg(CWnd* parent = nullptr);
    ~CFleetBombTargetDlg() override;

    BOOL OnInitDialog() override;

    // After IDOK.
    FleetBombOrder m_Order;

    // For tests.
    CFleetBombTargetRules* GetRules() const { return m_pRules.get(); }
    CHoverListBox& GetUnitList() { return m_list; }
    CTabComboBox* GetKindCombo() const { return m_pCombo.get(); }
    const CString& GetFleetName() const { return m_strFleetName; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillUnitList();
    void FillKindCombo();
    // The range, the field and the start button after a unit or kind change.
    void ShowMaximum();
    void SetCount(int v) override;
    void ComposeUnitPicture();
    void OnRowConfirmed(int row) override;
    // The working-list place shown on the unit list's row; -1 for none.
    int PlaceOfRow(int row) const;
    void AskToEnd();
    void Start();
    void DrawListRow(DRAWITEMSTRUCT& drawItem) const override;
    void DrawComboItem(DRAWITEMSTRUCT& drawItem) const override;

    std::unique_ptr<CFleetBombTargetRules> m_pRules;
    CString m_strFleetName;
    BOOL m_bInfoLit = FALSE;
    BOOL m_bStartLit = FALSE;
    BOOL m_bEndLit = FALSE;
};

// Runs the dialog over parent for the raid; IDOK fills order, IDCANCEL ends the bombing.
int RunFleetBombTargetDialog(CWnd* parent, CAirForce* raid, FleetBombOrder& order);
