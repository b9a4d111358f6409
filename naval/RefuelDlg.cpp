#include "naval/RefuelDlg.h"

#include "model/Class.h"
#include "model/Picture24.h"
#include "model/Ship.h"
#include "naval/PortDialogTemplates.h"
#include "naval/SeaSupply.h"
#include "naval/SeaSupplyLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CRefuelDlg, CAmountDlg)

using namespace SeaSupplyLayout;

namespace {

constexpr COLORREF kNameColor = RGB(255, 255, 0);
constexpr COLORREF kFigureColor = RGB(255, 255, 255);
enum Button { kCancel, kOk };

} // namespace

CRefuelDlg::CRefuelDlg(CWnd* parent) : CAmountDlg(IDD_REFUEL, kRefuelPicture, kRefuelClientSize, parent) {
    m_buttons = {
        MakePictureButton(kRefuelCancelButton, kRefuelCancelLit),
        MakePictureButton(kRefuelOkButton, kRefuelOkLit),
    };
}

CRefuelDlg::~CRefuelDlg() = default;

BOOL CRefuelDlg::OnInitDialog() {
    CAmountDlg::OnInitDialog();
    m_amount.Create(this, kAmountField, kAmountFieldId);
    m_nCargoLeft = m_pSupplier ? m_pSupplier->GetFuelCargo() : 0;
    m_nFuelAfter = m_pReceiver ? m_pReceiver->m_nFuel : 0;
    return TRUE;
}

void CRefuelDlg::RequestAmount(int request) {
    m_nAmount = 0;
    if (m_pReceiver && m_pSupplier) m_nAmount = CSeaSupply::ClampRequest(*m_pReceiver, *m_pSupplier, request);
    m_amount.Show(m_nAmount, false);
    m_nCargoLeft = (m_pSupplier ? m_pSupplier->GetFuelCargo() : 0) - m_nAmount;
    m_nFuelAfter = (m_pReceiver ? m_pReceiver->m_nFuel : 0) + m_nAmount;
    Invalidate(FALSE);
    m_amount.CloseCalculator();
}

void CRefuelDlg::OnOK() {
    m_amount.CloseCalculator();
    DimPictureButtons(*this, m_buttons);
    // An amount of 0 moves nothing; the dialog still ends with OK.
    if (m_pReceiver && m_pSupplier && m_nAmount > 0) m_pReceiver->RefuelFrom(*m_pSupplier, m_nAmount);
    EndDialog(IDOK);
}

void CRefuelDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kRefuelClientSize, kMissingPictureColor);
    PaintPictureButtons(paint, m_buttons);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kNameColor);
    CString name;
    if (m_pSupplier) {
        m_pSupplier->GetShipName(name);
        CRect at = kSupplierName;
        canvas.DrawText(name, &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    if (m_pReceiver) {
        m_pReceiver->GetShipName(name);
        CRect at = kReceiverName;
        canvas.DrawText(name, &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas.SetTextColor(kFigureColor);
    DrawFigure(canvas, kCargoAfter, m_nCargoLeft);
    DrawFigure(canvas, kFuelAfter, m_nFuelAfter);
    DrawFigure(canvas, kMaxFuel, m_pReceiver && m_pReceiver->m_pClass ? m_pReceiver->m_pClass->m_nMaxFuel : 0);
    canvas.SelectObject(oldFont);
}

void CRefuelDlg::OnLButtonDown(UINT flags, CPoint point) {
    switch (LitPictureButton(m_buttons)) {
    case kOk:
        return OnOK();
    case kCancel:
        return OnCancel();
    default:
        CAmountDlg::OnLButtonDown(flags, point);
    }
}
