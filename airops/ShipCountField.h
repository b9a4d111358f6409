#pragma once
// The ship-count field of the bombing target dialogs with its calculator: the field (digits only,
// the program's 14-dot font, 2-pixel margins, opening with "1"), the calculator a click on it opens
// or brings forward, the field drawn highlighted while the calculator serves it, and the count
// requests of field and calculator turned into a number for the dialog, which clamps it.
#include <memory>
#include <optional>

#include "platform/Geometry.h"
#include "platform/Types.h"

class CCalcWnd;
class CNumberEdit;
class CWnd;

class CShipCountField {
public:
    // The count asked for by the maximum request.
    static constexpr int kMaximum = -1;

    CShipCountField();
    ~CShipCountField();
    CShipCountField(const CShipCountField&) = delete;
    CShipCountField& operator=(const CShipCountField&) = delete;

    void Create(CWnd* owner, UINT id, const CRect& rect);
    CNumberEdit* Edit() const { return m_pEdit.get(); }
    CCalcWnd* GetCalculator() const { return m_pCalc; }

    // Opens the calculator for the field, or brings the open one forward.
    void OpenCalculator();
    void CloseCalculator();
    // The owner is being destroyed: the calculator goes and is forgotten.
    void OnOwnerDestroyed();
    // The calculator's CLOSE: the field loses the highlight. True when it was ours.
    bool OnCalculatorClosed(WPARAM wParam);
    // The count a TRIGGER code asks for: kMaximum for the maximum request, the calculator's value
    // on its Enter, the field's number when it was typed into. Nothing for any other code, nor for
    // Enter when no calculator is open.
    std::optional<int> RequestedCount(int code) const;
    // The screen point lies on the open calculator.
    bool IsOverCalculator(CPoint screen) const;

private:
    CWnd* m_pOwner = nullptr;
    UINT m_id = 0;
    std::unique_ptr<CNumberEdit> m_pEdit;
    CCalcWnd* m_pCalc = nullptr; // deletes itself when destroyed
    int m_calcPos[2];
};
