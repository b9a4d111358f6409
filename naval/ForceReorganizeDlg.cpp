#include "naval/ForceReorganizeDlg.h"

#include "document/TamrelDoc.h"
#include "model/BasePoint.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "naval/ForceReorganizeLayout.h"
#include "naval/ForceShipRows.h"
#include "naval/PortDialogTemplates.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CForceReorganizeDlg, CShipListsDlg)

using namespace ForceReorganizeLayout;

namespace {

constexpr COLORREF kCurrentText = RGB(0, 255, 0);
constexpr COLORREF kRefusedText = RGB(255, 0, 0);
constexpr COLORREF kRefusalColor = RGB(255, 255, 0);

enum Button { kOk, kAllOut, kBaseData };

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                             LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT;

} // namespace

CForceReorganizeDlg::CForceReorganizeDlg(CWnd* parent)
    : CShipListsDlg(IDD_FORCE_REORGANIZE, kPicture, kClientSize, parent) {
    m_buttons = {
        MakePictureButton(kOkButton, kOkLit),
        MakePictureButton(kAllOutButton, kAllOutLit),
        MakePictureButton(kBaseDataButton, kBaseDataLit),
    };
}

CForceReorganizeDlg::~CForceReorganizeDlg() {
    // However the window went without OK, the ships go back where they lay.
    if (m_bOpen && !m_bDone) m_rules.Cancel();
}

BOOL CForceReorganizeDlg::OnInitDialog() {
    CShipListsDlg::OnInitDialog();
    CTamrelDoc* doc = FrameDocument();
    m_bOpen = doc && m_rules.Open(*doc, m_pForce);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic14, cell);
    m_nRowUnit = cell.cy;
    for (auto [list, rect, id] :
         {std::tuple{&m_forcesList, kForcesList, kForcesListId}, std::tuple{&m_leftList, kLeftList, kLeftListId},
          std::tuple{&m_rightList, kRightList, kRightListId}})
        CreateList(*list, kListStyle, rect, id);
    FillLists();
    return TRUE;
}

void CForceReorganizeDlg::FillShipList(CHoverListBox& list, const CShipArray& ships) {
    list.ResetContent();
    for (int i = 0; i < ships.GetSize(); ++i)
        list.AddString("");
    list.Invalidate(FALSE);
}

void CForceReorganizeDlg::FillLists() {
    m_forcesList.ResetContent();
    if (m_bOpen)
        for (int i = 0; i < m_rules.GetForces().GetSize(); ++i)
            m_forcesList.AddString("");
    m_forcesList.Invalidate(FALSE);
    FillShipList(m_leftList, m_rules.GetLeft());
    FillShipList(m_rightList, m_rules.GetRight());
    Invalidate(FALSE);
}

void CForceReorganizeDlg::AfterMove() {
    FillLists();
    FollowRowsUnderPointer();
}

void CForceReorganizeDlg::OnOK() {
    DimPictureButtons(*this, m_buttons);
    if (m_bOpen && !m_bDone) m_rules.Commit();
    m_bDone = true;
    EndDialog(IDOK);
}

void CForceReorganizeDlg::OnCancel() {
    DimPictureButtons(*this, m_buttons);
    if (m_bOpen && !m_bDone) m_rules.Cancel();
    m_bDone = true;
    EndDialog(IDCANCEL);
}

LRESULT CForceReorganizeDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CShipListsDlg::OnRegisteredMessage(message, wParam, lParam);
    if (wParam != static_cast<WPARAM>(kTriggerListClickedAgain) || !m_bOpen || m_bDone) return 0;
    const HWND list = reinterpret_cast<HWND>(lParam);
    if (list == m_forcesList.GetSafeHwnd()) {
        m_rules.SetCurrent(m_forcesList.m_lastConfirmedRow);
        FillLists();
    } else if (list == m_leftList.GetSafeHwnd()) {
        m_rules.MoveOut(m_leftList.m_lastConfirmedRow);
        AfterMove();
    } else if (list == m_rightList.GetSafeHwnd()) {
        // A refused ship stays where it is.
        if (m_rules.MoveIn(m_rightList.m_lastConfirmedRow)) AfterMove();
    }
    return 0;
}

