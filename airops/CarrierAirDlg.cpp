#include "airops/CarrierAirDlg.h"

#include <algorithm>

#include "air/AirForce.h"
#include "airops/CarrierAirLayout.h"
#include "airops/FleetShipListItem.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Class.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipContextMenu.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CCarrierAirDlg, CDialog)

using namespace CarrierAirLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kShipListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {200, 30, 100, 200}},
};
constexpr DialogTemplate kTemplate{kTemplateId, {0, 0, 396, 295}, "ＭＳ ゴシック",
                                   9,           nullptr,          DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP,
                                   0,           kTemplateItems};

// Menu 163's ship sub-menu; its second item undoes a port loading, which has no place here.

constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

void DrawCell(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    CRect cell = rect;
    dc.FillSolidRect(cell, CCarrierAirDlg::kTextGround);
    dc.DrawText(text, &cell, align | kCellFormat);
}

CString Number(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

CRect ReturnEditRect(int k) { return RowCell(kReturnEdit, ReturningRowTop(k)); }
CRect ReturnDataRect(int k) { return DataButtonCell(kReturnData, ReturningRowTop(k)); }
CRect ShipDataRect(int j) { return DataButtonCell(kShipData, ShipRowTop(j)); }

} // namespace

CCarrierAirDlg::CCarrierAirDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CCarrierAirDlg::~CCarrierAirDlg() = default;

BOOL CCarrierAirDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize, {kShipListId});
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT,
                  kShipList, this, kShipListId);
    CTamrelDoc* doc = GetFrameDocument();
    CAirList returning(CCarrierLandingRules::kReturningSlots);
    if (m_pAirForce) m_pAirForce->CollectSurvivors(returning);
    if (doc && m_pFleet) {
        m_pRules = std::make_unique<CCarrierLandingRules>(m_pFleet, doc->m_ShipArray, returning);
        m_strFleetName = m_pFleet->GetDisplayName();
    }
    const int ships = m_pRules ? m_pRules->GetShipCount() : 0;
    for (int i = 0; i < ships; ++i) {
        CString name;
        m_pRules->GetShip(i)->GetShipName(name);
        m_list.AddString(name);
    }
    m_list.SetCurSel(m_nSelected);
    for (int k = 0; k < kReturningRows; ++k) {
        m_fields.Create(this, kFirstEditId + static_cast<UINT>(k), ReturnEditRect(k));
        CNumberEdit* field = m_fields.Field(static_cast<int>(kFirstEditId) + k);
        field->SetFont(&FontGothic14);
        if (!m_pRules || !m_pRules->GetReturningType(k)) field->ShowWindow(SW_HIDE);
    }
    UpdateEdits();
    return TRUE;
}

void CCarrierAirDlg::UpdateEdits() {
    if (!m_pRules) return;
    for (int k = 0; k < kReturningRows; ++k) {
        if (!m_pRules->GetReturningType(k)) continue;
        const int id = static_cast<int>(kFirstEditId) + k;
        CNumberEdit* field = m_fields.Field(id);
        if (!field) continue;
        if (m_pRules->GetRefusal(m_nSelected, k) != 0) {
            m_fields.Enable(id, false);
            field->SetNumberText("");
        } else {
            m_fields.Enable(id, true);
            const int landed = m_pRules->GetLanded(m_nSelected, k);
            m_fields.Show(id, landed, landed);
        }
    }
}

void CCarrierAirDlg::SetLanding(int slot, int value) {
    if (!m_pRules) return;
    m_pRules->SetLanding(m_nSelected, slot, value);
    UpdateEdits();
    Invalidate(FALSE);
}

void CCarrierAirDlg::SelectShip(int ship) {
    if (!m_pRules || ship < 0 || ship >= m_pRules->GetShipCount()) return;
    m_fields.CloseCalculator();
    m_nSelected = ship;
    UpdateEdits();
    Invalidate(FALSE);
}

void CCarrierAirDlg::RunButton(int button) {
    if (button == kButtonOk) {
        FinishLanding();
        return;
    }
    if (!m_pRules) return;
    switch (button) {
    case kButtonFillByType:
        m_pRules->FillByType();
        break;
    case kButtonSpreadByType:
        m_pRules->SpreadByType();
        break;
    case kButtonFillByShip:
        m_pRules->FillByShip();
        break;
    default:
        m_pRules->ClearAll();
        break;
    }
    UpdateEdits();
    Invalidate(FALSE);
}

void CCarrierAirDlg::FinishLanding() {
    if (m_pRules && m_pRules->CountRemaining() > 0) {
        CMessageDlg question(this);
        question.m_nStyle = 1;
        question.m_strText = kUnlandedQuestion;
        question.m_nDefaultButton = IDNO;
        if (question.DoModal() != IDYES) return;
    }
    if (m_pRules) m_pRules->Commit();
    m_fields.CloseCalculator();
    EndDialog(IDOK);
}

