#include "factory/MoveStockListDlg.h"

#include <utility>

#include "document/TamrelDoc.h"
#include "factory/MaterialMoveDlg.h"
#include "factory/MoveStockListLayout.h"
#include "industry/MoveStockArray.h"
#include "model/Base.h"
#include "model/MoveStock.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/FrameMarks.h"
#include "shell/MainMapScreen.h"
#include "shell/MessageDlg.h"
#include "shell/OwnerDrawnList.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CMoveStockListDlg, CDialog)

using namespace MoveStockListLayout;

namespace {

constexpr DialogItem kMoveStockListItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 150, 100}},
};
constexpr DialogTemplate kMoveStockListTemplate{
    kTemplateId,          {0, 0, 246, 176}, "ＭＳ ゴシック", 9, kCaption,
    DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,                    kMoveStockListItems};

constexpr COLORREF kRowGround = RGB(0, 0, 0);

CString DisplayName(CBase* base) { return base ? base->GetDisplayName() : CString(); }

} // namespace

CMoveStockListDlg::CMoveStockListDlg(CWnd* parent) : CDialog(kMoveStockListTemplate, parent) {}

CMoveStockListDlg::~CMoveStockListDlg() = default;

void CMoveStockListDlg::Run(CWnd* parent) {
    CMoveStockListDlg dlg(parent);
    dlg.DoModal();
}

BOOL CMoveStockListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize, {kListId});
    m_pDocument = m_pDoc;
    if (!m_pDocument) m_pDocument = GetFrameDocument();
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kList, this, kListId);
    m_list.m_hoverMode = 1;
    // The rows draw themselves from the orders of the same index; the strings only count them.
    for (int row = 0; row < Count(); ++row)
        m_list.AddString(" ");
    m_list.SetCurSel(0);
    m_nCurrent = 0;
    UpdateTexts();
    UpdateMarks();
    return TRUE;
}

CMoveStockArray* CMoveStockListDlg::Orders() const { return m_pDocument ? &m_pDocument->m_MoveStockArray : nullptr; }

int CMoveStockListDlg::Count() const { return Orders() ? Orders()->GetSize() : 0; }

CMoveStock* CMoveStockListDlg::Current() const {
    return m_nCurrent >= 0 && m_nCurrent < Count() ? Orders()->GetAtOrNull(m_nCurrent) : nullptr;
}

bool CMoveStockListDlg::IsLit(int button) const {
    return button >= 0 && button < kButtonCount && m_bLit[static_cast<size_t>(button)] != 0;
}

void CMoveStockListDlg::UpdateTexts() {
    const CMoveStock* order = Current();
    for (int i = 0; i < kRows; ++i) {
        CString& text = m_amounts[static_cast<size_t>(i)];
        if (order)
            order->FormatAmount(i, text);
        else
            text.Empty();
    }
}

void CMoveStockListDlg::UpdateMarks() {
    IMainMapScreen* map = GetFrameMainMap();
    if (!map) return;
    const CMoveStock* order = Current();
    map->MarkSelected(order ? order->m_pSource : nullptr);
    map->MarkTarget(order ? order->m_pDest : nullptr);
}

void CMoveStockListDlg::Select(int index) {
    if (index < 0 || index >= Count()) return;
    m_list.InvalidateItem(m_nCurrent);
    m_list.InvalidateItem(index);
    m_nCurrent = index;
    UpdateTexts();
    UpdateMarks();
    Invalidate(FALSE);
}

void CMoveStockListDlg::Swap(int a, int b) {
    CMoveStockArray* orders = Orders();
    CObject* held = orders->GetAt(a);
    orders->SetAt(a, orders->GetAt(b));
    orders->SetAt(b, held);
    m_list.InvalidateItem(a);
    m_list.InvalidateItem(b);
}

// The current order keeps being current as it moves: its texts and marks stay.
void CMoveStockListDlg::MoveUp() {
    if (m_nCurrent <= 0 || m_nCurrent >= Count()) return;
    Swap(m_nCurrent, m_nCurrent - 1);
    --m_nCurrent;
    m_list.SetCurSel(m_nCurrent);
}

void CMoveStockListDlg::MoveDown() {
    if (m_nCurrent < 0 || m_nCurrent + 1 >= Count()) return;
    Swap(m_nCurrent, m_nCurrent + 1);
    ++m_nCurrent;
    m_list.SetCurSel(m_nCurrent);
}

void CMoveStockListDlg::Sort() {
    if (!m_pDocument) return;
    Orders()->SortByBases(*m_pDocument);
    m_nCurrent = 0;
    m_list.SetCurSel(0);
    m_list.Invalidate();
    UpdateTexts();
    UpdateMarks();
    Invalidate(FALSE);
}

