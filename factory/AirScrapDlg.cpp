#include "factory/AirScrapDlg.h"

#include <string>

#include "factory/AirScrapLayout.h"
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
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAirScrapDlg, CLoadFieldsDlg)

using namespace AirScrapLayout;

namespace {

constexpr DialogTemplate kTemplate = LoadFieldsDlgTemplate(kTemplateId, {0, 0, 272, 166}, kCaption);

int RowOfId(int id) {
    const int row = id - static_cast<int>(kFirstEditId);
    return row >= 0 && row < kRows ? row : -1;
}

// A typed "最大" asks for the whole slot.
static_assert(CAirScrapRules::kMaximum == CLoadFields::kMaximum);

} // namespace

CAirScrapDlg::CAirScrapDlg(CWnd* parent) : CLoadFieldsDlg(kTemplate, parent) {}

CAirScrapDlg::~CAirScrapDlg() = default;

BOOL CAirScrapDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ModifyStyle(0, WS_CLIPCHILDREN);
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_pRules = std::make_unique<CAirScrapRules>(m_pBase, m_pShip);
    for (int row = 0; row < kRows; ++row) {
        const UINT id = kFirstEditId + static_cast<UINT>(row);
        m_fields.Create(this, id, Edit(row));
        CNumberEdit* field = m_fields.Field(static_cast<int>(id));
        if (!field) continue;
        field->SetFont(&FontGothic14);
        if (!m_pRules->HasType(row)) field->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CAirScrapDlg::ApplyRequest(int id, int value) {
    const int row = RowOfId(id);
    if (!m_pRules || row < 0) return;
    const int taken = m_pRules->SetRowCount(row, value);
    if (CNumberEdit* field = m_fields.Field(id))
        field->SetNumberText(value == CAirScrapRules::kMaximum && taken > 0 ? kMaximumText
                                                                             : CNumberText::Format(taken).c_str());
    if (!m_pRules->CanConfirm()) m_bOkLit = FALSE;
    Invalidate(FALSE);
}

void CAirScrapDlg::OnOK() {
    if (m_pRules) m_pRules->Apply();
    EndDialog(IDOK);
}

void CAirScrapDlg::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CAirScrapDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_fields.HandleMessage(message, wParam, lParam, ReadTypedCount,
                               [&](int id, int value) { ApplyRequest(id, value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

void CAirScrapDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    FollowHover(*this, m_bOkLit, kOkButton, point);
    CDialog::OnMouseMove(flags, point);
}

void CAirScrapDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCancelLit && kCancelButton.PtInRect(point)) {
        OnCancel();
        return;
    }
    if (m_bOkLit && kOkButton.PtInRect(point)) {
        if (m_pRules && m_pRules->CanConfirm()) OnOK();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CAirScrapDlg::DrawTexts(CDC& canvas) const {
    if (!m_pRules) return;
    const CAirList& list = m_pRules->GetWorkingList();
    CFont* oldFont = SelectFieldText(canvas);
    for (int row = 0; row < kRows; ++row) {
        const CAir* type = list.GetAir(row);
        if (!type) continue;
        CString kind, notMoved, moved;
        type->GetTypeName(kind);
        list.FormatCount(row, CAirList::kNotMoved, notMoved);
        list.FormatCount(row, CAirList::kMoved, moved);
        DrawOpaque(canvas, type->m_strShortName, TypeName(row), DT_LEFT);
        DrawOpaque(canvas, kind, KindName(row), DT_LEFT);
        DrawOpaque(canvas, notMoved, NotMoved(row), DT_RIGHT);
        DrawOpaque(canvas, moved, Moved(row), DT_RIGHT);
    }
    DrawOpaque(canvas, m_pRules->GetCountLine(), kCountLine, DT_CENTER);
    canvas.SelectObject(oldFont);
}

void CAirScrapDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    // A row without a type has no count cell: it is blacked out like the rest of the empty row.
    for (int row = 0; row < kRows; ++row)
        if (!m_pRules || !m_pRules->HasType(row)) canvas.FillSolidRect(Cell(row), kTextGround);
    DrawTexts(canvas);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (!m_pRules || !m_pRules->CanConfirm())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
}
