#include "airops/BaseBombTargetDlg.h"

#include <optional>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/RaidShipsInPort.h"
#include "airops/BaseBombTargetLayout.h"
#include "airops/BaseBombTargetRules.h"
#include "airops/BombTargetControls.h"
#include "airops/BombTargetFace.h"
#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/RefusalTexts.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CBaseBombTargetDlg, CRaidTargetDlg)

using namespace BaseBombTargetLayout;

namespace {

using BombTargetControls::kRefused;
using BombTargetControls::kText;
constexpr COLORREF kGreyed = RGB(128, 128, 128);
// The air type pop-up of the map's context menus.
constexpr int kAirTypeSubMenu = 3;

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kSlotListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 100, 50}},
    {kShipKindComboId, WC_COMBOBOX, nullptr, CBS_DROPDOWNLIST | WS_TABSTOP, 0, {7, 95, 60, 80}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 255, 166}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION,
    0,           kTemplateItems};

// Opens the data window of the object; without the data windows installed the player is told so.
void OpenDataWindow(PopupKind kind, CObject* object) {
    CMainFrame* frame = GetMainFrame();
    if (frame) CPopupFrameKinds::OpenOrTell(*frame, kind, object);
}

} // namespace

CBaseBombTargetDlg::CBaseBombTargetDlg(CWnd* parent)
    : CRaidTargetDlg(kTemplate, parent, kSlotListId, kShipKindComboId, kRowExtraHeight) {}

CBaseBombTargetDlg::~CBaseBombTargetDlg() = default;

BOOL CBaseBombTargetDlg::OnInitDialog() {
    CRaidTargetDlg::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize, {kSlotListId, kShipKindComboId});
    // The face is composed with the slot's aircraft, so it is kept as pixels too.
    m_plainFace.Load(kPicture, kPictureSize);

    CTamrelDoc* doc = FrameDocument();
    CShipArray inPort;
    CShipTypeCount tally;
    BaseBombFacts facts;
    if (m_pAirForce && m_pAirForce->m_pTarget) {
        m_strTargetName = m_pAirForce->m_pTarget->GetDisplayName();
        if (IsBase(m_pAirForce->m_pTarget)) facts = BaseBombFacts::Of(*static_cast<CBase*>(m_pAirForce->m_pTarget));
        if (doc)
            CollectRaidShipsInPort(*m_pAirForce, doc->m_ShipArray, doc->m_CountryArray,
                                   doc->GetKeyBase(KeyBase::SanDiego), doc->GetKeyBase(KeyBase::SanFrancisco), inPort);
        inPort.CountTypes(tally);
    }
    m_nShipsInPort = inPort.GetSize();
    if (m_pAirForce) m_pAirForce->FormatRaidKind(m_strRaidKind);
    const int limit = doc ? doc->m_SinarioHeader.GetMaxAttackCount() : CSinarioHeader().GetMaxAttackCount();
    static const CAirListPlus none;
    m_pRules = std::make_unique<CBaseBombTargetRules>(m_pAirForce ? m_pAirForce->m_Group : none, facts, tally,
                                                      m_nShipsInPort, limit);

    CreateControls(kSlotList, kCountEditId, kCountEdit, kShipKindCombo);

    FillSlotList();
    FillShipKindCombo();
    ComposeSlotPicture();
    ShowCount();
    return TRUE;
}

void CBaseBombTargetDlg::FillSlotList() {
    m_list.ResetContent();
    // The rows draw themselves from the rules; the strings only count them.
    for (int place = 0; place < CBaseBombTargetRules::kSlotPlaces; ++place)
        if (m_pRules->HasPlace(place)) m_list.AddString(m_pRules->SlotRowText(place));
    m_list.SetCurSel(m_pRules->HasPlace(m_pRules->GetPlace()) ? m_pRules->GetPlace() : -1);
}

void CBaseBombTargetDlg::FillShipKindCombo() {
    m_pCombo->ResetContent();
    for (int shipKind = 0; shipKind < PortShipKinds::kCount; ++shipKind)
        m_pCombo->AddString(m_pRules->ShipKindText(shipKind));
    m_pCombo->SetCurSel(m_pRules->GetShipKind());
}

void CBaseBombTargetDlg::ShowCount() {
    const BOOL editable = m_pRules->IsCountEditable() ? TRUE : FALSE;
    if ((m_count.Edit()->IsWindowEnabled() ? TRUE : FALSE) != editable) m_count.Edit()->EnableWindow(editable);
    m_count.Edit()->SetNumberText(m_pRules->CountFieldText());
    // With nothing in port to choose from, the ship kinds are greyed.
    const BOOL choosable = m_pRules->GetMaximum() != 0 ? TRUE : FALSE;
    if ((m_pCombo->IsWindowEnabled() ? TRUE : FALSE) != choosable) m_pCombo->EnableWindow(choosable);
    InvalidateRect(&kCountRange, FALSE);
    InvalidateRect(&kAttackButton, FALSE);
}

