#include "naval/BombardTargetDlg.h"

#include "core/Notice.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "naval/BombardTargetLayout.h"
#include "naval/MountListRows.h"
#include "naval/ShipFireList.h"
#include "platform/ControlDefs.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/HoverListBox.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CBombardTargetDlg, CTargetDialog)

using namespace BombardTargetLayout;

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kTextBack = RGB(0, 0, 0);
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);

// The refusal box of each target button is titled with the button's own words.
constexpr const char* kTargetTitles[kTargetButtonCount] = {"工場砲撃", "陣地砲撃", "飛行場砲撃"};

const CRect& ButtonRect(int button) {
    switch (button) {
    case CBombardTargetDlg::kCancel:
        return kCancelButton;
    case CBombardTargetDlg::kMountListBtn:
        return kMountListButton;
    case CBombardTargetDlg::kOk:
        return kOkButton;
    default:
        return kTargetButtons[button];
    }
}

} // namespace

CBombardTargetDlg::CBombardTargetDlg(CWnd* parent) : CTargetDialog(IDD_BOMBARD_TARGET, parent) {}

CBombardTargetDlg::~CBombardTargetDlg() = default;

BOOL CBombardTargetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own buttons and the list is made when asked for; Enter and Esc still
    // reach OK and cancel without the buttons.
    SetUpPictureDialog(*this, kPicture, m_picture, kCompactSize, {kMountListId});
    m_strWeapon = m_nWeaponGroup >= 0 && m_nWeaponGroup < kShipWeaponCount ? kShipWeapons[m_nWeaponGroup].name : "";
    m_target.Evaluate(m_pBase);
    m_bListEnabled = m_target.IsOkEnabled();
    if (CWnd* frame = GetMainFrameWnd()) CenterWindow(frame);
    return TRUE;
}

CString CBombardTargetDlg::GetMountsText() const {
    CString text;
    text.Format("%d門", m_pFireList ? m_pFireList->GetSelectedMounts() : 0);
    return text;
}

void CBombardTargetDlg::Confirm() {
    if (!m_target.IsOkEnabled()) return;
    SetHover(kNoButton);
    m_nResult = m_target.Confirm();
    EndDialog(IDOK);
}

void CBombardTargetDlg::OnOK() { Confirm(); }

void CBombardTargetDlg::OnCancel() {
    SetHover(kNoButton);
    EndDialog(IDCANCEL);
}

void CBombardTargetDlg::ShowMountList() {
    if (!m_bListEnabled) return;
    m_bListEnabled = false;
    SetHover(kNoButton);
    m_pMountList = MountListRows::Create(*this, kMountList, kMountListId, m_pFireList);
    SetClientSize(*this, kExpandedSize);
    m_pMountList->SetFocus();
    Invalidate(FALSE);
}

void CBombardTargetDlg::ClickTarget(int button) {
    const int target = CBombardTarget::kButtonTargets[static_cast<size_t>(button)];
    const int refusal = m_target.Choose(target);
    if (refusal != kRefusalAllowed) {
        SetHover(kNoButton);
        ShowNotice(kTargetTitles[button], CString(GetRefusalText(refusal)));
        return;
    }
    for (int other = 0; other < kTargetButtonCount; ++other)
        InvalidateRect(&kTargetButtons[other], FALSE);
}

void CBombardTargetDlg::OnMountRowConfirmed(int row) {
    if (!m_pFireList || row < 0 || row >= m_pFireList->GetSize()) return;
    const int refusal = m_pFireList->GetRefusal(row);
    if (refusal != kRefusalAllowed) {
        // The box puts the cursor on its OK; it goes back to the row afterwards.
        CPoint cursor;
        GetCursorPos(&cursor);
        Notice notice;
        notice.text = GetRefusalText(refusal);
        notice.defaultButton = kNoticeOk;
        ShowNotice(notice);
        SetCursorPos(cursor.x, cursor.y);
        return;
    }
    m_pFireList->ToggleSelected(row);
    if (m_pMountList) m_pMountList->InvalidateItem(row);
    InvalidateRect(&kMountsText, FALSE);
}

LRESULT CBombardTargetDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerListConfirmed:
        OnMountRowConfirmed(static_cast<int>(lParam));
        return 0;
    case kTriggerListEnter:
        Confirm();
        return 0;
    case kTriggerEscape:
        OnCancel();
        return 0;
    default:
        return 0;
    }
}

