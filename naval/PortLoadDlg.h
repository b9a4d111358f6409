#pragma once
// What the two port loading dialogs (CCarryLoadDlg, CAirLoadDlg) share: the picture of the mode
// with its caption and size, the painted buttons in place of the template's, the number fields and
// their calculator, the refusal shown for the disabled field under the pointer, the ship's name
// band, Esc and a right click cancelling, Enter doing nothing. Each dialog keeps its own rows,
// rules and buttons.
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/LoadFields.h"

class CBase;
class CShip;

class CPortLoadDlg : public CDialog {
    DECLARE_DYNAMIC(CPortLoadDlg)
public:
    // Set by the caller: 0 loading, 1 unloading; the port base; the ship.
    int m_nMode = 0;
    CBase* m_pBase = nullptr;
    CShip* m_pShip = nullptr;

    BOOL OnInitDialog() override;

    // For tests.
    CLoadFields& GetFields() { return m_fields; }
    int GetNotice() const { return m_nNotice; }

    // The fields' text and ground where the calculator does not highlight them.
    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kFieldGround = RGB(0, 0, 0);

protected:
    // One dialog's pictures, caption when unloading, client size and notice line.
    struct Look {
        const char* loadPicture;
        const char* unloadPicture;
        const char* unloadCaption;
        CSize clientSize;
        CRect notice;
    };

    CPortLoadDlg(UINT templateId, const Look& look, CWnd* parent);

    // The loading dialog's way in: true when the player confirmed.
    template <class Dialog> static bool RunModal(CWnd* parent, CShip& ship, CBase& base, bool unload) {
        Dialog dlg(parent);
        dlg.m_pShip = &ship;
        dlg.m_pBase = &base;
        dlg.m_nMode = unload ? 1 : 0;
        return dlg.DoModal() == IDOK;
    }

    // With the picture shown and both ship and base given: the rows' fields and the rules.
    virtual void CreateRows(bool unload) = 0;
    // A field's or the calculator's request (kMaximum for "最大").
    virtual void ApplyRequest(int id, int value) = 0;

    // The client point the pointer is heard at: none while it is over the calculator.
    CPoint PointerAt(CPoint point);
    // The refusal shown on the notice line (0 = none); a change repaints the line.
    void ShowNotice(int notice);
    // Holding the mouse keeps the pointer heard over disabled fields, which pass it by, and over
    // lit buttons until it leaves them.
    void HoldMouse(bool hold);
    void ReleaseMouse();
    void Cancel();

    void DrawShipName(CDC& canvas, const CRect& band) const;
    void DrawNotice(CDC& canvas) const;
    static CString Number(int value);

    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CBitmap m_picture;
    CLoadFields m_fields;
    int m_nNotice = 0;

private:
    Look m_look;
};
