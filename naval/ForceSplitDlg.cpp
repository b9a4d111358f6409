#include "naval/ForceSplitDlg.h"

#include "document/TamrelDoc.h"
#include "model/BasePoint.h"
#include "model/Force.h"
#include "model/Picture24.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipRows.h"
#include "naval/ForceSplitLayout.h"
#include "naval/PortDialogTemplates.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CForceSplitDlg, CShipListsDlg)

using namespace ForceSplitLayout;

namespace {

constexpr COLORREF kNameColor = RGB(255, 255, 0);
constexpr int kTaskForceKind = 1;
constexpr int kSubmarineForceKind = 0;

enum Button { kCancel, kOk };

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE |
                             LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT;

} // namespace

namespace {

bool RunForceNameDlg(CWnd* parent, int kind, int& number, CString& name) {
    CForceNameDlg dlg(parent);
    dlg.m_nKind = kind;
    if (dlg.DoModal() != IDOK) return false;
    number = dlg.m_nChosen;
    name = dlg.m_strName;
    return true;
}

} // namespace

Seam<CForceSplitDlg::ForceNameRunner> CForceSplitDlg::s_pfnForceName{"CForceSplitDlg::s_pfnForceName", RunForceNameDlg};

CForceSplitDlg::CForceSplitDlg(CWnd* parent) : CShipListsDlg(IDD_FORCE_SPLIT, kPicture, kClientSize, parent) {
    m_buttons = {
        MakePictureButton(kCancelButton, kCancelLit),
        MakePictureButton(kOkButton, kOkLit, CRect(), kOkGrey),
    };
}

CForceSplitDlg::~CForceSplitDlg() = default;

BOOL CForceSplitDlg::OnInitDialog() {
    CShipListsDlg::OnInitDialog();
    CTamrelDoc* doc = FrameDocument();
    m_bOpen = doc && m_rules.Open(*doc, m_pForce);
    CreateList(m_leftList, kListStyle, kLeftList, kLeftListId);
    CreateList(m_rightList, kListStyle, kRightList, kRightListId);
    FillLists();
    return TRUE;
}

void CForceSplitDlg::FillLists() {
    for (int list : {CForceSplit::kOldForce, CForceSplit::kNewForce}) {
        CHoverListBox& box = GetList(list);
        box.ResetContent();
        for (int i = 0; i < m_rules.GetList(list).GetSize(); ++i)
            box.AddString("");
        box.Invalidate(FALSE);
    }
    m_buttons[kOk].enabled = m_rules.CanFinish();
    if (!m_buttons[kOk].enabled) m_buttons[kOk].lit = 0;
    Invalidate(FALSE);
}

void CForceSplitDlg::Finish() {
    if (!m_bOpen || !m_rules.CanFinish()) return;
    DimPictureButtons(*this, m_buttons);
    const int kind = m_rules.IsSubmarineForce() ? kSubmarineForceKind : kTaskForceKind;
    int number = -1;
    CString name;
    if (!s_pfnForceName(this, kind, number, name)) return;
    m_pNewForce = m_rules.Finish(number, name);
    if (m_pNewForce) EndDialog(IDOK);
}

void CForceSplitDlg::OnOK() { Finish(); }

void CForceSplitDlg::OnCancel() {
    DimPictureButtons(*this, m_buttons);
    EndDialog(IDCANCEL);
}

LRESULT CForceSplitDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CShipListsDlg::OnRegisteredMessage(message, wParam, lParam);
    if (wParam != static_cast<WPARAM>(kTriggerListClickedAgain) || !m_bOpen) return 0;
    const HWND list = reinterpret_cast<HWND>(lParam);
    for (int side : {CForceSplit::kOldForce, CForceSplit::kNewForce}) {
        CHoverListBox& box = GetList(side);
        if (list != box.GetSafeHwnd()) continue;
        if (m_rules.MoveShip(side, box.m_lastConfirmedRow) < 0) return 0;
        FillLists();
        FollowRowsUnderPointer();
        return 0;
    }
    return 0;
}

void CForceSplitDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    PaintPictureButtons(paint, m_buttons);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    if (m_pForce) {
        canvas.SetTextColor(kNameColor);
        CRect at = kForceName;
        canvas.DrawText(m_pForce->GetDisplayName(), &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas.SetTextColor(kRowText);
    for (int list : {CForceSplit::kOldForce, CForceSplit::kNewForce}) {
        CString texts[4];
        m_rules.FormatTexts(list, texts);
        for (int i = 0; i < 4; ++i) {
            CRect at = TextRect(list, i);
            canvas.DrawText(texts[i], &at, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    canvas.SelectObject(oldFont);
}

void CForceSplitDlg::OnMouseMove(UINT flags, CPoint point) {
    FocusListUnder(point, {{&m_leftList, kLeftList}, {&m_rightList, kRightList}});
    CShipListsDlg::OnMouseMove(flags, point);
}

void CForceSplitDlg::OnLButtonDown(UINT flags, CPoint point) {
    switch (LitPictureButton(m_buttons)) {
    case kOk:
        return Finish();
    case kCancel:
        return OnCancel();
    default:
        CShipListsDlg::OnLButtonDown(flags, point);
    }
}

void CForceSplitDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    const bool left = id == static_cast<int>(kLeftListId);
    if ((!left && id != static_cast<int>(kRightListId)) || !measureItem)
        return CShipListsDlg::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic14, cell);
    const CShip* ship = m_rules.GetList(left ? CForceSplit::kOldForce : CForceSplit::kNewForce)
                            .GetAtOrNull(static_cast<int>(measureItem->itemID));
    measureItem->itemHeight = static_cast<UINT>(ship ? ForceShipRows::RowHeight(*ship, cell.cy) : cell.cy + 2);
}

void CForceSplitDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    const bool left = id == static_cast<int>(kLeftListId);
    if ((!left && id != static_cast<int>(kRightListId)) || !drawItem) return CShipListsDlg::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect row = drawItem->rcItem;
    dc->FillSolidRect(row, kRowBack);
    if (drawItem->itemID == static_cast<UINT>(-1)) return;
    const CShip* ship = m_rules.GetList(left ? CForceSplit::kOldForce : CForceSplit::kNewForce)
                            .GetAtOrNull(static_cast<int>(drawItem->itemID));
    if (!ship) return;
    CFont* oldFont = dc->SelectObject(&FontGothic14);
    ForceShipRows::DrawRow(*dc, row, *ship, kRowText, false, nullptr);
    dc->SelectObject(oldFont);
}

const CShipArray* CForceSplitDlg::ShipsOf(const CHoverListBox& list) const {
    if (&list == &m_leftList) return &m_rules.GetList(CForceSplit::kOldForce);
    if (&list == &m_rightList) return &m_rules.GetList(CForceSplit::kNewForce);
    return nullptr;
}
