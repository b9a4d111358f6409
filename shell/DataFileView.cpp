#include "shell/DataFileView.h"
#include "core/TurnSteps.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "model/SinarioHeader.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/DataFileLayout.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/SaveInfoDlg.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CDataFileView, CView)

using namespace DataFileLayout;

namespace {

constexpr COLORREF kEvenLine = RGB(0, 0, 0);
constexpr COLORREF kOddLine = RGB(0, 0, 0x60);
constexpr COLORREF kLineText = RGB(255, 255, 255);

// The main frame lays out the rest of the loaded game from this step.
// Every 16th tick of the wipe paints at once rather than when the queue is idle.

} // namespace

CDataFileView::CDataFileView() = default;

CDataFileView::~CDataFileView() = default;

CTamrelDoc* CDataFileView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetTamrelDoc() : nullptr;
}

void CDataFileView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    LoadScreenPicture();
    if (CheckFlags[NOEFFECT]) {
        CRect client;
        GetClientRect(&client);
        m_wipe.ShowAll(client);
        FillList();
        return;
    }
    // Without a timer to run the wipe the list is shown at once.
    if (!m_wipe.Start(*this, CScreenWipe::kOpeningTag)) FillList();
}

void CDataFileView::LoadScreenPicture() {
    m_screen.DeleteObject();
    CPicture24 screen;
    if (!screen.Load(kScreenPicture, kScreenSize)) return;
    CPicture24 caption;
    if (caption.Load(kCaptionPicture, kCaptionPictureSize))
        CopyDibRect(caption.Header(), screen.Header(), caption.Bits(), screen.Bits(),
                    kCaptionSources[m_rules.GetMode()], kCaptionRect);
    m_screen.CreateFromDib(screen.Info(), screen.Bits());
}

BOOL CDataFileView::OnEraseBkgnd(CDC*) {
    // The picture covers the view; while the wipe runs, what lies below the shown part is the
    // screen before, and stays.
    return TRUE;
}

void CDataFileView::OnDraw(CDC* dc) {
    CRect shown;
    GetClientRect(&shown);
    if (IsWiping()) shown = m_wipe.GetRevealed();
    if (shown.IsRectEmpty()) return;
    if (!m_screen.GetSafeHandle()) {
        dc->FillSolidRect(shown, kMissingPictureColor);
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&m_screen);
    dc->BitBlt(shown.left, shown.top, shown.Width(), shown.Height(), &memory, shown.left, shown.top, SRCCOPY);
    if (m_bBackLit && !IsWiping()) CopyFace(*dc, memory, kBackButton, kBackLitFace);
    memory.SelectObject(old);
}

void CDataFileView::FillList() {
    if (m_list.m_hWnd) return;
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                      LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT,
                  kListRect, this, IDC_DATA_FILE_LIST);
    m_list.m_hoverMode = 1;
    if (CTamrelDoc* doc = Doc()) m_rules.ReadSlots(*doc);
    for (int slot = 0; slot < CDataFileRules::kSlotCount; ++slot)
        m_list.AddString("");
    m_list.SetCurSel(0);
    m_list.SetFocus();
}

void CDataFileView::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_DATA_FILE_LIST) || !measureItem) return CView::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic16, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + kItemExtraHeight);
}

void CDataFileView::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_DATA_FILE_LIST) || !drawItem) return CView::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    const int slot = static_cast<int>(drawItem->itemID);
    if (slot < 0) {
        dc->FillSolidRect(rect, kEvenLine);
        return;
    }
    dc->FillSolidRect(rect, slot % 2 == 0 ? kEvenLine : kOddLine);
    if (const CSinarioHeader* header = m_rules.GetSlot(slot)) {
        const SaveSlotLine line = CDataFileRules::FormatLine(*header);
        CFont* oldFont = dc->SelectObject(&FontGothic16);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kLineText);
        auto column = [&](const CString& text, Column c) {
            CRect cell(rect.left + c.left, rect.top, rect.left + c.left + c.width, rect.bottom);
            dc->DrawText(text, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        };
        column(line.comment, kCommentColumn);
        column(line.scenario, kScenarioColumn);
        column(line.date, kDateColumn);
        column(line.phase, kPhaseColumn);
        dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}

LRESULT CDataFileView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerAnimationTick:
        if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) FillList();
        return 0;
    case kTriggerListConfirmed:
        ChooseSlot(static_cast<int>(lParam));
        return 0;
    case kTriggerListEnter:
        if (m_list.m_hWnd) ChooseSlot(m_list.GetCurSel());
        return 0;
    default:
        return 0;
    }
}

void CDataFileView::ChooseSlot(int slot) {
    CTamrelDoc* doc = Doc();
    CMainFrame* frame = GetMainFrame();
    if (!doc || !frame) return;
    CSinarioHeader* shown = m_rules.HeaderToShow(slot, *doc);
    if (!shown) return;
    CSaveInfoDlg dlg(shown, m_rules.GetMode(), this);
    if (dlg.DoModal() != IDOK) return;
    switch (m_rules.Confirm(slot, *doc)) {
    case CDataFileRules::kSaved:
        // This view goes with the return: nothing of it is touched after.
        frame->ReturnFromDataScreen(CDataFileRules::kSave);
        return;
    case CDataFileRules::kLoaded:
        frame->CloseAllPopups();
        PostStep(*frame, TurnStep::GameLoaded);
        return;
    case CDataFileRules::kSlotChanged:
        m_list.InvalidateItem(slot);
        return;
    case CDataFileRules::kStay:
        return;
    }
}

void CDataFileView::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bBackLit, kBackButton, point);
    // Held while over the button, so that leaving it puts its light out.
    HoldMouseWhileLit(*this, m_bBackLit);
    CView::OnMouseMove(flags, point);
}

void CDataFileView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bBackLit) {
        m_bBackLit = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        if (CMainFrame* frame = GetMainFrame()) {
            // This view goes with the return: nothing of it is touched after.
            frame->ReturnFromDataScreen(m_rules.GetMode());
            return;
        }
    }
    CView::OnLButtonDown(flags, point);
}

void CDataFileView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (IsWiping()) return;
    // The frame asks before the game ends.
    if (RightClickClosesFrame(*this, point)) return;
    CView::OnContextMenu(wnd, point);
}