void CForceReorganizeDlg::FollowRefusal(CPoint point) {
    int code = 0;
    if (kRightList.PtInRect(point) && m_rightList.GetSafeHwnd()) {
        CPoint inList = point;
        ClientToScreen(&inList);
        m_rightList.ScreenToClient(&inList);
        const int row = m_rightList.HitTestItem(inList);
        if (row >= 0) code = m_rules.GetRefusal(row);
    }
    if (code == m_nHoveredRefusal) return;
    m_nHoveredRefusal = code;
    InvalidateRect(&kRefusalText, FALSE);
}

void CForceReorganizeDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    PaintPictureButtons(paint, m_buttons);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kRowText);
    if (CBasePoint* port = m_rules.GetPortBase()) {
        CRect at = kBaseName;
        canvas.DrawText(port->GetDisplayName(), &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    CString texts[4];
    m_rules.FormatCurrentTexts(texts);
    for (size_t i = 0; i < kCurrentTexts.size(); ++i) {
        CRect at = kCurrentTexts[i];
        canvas.DrawText(texts[i], &at, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    CString steps;
    m_rules.FormatRightSteps(steps);
    CRect stepsAt = kRightSteps;
    canvas.DrawText(steps, &stepsAt, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    if (m_nHoveredRefusal != 0) {
        canvas.SetTextColor(kRefusalColor);
        CRect at = kRefusalText;
        canvas.DrawText(GetRefusalText(m_nHoveredRefusal), &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas.SelectObject(oldFont);
}

void CForceReorganizeDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowRefusal(point);
    FocusListUnder(point, {{&m_leftList, kLeftList}, {&m_rightList, kRightList}, {&m_forcesList, kForcesList}});
    CShipListsDlg::OnMouseMove(flags, point);
}

void CForceReorganizeDlg::OnLButtonDown(UINT flags, CPoint point) {
    switch (LitPictureButton(m_buttons)) {
    case kOk:
        return OnOK();
    case kAllOut:
        if (m_bOpen && !m_bDone) {
            m_rules.MoveAllOut();
            AfterMove();
        }
        return;
    case kBaseData:
        DimPictureButtons(*this, m_buttons);
        ShowUnitDataSheet(m_rules.GetPortBase());
        return;
    default:
        CShipListsDlg::OnLButtonDown(flags, point);
    }
}

void CForceReorganizeDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (!measureItem) return CShipListsDlg::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic14, cell);
    const int h = cell.cy;
    const CShip* ship = nullptr;
    if (id == static_cast<int>(kLeftListId))
        ship = m_rules.GetLeft().GetAtOrNull(static_cast<int>(measureItem->itemID));
    else if (id == static_cast<int>(kRightListId))
        ship = m_rules.GetRight().GetAtOrNull(static_cast<int>(measureItem->itemID));
    else if (id != static_cast<int>(kForcesListId))
        return CShipListsDlg::OnMeasureItem(id, measureItem);
    measureItem->itemHeight = static_cast<UINT>(ship ? ForceShipRows::RowHeight(*ship, h) : h + 2);
}

void CForceReorganizeDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    const bool left = id == static_cast<int>(kLeftListId);
    const bool right = id == static_cast<int>(kRightListId);
    const bool forces = id == static_cast<int>(kForcesListId);
    if (!(left || right || forces) || !drawItem) return CShipListsDlg::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect row = drawItem->rcItem;
    dc->FillSolidRect(row, kRowBack);
    if (drawItem->itemID == static_cast<UINT>(-1)) return;
    const int index = static_cast<int>(drawItem->itemID);
    CFont* oldFont = dc->SelectObject(&FontGothic14);
    if (forces) {
        if (CBasePoint* force = m_rules.GetForces().GetAtOrNull(index)) {
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(index == m_rules.GetCurrent() ? kCurrentText : kRowText);
            CRect at(row.left + 3, row.top, row.right, row.bottom);
            dc->DrawText(force->GetDisplayName(), &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    } else {
        const CShipArray& ships = left ? m_rules.GetLeft() : m_rules.GetRight();
        if (const CShip* ship = ships.GetAtOrNull(index)) {
            const bool refused = right && m_rules.GetRefusal(index) != kRefusalAllowed;
            ForceShipRows::DrawRow(*dc, row, *ship, refused ? kRefusedText : kRowText, right, m_rules.GetPortBase());
        }
    }
    dc->SelectObject(oldFont);
}

const CShipArray* CForceReorganizeDlg::ShipsOf(const CHoverListBox& list) const {
    if (&list == &m_leftList) return &m_rules.GetLeft();
    if (&list == &m_rightList) return &m_rules.GetRight();
    return nullptr;
}
