#include "factory/CivicLevelDlg.h"

#include <memory>

#include "document/TamrelDoc.h"
#include "factory/CivicLevelLayout.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/MessageDlg.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CCivicLevelDlg, CDialog)

using namespace CivicLevelLayout;

namespace {

constexpr COLORREF kOwnText = RGB(255, 255, 255);
constexpr COLORREF kOtherText = RGB(255, 0, 0);
constexpr COLORREF kBlackText = RGB(0, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr const char* kSpareRaisesQuestion = "民度上昇回数にはまだ残りがあります。\n終了しますか？";

} // namespace

CCivicLevelDlg::CCivicLevelDlg(CWnd* parent) : CDialog(IDD_CIVIC_LEVEL, parent) {}

CCivicLevelDlg::~CCivicLevelDlg() = default;

BOOL CCivicLevelDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    std::unique_ptr<CBaseArray> collected;
    const CBaseArray* cities = m_pCities;
    if (!cities) {
        CTamrelDoc* doc = GetFrameDocument();
        if (doc) collected.reset(doc->GetHomeTownBasesBySize());
        cities = collected.get();
    }
    const CBaseArray none;
    m_session.Open(cities ? *cities : none, m_nRaises);
    for (int row = 0; row < CCivicRaiseSession::kRowCount; ++row) {
        const CBase* base = m_session.GetBase(row);
        if (!base) continue;
        base->GetSideName(m_astrSide[row]);
        base->GetResourceName(m_astrResource[row]);
        base->GetFactoryName(m_astrFactory[row]);
    }
    return TRUE;
}

void CCivicLevelDlg::OnOK() { Finish(); }

void CCivicLevelDlg::Finish() {
    if (m_session.GetRaisesLeft() > 0) {
        CMessageDlg box(this);
        GetWindowText(box.m_strCaption);
        box.m_nStyle = 1;
        box.m_strText = kSpareRaisesQuestion;
        box.m_nDefaultButton = IDNO;
        if (box.DoModal() != IDYES) return;
    }
    m_session.Apply();
    EndDialog(IDOK);
}

void CCivicLevelDlg::Reset() {
    m_session.Reset();
    Invalidate(FALSE);
}

void CCivicLevelDlg::RepaintRow(int row) {
    if (row < 0) return;
    CRect rect = RowArea(row);
    rect.right = RowButton(row).right;
    rect.top = RowButton(row).top;
    rect.bottom = RowButton(row).bottom;
    InvalidateRect(&rect, FALSE);
}

void CCivicLevelDlg::UpdateHover(CPoint point) {
    FollowHover(*this, m_bRaiseAllLit, kRaiseAllButton, point);
    // The reset button answers from one pixel right of its picture; the picture is repainted.
    const BOOL reset = kResetHit.PtInRect(point);
    if (reset != m_bResetLit) {
        m_bResetLit = reset;
        InvalidateRect(&kResetButton, FALSE);
    }
    FollowHover(*this, m_bFinishLit, kFinishButton, point);
    // The last row, searching upwards, wins where rows or row buttons meet.
    int row = -1;
    int rowButton = -1;
    for (int i = kRows - 1; i >= 0; --i) {
        if (row < 0 && RowArea(i).PtInRect(point)) row = i;
        if (rowButton < 0 && RowButton(i).PtInRect(point)) rowButton = i;
    }
    if (row != m_nHoveredRow) {
        RepaintRow(m_nHoveredRow);
        RepaintRow(row);
        m_nHoveredRow = row;
    }
    if (rowButton != m_nHoveredRowButton) {
        RepaintRow(m_nHoveredRowButton);
        RepaintRow(rowButton);
        m_nHoveredRowButton = rowButton;
    }
}

void CCivicLevelDlg::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CDialog::OnMouseMove(flags, point);
}

void CCivicLevelDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_nHoveredRowButton >= 0 && m_session.GetBase(m_nHoveredRowButton)) {
        ShowBaseDataSheet(m_session.GetBase(m_nHoveredRowButton));
        return;
    }
    if (m_nHoveredRow >= 0) {
        if (m_session.RaiseOneBase(m_nHoveredRow)) Invalidate(FALSE);
        return;
    }
    if (m_bRaiseAllLit) {
        if (m_session.RaiseAllBases()) Invalidate(FALSE);
        return;
    }
    if (m_bResetLit) return Reset();
    if (m_bFinishLit) return Finish();
    CDialog::OnLButtonDown(flags, point);
}

void CCivicLevelDlg::OnLButtonDblClk(UINT flags, CPoint point) {
    if (m_nHoveredRowButton < 0 && m_nHoveredRow >= 0) {
        if (m_session.RaiseOneBase(m_nHoveredRow)) Invalidate(FALSE);
        return;
    }
    if (m_bRaiseAllLit) {
        if (m_session.RaiseAllBases()) Invalidate(FALSE);
        return;
    }
    CDialog::OnLButtonDblClk(flags, point);
}

void CCivicLevelDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bRaiseAllLit) paint.Face(kRaiseAllButton, kRaiseAllFace);
    if (m_bResetLit) paint.Face(kResetButton, kResetFace);
    if (m_bFinishLit) paint.Face(kFinishButton, kFinishFace);
    if (m_nHoveredRowButton >= 0) paint.Face(RowButton(m_nHoveredRowButton), kRowButtonFace);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    const auto text = [&canvas](const CString& value, CRect rect, UINT align, COLORREF color) {
        canvas.SetTextColor(color);
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    for (int row = 0; row < kRows; ++row) {
        if (!m_session.GetBase(row)) continue;
        const bool own = m_session.IsOwned(row);
        COLORREF color = own ? kOwnText : kOtherText;
        const CRect cells[] = {Cell(kSideColumn, row), Cell(kCivicColumn, row), Cell(kResourceColumn, row),
                               Cell(kFactoryColumn, row)};
        if (row == m_nHoveredRow) {
            for (const CRect& cell : cells)
                canvas.FillSolidRect(cell, own ? kOwnText : kOtherText);
            color = kBlackText;
        } else {
            for (const CRect& cell : cells)
                canvas.FillSolidRect(cell, kBlack);
        }
        CString level;
        m_session.FormatLevel(row, level);
        text(m_astrSide[row], cells[0], DT_CENTER, color);
        text(level, cells[1], DT_RIGHT, color);
        text(m_astrResource[row], cells[2], DT_LEFT, color);
        text(m_astrFactory[row], cells[3], DT_LEFT, color);
    }
    canvas.FillSolidRect(kRaisesText, kBlack);
    CString raises;
    m_session.FormatRaises(raises);
    text(raises, kRaisesText, DT_CENTER, kOwnText);
    canvas.SelectObject(oldFont);
}
