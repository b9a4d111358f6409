#include "factory/DockAssistDlg.h"

#include "core/Notice.h"
#include "document/DockRows.h"
#include "factory/DockDialogsLayout.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CDockAssistDlg, CPictureListDlg)

using namespace DockAssistLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 100, 100}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 136, 270}, "ＭＳ ゴシック",
    9,           "",               DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

constexpr COLORREF kRefusedText = RGB(255, 0, 0);

} // namespace

CDockAssistDlg::CDockAssistDlg(CWnd* parent)
    : CPictureListDlg(kTemplate, {kPicture, kClientSize, kList, kListId, &FontGothic12}, parent) {
    SetCloseButton(kCloseButton);
}

CDockAssistDlg::~CDockAssistDlg() = default;

CShip* CDockAssistDlg::ShipIn(int dock) const {
    return m_pTable && dock >= 0 && dock < DockTable::kDocks ? m_pTable->ships[dock] : nullptr;
}

bool CDockAssistDlg::IsAssisting(int dock) const {
    return m_pTable && dock >= 0 && dock < DockTable::kDocks && m_pTable->assisting[dock];
}

BOOL CDockAssistDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    SetWindowText(m_nMode == kAssistRelease ? "支援解除ドック選択" : "支援要請ドック選択");
    if (m_pTable) m_rows = ListAssistDocks(*m_pTable, m_nDock, m_nMode);
    for (size_t row = 0; row < m_rows.size(); ++row)
        m_list.AddString(" ");
    if (!m_rows.empty()) m_list.SetCurSel(0);
    return TRUE;
}

void CDockAssistDlg::ChooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    const AssistChoice& chosen = m_rows[static_cast<size_t>(row)];
    if (chosen.refusal != kRefusalAllowed) {
        ShowNotice("支援不可", GetRefusalText(chosen.refusal));
        return;
    }
    if (m_nMode == kAssistRequest && AssistNeedsStopQuestion(*m_pTable, chosen.dock)) {
        const CShip* ship = ShipIn(chosen.dock);
        Notice question;
        question.style = 1;
        CString name;
        ship->GetShipName(name);
        question.text = name + "を未工事にして緊急工事の支援をしますか？";
        if (ShowNotice(question) != kNoticeYes) return;
    }
    m_nDock = chosen.dock;
    EndDialog(IDOK);
}

void CDockAssistDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (IsCloseLit()) paint.Face(kCloseButton, kCloseLitFace);
}

void CDockAssistDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        dc.FillSolidRect(rect, kItemBack);
        return;
    }
    const AssistChoice& entry = m_rows[static_cast<size_t>(row)];
    const bool refused = entry.refusal != kRefusalAllowed;
    // A refused dock reads red, and white on red when selected; the others white, green selected.
    dc.FillSolidRect(rect, refused && selected ? kRefusedText : kItemBack);
    COLORREF colour = selected ? kItemSelected : kItemText;
    if (refused) colour = selected ? kItemText : kRefusedText;
    const CShip* ship = ShipIn(entry.dock);
    int left = rect.left;
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    CRect number(left, rect.top, left + kNumberWidth, rect.bottom);
    dc.DrawText(FormatDockNumber(entry.dock, "番"), &number, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(oldFont);
    left += kNumberWidth;
    DrawRowText(dc, CRect(left, rect.top, left + kStateWidth, rect.bottom),
                FormatDockState(ship, IsAssisting(entry.dock), ":休止"), colour);
    left += kStateWidth;
    CString name;
    if (ship) ship->GetShipName(name);
    DrawRowText(dc, CRect(left, rect.top, left + kShipWidth, rect.bottom), name, colour);
}