void CBaseBombTargetDlg::SetCount(int v) {
    m_pRules->SetCount(v);
    m_count.Edit()->SetNumberText(m_pRules->CountFieldText());
    m_count.CloseCalculator();
}

bool CBaseBombTargetDlg::CountOpensCalculator() const { return m_pRules->IsCountEditable(); }

void CBaseBombTargetDlg::ComposeSlotPicture() {
    ComposeAircraftFace(m_plainFace, m_face, m_picture, kSlotFrame, kSlotFramePicture, kSlotSymbolPicture,
                        m_pRules->GetSlotType(m_pRules->GetPlace()));
    InvalidateRect(&kSlotFrame, FALSE);
    InvalidateRect(&kLoadout, FALSE);
}

void CBaseBombTargetDlg::OnRowConfirmed(int row) {
    // The rows are the places in order.
    if (!m_pRules->HasPlace(row) || row == m_pRules->GetPlace()) return;
    const int old = m_pRules->GetPlace();
    m_pRules->SelectPlace(row);
    m_list.InvalidateItem(old);
    m_list.InvalidateItem(row);
    for (const CRect& button : kKindButtons)
        InvalidateRect(&button, FALSE);
    ShowCount();
    ComposeSlotPicture();
}

void CBaseBombTargetDlg::OnKindClicked(int kind) {
    if (const int refusal = m_pRules->SelectKind(kind)) {
        ShowNotice(kAttackCaption, CString(GetRefusalText(refusal)));
        return;
    }
    for (const CRect& button : kKindButtons)
        InvalidateRect(&button, FALSE);
    ShowCount();
}

void CBaseBombTargetDlg::AskToEnd() {
    if (!ConfirmEnd()) return;
    m_count.CloseCalculator();
    m_Order = BaseBombOrder{};
    EndDialog(IDCANCEL);
}

void CBaseBombTargetDlg::Attack() {
    if (const int refusal = m_pRules->Accept(m_Order)) {
        ShowNotice(kAttackCaption, CString(GetRefusalText(refusal)));
        return;
    }
    m_count.CloseCalculator();
    EndDialog(IDOK);
}

void CBaseBombTargetDlg::ShowBase() {
    CBasePoint* target = m_pAirForce ? m_pAirForce->m_pTarget : nullptr;
    OpenDataWindow(PopupKind::BaseData, target);
}

BOOL CBaseBombTargetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id == kShipKindComboId && HIWORD(wParam) == CBN_SELCHANGE) {
        const int shipKind = m_pCombo->GetCurSel();
        if (shipKind >= 0) m_pRules->SetShipKind(shipKind);
        ShowCount();
        return TRUE;
    }
    if (id == kSlotListId) return TRUE;
    if (id == ID_SHOW_AIR) {
        if (CAir* type = m_pRules->GetSlotType(m_nMenuPlace)) OpenDataWindow(PopupKind::AirData, type);
        return TRUE;
    }
    // The close request of the right-click menu ends nothing here: only the end button does.
    if (id == ID_CLOSE_MENU) {
        OnCancel();
        return TRUE;
    }
    return CRaidTargetDlg::OnCommand(wParam, lParam);
}

void CBaseBombTargetDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    for (int kind = 0; kind < CBaseBombTargetRules::kKindCount; ++kind) {
        const auto k = static_cast<size_t>(kind);
        if (m_pRules->GetKindRefusal(kind))
            paint.Face(kKindButtons[k], kKindRefusedFaces[k]);
        else if (m_kindLit[k])
            paint.Face(kKindButtons[k], kKindLitFaces[k]);
        if (kind == m_pRules->GetSelectedKind()) paint.Face(CRect(kKindMarks[k], kMarkSize), kMarkFace);
    }
    if (m_bBaseLit) paint.Face(kBaseButton, kBaseLitFace);
    if (m_bEndLit) paint.Face(kEndButton, kEndLitFace);
    if (m_pRules->GetSelectionRefusal())
        paint.Face(kAttackButton, kAttackRefusedFace);
    else if (m_bAttackLit)
        paint.Face(kAttackButton, kAttackLitFace);

    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    const auto text = [&canvas](const CString& value, CRect rect, UINT align) {
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    };
    text(m_strTargetName, kTargetName, DT_LEFT);
    text(m_strRaidKind, kRaidKind, DT_LEFT);
    text(m_pRules->LoadoutText(), kLoadout, DT_LEFT);
    text(m_pRules->RangeText(), kCountRange, DT_RIGHT);
    canvas.SelectObject(oldFont);
}

void CBaseBombTargetDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    const bool overCalculator = m_count.IsOverCalculator(screen);
    const CPoint at = overCalculator ? CPoint(-1, -1) : point;
    BOOL anyLit = FALSE;
    for (size_t k = 0; k < kKindButtons.size(); ++k) {
        FollowHover(*this, m_kindLit[k], kKindButtons[k], at);
        anyLit = anyLit || m_kindLit[k];
    }
    FollowHover(*this, m_bBaseLit, kBaseButton, at);
    FollowHover(*this, m_bEndLit, kEndButton, at);
    FollowHover(*this, m_bAttackLit, kAttackButton, at);
    HoldMouseWhileLit(*this, anyLit || m_bBaseLit || m_bEndLit || m_bAttackLit);
    CRaidTargetDlg::OnMouseMove(flags, point);
}

void CBaseBombTargetDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (CWnd::GetCapture() == this) ReleaseCapture();
    for (size_t k = 0; k < kKindButtons.size(); ++k) {
        if (!m_kindLit[k]) continue;
        OnKindClicked(static_cast<int>(k));
        return;
    }
    if (m_bBaseLit) {
        m_bBaseLit = FALSE;
        InvalidateRect(&kBaseButton, FALSE);
        ShowBase();
        return;
    }
    if (m_bEndLit) {
        m_bEndLit = FALSE;
        InvalidateRect(&kEndButton, FALSE);
        AskToEnd();
        return;
    }
    if (m_bAttackLit) {
        Attack();
        return;
    }
    CRaidTargetDlg::OnLButtonDown(flags, point);
}

void CBaseBombTargetDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    int row = -1;
    bool inList = false;
    CPoint at = point;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: the selected row, the menu at its centre.
        if (wnd != &m_list) return CRaidTargetDlg::OnContextMenu(wnd, point);
        row = m_list.GetCurSel();
        CRect rect;
        if (row < 0 || m_list.GetItemRect(row, &rect) == LB_ERR) return CRaidTargetDlg::OnContextMenu(wnd, point);
        at = rect.CenterPoint();
        m_list.ClientToScreen(&at);
    } else {
        CPoint listPoint = point;
        m_list.ScreenToClient(&listPoint);
        CRect client;
        m_list.GetClientRect(&client);
        inList = client.PtInRect(listPoint);
        if (inList) row = m_list.HitTestItem(listPoint);
    }
    if (const CAir* type = m_pRules->GetSlotType(row)) {
        CMenu menu;
        CMenu* popup = menu.LoadMenu(IDR_MENU_MAP_POPUP) ? menu.GetSubMenu(kAirTypeSubMenu) : nullptr;
        if (!popup) return;
        m_nMenuPlace = row;
        popup->ModifyMenu(ID_SHOW_AIR, MF_BYCOMMAND | MF_STRING, ID_SHOW_AIR, type->m_strName + "の表示(&I)");
        if (CheckFlags[RIGHTCLICK]) popup->AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
        return;
    }
    // Outside the list the close request goes to the cancel command, which ends nothing here.
    if (!inList && RightClickCloses(*this, point)) {
        SendMessage(WM_CLOSE);
        return;
    }
    CRaidTargetDlg::OnContextMenu(wnd, point);
}

void CBaseBombTargetDlg::DrawListRow(DRAWITEMSTRUCT& drawItem) const {
    const int place = static_cast<int>(drawItem.itemID);
    const bool shown = m_pRules->HasPlace(place);
    const CString text = shown ? m_pRules->SlotRowText(place) : CString();
    BombTargetControls::DrawListRow(drawItem, shown ? &text : nullptr, kText);
}

void CBaseBombTargetDlg::DrawComboItem(DRAWITEMSTRUCT& drawItem) const {
    const int shipKind = static_cast<int>(drawItem.itemID);
    const CString text = shipKind >= 0 ? m_pRules->ShipKindText(shipKind) : CString();
    COLORREF color = shipKind >= 0 && m_pRules->GetShipKindRefusal(shipKind) ? kRefused : kText;
    if (!m_pCombo->IsWindowEnabled()) color = kGreyed;
    BombTargetControls::DrawComboItem(drawItem, shipKind >= 0 ? &text : nullptr, color);
}

BaseBombOrder RunBaseBombTargetDialog(CWnd* parent, CAirForce& group) {
    CBaseBombTargetDlg dlg(parent);
    dlg.m_pAirForce = &group;
    BaseBombOrder order;
    const int result = static_cast<int>(dlg.DoModal());
    if (result == IDOK) order = dlg.m_Order;
    order.result = result == IDOK ? IDOK : IDCANCEL;
    return order;
}
