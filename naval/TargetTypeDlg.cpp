#include "naval/TargetTypeDlg.h"

#include <algorithm>
#include <string>

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "naval/MountListRows.h"
#include "naval/ShipFireList.h"
#include "platform/ControlDefs.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/CalcFieldMessages.h"
#include "shell/CalcKeypad.h"
#include "shell/CalcWnd.h"
#include "shell/FrameAccess.h"
#include "shell/HoverListBox.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CTargetTypeDlg, CTargetDialog)

using namespace TargetTypeLayout;

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);

constexpr const char* kCaption = "目標艦種";
constexpr const char* kAnyText = "任意";
constexpr const char* kNoTargetsText = "不可";
constexpr const char* kAnyRangeText = "------";

// Refusals of the type entries when the enemy has no such ship.
constexpr int kRefusalNoBattleships = 139;
constexpr int kRefusalNoCarriers = 140;
constexpr int kRefusalNoCruisers = 141;
constexpr int kRefusalNoSmallShips = 143;
constexpr int kRefusalNoMerchants = 145;

// The "others" of the torpedo order: merchant and auxiliary hulls, other ships, seaplane tenders
// and large transports.
int CountOthers(const CShipArray& ships) {
    return ships.CountOfCategory(kShipCategoryMerchant) + ships.CountOfCategory(kShipCategoryOther) +
           ships.CountOfCategory(kShipCategorySeaplaneTender) + ships.CountOfCategory(kShipCategoryLargeTransport);
}

CString Counted(const char* format, int count) {
    CString text;
    text.Format(format, count);
    return text;
}

} // namespace

CTargetTypeDlg::CTargetTypeDlg(CWnd* parent) : CTargetDialog(IDD_TARGET_TYPE, parent) {
    m_calcPos[0] = kCalcUnplaced;
    m_calcPos[1] = 0;
}

CTargetTypeDlg::~CTargetTypeDlg() = default;

int CTargetTypeDlg::GetTypeRefusal(int entry) const {
    return entry >= 0 && entry < GetTypeEntryCount() ? m_typeRefusals[static_cast<size_t>(entry)] : 0;
}

int CTargetTypeDlg::GetAnyTypeEntry() const { return m_nMode == kModeTorpedoes ? kTorpedoTargetAny : kGunTargetAny; }

int CTargetTypeDlg::MountTotal() const { return m_pFireList ? m_pFireList->GetSelectedMounts() : 0; }

CRect CTargetTypeDlg::WeaponTextRect(const CRect& rect) const {
    CRect shown = rect;
    if (m_nMode != kModeGunfire) shown.OffsetRect(0, -kNoRoundLift);
    return shown;
}

BOOL CTargetTypeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nMode = std::clamp(m_nMode, 0, kModeCount - 1);
    // The picture paints its own buttons; Enter and Esc still reach OK and cancel without them.
    SetUpPictureDialog(*this, kPictures[m_nMode], m_picture, kCompactSize);

    m_strWeapon.Empty();
    if (m_pFireList && m_pFireList->m_nWeaponKey >= 0 && m_pFireList->m_nWeaponKey < kShipWeaponCount)
        m_strWeapon = kShipWeapons[m_pFireList->m_nWeaponKey].name;

    if (m_nMode != kModeDepthCharges) {
        m_pNumberEdit = std::make_unique<CNumberEdit>();
        m_pNumberEdit->CreateEx(0, WC_EDIT, "0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT,
                                kNumberEdit, this, kNumberEditId);
        m_pNumberEdit->SetFont(GetFont());
        m_pTypeCombo = std::make_unique<CTabComboBox>();
        m_pTypeCombo->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                                 CBS_HASSTRINGS | CBS_NOINTEGRALHEIGHT,
                             kTypeCombo, this, kTypeComboId);
        FillTargetTypes();
        UpdateTargetCountRange();
    }

    CenterWindow(GetMainFrameWnd());
    CPoint ok = kOkButton.CenterPoint();
    ClientToScreen(&ok);
    SetCursorPos(ok.x, ok.y);
    return TRUE;
}

