#pragma once
// The defence organisation (template 209, "防御部隊編成"): an Allied land attack reaches one of the
// player's bases, and the player sets how many of each garrison type and how much ammunition
// defend. The attacking force shows on the left (hidden in fog at its origin), the garrison with an
// entry per row on the right. OK and Enter give the defence (TakeDefenceForce); Esc and a right
// click (with RIGHTCLICK) mean no defence. The base does not change.
//
//     CDefenseOrganizeDlg dlg(frame);
//     dlg.m_pOrigin = origin; dlg.m_pBase = base; dlg.m_pAttackers = force;
//     std::unique_ptr<CCorpsListPlus> defence;
//     if (dlg.DoModal() == IDOK) defence = dlg.TakeDefenceForce();
#include <array>
#include <memory>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "shell/LoadFields.h"

class CBase;
class CBasePoint;
class CCorpsList;
class CCorpsListPlus;
class CDefenseOrganizeRules;

class CDefenseOrganizeDlg : public CDialog {
    DECLARE_DYNAMIC(CDefenseOrganizeDlg)
public:
    static constexpr int kRows = 8;

    explicit CDefenseOrganizeDlg(CWnd* parent = nullptr);
    ~CDefenseOrganizeDlg() override;

    // Set by the caller before DoModal; all are the caller's.
    CBasePoint* m_pOrigin = nullptr; // an Allied base or fleet
    CBase* m_pBase = nullptr;
    CCorpsList* m_pAttackers = nullptr;
    CCorpsList* m_pParatroops = nullptr; // an airborne attack's paratroops, else null

    BOOL OnInitDialog() override;

    // After IDOK: the defence force, the caller's.
    std::unique_ptr<CCorpsListPlus> TakeDefenceForce() const;

    // For tests.
    CDefenseOrganizeRules* GetRules() const { return m_pRules.get(); }
    CLoadFields& GetFields() { return m_fields; }
    const CString& GetLeftName(int row) const { return m_leftNames[static_cast<size_t>(row)]; }
    const CString& GetLeftCount(int row) const { return m_leftCounts[static_cast<size_t>(row)]; }

    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kFieldGround = RGB(0, 0, 0);

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PreparePicture();
    void FillTexts();
    void ApplyRequest(int id, int value);
    void End(int result);
    int EntryOfField(int id) const;
    BOOL AnyLit() const;

    CBitmap m_picture; // with the weather icon drawn in
    CLoadFields m_fields;
    std::unique_ptr<CDefenseOrganizeRules> m_pRules;
    std::array<CString, kRows> m_leftNames;
    std::array<CString, kRows> m_leftCounts;
    CString m_strOriginName;
    CString m_strBaseName;
    // Region, weather, terrain, area, approach, fortification.
    std::array<CString, 6> m_facts;
    BOOL m_bOkLit = FALSE;
    BOOL m_bOriginLit = FALSE;
    BOOL m_bBaseLit = FALSE;
    int m_nLeftRowLit = -1;
    int m_nRightRowLit = -1;
};
