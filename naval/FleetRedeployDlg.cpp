#include "naval/FleetRedeployDlg.h"

#include "document/TamrelDoc.h"
#include "naval/FleetRedeployLayout.h"
#include "naval/PortDialogTemplates.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CFleetRedeployDlg, CDialog)

using namespace FleetRedeployLayout;

namespace {

constexpr COLORREF kPanelColor = RGB(255, 255, 255);
constexpr COLORREF kRowBack = RGB(0, 0, 0);
constexpr COLORREF kRowText = RGB(255, 255, 255);

static_assert(kLists.size() == FleetRedeploy::kFleetCount);

} // namespace

CFleetRedeployDlg::CFleetRedeployDlg(CWnd* parent)
    : CDialog((RegisterPortDialogTemplates(), IDD_FLEET_REDEPLOY), parent) {}

CFleetRedeployDlg::~CFleetRedeployDlg() = default;

CTabComboBox* CFleetRedeployDlg::GetList(int list) const {
    return list >= 0 && list < FleetRedeploy::kFleetCount ? m_lists[static_cast<size_t>(list)].get() : nullptr;
}

CTabComboBox* CFleetRedeployDlg::ListOfId(int id) const { return GetList(id - static_cast<int>(kFirstListId)); }

BOOL CFleetRedeployDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own OK button; Enter and Esc still end the dialog without them.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    for (int list = 0; list < FleetRedeploy::kFleetCount; ++list) {
        auto combo = std::make_unique<CTabComboBox>();
        combo->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                          CBS_NOINTEGRALHEIGHT,
                      kLists[static_cast<size_t>(list)], this, kFirstListId + static_cast<UINT>(list));
        for (const char* choice : FleetRedeploy::kChoices)
            combo->AddString(choice);
        combo->SetCurSel(FleetRedeploy::kStayAtSea);
        m_lists[static_cast<size_t>(list)] = std::move(combo);
    }
    return TRUE;
}

void CFleetRedeployDlg::OnOK() {
    if (CTamrelDoc* doc = GetFrameDocument()) {
        std::array<int, FleetRedeploy::kFleetCount> choices{};
        for (int list = 0; list < FleetRedeploy::kFleetCount; ++list)
            choices[static_cast<size_t>(list)] = m_lists[static_cast<size_t>(list)]->GetCurSel();
        FleetRedeploy::Apply(*doc, choices);
    }
    CDialog::OnOK();
}

BOOL CFleetRedeployDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CFleetRedeployDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kPanelColor);
    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
}

void CFleetRedeployDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bOkLit, kOkButton, point);
    HoldMouseWhileLit(*this, m_bOkLit);
    CDialog::OnMouseMove(flags, point);
}

void CFleetRedeployDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) {
        m_bOkLit = FALSE;
        InvalidateRect(&kOkButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        OnOK();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

HBRUSH CFleetRedeployDlg::OnCtlColor(CDC*, CWnd*, UINT) {
    // The controls paint on white.
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void CFleetRedeployDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (!ListOfId(id) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, GetFont(), cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + 2);
}

void CFleetRedeployDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    CTabComboBox* list = ListOfId(id);
    if (!list || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    dc->FillSolidRect(rect, kRowBack);
    if (drawItem->itemID != static_cast<UINT>(-1)) {
        CString text;
        list->GetLBText(static_cast<int>(drawItem->itemID), text);
        CFont* oldFont = GetFont() ? dc->SelectObject(GetFont()) : nullptr;
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kRowText);
        CRect textRect = rect;
        textRect.left += 2;
        dc->DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (oldFont) dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}
