#include "land/AttackOrderDlg.h"

#include "document/TamrelDoc.h"
#include "land/AttackOrderLayout.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/WeatherIcon.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAttackOrderDlg, CDialog)

using namespace AttackOrderLayout;

namespace {

constexpr UINT kTemplateId = 221;
constexpr COLORREF kTextColor = RGB(255, 255, 255);

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
// No caption: the picture carries the title.
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 200, 170}, "ＭＳ ゴシック",
    9,           nullptr,          DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

// Copies a face of the picture onto another place of the same picture.
void CopyWithin(CDC& picture, CPoint from, const CRect& to) {
    picture.BitBlt(to.left, to.top, to.Width(), to.Height(), &picture, from.x, from.y, SRCCOPY);
}

} // namespace

CAttackOrderDlg::CAttackOrderDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CAttackOrderDlg::~CAttackOrderDlg() = default;

int CAttackOrderDlg::Run(CWnd* parent, CTF* japanese, CTF* allied, int weather, int airStrike) {
    CAttackOrderDlg dlg(parent);
    dlg.m_pJapaneseFleet = japanese;
    dlg.m_pAlliedFleet = allied;
    dlg.m_nWeather = weather;
    dlg.m_bOrder1Only = airStrike ? 1 : 0;
    dlg.DoModal();
    return dlg.m_nOrder;
}

BOOL CAttackOrderDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL)})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    PreparePicture();
    SetClientSize(*this, kClientSize);
    FillTexts();
    EnableCloseCommand(this, FALSE);
    return TRUE;
}

void CAttackOrderDlg::PreparePicture() {
    LoadDialogPicture(kPicture, m_picture);
    if (!m_picture.GetSafeHandle()) return;
    CDC pictureDC;
    pictureDC.CreateCompatibleDC(nullptr);
    CBitmap* old = pictureDC.SelectObject(&m_picture);
    CopyWithin(pictureDC, kEmblemFace, kEmblem);
    if (m_bOrder1Only) {
        // The restricted order takes the place of order 1 and of its lit face; the others go blank.
        CopyWithin(pictureDC, kRestrictedFace, kOrderButtons[kRestrictedOrder]);
        CopyWithin(pictureDC, kRestrictedLitFace, CRect(OrderLitFace(kRestrictedOrder), kOrderFaceSize));
        for (int order = 0; order < kOrderCount; ++order)
            if (!IsOffered(order)) pictureDC.FillSolidRect(kOrderButtons[order], RGB(kBlankRed, kBlankGreen, kBlankBlue));
    }
    DrawWeatherIcon(pictureDC, kWeatherIcon.left, kWeatherIcon.top, m_nWeather);
    pictureDC.SelectObject(old);
}

void CAttackOrderDlg::FillTexts() {
    if (m_pJapaneseFleet) m_strJapaneseName = m_pJapaneseFleet->GetDisplayName();
    if (m_pAlliedFleet) m_strAlliedName = m_pAlliedFleet->GetDisplayName();
    CTamrelDoc* doc = GetFrameDocument();
    const CShipArray none;
    const CShipArray& ships = doc ? doc->m_ShipArray : none;
    FormatEncounterShipRows(ships, doc ? m_pJapaneseFleet : nullptr, m_strJapaneseCounts);
    FormatEncounterShipRows(ships, doc ? m_pAlliedFleet : nullptr, m_strAlliedCounts);
}

void CAttackOrderDlg::Answer(int order) {
    ReleaseMouse();
    for (BOOL& lit : m_bOrderLit)
        lit = FALSE;
    m_nOrder = order;
    EndDialog(IDOK);
}

void CAttackOrderDlg::OnOK() { Answer(kOrderOnEnter); }

// Esc is an order too: the dialog is never cancelled.
void CAttackOrderDlg::OnCancel() { Answer(kOrderOnEsc); }

void CAttackOrderDlg::ReleaseMouse() { HoldMouseWhileLit(*this, FALSE); }

BOOL CAttackOrderDlg::AnyLit() const {
    return m_bOrderLit[0] || m_bOrderLit[1] || m_bOrderLit[2] || m_bJapaneseNameLit || m_bAlliedNameLit;
}

BOOL CAttackOrderDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CAttackOrderDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    const auto text = [&](const CString& s, CRect rect, UINT align) {
        canvas.DrawText(s, &rect, align | DT_SINGLELINE | DT_VCENTER);
    };
    text(m_strJapaneseName, kJapaneseNameRect, DT_LEFT);
    text(m_strAlliedName, kAlliedNameRect, DT_LEFT);
    for (int i = 0; i < kRowCount; ++i) {
        text(m_strJapaneseCounts[i], JapaneseRow(i), DT_RIGHT);
        text(m_strAlliedCounts[i], AlliedRow(i), DT_RIGHT);
    }
    canvas.SelectObject(oldFont);
    for (int order = 0; order < kOrderCount; ++order)
        if (m_bOrderLit[order]) paint.Face(kOrderButtons[order], OrderLitFace(order));
    if (m_bJapaneseNameLit) paint.Face(kJapaneseNameButton, kNameLitFace);
    if (m_bAlliedNameLit) paint.Face(kAlliedNameButton, kNameLitFace);
}

void CAttackOrderDlg::OnMouseMove(UINT flags, CPoint point) {
    for (int order = 0; order < kOrderCount; ++order)
        if (IsOffered(order)) FollowHover(*this, m_bOrderLit[order], kOrderButtons[order], point);
    FollowHover(*this, m_bJapaneseNameLit, kJapaneseNameButton, point);
    FollowHover(*this, m_bAlliedNameLit, kAlliedNameButton, point);
    HoldMouseWhileLit(*this, AnyLit());
    CDialog::OnMouseMove(flags, point);
}

void CAttackOrderDlg::OnLButtonDown(UINT flags, CPoint point) {
    for (int order = 0; order < kOrderCount; ++order)
        if (m_bOrderLit[order]) return Answer(order);
    if (m_bJapaneseNameLit || m_bAlliedNameLit) {
        CTF* fleet = m_bJapaneseNameLit ? m_pJapaneseFleet : m_pAlliedFleet;
        ReleaseMouse();
        m_bJapaneseNameLit = FALSE;
        m_bAlliedNameLit = FALSE;
        InvalidateRect(&kJapaneseNameButton, FALSE);
        InvalidateRect(&kAlliedNameButton, FALSE);
        ShowFleetInfoSheet(fleet);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}
