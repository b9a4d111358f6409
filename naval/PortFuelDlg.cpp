#include "naval/PortFuelDlg.h"

#include "model/Picture24.h"
#include "model/Ship.h"
#include "naval/PortSupplyLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CPortFuelDlg, CAmountDlg)

using namespace PortSupplyLayout;

namespace {

constexpr COLORREF kNameColor = RGB(255, 255, 0);
constexpr COLORREF kNameBack = RGB(0, 0, 255);
constexpr COLORREF kFigureColor = RGB(255, 255, 255);

} // namespace

CPortFuelDlg::CPortFuelDlg(UINT templateId, const char* picture, CRect amountField, CWnd* parent)
    : CAmountDlg(templateId, picture, kClientSize, parent), m_amountField(amountField) {
    m_buttons = {
        MakePictureButton(kMaxButton, kMaxLit, kMaxHit, kMaxGrey),
        MakePictureButton(kCancelButton, kCancelLit),
        MakePictureButton(kOkButton, kOkLit, CRect(), kOkGrey),
    };
}

CPortFuelDlg::~CPortFuelDlg() = default;

BOOL CPortFuelDlg::OnInitDialog() {
    CAmountDlg::OnInitDialog();
    m_amount.Create(this, m_amountField, kAmountFieldId);
    OpenRules();
    UpdateButtons();
    return TRUE;
}

void CPortFuelDlg::UpdateButtons() {
    m_buttons[kOk].enabled = CanAct();
    m_buttons[kMax].enabled = CanTakeMaximum();
    for (PictureButton& button : m_buttons)
        if (!button.enabled) button.lit = 0;
}

void CPortFuelDlg::RequestAmount(int request) {
    ApplyRequest(request);
    m_amount.Show(GetAmount(), request == CAmountEntry::kMaximum);
    UpdateButtons();
    Invalidate(FALSE);
    m_amount.CloseCalculator();
}

void CPortFuelDlg::ActAndEnd() {
    m_amount.CloseCalculator();
    DimPictureButtons(*this, m_buttons);
    Act();
    EndDialog(IDOK);
}

void CPortFuelDlg::ActWithMaximum() {
    if (!CanTakeMaximum()) return;
    RequestAmount(CAmountEntry::kMaximum);
    ActAndEnd();
}

void CPortFuelDlg::OnOK() { OnEnter(); }

void CPortFuelDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    PaintPictureButtons(paint, m_buttons);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kNameBack);
    canvas.SetTextColor(kNameColor);
    if (m_pShip) {
        CString name;
        m_pShip->GetShipName(name);
        CRect at = kShipName;
        canvas.FillSolidRect(at, kNameBack);
        canvas.DrawText(name, &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kFigureColor);
    DrawFigures(canvas);
    canvas.SelectObject(oldFont);
}

void CPortFuelDlg::OnLButtonDown(UINT flags, CPoint point) {
    switch (LitPictureButton(m_buttons)) {
    case kMax:
        return ActWithMaximum();
    case kCancel:
        return OnCancel();
    case kOk:
        if (CanAct()) ActAndEnd();
        return;
    default:
        CAmountDlg::OnLButtonDown(flags, point);
    }
}
