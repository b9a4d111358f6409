#pragma once
// The order for one Japanese weapon group in a ship battle ("ﾀﾞｲｱﾛｸﾞ", template 224): which mounts
// fire, at which type of enemy ship and at how many targets. The caller builds the group's fire
// list, sets the fields and runs the dialog; IDOK means the group fires as the list now says,
// IDCANCEL drops the group.
//
//     CShipFireList fire;
//     fire.Build(group, ourShips);              // a plan may have chosen the type and count
//     CTargetTypeDlg dlg(view);
//     dlg.m_nMode = TargetTypeLayout::kModeGunfire;
//     dlg.m_nRound = round; dlg.m_nRange = range; dlg.m_bLongRange = longTorpedo;
//     dlg.m_pTargets = &enemyShips;
//     dlg.m_pFireList = &fire;
//     if (dlg.DoModal() == IDOK) ... fire.m_nTargetType, fire.m_nTargetCount, the selected mounts
//
// The type starts on "任意" (the caller's automatic plan then sets the number of targets); a
// type of which the enemy has no ship is refused on OK with its text under "目標艦種". Depth
// charges have neither types nor a number: OK always ends the dialog.
#include <memory>
#include <vector>

#include "naval/TargetDialog.h"
#include "naval/TargetTypeLayout.h"

class CCalcWnd;
class CHoverListBox;
class CNumberEdit;
class CShipArray;
class CShipFireList;
class CTabComboBox;

class CTargetTypeDlg : public CTargetDialog {
    DECLARE_DYNAMIC(CTargetTypeDlg)
public:
    explicit CTargetTypeDlg(CWnd* parent = nullptr);
    ~CTargetTypeDlg() override;

    // Set by the caller before DoModal. The fire list and the enemy ships stay the caller's.
    CShipFireList* m_pFireList = nullptr;
    const CShipArray* m_pTargets = nullptr;
    int m_nRound = 0;
    int m_nRange = 0;
    int m_bLongRange = 0;
    int m_nMode = TargetTypeLayout::kModeGunfire;

    BOOL OnInitDialog() override;

    // The combo entries of the mode with their refusal codes (0 when the enemy has such ships).
    void FillTargetTypes();
    // The largest number of targets the order may name, and the range text and edit that follow.
    void UpdateTargetCountRange();
    // -1 asks for the largest; the count is kept between 1 and the largest.
    void SetTargetCount(int count);
    void OnTargetTypeChange();
    void OpenMountList();
    // OK: refused while the chosen type carries a refusal.
    void ConfirmDialog();

    // What the dialog shows now.
    int GetMaxTargets() const { return m_nMaxTargets; }
    int GetChosenCount() const { return m_nChosenCount; }
    const CString& GetRangeText() const { return m_strRange; }
    int GetTypeRefusal(int entry) const;
    int GetTypeEntryCount() const { return static_cast<int>(m_typeRefusals.size()); }
    // The entry that stands for "任意" in the mode.
    int GetAnyTypeEntry() const;
    bool IsMountListOpen() const { return !m_bMountListEnabled; }
    CNumberEdit* GetNumberEdit() const { return m_pNumberEdit.get(); }
    CTabComboBox* GetTypeCombo() const { return m_pTypeCombo.get(); }
    CHoverListBox* GetMountList() const { return m_pMountList.get(); }
    CCalcWnd* GetCalculator() const { return m_pCalc; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    bool HasTextRows(UINT id) const override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnMountRowConfirmed(int row);
    void OpenCalculator();
    void ShowTargetCount();
    int MountTotal() const;
    void DrawMountRow(DRAWITEMSTRUCT* drawItem);
    void InvalidateText(const CRect& rect);
    CRect WeaponTextRect(const CRect& rect) const;

    std::unique_ptr<CNumberEdit> m_pNumberEdit;
    std::unique_ptr<CTabComboBox> m_pTypeCombo;
    std::unique_ptr<CHoverListBox> m_pMountList;
    CCalcWnd* m_pCalc = nullptr; // deletes itself when destroyed
    int m_calcPos[2];
    std::vector<int> m_typeRefusals;
    int m_nMaxTargets = 0;
    int m_nChosenCount = 1;
    CString m_strRange;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bMountListLit = FALSE;
    BOOL m_bOkLit = FALSE;
    BOOL m_bMountListEnabled = TRUE;
};
