#pragma once
// The target of one weapon group when the player's fleet shells an Allied base (template 220, no
// caption): the factory, the fortified positions or the airfield, and, through the mount list,
// which of the group's mounts fire. A target the base no longer offers is refused with its text.
//
//     CShipFireList fire;
//     fire.Build(group, fightingShips);
//     CBombardTargetDlg dlg(view);
//     dlg.m_pBase = base; dlg.m_nWeaponGroup = group; dlg.m_nDistance = distance;
//     dlg.m_pFireList = &fire;
//     if (dlg.DoModal() == IDOK && fire.GetSelectedMounts() > 0) ... dlg.m_nResult
//
// IDOK leaves the result (CBombardTarget::kFactory, kAirfield or kPositions) and the fire list's
// selection as the player left it; the caller drops the group on IDCANCEL and when no mount is
// selected.
#include <memory>

#include "naval/BombardTarget.h"
#include "naval/TargetDialog.h"

class CBase;
class CHoverListBox;
class CShipFireList;

class CBombardTargetDlg : public CTargetDialog {
    DECLARE_DYNAMIC(CBombardTargetDlg)
public:
    // The painted buttons, as the hover mark names them.
    enum Button { kNoButton = -1, kFactoryButton, kPositionsButton, kAirfieldButton, kCancel, kMountListBtn, kOk };

    explicit CBombardTargetDlg(CWnd* parent = nullptr);
    ~CBombardTargetDlg() override;

    // Set by the caller before DoModal; the base and the fire list stay the caller's.
    CBase* m_pBase = nullptr;
    int m_nWeaponGroup = -1;
    int m_nDistance = 0;
    CShipFireList* m_pFireList = nullptr;
    // After IDOK: 1 factory, 2 airfield, 3 positions.
    int m_nResult = CBombardTarget::kNone;

    BOOL OnInitDialog() override;

    void ShowMountList();
    void Confirm();

    const CBombardTarget& GetTarget() const { return m_target; }
    bool IsOkEnabled() const { return m_target.IsOkEnabled(); }
    bool IsListEnabled() const { return m_bListEnabled; }
    int GetHoverButton() const { return m_nHover; }
    const CString& GetWeaponText() const { return m_strWeapon; }
    CString GetMountsText() const;
    CHoverListBox* GetMountList() const { return m_pMountList.get(); }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    bool HasTextRows(UINT id) const override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int ButtonAt(CPoint point) const;
    void SetHover(int button);
    void ClickTarget(int button);
    void OnMountRowConfirmed(int row);
    void DrawMountRow(DRAWITEMSTRUCT* drawItem);

    CBombardTarget m_target;
    std::unique_ptr<CHoverListBox> m_pMountList;
    int m_nHover = kNoButton;
    bool m_bListEnabled = true;
};

// Runs the dialog over parent for one weapon group; on IDOK target holds the choice.
int RunBombardTargetDialog(CWnd* parent, CBase* base, int weaponGroup, int distance, CShipFireList& fireList,
                           int& target);