// Enter, the OK button, Esc and the close box all end through the question: the aircraft already
// put on a ship are never dropped without a word.
void CCarrierAirDlg::OnOK() { FinishLanding(); }

void CCarrierAirDlg::OnCancel() { FinishLanding(); }

void CCarrierAirDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

BOOL CCarrierAirDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CCarrierAirDlg::PaintReturningRows(CDC& canvas, CPictureCanvas& paint) {
    const CAirList* remaining = m_pRules ? &m_pRules->GetRemaining() : nullptr;
    for (int k = 0; k < kReturningRows; ++k) {
        const int top = ReturningRowTop(k);
        const CAir* type = m_pRules ? m_pRules->GetReturningType(k) : nullptr;
        CString name, role, takeoff, count;
        if (type) {
            name = type->m_strShortName;
            type->GetRoleLetter(role);
            type->GetTakeoffName(takeoff);
            count = Number(remaining->GetCount(k, CAirList::kNotMoved));
            paint.Face(ReturnDataRect(k), m_nReturnDataHover == k ? kDataFaceLit.TopLeft() : kDataFace.TopLeft());
        }
        DrawCell(canvas, RowCell(kReturnType, top), name, DT_LEFT);
        DrawCell(canvas, RowCell(kReturnRole, top), role, DT_CENTER);
        DrawCell(canvas, RowCell(kReturnTakeoff, top), takeoff, DT_LEFT);
        DrawCell(canvas, RowCell(kReturnCount, top), count, DT_RIGHT);
    }
    DrawCell(canvas, kRemainingTotal, remaining ? Number(remaining->GetTotal(CAirList::kBoth)) : CString(), DT_RIGHT);
}

void CCarrierAirDlg::PaintShipPanel(CDC& canvas, CPictureCanvas& paint) {
    const CShip* ship = m_pRules ? m_pRules->GetShip(m_nSelected) : nullptr;
    const CAirList* working = m_pRules ? m_pRules->GetShipAir(m_nSelected) : nullptr;
    CString text;
    if (ship) ship->GetShipName(text);
    DrawCell(canvas, kShipName, text, DT_LEFT);
    for (int j = 0; j < kShipRows; ++j) {
        const int top = ShipRowTop(j);
        const CAir* type = working ? working->GetAir(j) : nullptr;
        if (!type && (!working || j >= working->m_nCapacity)) {
            canvas.FillSolidRect(ShipRowArea(j), kNoSlotColor);
            continue;
        }
        canvas.FillSolidRect(ShipRowArea(j), kTextGround);
        CString name, role, ready, moved, landed, both;
        if (type) {
            name = type->m_strShortName;
            type->GetRoleLetter(role);
            const int own = ship && ship->m_pAirList ? ship->m_pAirList->FindSlot(type) : -1;
            ready = Number(own >= 0 ? ship->m_pAirList->GetCount(own, CAirList::kNotMoved) : 0);
            moved = Number(own >= 0 ? ship->m_pAirList->GetCount(own, CAirList::kMoved) : 0);
            landed = Number(m_pRules->GetLandedInShipSlot(m_nSelected, j));
            both = Number(working->GetCount(j, CAirList::kBoth));
            paint.Face(ShipDataRect(j), m_nShipDataHover == j ? kDataFaceLit.TopLeft() : kDataFace.TopLeft());
        }
        DrawCell(canvas, RowCell(kShipType, top), name, DT_LEFT);
        DrawCell(canvas, RowCell(kShipRole, top), role, DT_CENTER);
        DrawCell(canvas, RowCell(kShipReady, top), ready, DT_RIGHT);
        DrawCell(canvas, RowCell(kShipMoved, top), moved, DT_RIGHT);
        DrawCell(canvas, RowCell(kShipLanded, top), landed, DT_RIGHT);
        DrawCell(canvas, RowCell(kShipWorking, top), both, DT_RIGHT);
    }
    text.Empty();
    if (ship && ship->m_pClass) ship->m_pClass->GetMaxAircraftText(text);
    DrawCell(canvas, kClassMaximum, text, DT_RIGHT);
    DrawCell(canvas, kShipTotal, working && ship ? Number(working->GetTotal(CAirList::kBoth)) : CString(), DT_RIGHT);
}

void CCarrierAirDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    canvas.SetBkMode(OPAQUE);

    CFont* oldFont = canvas.SelectObject(&FontPMincho16);
    canvas.SetTextColor(kFleetNameColor);
    canvas.SetBkColor(kFleetNameGround);
    CRect fleet = kFleetName;
    canvas.FillSolidRect(fleet, kFleetNameGround);
    canvas.DrawText(m_strFleetName, &fleet, DT_LEFT | kCellFormat);

    canvas.SelectObject(&FontGothic15);
    canvas.SetTextColor(kTextColor);
    canvas.SetBkColor(kTextGround);
    PaintReturningRows(canvas, paint);
    PaintShipPanel(canvas, paint);

    if (m_nHelpCode != 0) {
        canvas.SelectObject(&FontGothic16);
        canvas.SetBkMode(TRANSPARENT);
        canvas.SetTextColor(kHelpColor);
        CRect help = kHelpLine;
        canvas.DrawText(CString(GetRefusalText(m_nHelpCode)), &help, DT_LEFT | kCellFormat);
    }
    canvas.SelectObject(oldFont);
    if (m_nButtonHover >= 0)
        paint.Face(kButtons[static_cast<size_t>(m_nButtonHover)],
                   kLitFaces[static_cast<size_t>(m_nButtonHover)].TopLeft());
}

void CCarrierAirDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    int button = -1;
    for (int b = 0; b < kButtonCount; ++b)
        if (kButtons[static_cast<size_t>(b)].PtInRect(at)) button = b;
    int returnData = -1;
    int shipData = -1;
    int help = 0;
    if (m_pRules) {
        for (int k = 0; k < kReturningRows; ++k)
            if (m_pRules->GetReturningType(k) && ReturnDataRect(k).PtInRect(at)) returnData = k;
        const CAirList* working = m_pRules->GetShipAir(m_nSelected);
        for (int j = 0; j < kShipRows; ++j)
            if (working && working->GetAir(j) && ShipDataRect(j).PtInRect(at)) shipData = j;
        if (const int field = m_fields.DisabledFieldAt(at); field != 0)
            help = m_pRules->GetRefusal(m_nSelected, field - static_cast<int>(kFirstEditId));
    }
    if (button != m_nButtonHover || returnData != m_nReturnDataHover || shipData != m_nShipDataHover ||
        help != m_nHelpCode) {
        m_nButtonHover = button;
        m_nReturnDataHover = returnData;
        m_nShipDataHover = shipData;
        m_nHelpCode = help;
        Invalidate(FALSE);
    }
    HoldMouseWhileLit(*this, button >= 0 || returnData >= 0 || shipData >= 0);
    CDialog::OnMouseMove(flags, point);
}

void CCarrierAirDlg::OnLButtonDown(UINT flags, CPoint point) {
    m_fields.CloseCalculator();
    if (m_nReturnDataHover >= 0 || m_nShipDataHover >= 0) {
        CAir* type = nullptr;
        if (m_nReturnDataHover >= 0) {
            type = m_pRules->GetReturningType(m_nReturnDataHover);
        } else if (const CAirList* working = m_pRules->GetShipAir(m_nSelected)) {
            type = working->GetAir(m_nShipDataHover);
        }
        m_nReturnDataHover = -1;
        m_nShipDataHover = -1;
        Invalidate(FALSE);
        ShowAirDataSheet(type);
        return;
    }
    if (m_nButtonHover >= 0) {
        const int button = m_nButtonHover;
        m_nButtonHover = -1;
        HoldMouseWhileLit(*this, FALSE);
        RunButton(button);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CCarrierAirDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    CPoint inList = point;
    m_list.ScreenToClient(&inList);
    const int row = m_list.HitTestItem(inList);
    if (CShip* ship = m_pRules ? m_pRules->GetShip(row) : nullptr) {
        const int command = TrackShipContextMenu(*this, *ship, point, false);
        if (command == static_cast<int>(ID_SHOW_SHIP)) ShowShipDataSheet(ship);
        if (command == static_cast<int>(ID_CLOSE_MENU)) EndDialog(IDCANCEL);
        return;
    }
    // The developer's right-click close leaves without landing anything.
    if (RightClickCloses(*this, point)) {
        m_fields.CloseCalculator();
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

BOOL CCarrierAirDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kShipListId && HIWORD(wParam) == LBN_SELCHANGE) {
        SelectShip(m_list.GetCurSel());
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

HBRUSH CCarrierAirDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    if (ctlType == CTLCOLOR_LISTBOX) return FleetShipListItem::ListColors(*dc);
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CCarrierAirDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kShipListId) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    measureItem->itemHeight = static_cast<UINT>(FleetShipListItem::ItemHeight(this));
}

void CCarrierAirDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kShipListId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    const int row = static_cast<int>(drawItem->itemID);
    FleetShipListItem::DrawRequested(*drawItem, m_pRules ? m_pRules->GetShip(row) : nullptr);
}

LRESULT CCarrierAirDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A typed count: digits beyond the largest int stop there, anything else counts 0.
    const auto typed = [](const std::string& text) { return std::max(0, CNumberText::Read(text)); };
    if (m_fields.HandleMessage(message, wParam, lParam, typed, [this](int id, int value) {
            SetLanding(id - static_cast<int>(kFirstEditId),
                       value == CLoadFields::kMaximum ? CCarrierLandingRules::kAsManyAsPossible : value);
        }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}
