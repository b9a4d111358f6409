#include "shell/CalcFieldMessages.h"

#include <string>

#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/TriggerCodes.h"

bool ForgetClosedCalculator(WPARAM wParam, CCalcWnd*& calc, CNumberEdit* field) {
    if (!calc || reinterpret_cast<CCalcWnd*>(wParam) != calc) return false;
    calc = nullptr;
    if (field) {
        field->SetHighlight(FALSE);
        field->Invalidate();
    }
    return true;
}

std::optional<int> RequestedFieldCount(int code, const CNumberEdit* field, const CCalcWnd* calc, int maximum) {
    switch (code) {
    case kTriggerUseMaximum:
        return maximum;
    case kTriggerCalculatorEnter:
        if (!calc) return std::nullopt;
        return calc->m_nValue;
    case kTriggerNumberEditChanged: {
        CString text;
        if (field) field->GetWindowText(text);
        return CNumberText::Read(std::string(text.GetString()));
    }
    default:
        return std::nullopt;
    }
}
