#pragma once
// The overland retreat (template 211, "退却"), painted on "orgback10.bmp" (RetreatLayout.h): the
// battle base's retreating units on the left with a number field per type, the ammunition and fuel
// that go along, the destination's garrison as it would stand against its capacity on the right,
// and the destination's facts. The counts, limits and refusals are CRetreatRules'; the dialog
// changes nothing in the game: after OK the caller reads the list and moves the units.
//
//     CRetreatDlg dlg(parent);
//     dlg.m_pSource = &battleBase; dlg.m_pDestination = &neighbour; dlg.m_pUnits = &units;
//     dlg.m_nAmmo = ammo; dlg.m_nFuel = fuel;
//     if (dlg.DoModal() == IDOK) dlg.GetRetreatList(marching);
#include <memory>

#include "land/RetreatRules.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/LoadFields.h"

class CBase;
class CCorpsList;
class CWeather;

class CRetreatDlg : public CDialog {
    DECLARE_DYNAMIC(CRetreatDlg)
public:
    static constexpr int kFirstFieldId = 1000;

    explicit CRetreatDlg(CWnd* parent = nullptr);
    ~CRetreatDlg() override;

    // Set by the caller before DoModal; none is owned.
    CBase* m_pSource = nullptr;
    CBase* m_pDestination = nullptr;
    const CCorpsList* m_pUnits = nullptr;
    int m_nAmmo = 0;
    int m_nFuel = 0;
    // Where the destination's weather is read; the main frame's document's when null.
    const CWeather* m_pWeather = nullptr;

    BOOL OnInitDialog() override;
    // After IDOK: the units that march, as not-moved counts; out is cleared first.
    void GetRetreatList(CCorpsList& out) const;

    // A field's or the calculator's request for row i's field (kFirstFieldId + i; -1 for the most
    // the row may take): the entry cut to the limit, written back as a number, and the tables,
    // refusals and dialog redrawn.
    void ApplyValue(int id, int value);

    // For tests.
    const CRetreatRules* GetRules() const { return m_pRules.get(); }
    CLoadFields& GetFields() { return m_fields; }
    int GetMessageCode() const { return m_nMessage; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum Hovered { kHoverNone, kHoverSource, kHoverDestination, kHoverOk, kHoverCancel };

    void Accept();
    void Cancel();
    void Disband();
    void ReleaseMouse();
    void UpdateFields();
    void HoverAt(CPoint point);
    bool RightRowShown(int row) const;
    const CWeather* Weather() const;

    std::unique_ptr<CRetreatRules> m_pRules;
    CLoadFields m_fields;
    CBitmap m_picture;
    int m_nLeftHover = -1;
    int m_nRightHover = -1;
    int m_nButtonHover = kHoverNone;
    int m_bDisbandHover = 0;
    int m_nMessage = 0;
};
