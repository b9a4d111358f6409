#include "airops/ShipCountField.h"

#include <string>

#include "platform/ControlDefs.h"
#include "platform/Wnd.h"
#include "shell/CalcFieldMessages.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"

namespace {

constexpr UINT kFieldMargin = 2;

} // namespace

CShipCountField::CShipCountField() {
    m_calcPos[0] = kCalcUnplaced;
    m_calcPos[1] = 0;
}

CShipCountField::~CShipCountField() = default;

void CShipCountField::Create(CWnd* owner, UINT id, const CRect& rect) {
    m_pOwner = owner;
    m_id = id;
    m_pEdit = std::make_unique<CNumberEdit>();
    m_pEdit->CreateEx(0, WC_EDIT, "1", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, rect, owner,
                      id);
    m_pEdit->SetFont(&FontGothic14);
    m_pEdit->SetMargins(kFieldMargin, kFieldMargin);
}

void CShipCountField::OpenCalculator() {
    if (!m_pOwner || !m_pEdit) return;
    if (CWnd::GetCapture() == m_pOwner) ReleaseCapture();
    if (m_pCalc) {
        m_pEdit->Invalidate();
        m_pCalc->SetActiveWindow();
    } else {
        auto calc = std::make_unique<CCalcWnd>();
        calc->m_pSavedPos = m_calcPos;
        if (!calc->Create(m_pOwner)) return;
        // It deletes itself when destroyed.
        m_pCalc = calc.release();
    }
    m_pCalc->m_nTargetId = static_cast<int>(m_id);
    m_pEdit->SetHighlight(TRUE);
    m_pEdit->Invalidate();
}

void CShipCountField::CloseCalculator() {
    // Its CLOSE comes back to the owner, which forgets it through OnCalculatorClosed.
    if (m_pCalc) m_pCalc->DestroyWindow();
}

void CShipCountField::OnOwnerDestroyed() {
    CloseCalculator();
    m_pCalc = nullptr;
}

bool CShipCountField::OnCalculatorClosed(WPARAM wParam) {
    return ForgetClosedCalculator(wParam, m_pCalc, m_pEdit.get());
}

std::optional<int> CShipCountField::RequestedCount(int code) const {
    switch (code) {
    case kTriggerUseMaximum:
        return kMaximum;
    case kTriggerCalculatorEnter:
        if (!m_pCalc) return std::nullopt;
        return m_pCalc->m_nValue;
    case kTriggerNumberEditChanged: {
        if (!m_pEdit) return std::nullopt;
        CString text;
        m_pEdit->GetWindowText(text);
        return CNumberText::Read(std::string(text.GetString()));
    }
    default:
        return std::nullopt;
    }
}

bool CShipCountField::IsOverCalculator(CPoint screen) const {
    return m_pCalc && CWnd::WindowFromPoint(screen) == m_pCalc;
}