void CMoveStockListDlg::Edit() {
    CMoveStock* order = Current();
    if (!order) return;
    CMaterialMoveDlg dlg(this);
    dlg.m_pSource = order->m_pSource;
    dlg.m_pDest = order->m_pDest;
    dlg.m_pOrder = order;
    dlg.m_pDoc = m_pDocument;
    dlg.DoModal();
    UpdateTexts();
    Invalidate(FALSE);
}

void CMoveStockListDlg::CancelOrder() {
    CMoveStock* order = Current();
    if (!order) return;
    CMessageDlg question(this);
    question.m_nStyle = 1;
    question.m_strCaption = "解除";
    question.m_strText.Format("%s\n↓\n%s\nの定期物動を解除しますか？", DisplayName(order->m_pSource).GetString(),
                              DisplayName(order->m_pDest).GetString());
    question.m_nDefaultButton = IDNO;
    if (question.DoModal() != IDYES) return;
    Orders()->RemoveOwnedElementAt(m_nCurrent);
    m_list.DeleteString(m_nCurrent);
    if (Count() == 0) {
        EndDialog(IDOK);
        return;
    }
    if (m_nCurrent >= Count()) m_nCurrent = Count() - 1;
    m_list.SetCurSel(m_nCurrent);
    m_list.Invalidate();
    UpdateTexts();
    UpdateMarks();
    Invalidate(FALSE);
}

LRESULT CMoveStockListDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    if (wParam == static_cast<WPARAM>(kTriggerListConfirmed))
        Select(static_cast<int>(lParam));
    else if (wParam == static_cast<WPARAM>(kTriggerEscape))
        OnCancel();
    return 0;
}

BOOL CMoveStockListDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CMoveStockListDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    for (int button = 0; button < kButtonCount; ++button)
        if (m_bLit[static_cast<size_t>(button)]) paint.Face(kButtons[static_cast<size_t>(button)], LitFace(button));
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kOtherText);
    for (int i = 0; i < kRows; ++i) {
        CRect cell = AmountCell(i);
        canvas.DrawText(m_amounts[static_cast<size_t>(i)], &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    canvas.SelectObject(oldFont);
}

void CMoveStockListDlg::OnMouseMove(UINT flags, CPoint point) {
    BOOL anyLit = FALSE;
    for (int button = 0; button < kButtonCount; ++button) {
        FollowHover(*this, m_bLit[static_cast<size_t>(button)], kButtons[static_cast<size_t>(button)], point);
        anyLit = anyLit || m_bLit[static_cast<size_t>(button)];
    }
    HoldMouseWhileLit(*this, anyLit);
    CDialog::OnMouseMove(flags, point);
}

void CMoveStockListDlg::OnLButtonDown(UINT flags, CPoint point) {
    int hit = -1;
    for (int button = 0; button < kButtonCount; ++button)
        if (m_bLit[static_cast<size_t>(button)]) hit = button;
    switch (hit) {
    case kClose:
        m_bLit.fill(FALSE);
        HoldMouseWhileLit(*this, FALSE);
        return OnCancel();
    case kCancelOrder:
        return CancelOrder();
    case kUp:
        return MoveUp();
    case kDown:
        return MoveDown();
    case kEdit:
        return Edit();
    case kSort:
        return Sort();
    default:
        CDialog::OnLButtonDown(flags, point);
    }
}

void CMoveStockListDlg::OnLButtonDblClk(UINT flags, CPoint point) {
    // The second click of a double click on up or down moves the order once more.
    if (m_bLit[kUp]) return MoveUp();
    if (m_bLit[kDown]) return MoveDown();
    CDialog::OnLButtonDblClk(flags, point);
}

void CMoveStockListDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CMoveStockListDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    return BlackControlBrush(dc, ctlType, kOtherText, kRowGround);
}

void CMoveStockListDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kListId) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    MeasureOwnerDrawnRow(this, &FontGothic12, kRowExtraHeight, *measureItem);
}

void CMoveStockListDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kListId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    DrawOwnerDrawnItem(*drawItem, [this](CDC& dc, const CRect& rect, int row) { DrawRow(dc, rect, row); });
}

void CMoveStockListDlg::DrawRow(CDC& dc, const CRect& rect, int row) const {
    dc.FillSolidRect(rect, kRowGround);
    if (row < 0 || row >= Count()) return;
    const CMoveStock* order = Orders()->GetAtOrNull(row);
    if (!order) return;
    CString text;
    text.Format("%-12s→%-12s", DisplayName(order->m_pSource).GetString(), DisplayName(order->m_pDest).GetString());
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(row == m_nCurrent ? kCurrentText : kOtherText);
    CRect cell = rect;
    dc.DrawText(text, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(oldFont);
}
