#include "shell/LoadFields.h"

#include <string>

#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/Wnd.h"
#include "shell/CalcKeypad.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"

namespace {

constexpr const char* kMaximumText = "最大";
constexpr UINT kFieldMargin = 2;

} // namespace

CLoadFields::CLoadFields(bool remembersPlace) : m_bRemembersPlace(remembersPlace) {
    m_calcPos[0] = kCalcUnplaced;
    m_calcPos[1] = 0;
}

CLoadFields::~CLoadFields() { CloseCalculator(); }

void CLoadFields::Create(CWnd* owner, UINT id, const CRect& rect) {
    m_pOwner = owner;
    auto field = std::make_unique<CNumberEdit>();
    field->CreateEx(0, WC_EDIT, "0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL | ES_RIGHT, rect,
                    owner, id);
    field->SetFont(&FontGothic12);
    field->SetMargins(kFieldMargin, kFieldMargin);
    // The caret after the "0", so that typed digits replace it rather than stand before it.
    field->SetNumberText("0");
    m_fields[static_cast<int>(id)] = std::move(field);
}

CNumberEdit* CLoadFields::Field(int id) const {
    const auto found = m_fields.find(id);
    return found == m_fields.end() ? nullptr : found->second.get();
}

bool CLoadFields::OnTrigger(int code, LPARAM lParam, int& id, int& value) {
    const auto usable = [](const CNumberEdit* field) {
        return field && field->IsWindowVisible() && field->IsWindowEnabled();
    };
    switch (code) {
    case kTriggerNumberEditClicked: {
        auto* clicked = reinterpret_cast<CNumberEdit*>(lParam);
        for (const auto& [fieldId, field] : m_fields)
            if (field.get() == clicked && usable(clicked)) OpenCalculator(clicked);
        return false;
    }
    case kTriggerUseMaximum:
        id = m_pCalc ? m_pCalc->m_nTargetId : static_cast<int>(lParam);
        value = kMaximum;
        break;
    case kTriggerCalculatorEnter:
        if (!m_pCalc) return false;
        id = m_pCalc->m_nTargetId;
        value = m_pCalc->m_nValue;
        break;
    case kTriggerNumberEditChanged: {
        id = static_cast<int>(lParam);
        CNumberEdit* field = Field(id);
        if (!field) return false;
        CString text;
        field->GetWindowText(text);
        value = CNumberText::Read(std::string(text.GetString()));
        break;
    }
    default:
        return false;
    }
    return usable(Field(id));
}

void CLoadFields::OpenCalculator(CNumberEdit* field) {
    if (m_pCalc) {
        if (CNumberEdit* served = Field(m_pCalc->m_nTargetId)) served->SetHighlight(FALSE);
        m_pCalc->SetActiveWindow();
    } else {
        auto calc = std::make_unique<CCalcWnd>();
        calc->m_pSavedPos = m_bRemembersPlace ? m_calcPos : nullptr;
        if (!calc->Create(m_pOwner)) return;
        m_pCalc = calc.release();
    }
    m_pCalc->m_nTargetId = field->GetDlgCtrlID();
    field->SetHighlight(TRUE);
}

bool CLoadFields::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, TypedReader readTyped,
                                const std::function<void(int id, int value)>& apply) {
    if (message == GetCloseMessage()) {
        OnCalculatorClosed(wParam);
        return true;
    }
    if (message != GetTriggerMessage()) return false;
    const int code = static_cast<int>(wParam);
    int id = 0;
    int value = 0;
    if (code == kTriggerNumberEditChanged && readTyped) {
        id = static_cast<int>(lParam);
        CNumberEdit* field = Field(id);
        if (field && field->IsWindowVisible() && field->IsWindowEnabled()) {
            CString text;
            field->GetWindowText(text);
            apply(id, readTyped(text.GetString()));
        }
    } else if (OnTrigger(code, lParam, id, value)) {
        apply(id, value);
    }
    CloseCalculatorAfterRequest(code);
    return true;
}

bool CLoadFields::OnCalculatorClosed(WPARAM wParam) {
    if (!m_pCalc || reinterpret_cast<CCalcWnd*>(wParam) != m_pCalc) return false;
    if (CNumberEdit* served = Field(m_pCalc->m_nTargetId)) served->SetHighlight(FALSE);
    m_pCalc = nullptr;
    return true;
}

void CLoadFields::CloseCalculator() {
    // The window's CLOSE comes back to the owner, which forgets it.
    if (m_pCalc) m_pCalc->DestroyWindow();
    m_pCalc = nullptr;
}

void CLoadFields::CloseCalculatorAfterRequest(int code) {
    if (code == kTriggerUseMaximum || code == kTriggerCalculatorEnter || code == kTriggerNumberEditChanged)
        CloseCalculator();
}

CBrush* CLoadFields::UnlitFieldColors(CDC* dc, CWnd* wnd, UINT ctlType, COLORREF text, COLORREF ground) {
    if (ctlType != CTLCOLOR_EDIT) return nullptr;
    auto* field = dynamic_cast<CNumberEdit*>(wnd);
    if (field && field->GetHighlight()) return nullptr;
    dc->SetTextColor(text);
    dc->SetBkColor(ground);
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

bool CLoadFields::IsOverCalculator(CPoint screen) const {
    if (!m_pCalc || !m_pCalc->m_hWnd) return false;
    CRect rect;
    m_pCalc->GetWindowRect(&rect);
    return rect.PtInRect(screen) != FALSE;
}

void CLoadFields::Show(int id, int shown, int amount) {
    CNumberEdit* field = Field(id);
    if (!field) return;
    if (shown == kMaximum && amount > 0)
        field->SetNumberText(kMaximumText);
    else
        field->SetNumberText(CNumberText::Format(shown == kMaximum ? 0 : shown).c_str());
}

void CLoadFields::Enable(int id, bool enable) {
    if (CNumberEdit* field = Field(id)) field->EnableWindow(enable ? TRUE : FALSE);
}

int CLoadFields::DisabledFieldAt(CPoint client) const {
    for (const auto& [id, field] : m_fields) {
        if (!field->IsWindowVisible() || field->IsWindowEnabled()) continue;
        CRect rect;
        field->GetWindowRect(&rect);
        m_pOwner->ScreenToClient(&rect);
        if (rect.PtInRect(client)) return id;
    }
    return 0;
}
