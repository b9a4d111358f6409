#pragma once
// The invasion force (template 206, "侵攻部隊編成"), painted on "orgback7.bmp"
// (InvasionOrganizeLayout.h): the source garrison and its ammunition on the left with a number
// field per row, and on the right the target's garrison (unknown until scouted) or the force as it
// would stand at the target, switched by the two view buttons. The counts, limits and refusals are
// CInvasionOrganizeRules'; the dialog changes nothing in the game: OK hands the caller the force,
// which the caller takes off the source. Cancel, Esc and a right click (with RIGHTCLICK) give none.
//
//     CInvasionOrganizeDlg dlg(frame);
//     dlg.m_pSource = base; dlg.m_pTarget = neighbour;
//     if (dlg.DoModal() == IDOK) std::unique_ptr<CCorpsListPlus> force(dlg.DetachForce());
//
// A co-operative attack of an airborne mission also gives the paratroops and the base they took
// off from (SetAirborne): the force then starts with the paratroops.
#include <memory>

#include "land/InvasionOrganizeRules.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "shell/LoadFields.h"

class CBase;
class CCorpsList;
class CCorpsListPlus;
class CWeather;

class CInvasionOrganizeDlg : public CDialog {
    DECLARE_DYNAMIC(CInvasionOrganizeDlg)
public:
    explicit CInvasionOrganizeDlg(CWnd* parent = nullptr);
    ~CInvasionOrganizeDlg() override;

    // Set by the caller before DoModal; neither is owned.
    CBase* m_pSource = nullptr;
    CBase* m_pTarget = nullptr;
    // Where the target's weather is read; the main frame's document's when null.
    const CWeather* m_pWeather = nullptr;

    // The co-operative attack: the airborne units of the mission (their first slot) and the base
    // they took off from; neither is owned.
    void SetAirborne(const CCorpsList* paratroops, const CBase* paratroopBase);

    BOOL OnInitDialog() override;

    // After IDOK the force, now the caller's; null after IDCANCEL or when taken already.
    CCorpsListPlus* DetachForce() { return m_pResult.release(); }

    // OK: true when the force was made and the dialog ended.
    bool Accept();

    // For tests.
    CInvasionOrganizeRules* GetRules() const { return m_pRules.get(); }
    bool IsGarrisonShown() const { return m_bGarrisonShown != 0; }
    int GetMessage() const { return m_nMessage; }
    // What a pressed grey OK said in the message line, null when nothing.
    const char* GetOkHint() const { return m_pOkHint; }
    // The caption plate pasted over the picture's own, -1 for none.
    int GetCaptionPlate() const;

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum Hover { kHoverNone, kHoverSource, kHoverTarget, kHoverForce, kHoverGarrison, kHoverOk, kHoverCancel };

    const CWeather* Weather() const;
    void PastePlates();
    void ApplyValue(int id, int value);
    void UpdateFields();
    void HoverAt(CPoint point);
    void Click(CPoint point);
    void ReleaseMouse();
    void Cancel();
    void SayWhyOkIsGrey();
    bool RightRowHasButton(int row) const;

    CBitmap m_picture;
    CLoadFields m_fields;
    std::unique_ptr<CInvasionOrganizeRules> m_pRules;
    std::unique_ptr<CCorpsListPlus> m_pResult;
    const CCorpsList* m_pParatroops = nullptr;
    const CBase* m_pParatroopBase = nullptr;
    CString m_strWeather;
    int m_nWeather = 0;
    int m_bGarrisonShown = 1;
    int m_nMessage = 0;
    // Shown in the message line after a grey OK was pressed, until the pointer or an entry moves on.
    const char* m_pOkHint = nullptr;
    int m_nHover = kHoverNone;
    int m_nLeftHover = -1;
    int m_nRightHover = -1;
};
