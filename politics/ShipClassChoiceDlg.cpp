#include "politics/ShipClassChoiceDlg.h"

#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "politics/ShipClassChoice.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CShipClassChoiceDlg, CDialog)

using namespace ShipClassChoiceLayout;

namespace {

constexpr COLORREF kBoxBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);

static_assert(kBoxCount == CShipClassChoice::kBoxCount);

} // namespace

CShipClassChoiceDlg::CShipClassChoiceDlg(CWnd* parent) : CDialog(IDD_SHIP_CLASS_CHOICE, parent) {}

CShipClassChoiceDlg::~CShipClassChoiceDlg() = default;

CTamrelDoc* CShipClassChoiceDlg::Document() const { return GetFrameDocument(); }

CTabComboBox* CShipClassChoiceDlg::GetBox(int box) const {
    return box >= 0 && box < kBoxCount ? m_boxes[box].get() : nullptr;
}

CTabComboBox* CShipClassChoiceDlg::BoxOfId(int id) const { return GetBox(id - static_cast<int>(kFirstBoxId)); }

BOOL CShipClassChoiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own OK button; Enter and Esc still end the dialog without them.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);

    const CTamrelDoc* doc = Document();
    for (int box = 0; box < kBoxCount; ++box) {
        auto combo = std::make_unique<CTabComboBox>();
        combo->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                          CBS_NOINTEGRALHEIGHT,
                      BoxRect(box), this, kFirstBoxId + static_cast<UINT>(box));
        // Every box opens on its first class, whatever class the ship has now.
        if (doc) {
            for (int item = 0; item < CShipClassChoice::Boxes()[box].itemCount; ++item) {
                const CClass* shipClass = CShipClassChoice::ItemClass(doc->m_ClassArray, box, item);
                combo->AddString(shipClass ? shipClass->m_strName.GetString() : "");
            }
        }
        combo->SetCurSel(0);
        m_boxes[box] = std::move(combo);
    }
    return TRUE;
}

void CShipClassChoiceDlg::OnOK() {
    if (CTamrelDoc* doc = Document()) {
        std::array<int, kBoxCount> choices{};
        for (int box = 0; box < kBoxCount; ++box)
            choices[box] = m_boxes[box] ? m_boxes[box]->GetCurSel() : 0;
        CShipClassChoice::Apply(doc->m_ShipArray, doc->m_ClassArray, doc->m_AirArray, choices);
    }
    CDialog::OnOK();
}

BOOL CShipClassChoiceDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CShipClassChoiceDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
}

void CShipClassChoiceDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bOkLit, kOkButton, point);
    HoldMouseWhileLit(*this, m_bOkLit);
    CDialog::OnMouseMove(flags, point);
}

void CShipClassChoiceDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) {
        m_bOkLit = FALSE;
        const CRect rect = kOkButton;
        InvalidateRect(&rect, FALSE);
        if (CWnd::GetCapture() == this) ReleaseCapture();
        OnOK();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

HBRUSH CShipClassChoiceDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kItemText);
        dc->SetBkColor(kBoxBack);
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CShipClassChoiceDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (!BoxOfId(id) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, GetFont(), cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + 2);
}

void CShipClassChoiceDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    CTabComboBox* box = BoxOfId(id);
    if (!box || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    dc->FillSolidRect(rect, kBoxBack);
    if (drawItem->itemID != static_cast<UINT>(-1)) {
        CString text;
        box->GetLBText(static_cast<int>(drawItem->itemID), text);
        CFont* oldFont = GetFont() ? dc->SelectObject(GetFont()) : nullptr;
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kItemText);
        CRect textRect = rect;
        textRect.left += 2;
        dc->DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (oldFont) dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}
