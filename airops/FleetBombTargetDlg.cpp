#include "airops/FleetBombTargetDlg.h"

#include <optional>

#include "air/AirForce.h"
#include "airops/BombTargetControls.h"
#include "airops/BombTargetFace.h"
#include "airops/FleetBombTargetLayout.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/BasePoint.h"
#include "model/RefusalTexts.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"
#include "shell/FrameSheets.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CFleetBombTargetDlg, CRaidTargetDlg)

using namespace FleetBombTargetLayout;

namespace {

using BombTargetControls::kRefused;
using BombTargetControls::kText;
// The air type pop-up of the map's context menus.
constexpr int kAirTypeSubMenu = 3;

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kUnitListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 100, 50}},
    {kCountEditId, WC_EDIT, nullptr, ES_AUTOHSCROLL | WS_TABSTOP, 0, {7, 95, 40, 12}},
    {kKindComboId, WC_COMBOBOX, nullptr, CBS_DROPDOWNLIST | WS_TABSTOP, 0, {7, 110, 60, 80}},
};
constexpr DialogTemplate kTemplate{kTemplateId,
                                   {0, 0, 255, 150},
                                   "ＭＳ ゴシック",
                                   9,
                                   "",
                                   DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION,
                                   0,
                                   kTemplateItems};

} // namespace

CFleetBombTargetDlg::CFleetBombTargetDlg(CWnd* parent)
    : CRaidTargetDlg(kTemplate, parent, kUnitListId, kKindComboId, kRowExtraHeight) {}

CFleetBombTargetDlg::~CFleetBombTargetDlg() = default;

BOOL CFleetBombTargetDlg::OnInitDialog() {
    CRaidTargetDlg::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize, {kUnitListId, kCountEditId, kKindComboId});
    // The face is composed with the unit's picture, so it is kept as pixels too.
    m_plainFace.Load(kPicture, kPictureSize);

    CTamrelDoc* doc = FrameDocument();
    CShipArray fleet;
    CShipTypeCount tally;
    if (m_pAirForce && m_pAirForce->m_pTarget) {
        m_strFleetName = m_pAirForce->m_pTarget->GetDisplayName();
        if (doc) doc->m_ShipArray.CollectShipsAt(m_pAirForce->m_pTarget, &fleet);
        fleet.CountTypes(tally);
    }
    if (m_pAirForce) m_pAirForce->FormatRaidKind(m_strRaidKind);
    const int limit = doc ? doc->m_SinarioHeader.GetMaxAttackCount() : CSinarioHeader().GetMaxAttackCount();
    const CAirListPlus none;
    m_pRules = std::make_unique<CFleetBombTargetRules>(m_pAirForce ? m_pAirForce->m_Group : none, tally,
                                                       fleet.GetSize(), limit);

    CreateControls(kUnitList, kCountEditId, kCountEdit, kKindCombo);

    FillUnitList();
    FillKindCombo();
    ComposeUnitPicture();
    ShowMaximum();
    return TRUE;
}

void CFleetBombTargetDlg::FillUnitList() {
    m_list.ResetContent();
    // The rows draw themselves from the rules; the strings only count them.
    for (int place = 0; place < CFleetBombTargetRules::kUnitPlaces; ++place)
        if (m_pRules->HasUnit(place)) m_list.AddString(m_pRules->UnitRowText(place));
    m_list.SetCurSel(m_pRules->GetChosenUnit());
}

void CFleetBombTargetDlg::FillKindCombo() {
    m_pCombo->ResetContent();
    for (int kind = 0; kind < CFleetBombTargetRules::kKindCount; ++kind)
        m_pCombo->AddString(m_pRules->KindText(kind));
    m_pCombo->SetCurSel(m_pRules->GetKind());
}

