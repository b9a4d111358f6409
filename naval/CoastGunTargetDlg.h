#pragma once
// The coastal guns' aim (template 219, no caption) when an Allied fleet shells a Japanese base
// and its guns can fire this round: a type of ship and the number of ships among which the guns
// are spread. It cannot be cancelled; a refused type shows its text under "目標艦種".
//
//     CCoastGunTargetDlg dlg(view);
//     dlg.m_pShips = &fightingShips;
//     dlg.m_nWeapon = gun; dlg.m_nGuns = guns; dlg.m_nDistance = distance;
//     dlg.DoModal();                          // always IDOK
//     dlg.GetTargetType() == CCoastGunTarget::kAny ? automatic plan : dlg.GetTargetCount()
#include <memory>

#include "naval/AmountEntry.h"
#include "naval/CoastGunTarget.h"
#include "naval/TargetDialog.h"

class CShipArray;
class CTabComboBox;

class CCoastGunTargetDlg : public CTargetDialog {
    DECLARE_DYNAMIC(CCoastGunTargetDlg)
public:
    explicit CCoastGunTargetDlg(CWnd* parent = nullptr);
    ~CCoastGunTargetDlg() override;

    // Set by the caller before DoModal; the ships stay the caller's.
    const CShipArray* m_pShips = nullptr;
    int m_nWeapon = -1;
    int m_nGuns = 0;
    int m_nDistance = 0;

    BOOL OnInitDialog() override;

    // The result: the chosen type (kAny leaves the aim to the plan) and the number of targets.
    int GetTargetType() const { return m_nTargetType; }
    int GetTargetCount() const { return m_target.GetTargetCount(); }

    const CCoastGunTarget& GetTarget() const { return m_target; }
    CNumberEdit& GetCountEdit() { return m_entry.Edit(); }
    CTabComboBox* GetTypeCombo() const { return m_pTypeCombo.get(); }
    CCalcWnd* GetCalculator() const { return m_entry.GetCalculator(); }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    bool HasTextRows(UINT id) const override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowLimits();
    void Confirm();
    bool OverCalculator(CPoint client);

    CCoastGunTarget m_target;
    CAmountEntry m_entry;
    std::unique_ptr<CTabComboBox> m_pTypeCombo;
    int m_nTargetType = CCoastGunTarget::kAny;
    BOOL m_bOkLit = FALSE;
};