void CTargetTypeDlg::FillTargetTypes() {
    if (!m_pTypeCombo) return;
    m_pTypeCombo->ResetContent();
    m_typeRefusals.clear();
    const CShipArray empty;
    const CShipArray& enemy = m_pTargets ? *m_pTargets : empty;
    const auto add = [this](const CString& text, int refusal) {
        m_pTypeCombo->AddString(text);
        m_typeRefusals.push_back(refusal);
    };
    const auto counted = [&add](const char* format, int count, int refusal) {
        add(Counted(format, count), count > 0 ? 0 : refusal);
    };
    if (m_nMode == kModeTorpedoes) {
        counted("空母　(%2d)", enemy.CountCarriers(), kRefusalNoCarriers);
        counted("戦艦　(%2d)", enemy.CountBattleships(), kRefusalNoBattleships);
        counted("巡洋艦(%2d)", enemy.CountCruisers(), kRefusalNoCruisers);
        counted("小型艦(%2d)", enemy.CountSmallShips(), kRefusalNoSmallShips);
        counted("その他(%2d)", CountOthers(enemy), kRefusalNoMerchants);
    } else {
        counted("戦艦　(%2d)", enemy.CountBattleships(), kRefusalNoBattleships);
        counted("巡洋艦(%2d)", enemy.CountCruisers(), kRefusalNoCruisers);
        counted("小型艦(%2d)", enemy.CountSmallShips(), kRefusalNoSmallShips);
    }
    add("無指定", 0);
    add(kAnyText, 0);
    m_pTypeCombo->SetCurSel(GetAnyTypeEntry());
    if (m_pFireList) m_pFireList->m_nTargetType = GetAnyTypeEntry();
}

void CTargetTypeDlg::UpdateTargetCountRange() {
    if (m_nMode == kModeDepthCharges) return;
    CTamrelDoc* doc = GetFrameDocument();
    const int limit = doc ? doc->m_SinarioHeader.GetMaxAttackCount() : CSinarioHeader().GetMaxAttackCount();
    const int enemies = m_pTargets ? m_pTargets->GetSize() : 0;
    m_nMaxTargets = std::max(0, std::min({limit, enemies, MountTotal()}));
    const bool any = m_pFireList && m_pFireList->m_nTargetType == GetAnyTypeEntry();
    if (m_nMaxTargets > 0) {
        m_strRange.Format("%d～%d", 1, m_nMaxTargets);
        if (m_nChosenCount >= m_nMaxTargets) m_nChosenCount = m_nMaxTargets;
        if (any) {
            // The caller's automatic plan sets the number of targets.
            m_strRange = kAnyRangeText;
            if (m_pNumberEdit) {
                m_pNumberEdit->EnableWindow(FALSE);
                m_pNumberEdit->SetNumberText(kAnyText);
            }
        } else {
            if (m_pNumberEdit) m_pNumberEdit->EnableWindow(TRUE);
            ShowTargetCount();
            if (m_pFireList) m_pFireList->m_nTargetCount = m_nChosenCount;
        }
    } else {
        m_strRange = kNoTargetsText;
        if (m_pNumberEdit) m_pNumberEdit->EnableWindow(FALSE);
        if (m_pFireList) m_pFireList->m_nTargetCount = 0;
    }
    InvalidateText(kTargetRangeText);
}

void CTargetTypeDlg::SetTargetCount(int count) {
    // The field is disabled while nothing may fire or the plan chooses the number; a late report
    // of it changes nothing.
    const bool any = m_pFireList && m_pFireList->m_nTargetType == GetAnyTypeEntry();
    if (m_nMaxTargets <= 0 || any) return;
    if (count == -1) count = m_nMaxTargets;
    count = std::max(1, std::min(count, m_nMaxTargets));
    m_nChosenCount = count;
    if (m_pFireList) m_pFireList->m_nTargetCount = count;
    ShowTargetCount();
}

