#include "factory/DockyardListDlg.h"

#include <array>

#include "document/DockRows.h"
#include "document/TamrelDoc.h"
#include "factory/DockDialogsLayout.h"
#include "factory/DockyardDlg.h"
#include "model/Base.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"

IMPLEMENT_DYNAMIC(CDockyardListDlg, CPictureListDlg)

using namespace DockyardListLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 200, 100}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 217, 185}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

} // namespace

CDockyardListDlg::CDockyardListDlg(CWnd* parent)
    : CPictureListDlg(kTemplate, {kPicture, kClientSize, kList, kListId, &FontGothic12}, parent) {
    SetCloseButton(kCloseButton);
}

CDockyardListDlg::~CDockyardListDlg() = default;

BOOL CDockyardListDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    if (CTamrelDoc* doc = GetFrameDocument()) doc->m_BaseArray.CollectJapaneseYards(&m_yards);
    for (int row = 0; row < m_yards.GetSize(); ++row)
        m_list.AddString(" ");
    return TRUE;
}

void CDockyardListDlg::ChooseRow(int row) {
    CBase* yard = m_yards.GetAtOrNull(row);
    if (!yard) return;
    CDockyardDlg docks(this);
    docks.m_pYard = yard;
    m_pOpenYard = &docks;
    docks.DoModal();
    m_pOpenYard = nullptr;
}

LRESULT CDockyardListDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A removed ship reaches the open yard's docks too.
    if (message == GetTriggerMessage() && wParam == static_cast<WPARAM>(kTriggerObjectChanged)) {
        if (m_pOpenYard && m_pOpenYard->GetSafeHwnd()) m_pOpenYard->SendMessage(message, wParam, lParam);
        return 0;
    }
    return CPictureListDlg::OnRegisteredMessage(message, wParam, lParam);
}

void CDockyardListDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    dc.FillSolidRect(rect, kItemBack);
    CBase* yard = m_yards.GetAtOrNull(row);
    if (!yard) return;
    (void)selected; // every yard reads white
    const std::array<CString, 4> texts = MakeYardListRow(*yard);
    int left = rect.left;
    DrawRowText(dc, CRect(left + kNameLeft, rect.top, left + kNameRight, rect.bottom), texts[0], kItemText);
    left += kNameRight;
    DrawRowText(dc, CRect(left, rect.top, left + kFactoryWidth, rect.bottom), texts[1], kItemText);
    left += kFactoryWidth;
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kItemText);
    CRect scale(left, rect.top, left + kScaleWidth, rect.bottom);
    dc.DrawText(texts[2], &scale, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    left += kScaleWidth;
    CRect iron(left, rect.top, left + kIronWidth, rect.bottom);
    dc.DrawText(texts[3], &iron, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(oldFont);
}

void CDockyardListDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (IsCloseLit()) paint.Face(kCloseButton, kCloseLitFace);
}

