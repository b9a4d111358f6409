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
#include "shell/LoadFieldsDlg.h"

class CBase;
class CShip;

class CAirScrapDlg : public CLoadFieldsDlg {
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

protected:
    void OnCancel() override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyRequest(int id, int value);
    void DrawTexts(CDC& canvas) const;

    std::unique_ptr<CAirScrapRules> m_pRules;
};
