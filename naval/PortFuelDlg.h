#pragma once
// What the twin port dialogs share: one ship lying in port at a base, a fuel amount typed, set on
// the calculator or asked for as the largest, the stocks and the ship's fuel as they will be, and
// the maximum, cancel and OK buttons painted from the picture (greyed while they cannot act). The
// dialog ends with IDOK when it acted, IDCANCEL otherwise. CPortSupplyDlg and CFuelUnloadDlg give
// the rules and the figures.
#include "naval/AmountDlg.h"

class CBase;
class CShip;

class CPortFuelDlg : public CAmountDlg {
    DECLARE_DYNAMIC(CPortFuelDlg)
public:
    ~CPortFuelDlg() override;

    CShip* m_pShip = nullptr;
    CBase* m_pBase = nullptr;

    BOOL OnInitDialog() override;
    void RequestAmount(int request) override;

    // For tests.
    bool IsOkButtonEnabled() const { return m_buttons[kOk].enabled; }
    bool IsMaxButtonEnabled() const { return m_buttons[kMax].enabled; }

protected:
    enum Button { kMax, kCancel, kOk };

    CPortFuelDlg(UINT templateId, const char* picture, CRect amountField, CWnd* parent);

    // The rules' part.
    virtual void OpenRules() = 0;
    virtual void ApplyRequest(int request) = 0;
    virtual int GetAmount() const = 0;
    virtual bool CanAct() const = 0;
    virtual bool CanTakeMaximum() const = 0;
    virtual void Act() = 0;
    // Enter: the supply takes the maximum, the unloading does nothing.
    virtual void OnEnter() = 0;
    virtual void DrawFigures(CDC& dc) = 0;

    // The maximum, then the action.
    void ActWithMaximum();
    void ActAndEnd();

    void OnOK() override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void UpdateButtons();

    CRect m_amountField;
};
