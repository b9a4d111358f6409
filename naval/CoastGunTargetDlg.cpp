#include "naval/CoastGunTargetDlg.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "naval/CoastGunTargetLayout.h"
#include "platform/ControlDefs.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/CalcWnd.h"
#include "shell/FrameAccess.h"
#include "shell/HoverListBox.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CCoastGunTargetDlg, CTargetDialog)

using namespace CoastGunTargetLayout;

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);

constexpr const char* kCaption = "目標艦種";

} // namespace

CCoastGunTargetDlg::CCoastGunTargetDlg(CWnd* parent) : CTargetDialog(IDD_COAST_GUN_TARGET, parent) {}

CCoastGunTargetDlg::~CCoastGunTargetDlg() = default;

BOOL CCoastGunTargetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own button; Enter still reaches OK without it.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_strWeapon = CCoastGunTarget::FullWidthWeaponName(m_nWeapon);

    m_entry.Create(this, kCountEdit, kCountEditId);
    m_entry.Edit().SetNumberText("1");
    m_pTypeCombo = std::make_unique<CTabComboBox>();
    m_pTypeCombo->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                             CBS_HASSTRINGS | CBS_NOINTEGRALHEIGHT,
                         kTypeCombo, this, kTypeComboId);

    CTamrelDoc* doc = GetFrameDocument();
    const int limit = doc ? doc->m_SinarioHeader.GetMaxAttackCount() : CSinarioHeader().GetMaxAttackCount();
    const CShipArray empty;
    m_target.Build(m_pShips ? *m_pShips : empty, m_nGuns, limit);
    for (int type = 0; type < CCoastGunTarget::kTypeCount; ++type)
        m_pTypeCombo->AddString(m_target.GetTypeText(type));
    m_pTypeCombo->SetCurSel(m_target.GetSelectedType());
    ShowLimits();

    if (CWnd* frame = GetMainFrameWnd()) CenterWindow(frame);
    CPoint ok = kOkButton.CenterPoint();
    ClientToScreen(&ok);
    SetCursorPos(ok.x, ok.y);
    return TRUE;
}

void CCoastGunTargetDlg::ShowLimits() {
    m_entry.Edit().EnableWindow(m_target.IsCountEnabled() ? TRUE : FALSE);
    if (m_target.GetMaxCount() > 0) m_entry.Edit().SetNumberText(m_target.GetCountText());
    if (m_hWnd) InvalidateRect(&kRangeText, FALSE);
}

void CCoastGunTargetDlg::Confirm() {
    m_bOkLit = FALSE;
    if (CWnd::GetCapture() == this) ReleaseCapture();
    InvalidateRect(&kOkButton, FALSE);
    const int refusal = m_target.Confirm();
    if (refusal != 0) {
        ShowNotice(kCaption, CString(GetRefusalText(refusal)));
        return;
    }
    m_nTargetType = m_target.GetSelectedType();
    EndDialog(IDOK);
}

void CCoastGunTargetDlg::OnOK() { Confirm(); }

// The guns must be aimed: Esc does nothing.
void CCoastGunTargetDlg::OnCancel() {}

void CCoastGunTargetDlg::OnDestroy() {
    // The calculator is the dialog's: it goes with it.
    m_entry.CloseCalculator();
    CDialog::OnDestroy();
}

LRESULT CCoastGunTargetDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_entry.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int code = static_cast<int>(wParam);
    if (code == kTriggerListEnter) {
        Confirm();
        return 0;
    }
    if (code == kTriggerNumberEditClicked && !m_entry.Edit().IsWindowEnabled()) return 0;
    const int request = m_entry.OnTrigger(code);
    if (request == CAmountEntry::kNoRequest) return 0;
    m_target.SetCount(request);
    ShowLimits();
    // After a value came in, the calculator has done its work.
    m_entry.CloseCalculator();
    return 0;
}

BOOL CCoastGunTargetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kTypeComboId && HIWORD(wParam) == CBN_SELCHANGE) {
        if (m_pTypeCombo) m_target.SelectType(m_pTypeCombo->GetCurSel());
        ShowLimits();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CCoastGunTargetDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    const auto text = [&canvas](const CString& value, CRect rect, UINT align) {
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    CString number;
    number.Format("%d", m_nDistance);
    text(number, kDistanceText, DT_RIGHT);
    text(m_strWeapon, kWeaponText, DT_LEFT);
    number.Format("%d", m_nGuns);
    text(number, kGunsText, DT_RIGHT);
    text(m_target.GetRangeText(), kRangeText, DT_LEFT);
    canvas.SelectObject(oldFont);
}

bool CCoastGunTargetDlg::OverCalculator(CPoint client) {
    CCalcWnd* calc = m_entry.GetCalculator();
    if (!calc || !calc->GetSafeHwnd()) return false;
    CRect rect;
    calc->GetWindowRect(&rect);
    ClientToScreen(&client);
    return rect.PtInRect(client) != FALSE;
}

void CCoastGunTargetDlg::OnMouseMove(UINT flags, CPoint point) {
    // Over the open calculator the button is not lit, even where they overlap.
    const CPoint where = OverCalculator(point) ? CPoint(-1, -1) : point;
    FollowHover(*this, m_bOkLit, kOkButton, where);
    HoldMouseWhileLit(*this, m_bOkLit);
    CDialog::OnMouseMove(flags, point);
}

void CCoastGunTargetDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) {
        Confirm();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

bool CCoastGunTargetDlg::HasTextRows(UINT id) const { return id == kTypeComboId; }

void CCoastGunTargetDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kTypeComboId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    DrawTypeEntry(*drawItem, m_pTypeCombo.get(), m_target.GetRefusal(static_cast<int>(drawItem->itemID)) != 0);
}
