#pragma once
// The amount field of the supply dialogs with its calculator: the field (font FontGothic14,
// margins 2, opening with "0"), the calculator it opens when clicked, and the requests both send to
// the dialog. The dialog clamps each request, shows the amount it took and closes the calculator.
#include "shell/NumberEdit.h"

class CCalcWnd;

class CAmountEntry {
public:
    // What OnTrigger answers for a code that is no request.
    static constexpr int kNoRequest = -2;
    // A request for the largest amount.
    static constexpr int kMaximum = -1;

    CAmountEntry() = default;
    ~CAmountEntry();
    CAmountEntry(const CAmountEntry&) = delete;
    CAmountEntry& operator=(const CAmountEntry&) = delete;

    void Create(CWnd* owner, const CRect& rect, UINT id);

    // A TRIGGER code of the field or the calculator: 137 opens the calculator (or brings it up);
    // 138 asks for the maximum, 139 gives the calculator's value, 140 the typed value. Returns the
    // request, or kNoRequest for 137 and codes that are not the field's.
    int OnTrigger(int code);
    // The calculator's CLOSE: true when it was ours, which is then forgotten.
    bool OnCalculatorClosed(WPARAM wParam);
    void CloseCalculator();
    // "最大" for the maximum, else the amount.
    void Show(int amount, bool maximum);

    CNumberEdit& Edit() { return m_edit; }
    CCalcWnd* GetCalculator() const { return m_pCalc; }

private:
    CWnd* m_pOwner = nullptr;
    CNumberEdit m_edit;
    CCalcWnd* m_pCalc = nullptr; // deletes itself when destroyed
    int m_calcPos[2] = {0, 0};
    int m_lastCalcValue = 0;
};
