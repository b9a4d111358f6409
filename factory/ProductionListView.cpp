#include "factory/ProductionListView.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "factory/ProductionLayout.h"
#include "model/Base.h"
#include "model/Report.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "platform/Menu.h"
#include "resources/ResourceIds.h"
#include "shell/FrameSheets.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CProductionListView, CStepScreenView)

using namespace ProductionLayout;

namespace {

// The base help pop-up of the map's menu.
constexpr int kBaseHelpSubMenu = 8;
constexpr int kChartPenWidth = 3;
// The least size a cell's text is set in to fit its cell.
constexpr int kLeastCellFont = 10;

} // namespace

CProductionListView::CProductionListView() : m_cellFont(FontGothic16, kLeastCellFont) {}

CProductionListView::~CProductionListView() {
    // The list does not own the bases.
    m_bases.RemoveAll();
}

void CProductionListView::Open(const char* picture, UINT listId, const CRect& listRect, std::vector<ChartLine> lines) {
    LoadBackground(picture, kPictureSize);
    m_nEndButton = AddButton(kEndButton, kEndFace.TopLeft());
    m_nListId = listId;
    m_listRect = listRect;
    m_lines = std::move(lines);
    m_pList = std::make_unique<CHoverListBox>();
    m_pList->Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                        LBS_NOINTEGRALHEIGHT,
                    listRect, this, listId);
    m_pList->m_hoverMode = 1;
    m_pList->SetFont(&FontGothic16);
    if (CTamrelDoc* doc = Doc()) {
        FormatTurn(doc->m_SinarioHeader.m_nTurn, m_strDate);
        CollectBases(*doc, m_bases);
        int records[CReport::kTableSize];
        doc->m_Report.GetRecords(records);
        for (const ChartLine& line : m_lines)
            m_chart.push_back(MaterialChart::Points(records, line.series));
    }
    for (int i = 0; i < m_bases.GetSize(); ++i)
        m_pList->AddString("");
    StartReveal();
}

void CProductionListView::OnRevealed() {
    if (!m_pList || IsBusy()) return;
    m_pList->ShowWindow(SW_SHOW);
    m_pList->SetCurSel(0);
    m_pList->SetFocus();
}

void CProductionListView::DrawScreen(CDC& canvas, const CSurface&) {
    DrawLine(canvas, m_strDate, kDateText, kStepScreenText);
    for (size_t k = 0; k < m_chart.size() && k < m_lines.size(); ++k) {
        const std::vector<CPoint>& points = m_chart[k];
        if (points.empty()) continue;
        CPen pen;
        pen.CreatePen(PS_SOLID, kChartPenWidth, m_lines[k].color);
        CPen* old = canvas.SelectObject(&pen);
        canvas.MoveTo(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            canvas.LineTo(points[i]);
        // A short stroke to the right of the last point: a lone point shows too.
        canvas.LineTo(points.back().x + 1, points.back().y);
        canvas.SelectObject(old);
    }
}

void CProductionListView::OnClick(int button, CPoint) {
    if (button >= 0 && button == m_nEndButton) EndStep();
}

void CProductionListView::EndStep() {
    if (IsBusy()) return;
    BeginEnd();
    ApplyStep();
    if (m_pList) { m_pList->ShowWindow(SW_HIDE); }
    PostNextStepAfterWipe(NextStep());
}

void CProductionListView::OnTrigger(int code, LPARAM) {
    if (code == kTriggerEscape && AcceptsInput()) EndStep();
}

void CProductionListView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if (!AcceptsInput()) return;
    CStepScreenView::OnKeyDown(nChar, repeatCount, flags);
}

int CProductionListView::RowAt(CPoint client) const {
    if (!m_pList || !m_pList->IsWindowVisible()) return -1;
    CPoint inList = client;
    ClientToScreen(&inList);
    m_pList->ScreenToClient(&inList);
    return m_pList->HitTestItem(inList);
}

void CProductionListView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (!AcceptsInput()) return;
    int row = -1;
    CPoint at = point;
    if (m_pList && wnd == m_pList.get()) {
        if (point.x == -1 && point.y == -1) {
            // From the keyboard: the selected row, at its centre.
            row = m_pList->GetCurSel();
            CRect item;
            if (row >= 0 && m_pList->GetItemRect(row, &item) != LB_ERR) {
                at = item.CenterPoint();
                m_pList->ClientToScreen(&at);
            } else {
                row = -1;
            }
        } else {
            CPoint inList = point;
            m_pList->ScreenToClient(&inList);
            row = m_pList->HitTestItem(inList);
        }
    }
    CBase* base = BaseOfRow(row);
    if (!base) {
        if (RightClickClosesFrame(*this, point)) return;
        CView::OnContextMenu(wnd, point);
        return;
    }
    m_pMenuBase = base;
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_MENU_MAP_POPUP) ? menu.GetSubMenu(kBaseHelpSubMenu) : nullptr;
    if (!popup) return;
    popup->ModifyMenu(ID_SHOW_BASE, MF_BYCOMMAND | MF_STRING, ID_SHOW_BASE, base->GetDisplayName() + "の表示(&I)");
    if (CheckFlags[RIGHTCLICK]) popup->AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
    const UINT command = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    if (command == ID_SHOW_BASE) ShowBaseDataSheet(base);
    if (command == ID_CLOSE_MENU)
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
}

void CProductionListView::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (static_cast<UINT>(id) != m_nListId || !measureItem) return CStepScreenView::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic16, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + 2);
}

void CProductionListView::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (static_cast<UINT>(id) != m_nListId || !drawItem || !drawItem->hDC)
        return CStepScreenView::OnDrawItem(id, drawItem);
    CDC& dc = *drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    dc.FillSolidRect(rect, RGB(0, 0, 0));
    const int row = static_cast<int>(drawItem->itemID);
    if (row >= 0 && row < m_bases.GetSize()) {
        CFont* old = dc.SelectObject(&FontGothic16);
        dc.SetBkMode(TRANSPARENT);
        DrawRow(dc, rect, row, (drawItem->itemState & ODS_SELECTED) != 0);
        dc.SelectObject(old);
    }
    if (drawItem->itemState & ODS_FOCUS) dc.DrawFocusRect(rect);
}

HBRUSH CProductionListView::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (ctlType != CTLCOLOR_LISTBOX) return CStepScreenView::OnCtlColor(dc, wnd, ctlType);
    dc->SetBkColor(RGB(0, 0, 0));
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void CProductionListView::Cell(CDC& dc, const CString& text, const CRect& row, int left, int width, UINT align) {
    CRect cell(row.left + left, row.top, row.left + left + width, row.bottom);
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE);
}

void CProductionListView::FittedCell(CDC& dc, const CString& text, const CRect& row, int left, int width, UINT align) {
    CFont* old = dc.SelectObject(&m_cellFont.For(dc, text, width));
    Cell(dc, text, row, left, width, align);
    dc.SelectObject(old);
}
