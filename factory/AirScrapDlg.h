#pragma once
// The aircraft scrapping dialog (template 171, "航空機廃棄"): the player enters how many aircraft of
// each slot of a base's air units, or of a ship's, to scrap; OK writes the smaller list back and,
// at a base, returns their iron and aluminium to the moved stock. Cancel changes nothing.
//
//     CAirScrapDlg dlg(parent);
//     dlg.m_pBase = base;           // or dlg.m_pShip = ship
//     dlg.DoModal();                // then reread the air units and the stocks
#include <memory>

#include "industry/AirScrapRules.h"
#include "naval/LoadFields.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CBase;
class CShip;

class CAirScrapDlg : public CDialog {
    DECLARE_DYNAMIC(CAirScrapDlg)
public:
    explicit CAirScrapDlg(CWnd* parent = nullptr);
    ~CAirScrapDlg() override;

    // One of the two, set by the caller before DoModal.
    CBase* m_pBase = nullptr;
    CShip* m_pShip = nullptr;

    BOOL OnInitDialog() override;
    // The scrapping; Enter runs it even with nothing entered (it then only closes up the list).
    void OnOK() override;

    // For tests.
    const CAirScrapRules* GetRules() const { return m_pRules.get(); }
    CLoadFields& GetFields() { return m_fields; }

protected:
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
    void ApplyRequest(int id, int value);
    void DrawTexts(CDC& canvas) const;

    std::unique_ptr<CAirScrapRules> m_pRules;
    CBitmap m_picture;
    CLoadFields m_fields;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bOkLit = FALSE;
};
