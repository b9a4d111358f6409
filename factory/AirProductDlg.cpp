/*
 * Keeps one chosen count and works out the costs, the remainders and the state of OK from it
 * whenever they are needed. Numbers from the count field arrive through OnRegisteredMessage and go
 * to SetCount, which limits them, writes them back to the field and asks for a repaint. OK and
 * Cancel are faces in the picture, not controls: mouse moves set their lit flags, and a press acts
 * only on a lit face.
 */
#include "factory/AirProductDlg.h"

#include <algorithm>
#include <string>

#include "factory/AirProductDlgLayout.h"
#include "model/Air.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAirProductDlg, CLoadFieldsDlg)

using namespace AirProductDlgLayout;

namespace {

constexpr DialogTemplate kTemplate = LoadFieldsDlgTemplate(kTemplateId, {0, 0, 194, 130}, kCaption);

} // namespace

CAirProductDlg::CAirProductDlg(CWnd* parent) : CLoadFieldsDlg(kTemplate, parent) {}

CAirProductDlg::~CAirProductDlg() = default;

BOOL CAirProductDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Keeps the dialog's own painting out of the count field's window, which the picture would
    // otherwise cover.
    ModifyStyle(0, WS_CLIPCHILDREN);
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_fields.Create(this, kCountEditId, kCountEdit);
    if (CNumberEdit* field = m_fields.Field(static_cast<int>(kCountEditId))) field->SetFont(&FontGothic14);
    m_nCount = 0;
    return TRUE;
}

int CAirProductDlg::Have(int row) const {
    switch (row) {
    case 0: return m_nManHours;
    case 1: return m_nIron;
    default: return m_nAluminium;
    }
}

int CAirProductDlg::Cost(int row) const {
    // Without a type nothing is needed, so the "left" column equals the "have" column.
    if (!m_pType) return 0;
    switch (row) {
    case 0: return m_pType->m_nManHours;
    case 1: return m_pType->m_nIron;
    default: return m_pType->m_nAluminium;
    }
}

CString CAirProductDlg::GetFigure(int row, int column) const {
    // The effective count is used because kMaximum is a marker, not a quantity. With 1000
    // man-hours, a cost of 30 and a count of 20 the row reads 1000, 600, 400.
    const int need = GetEffectiveCount() * Cost(row);
    const int values[3] = {Have(row), need, Have(row) - need};
    CString text;
    text.Format("%d", values[std::clamp(column, 0, 2)]);
    return text;
}

void CAirProductDlg::SetCount(int value) {
    CNumberEdit* field = m_fields.Field(static_cast<int>(kCountEditId));
    // Tested before the clamp, which would turn the marker into an ordinary number.
    if (value == kMaximum) {
        m_nCount = kMaximum;
        if (field) field->SetNumberText(kMaximumText);
    } else {
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow. With a maximum of 12, a typed 20 becomes 12.
        m_nCount = std::clamp(value, 0, std::max(0, m_nMaximum));
        if (field) field->SetNumberText(CNumberText::Format(m_nCount).c_str());
    }
    // OnMouseMove stops following OK while it is disabled, so a lit flag left on would survive
    // until OK is enabled again.
    if (!IsOkEnabled()) m_bOkLit = FALSE;
    Invalidate(FALSE);
}

void CAirProductDlg::OnOK() {
    // Enter reaches this method without passing the mouse handlers, so the test is needed here as
    // well.
    if (IsOkEnabled()) EndDialog(IDOK);
}

void CAirProductDlg::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CAirProductDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage() && static_cast<int>(wParam) == kTriggerNumberEditClicked &&
        !m_fields.GetCalculator()) {
        // The calculator opens beside the dialog's top right.
        CRect window;
        GetWindowRect(&window);
        // The place is set before HandleMessage gets the same message, and only while no
        // calculator is open.
        m_fields.PlaceCalculator(CPoint(window.right, window.top));
    }
    // The field index is ignored because the dialog has a single field.
    if (m_fields.HandleMessage(message, wParam, lParam, ReadTypedCount, [&](int, int value) { SetCount(value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

void CAirProductDlg::OnMouseMove(UINT flags, CPoint point) {
    if (IsOkEnabled()) FollowHover(*this, m_bOkLit, kOkButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    CDialog::OnMouseMove(flags, point);
}

void CAirProductDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit && kOkButton.PtInRect(point)) {
        OnOK();
        return;
    }
    if (m_bCancelLit && kCancelButton.PtInRect(point)) {
        OnCancel();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CAirProductDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = SelectFieldText(canvas);
    if (m_pType) DrawOpaque(canvas, m_pType->m_strShortName, kName, DT_LEFT);
    for (int row = 0; row < kFigureRows; ++row)
        for (int column = 0; column < 3; ++column)
            DrawOpaque(canvas, GetFigure(row, column), Figure(row, column), DT_RIGHT);
    CString maximum;
    maximum.Format("最大%d機まで生産可", m_nMaximum);
    DrawOpaque(canvas, maximum, kMaximumLine, DT_LEFT);
    canvas.SelectObject(oldFont);
    // An enabled, unlit OK needs no face, since the background picture already shows it that way.
    if (!IsOkEnabled())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}