void CTargetTypeDlg::ShowTargetCount() {
    if (m_pNumberEdit) m_pNumberEdit->SetNumberText(CNumberText::Format(m_nChosenCount).c_str());
}

void CTargetTypeDlg::OnTargetTypeChange() {
    if (!m_pTypeCombo || !m_pFireList) return;
    const int entry = m_pTypeCombo->GetCurSel();
    if (entry < 0) return;
    m_pFireList->m_nTargetType = entry;
    UpdateTargetCountRange();
}

void CTargetTypeDlg::OpenMountList() {
    if (!m_bMountListEnabled) return;
    m_bMountListEnabled = FALSE;
    m_bMountListLit = FALSE;
    m_pMountList = MountListRows::Create(*this, kMountList, kMountListId, m_pFireList);
    SetClientSize(*this, kExpandedSize);
    Invalidate(FALSE);
}

void CTargetTypeDlg::ConfirmDialog() {
    if (m_nMode != kModeDepthCharges && m_pTypeCombo) {
        const int refusal = GetTypeRefusal(m_pTypeCombo->GetCurSel());
        if (refusal != 0) {
            ShowNotice(kCaption, CString(GetRefusalText(refusal)));
            return;
        }
    }
    EndDialog(IDOK);
}

void CTargetTypeDlg::OnOK() { ConfirmDialog(); }

void CTargetTypeDlg::OnCancel() { EndDialog(IDCANCEL); }

void CTargetTypeDlg::OnDestroy() {
    // The calculator is the dialog's: it goes with it.
    if (m_pCalc) m_pCalc->DestroyWindow();
    m_pCalc = nullptr;
    CDialog::OnDestroy();
}

void CTargetTypeDlg::OnMountRowConfirmed(int row) {
    if (!m_pFireList || row < 0 || row >= m_pFireList->GetSize()) return;
    const int refusal = m_pFireList->GetRefusal(row);
    if (refusal != 0) {
        ShowNotice(kCaption, CString(GetRefusalText(refusal)));
        return;
    }
    m_pFireList->ToggleSelected(row);
    if (m_pMountList) m_pMountList->InvalidateItem(row);
    InvalidateText(WeaponTextRect(kMountTotalText));
    if (m_nMode != kModeDepthCharges) UpdateTargetCountRange();
}

void CTargetTypeDlg::OpenCalculator() {
    if (!m_pNumberEdit) return;
    if (m_pCalc) {
        m_pCalc->SetActiveWindow();
    } else {
        auto calc = std::make_unique<CCalcWnd>();
        calc->m_pSavedPos = m_calcPos;
        if (!calc->Create(this)) return;
        // It deletes itself when destroyed.
        m_pCalc = calc.release();
    }
    m_pCalc->m_nTargetId = static_cast<int>(kNumberEditId);
    m_pNumberEdit->SetHighlight(TRUE);
}

LRESULT CTargetTypeDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        ForgetClosedCalculator(wParam, m_pCalc, m_pNumberEdit.get());
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerListConfirmed:
        OnMountRowConfirmed(static_cast<int>(lParam));
        return 0;
    case kTriggerListEnter:
        ConfirmDialog();
        return 0;
    case kTriggerEscape: // also the combo box's Esc
        EndDialog(IDCANCEL);
        return 0;
    case kTriggerNumberEditClicked:
        if (m_pNumberEdit && m_pNumberEdit->IsWindowEnabled()) OpenCalculator();
        return 0;
    default:
        break;
    }
    // -1: the largest count.
    const std::optional<int> count = RequestedFieldCount(static_cast<int>(wParam), m_pNumberEdit.get(), m_pCalc, -1);
    if (!count) return 0;
    SetTargetCount(*count);
    // After a value came in, the calculator has done its work.
    if (m_pCalc) m_pCalc->DestroyWindow();
    return 0;
}