BOOL CBombardTargetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kMountListId) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CBombardTargetDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, m_bListEnabled || !m_pMountList ? kCompactSize : kExpandedSize,
                         kMissingPictureColor);
    for (int button = 0; button < kTargetButtonCount; ++button) {
        const bool refused =
            m_target.GetRefusal(CBombardTarget::kButtonTargets[static_cast<size_t>(button)]) != kRefusalAllowed;
        const bool lit = m_nHover == button;
        if (refused)
            paint.Face(kTargetButtons[button], lit ? TargetRefusedLitFace(button) : TargetRefusedFace(button));
        else if (lit)
            paint.Face(kTargetButtons[button], TargetLitFace(button));
    }
    if (m_nHover == kCancel) paint.Face(kCancelButton, kCancelLitFace);
    if (!m_bListEnabled)
        paint.Face(kMountListButton, kMountListDisabledFace);
    else if (m_nHover == kMountListBtn)
        paint.Face(kMountListButton, kMountListLitFace);
    if (!m_target.IsOkEnabled())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_nHover == kOk)
        paint.Face(kOkButton, kOkLitFace);

    CDC& canvas = paint.Canvas();
    for (int button = 0; button < kTargetButtonCount; ++button) {
        const bool chosen = m_target.GetSelected() == CBombardTarget::kButtonTargets[static_cast<size_t>(button)];
        canvas.FillSolidRect(TargetLamp(button), chosen ? kLampOn : kLampOff);
    }
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    const auto text = [&canvas](const CString& value, CRect rect, UINT align) {
        canvas.FillSolidRect(rect, kTextBack);
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    CString distance;
    distance.Format("%d", m_nDistance);
    text(distance, kDistanceText, DT_RIGHT);
    text(m_strWeapon, kWeaponText, DT_LEFT);
    text(GetMountsText(), kMountsText, DT_RIGHT);
    canvas.SelectObject(oldFont);
}

int CBombardTargetDlg::ButtonAt(CPoint point) const {
    // OK, the mount list and Cancel first, then the targets.
    if (kOkHit.PtInRect(point)) return kOk;
    if (kMountListHit.PtInRect(point)) return kMountListBtn;
    if (kCancelButton.PtInRect(point)) return kCancel;
    for (int button = 0; button < kTargetButtonCount; ++button)
        if (TargetHitRect(button).PtInRect(point)) return button;
    return kNoButton;
}

void CBombardTargetDlg::SetHover(int button) {
    if (button != m_nHover && m_hWnd) {
        if (m_nHover != kNoButton) InvalidateRect(&ButtonRect(m_nHover), FALSE);
        if (button != kNoButton) InvalidateRect(&ButtonRect(button), FALSE);
    }
    m_nHover = button;
    if (m_hWnd) HoldMouseWhileLit(*this, m_nHover != kNoButton ? TRUE : FALSE);
}

void CBombardTargetDlg::OnMouseMove(UINT flags, CPoint point) {
    SetHover(ButtonAt(point));
    CDialog::OnMouseMove(flags, point);
}

void CBombardTargetDlg::OnLButtonDown(UINT flags, CPoint point) {
    switch (m_nHover) {
    case kOk:
        Confirm();
        return;
    case kMountListBtn:
        ShowMountList();
        return;
    case kCancel:
        OnCancel();
        return;
    case kFactoryButton:
    case kPositionsButton:
    case kAirfieldButton:
        ClickTarget(m_nHover);
        return;
    default:
        CDialog::OnLButtonDown(flags, point);
    }
}

void CBombardTargetDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    ContextMenuWithMountList(wnd, point, m_pMountList.get(), m_pFireList);
}

bool CBombardTargetDlg::HasTextRows(UINT id) const { return id == kMountListId; }

void CBombardTargetDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id == static_cast<int>(kMountListId) && drawItem) return DrawMountRow(drawItem);
    CDialog::OnDrawItem(id, drawItem);
}

void CBombardTargetDlg::DrawMountRow(DRAWITEMSTRUCT* drawItem) {
    MountListRows::DrawRow(*drawItem, GetFont(), m_pFireList,
                           {kTypeColumn, kNameColumn, kDamageColumn, kMountsLeft, kMountsRight, kUsesRight});
}

int RunBombardTargetDialog(CWnd* parent, CBase* base, int weaponGroup, int distance, CShipFireList& fireList,
                           int& target) {
    CBombardTargetDlg dlg(parent);
    dlg.m_pBase = base;
    dlg.m_nWeaponGroup = weaponGroup;
    dlg.m_nDistance = distance;
    dlg.m_pFireList = &fireList;
    const int answer = static_cast<int>(dlg.DoModal());
    if (answer == IDOK) target = dlg.m_nResult;
    return answer;
}
