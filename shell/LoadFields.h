#pragma once
// The number fields of the loading and organising dialogs with their one calculator: the fields
// (digits only, the program's small font, 2-pixel margins, opening with "0"), the calculator a
// click opens or re-targets, the field it serves drawn highlighted, and the requests of fields and
// calculator turned into (field id, value) for the dialog, which clamps the value and shows what it
// took.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Types.h"

class CCalcWnd;
class CBrush;
class CDC;
class CNumberEdit;
class CWnd;

class CLoadFields {
public:
    // The value of a request for as much as the row allows.
    static constexpr int kMaximum = -1;

    // remembersPlace: the calculator opens where it was last closed in this dialog; otherwise
    // always at its own default place.
    explicit CLoadFields(bool remembersPlace = true);
    ~CLoadFields();
    CLoadFields(const CLoadFields&) = delete;
    CLoadFields& operator=(const CLoadFields&) = delete;

    void Create(CWnd* owner, UINT id, const CRect& rect);
    CNumberEdit* Field(int id) const;

    // A TRIGGER code from a field or the calculator. 137 opens the calculator for the clicked
    // field; 138, 139 and 140 are requests: true with the field's id and the value (kMaximum for
    // 138). A request for a field that is hidden or disabled is dropped.
    bool OnTrigger(int code, LPARAM lParam, int& id, int& value);
    // A dialog's registered message for its fields: the calculator's CLOSE, or a TRIGGER code of a
    // field or the calculator. A request comes to apply (field id, value) as OnTrigger gives it,
    // a typed one (140) read by readTyped when one is given; then the calculator closes after a
    // request. False for any other message, which the dialog handles itself.
    using TypedReader = int (*)(const std::string& text);
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, TypedReader readTyped,
                       const std::function<void(int id, int value)>& apply);
    // The calculator's CLOSE: its field loses the highlight. True when it was ours.
    bool OnCalculatorClosed(WPARAM wParam);
    void CloseCalculator();
    // After a request (138, 139 or 140) the calculator has done its work and closes.
    void CloseCalculatorAfterRequest(int code);
    CCalcWnd* GetCalculator() const { return m_pCalc; }
    // Where the calculator opens next (screen, its top left), for fields that remember the place.
    void PlaceCalculator(CPoint screen) {
        m_calcPos[0] = screen.x;
        m_calcPos[1] = screen.y;
    }
    // The screen point lies on the open calculator.
    bool IsOverCalculator(CPoint screen) const;
    // "最大" for a maximum request that took something, else the number.
    void Show(int id, int shown, int amount);
    // The enabled-state of a visible field; hidden fields stay hidden.
    void Enable(int id, bool enable);
    // The visible, disabled field under the client point, or 0.
    int DisabledFieldAt(CPoint client) const;
    // The colours of an edit control that is not the highlighted field: text on ground, over a black
    // brush. Null for any other control, which keeps the dialog's own colours.
    static CBrush* UnlitFieldColors(CDC* dc, CWnd* wnd, UINT ctlType, COLORREF text, COLORREF ground);

private:
    void OpenCalculator(CNumberEdit* field);

    CWnd* m_pOwner = nullptr;
    std::map<int, std::unique_ptr<CNumberEdit>> m_fields;
    CCalcWnd* m_pCalc = nullptr; // deletes itself when destroyed
    int m_calcPos[2];
    bool m_bRemembersPlace;
};