BOOL CTargetTypeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kTypeComboId && HIWORD(wParam) == CBN_SELCHANGE) {
        OnTargetTypeChange();
        return TRUE;
    }
    if (LOWORD(wParam) == kMountListId) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CTargetTypeDlg::InvalidateText(const CRect& rect) {
    if (!m_hWnd) return;
    InvalidateRect(&rect, FALSE);
}

void CTargetTypeDlg::OnPaint() {
    CPaintDC dc(this);
    const CSize size = m_bMountListEnabled ? kCompactSize : kExpandedSize;
    CPictureCanvas paint(dc, m_picture, size, kMissingPictureColor);
    if (m_bLongRange) paint.Face(kLongRangeMarker, kLongRangeFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
    if (!m_bMountListEnabled)
        paint.Face(kMountListButton, kMountListDisabledFace);
    else if (m_bMountListLit)
        paint.Face(kMountListButton, kMountListLitFace);

    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    const auto text = [&canvas](const CString& value, CRect rect, UINT align) {
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    if (m_nMode == kModeGunfire) {
        text(Counted("%d", m_nRound), kRoundText, DT_RIGHT);
        text(Counted("%d", m_nRange), kRangeText, DT_RIGHT);
    }
    text(m_strWeapon, WeaponTextRect(kWeaponText), DT_LEFT);
    text(Counted("%d", MountTotal()), WeaponTextRect(kMountTotalText), DT_RIGHT);
    if (m_nMode != kModeDepthCharges) text(m_strRange, kTargetRangeText, DT_LEFT);
    canvas.SelectObject(oldFont);
}

void CTargetTypeDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    FollowHover(*this, m_bOkLit, kOkButton, point);
    if (m_bMountListEnabled) FollowHover(*this, m_bMountListLit, kMountListButton, point);
    HoldMouseWhileLit(*this, m_bCancelLit || m_bOkLit || m_bMountListLit);
    CDialog::OnMouseMove(flags, point);
}

void CTargetTypeDlg::OnLButtonDown(UINT flags, CPoint point) {
    const auto release = [this](BOOL& lit, const CRect& button) {
        lit = FALSE;
        InvalidateRect(&button, FALSE);
        if (CWnd::GetCapture() == this) ReleaseCapture();
    };
    if (m_bCancelLit) {
        release(m_bCancelLit, kCancelButton);
        EndDialog(IDCANCEL);
        return;
    }
    if (m_bOkLit) {
        release(m_bOkLit, kOkButton);
        ConfirmDialog();
        return;
    }
    if (m_bMountListLit && m_bMountListEnabled) {
        release(m_bMountListLit, kMountListButton);
        OpenMountList();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CTargetTypeDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    ContextMenuWithMountList(wnd, point, m_pMountList.get(), m_pFireList);
}

bool CTargetTypeDlg::HasTextRows(UINT id) const { return id == kTypeComboId || id == kMountListId; }

void CTargetTypeDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (!drawItem) return CDialog::OnDrawItem(id, drawItem);
    if (id == static_cast<int>(kMountListId)) return DrawMountRow(drawItem);
    if (id == static_cast<int>(kTypeComboId))
        return DrawTypeEntry(*drawItem, m_pTypeCombo.get(), GetTypeRefusal(static_cast<int>(drawItem->itemID)) != 0);
    CDialog::OnDrawItem(id, drawItem);
}

void CTargetTypeDlg::DrawMountRow(DRAWITEMSTRUCT* drawItem) {
    MountListRows::DrawRow(*drawItem, GetFont(), m_pFireList,
                           {kTypeColumn, kNameColumn, kDamageColumn, kMountsRight - 30, kMountsRight, kUsesRight});
}