void CFleetBombTargetDlg::ShowMaximum() {
    if (m_pRules->GetMaximum() != 0) {
        const bool any = m_pRules->GetKind() == CFleetBombTargetRules::kKindAny;
        m_count.Edit()->EnableWindow(any ? FALSE : TRUE);
        m_count.Edit()->SetNumberText(m_pRules->CountFieldText());
    } else if (m_count.Edit()->IsWindowEnabled()) {
        m_count.Edit()->EnableWindow(FALSE);
    }
    InvalidateRect(&kCountRange, FALSE);
    InvalidateRect(&kStartButton, FALSE);
}

void CFleetBombTargetDlg::SetCount(int v) {
    m_pRules->SetCount(v);
    CString text;
    text.Format("%d", m_pRules->GetCount());
    m_count.Edit()->SetNumberText(text);
    m_count.CloseCalculator();
}

void CFleetBombTargetDlg::ComposeUnitPicture() {
    ComposeAircraftFace(m_plainFace, m_face, m_picture, kUnitFrame, kUnitFramePicture, kUnitSymbolPicture,
                        m_pRules->GetUnitType(m_pRules->GetChosenUnit()));
    InvalidateRect(&kUnitFrame, FALSE);
    InvalidateRect(&kBombLoad, FALSE);
}

int CFleetBombTargetDlg::PlaceOfRow(int row) const {
    // The rows are the working list's places in order.
    for (int place = 0, shown = 0; place < CFleetBombTargetRules::kUnitPlaces; ++place)
        if (m_pRules->HasUnit(place) && shown++ == row) return place;
    return -1;
}

void CFleetBombTargetDlg::OnRowConfirmed(int row) {
    const int place = PlaceOfRow(row);
    const int old = m_pRules->GetChosenUnit();
    if (place < 0 || place == old) return;
    if (const int refusal = m_pRules->GetUnitRefusal(place)) {
        ShowNotice(m_pRules->GetUnitType(place)->m_strName.GetString(), CString(GetRefusalText(refusal)));
        return;
    }
    m_pRules->ChooseUnit(place);
    m_list.InvalidateItem(old);
    m_list.InvalidateItem(row);
    ShowMaximum();
    ComposeUnitPicture();
}

void CFleetBombTargetDlg::AskToEnd() {
    if (m_pRules->WorkingList().HasArmedAircraft() && !ConfirmEnd()) return;
    m_count.CloseCalculator();
    EndDialog(IDCANCEL);
}

void CFleetBombTargetDlg::Start() {
    if (!m_pRules->CanStart()) {
        // A kind that has ships, or none to have, gives no reason: nothing is shown.
        const CString why = m_pRules->StartRefusalText();
        if (!why.IsEmpty()) ShowNotice(kStartCaption, why);
        return;
    }
    m_Order.slot = m_pAirForce ? m_pRules->FormationSlot(m_pAirForce->m_Group) : -1;
    m_Order.kind = m_pRules->GetKind();
    m_Order.count = m_pRules->GetCount();
    m_Order.maximum = m_pRules->GetMaximum();
    m_count.CloseCalculator();
    EndDialog(IDOK);
}

BOOL CFleetBombTargetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kKindComboId && HIWORD(wParam) == CBN_SELCHANGE) {
        const int kind = m_pCombo->GetCurSel();
        if (kind >= 0) m_pRules->SetKind(kind);
        ShowMaximum();
        return TRUE;
    }
    if (LOWORD(wParam) == kUnitListId) return TRUE;
    return CRaidTargetDlg::OnCommand(wParam, lParam);
}

void CFleetBombTargetDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    const auto text = [&canvas](const CString& value, CRect rect, UINT align) {
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    };
    text(m_strFleetName, kFleetName, DT_LEFT);
    text(m_strRaidKind, kRaidKind, DT_LEFT);
    text(m_pRules->BombLoadText(), kBombLoad, DT_LEFT);
    text(m_pRules->RangeText(), kCountRange, DT_RIGHT);
    canvas.SelectObject(oldFont);
    if (m_bInfoLit) paint.Face(kInfoButton, kInfoLitFace);
    if (m_bEndLit) paint.Face(kEndButton, kEndLitFace);
    if (!m_pRules->CanStart())
        paint.Face(kStartButton, m_bStartLit ? kStartGreyLitFace : kStartGreyFace);
    else if (m_bStartLit)
        paint.Face(kStartButton, kStartLitFace);
}

void CFleetBombTargetDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    const bool overCalculator = m_count.IsOverCalculator(screen);
    const CPoint away(-1, -1);
    FollowHover(*this, m_bInfoLit, kInfoButton, overCalculator ? away : point);
    FollowHover(*this, m_bEndLit, kEndButton, overCalculator ? away : point);
    FollowHover(*this, m_bStartLit, kStartButton, overCalculator ? away : point);
    HoldMouseWhileLit(*this, m_bInfoLit || m_bEndLit || m_bStartLit);
    CRaidTargetDlg::OnMouseMove(flags, point);
}

void CFleetBombTargetDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (CWnd::GetCapture() == this) ReleaseCapture();
    if (m_bInfoLit) {
        m_bInfoLit = FALSE;
        InvalidateRect(&kInfoButton, FALSE);
        if (m_pAirForce) ShowUnitDataSheet(m_pAirForce->m_pTarget);
        return;
    }
    if (m_bEndLit) {
        m_bEndLit = FALSE;
        InvalidateRect(&kEndButton, FALSE);
        AskToEnd();
        return;
    }
    if (m_bStartLit) {
        Start();
        return;
    }
    CRaidTargetDlg::OnLButtonDown(flags, point);
}

void CFleetBombTargetDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    // Only the unit list's rows have a menu; elsewhere there is nothing to show.
    int row = -1;
    CPoint at = point;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: the selected row, the menu at its centre.
        if (wnd != &m_list) return;
        row = m_list.GetCurSel();
        if (row < 0) return CRaidTargetDlg::OnContextMenu(wnd, point);
        CRect rect;
        m_list.GetItemRect(row, &rect);
        at = rect.CenterPoint();
        m_list.ClientToScreen(&at);
    } else {
        CPoint inList = point;
        m_list.ScreenToClient(&inList);
        row = m_list.HitTestItem(inList);
    }
    CAir* type = m_pRules->GetUnitType(PlaceOfRow(row));
    if (!type) return;
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_MENU_MAP_POPUP) ? menu.GetSubMenu(kAirTypeSubMenu) : nullptr;
    if (!popup) return;
    popup->ModifyMenu(ID_SHOW_AIR, MF_BYCOMMAND | MF_STRING, ID_SHOW_AIR, type->m_strName + "の表示(&I)");
    const UINT command = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    if (command != ID_SHOW_AIR) return;
    ShowAirDataSheet(type);
}

void CFleetBombTargetDlg::DrawListRow(DRAWITEMSTRUCT& drawItem) const {
    const int place = PlaceOfRow(static_cast<int>(drawItem.itemID));
    const CString text = place >= 0 ? m_pRules->UnitRowText(place) : CString();
    BombTargetControls::DrawListRow(drawItem, place >= 0 ? &text : nullptr,
                                    place >= 0 && m_pRules->GetUnitRefusal(place) ? kRefused : kText);
}

void CFleetBombTargetDlg::DrawComboItem(DRAWITEMSTRUCT& drawItem) const {
    const int kind = static_cast<int>(drawItem.itemID);
    const CString text = kind >= 0 ? m_pRules->KindText(kind) : CString();
    BombTargetControls::DrawComboItem(drawItem, kind >= 0 ? &text : nullptr,
                                      kind >= 0 && m_pRules->GetKindRefusal(kind) ? kRefused : kText);
}

int RunFleetBombTargetDialog(CWnd* parent, CAirForce* raid, FleetBombOrder& order) {
    CFleetBombTargetDlg dlg(parent);
    dlg.m_pAirForce = raid;
    const int result = static_cast<int>(dlg.DoModal());
    if (result == IDOK) order = dlg.m_Order;
    return result;
}
