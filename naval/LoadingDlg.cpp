#include "naval/LoadingDlg.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "naval/AirLoadDlg.h"
#include "naval/CarryLoadDlg.h"
#include "naval/FuelUnloadDlg.h"
#include "naval/LoadingLayout.h"
#include "naval/PortSupplyDlg.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipContextMenu.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CLoadingDlg, CDialog)

using namespace LoadingLayout;

namespace {

// The port's own dialogs of the two modes that only load.
template <class Dialog> bool RunPortDialog(CWnd* parent, CShip& ship, CBase& base, bool) {
    Dialog dlg(parent);
    dlg.m_pShip = &ship;
    dlg.m_pBase = &base;
    return dlg.DoModal() == IDOK;
}

} // namespace

Seam<CLoadingDlg::ShipDialogRunner> CLoadingDlg::s_pfnPortSupplyDlg{"CLoadingDlg::s_pfnPortSupplyDlg",
                                                                    &RunPortDialog<CPortSupplyDlg>};
Seam<CLoadingDlg::ShipDialogRunner> CLoadingDlg::s_pfnFuelUnloadDlg{"CLoadingDlg::s_pfnFuelUnloadDlg",
                                                                    &RunPortDialog<CFuelUnloadDlg>};
Seam<CLoadingDlg::ShipDialogRunner> CLoadingDlg::s_pfnCarryLoadDlg{"CLoadingDlg::s_pfnCarryLoadDlg",
                                                                   &CCarryLoadDlg::Run};
Seam<CLoadingDlg::ShipDialogRunner> CLoadingDlg::s_pfnAirLoadDlg{"CLoadingDlg::s_pfnAirLoadDlg", &CAirLoadDlg::Run};

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kRefusedText = RGB(255, 0, 0);
constexpr COLORREF kRefusalColor = RGB(255, 255, 0);
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);
constexpr COLORREF kBarGround = RGB(0, 255, 255);
constexpr COLORREF kBarSteps = RGB(255, 0, 0);
constexpr COLORREF kRowGround = RGB(0, 0, 0);
constexpr COLORREF kSelectedRow = RGB(24, 64, 96);

CTamrelDoc* Doc() { return GetFrameDocument(); }

void DrawCell(CDC& dc, const CRect& rect, const CString& text, UINT format = DT_LEFT) {
    CRect cell = rect;
    dc.DrawText(text, &cell, format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// The steps' bar: cyan ground, red for the steps present out of full.
void DrawStepBar(CDC& dc, CPoint at, int height, int current, int full) {
    dc.FillSolidRect(CRect(at, CSize(kBarWidth, height)), kBarGround);
    const int red = full > 0 ? (std::clamp(current, 0, full) * kBarWidth * 2 + full) / (2 * full) : 0;
    if (red > 0) dc.FillSolidRect(CRect(at, CSize(red, height)), kBarSteps);
}

} // namespace

CLoadingDlg::CLoadingDlg(CWnd* parent) : CDialog(IDD_LOADING, parent) {}

CLoadingDlg::~CLoadingDlg() = default;

CRect CLoadingDlg::ButtonRect(int button) {
    switch (button) {
    case kSupplyAllButton:
        return kSupplyAll;
    case kSupplySmallButton:
        return kSupplySmall;
    case kUnloadAllButton:
        return kUnloadAll;
    case kRepairButton:
        return kRepair;
    case kOkButton:
        return kOk;
    case kCancelButton:
        return kCancel;
    case kBaseDataButton:
        return kBaseData;
    case kResetButton:
        return kReset;
    default:
        if (button >= kFirstModeButton && button < kRepairButton) return kModeButtons[button - kFirstModeButton];
        return CRect();
    }
}

BOOL CLoadingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize, {IDC_LOADING_SHIP_LIST});
    m_shipList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY |
                          LBS_NOINTEGRALHEIGHT,
                      kShipList, this, IDC_LOADING_SHIP_LIST);
    m_shipList.m_hoverMode = 1;
    CTamrelDoc* doc = Doc();
    CBase* base = m_pPlace ? CLoadingSession::FindPortBase(*m_pPlace) : nullptr;
    if (doc && base) {
        CLoadingSession::CollectShips(doc->m_ShipArray, *m_pPlace, *base, doc->m_ClassArray, m_ships);
        m_pSession = std::make_unique<CLoadingSession>(*base, m_ships);
    }
    RebuildRows();
    return TRUE;
}

void CLoadingDlg::RebuildRows() {
    if (!m_shipList.m_hWnd) return;
    m_shipList.ResetContent();
    for (int row = 0; row < m_ships.GetSize(); ++row) {
        CString name;
        if (const CShip* ship = m_ships.GetAtOrNull(row)) ship->GetShipName(name);
        m_shipList.AddString(name);
        m_shipList.SetItemHeight(row, static_cast<UINT>(RowHeight(row)));
    }
}

int CLoadingDlg::RowHeight(int row) const {
    CSize cell;
    MeasureZeroDigit(const_cast<CLoadingDlg*>(this), &FontGothic12, cell);
    const CShip* ship = m_ships.GetAtOrNull(row);
    return ship && ship->IsLoadTwoLines() ? 2 * cell.cy + 2 : cell.cy + 2;
}

void CLoadingDlg::RefreshAll() {
    if (m_pSession && m_pSession->AnyHandled()) m_pGreyOkText = nullptr;
    for (int row = 0; row < m_ships.GetSize(); ++row)
        m_shipList.SetItemHeight(row, static_cast<UINT>(RowHeight(row)));
    m_shipList.Invalidate(FALSE);
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    UpdateHover(cursor);
    Invalidate(FALSE);
}

void CLoadingDlg::UseRepairPicture() {
    if (m_bRepairPictureRead) return;
    m_bRepairPictureRead = true;
    LoadDialogPicture(kRepairPicture, m_repairPicture);
}

// ---- the dialogs of a ship row

bool CLoadingDlg::PortSupply(CShip& ship, CBase& base) { return s_pfnPortSupplyDlg(this, ship, base, false); }

bool CLoadingDlg::FuelUnload(CShip& ship, CBase& base) { return s_pfnFuelUnloadDlg(this, ship, base, false); }

bool CLoadingDlg::Cargo(CShip& ship, CBase& base, bool unload) { return s_pfnCarryLoadDlg(this, ship, base, unload); }

bool CLoadingDlg::Aircraft(CShip& ship, CBase& base, bool unload) { return s_pfnAirLoadDlg(this, ship, base, unload); }

// ---- input

// OK or Enter: with no ship handled there is nothing to keep, and the refusal line says how to
// handle one.
void CLoadingDlg::OnOK() {
    if (!m_pSession) return CDialog::OnCancel();
    if (m_pSession->Confirm()) {
        EndDialog(IDOK);
        return;
    }
    m_pGreyOkText = "揚搭する艦を一覧から選んでください";
    const CRect line = kRefusalLine;
    InvalidateRect(&line, FALSE);
}

void CLoadingDlg::OnCancel() {
    if (m_pSession) m_pSession->Cancel();
    EndDialog(IDCANCEL);
}

void CLoadingDlg::UpdateHover(CPoint point) {
    const std::array<BOOL, kButtonCount> wasLit = m_bLit;
    BOOL anyLit = FALSE;
    for (int button = 0; button < kButtonCount; ++button) {
        FollowHover(*this, m_bLit[static_cast<size_t>(button)], ButtonRect(button), point);
        anyLit = anyLit || m_bLit[static_cast<size_t>(button)];
    }
    const CBase* base = m_pSession ? &m_pSession->GetBase() : nullptr;
    int air = -1;
    int corps = -1;
    for (int row = 0; base && row < kAirRows; ++row)
        if (AirRow(row).PtInRect(point) && base->m_AirList.GetAir(row)) air = row;
    for (int row = 0; base && row < kCorpsRows; ++row)
        if (CorpsRow(row).PtInRect(point) && base->m_CorpsList.GetCorps(row)) corps = row;
    if (air != m_nHoveredAirRow || corps != m_nHoveredCorpsRow) {
        m_nHoveredAirRow = air;
        m_nHoveredCorpsRow = corps;
        Invalidate(FALSE);
    }
    int refusal = 0;
    if (m_pSession && m_shipList.m_hWnd) {
        CPoint inList = point;
        ClientToScreen(&inList);
        m_shipList.ScreenToClient(&inList);
        const int row = m_shipList.HitTestItem(inList);
        if (row >= 0) refusal = m_pSession->GetRefusal(row);
    }
    const bool moved = wasLit != m_bLit || refusal != m_nShownRefusal;
    if (moved && (refusal != m_nShownRefusal || m_pGreyOkText)) {
        m_nShownRefusal = refusal;
        m_pGreyOkText = nullptr;
        const CRect line = kRefusalLine;
        InvalidateRect(&line, FALSE);
    }
    HoldMouseWhileLit(*this, anyLit || air >= 0 || corps >= 0);
}

void CLoadingDlg::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CDialog::OnMouseMove(flags, point);
}

void CLoadingDlg::OnLButtonDown(UINT flags, CPoint point) {
    UpdateHover(point);
    ClickHovered();
    CDialog::OnLButtonDown(flags, point);
}

void CLoadingDlg::ClickHovered() {
    if (!m_pSession) return;
    CLoadingSession& session = *m_pSession;
    auto lit = [&](int button) { return m_bLit[static_cast<size_t>(button)] != 0; };
    bool changed = false;
    if (lit(kSupplyAllButton)) changed = session.SupplyAll() > 0 || changed;
    if (lit(kSupplySmallButton)) changed = session.SupplySmallShips() > 0 || changed;
    if (lit(kUnloadAllButton)) changed = session.UnloadAll() > 0 || changed;
    for (int mode = 0; mode < kLoadingRepair; ++mode)
        if (lit(kFirstModeButton + mode) && session.ChooseMode(mode)) changed = true;
    if (lit(kRepairButton) && session.ChooseMode(kLoadingRepair)) {
        UseRepairPicture();
        changed = true;
    }
    if (changed) return RefreshAll();
    if (m_nHoveredAirRow >= 0) {
        ShowAirDataSheet(session.GetBase().m_AirList.GetAir(m_nHoveredAirRow));
        return;
    }
    if (m_nHoveredCorpsRow >= 0) {
        ShowCorpsDataSheet(session.GetBase().m_CorpsList.GetCorps(m_nHoveredCorpsRow));
        return;
    }
    if (lit(kOkButton)) {
        OnOK();
        return;
    }
    if (lit(kCancelButton)) return OnCancel();
    if (lit(kBaseDataButton)) {
        ShowBaseDataSheet(&session.GetBase());
        return;
    }
    if (lit(kResetButton)) {
        session.Reset();
        RebuildRows();
        RefreshAll();
    }
}

void CLoadingDlg::ClickShipRow(int row) {
    if (!m_pSession || !m_pSession->ActOnRow(row, *this)) return;
    RefreshAll();
}

void CLoadingDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (wnd == &m_shipList && m_pSession) {
        int row = -1;
        if (point.x == -1 && point.y == -1) {
            row = m_shipList.GetCurSel();
            CRect item;
            if (row >= 0 && m_shipList.GetItemRect(row, &item) != LB_ERR) {
                point = item.CenterPoint();
                m_shipList.ClientToScreen(&point);
            }
        } else {
            CPoint inList = point;
            m_shipList.ScreenToClient(&inList);
            row = m_shipList.HitTestItem(inList);
        }
        CShip* ship = m_pSession->GetShip(row);
        if (!ship) return;
        switch (TrackShipContextMenu(*this, *ship, point, m_pSession->HasSnapshot(row))) {
        case ID_SHOW_SHIP:
            ShowShipDataSheet(ship);
            return;
        case ID_CANCEL_LOADING:
            m_pSession->UndoShip(row);
            RefreshAll();
            return;
        case ID_CLOSE_MENU:
            OnCancel();
            return;
        default:
            return;
        }
    }
    if (CheckFlags[RIGHTCLICK]) return OnCancel();
    CDialog::OnContextMenu(wnd, point);
}

LRESULT CLoadingDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerListConfirmed:
        ClickShipRow(static_cast<int>(lParam));
        return 0;
    case kTriggerListWheel: {
        CPoint cursor;
        GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        UpdateHover(cursor);
        return 0;
    }
    default:
        return 0;
    }
}

// ---- painting

BOOL CLoadingDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CLoadingDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_LOADING_SHIP_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    measureItem->itemHeight = static_cast<UINT>(RowHeight(static_cast<int>(measureItem->itemID)));
}

void CLoadingDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_LOADING_SHIP_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    const int row = static_cast<int>(drawItem->itemID);
    dc->FillSolidRect(rect, (drawItem->itemState & ODS_SELECTED) ? kSelectedRow : kRowGround);
    if (row >= 0) PaintShipRow(*dc, rect, row);
}

void CLoadingDlg::PaintShipRow(CDC& dc, const CRect& rect, int row) {
    const CShip* ship = m_ships.GetAtOrNull(row);
    if (!ship || !m_pSession) return;
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_pSession->GetRefusal(row) ? kRefusedText : kText);
    CSize cell;
    MeasureZeroDigitDC(&dc, &FontGothic12, cell);
    const CRect line(rect.left, rect.top + 1, rect.right, rect.top + 1 + cell.cy);
    auto column = [&](int index) {
        return CRect(rect.left + kShipColumns[index] + 2, line.top, rect.left + kShipColumns[index + 1] - 2,
                     line.bottom);
    };
    CString text;
    ship->GetShipName(text);
    DrawCell(dc, column(0), text);
    if (ship->m_pClass) {
        DrawCell(dc, column(1), ship->m_pClass->m_strName);
        ship->m_pClass->GetTypeName(text);
        DrawCell(dc, column(2), text);
    }
    ship->FormatDamage(text);
    DrawCell(dc, column(3), text);
    ship->FormatFuel(text);
    DrawCell(dc, column(4), text, DT_RIGHT);
    const CRect load = column(5);
    if (m_pSession->GetMode() == kLoadingRepair) {
        const int half = load.Width() / 2;
        const int barHeight = std::max(2, cell.cy - 4);
        auto steps = [&](int left, const CString& counts, int current, int full) {
            DrawCell(dc, CRect(left, line.top, left + half - kBarWidth - 4, line.bottom), counts);
            DrawStepBar(dc, CPoint(left + half - kBarWidth - 2, line.top + (cell.cy - barHeight) / 2), barHeight,
                        current, full);
        };
        ship->FormatUpperSteps(text);
        steps(load.left, text, ship->m_nUpperSteps, ship->GetFullUpperSteps());
        ship->FormatLowerSteps(text);
        steps(load.left + half, text, ship->m_nLowerSteps, ship->GetFullLowerSteps());
    } else {
        ship->FormatLoad(text);
        CRect box(load.left, line.top, load.right, rect.bottom);
        dc.DrawText(text, &box, DT_LEFT | DT_TOP | DT_NOPREFIX);
    }
    if (ship->m_pLocation) DrawCell(dc, column(6), ship->m_pLocation->GetDisplayName());
    dc.SelectObject(oldFont);
}

void CLoadingDlg::PaintPanel(CDC& dc) {
    if (!m_pSession) return;
    CBase& base = m_pSession->GetBase();
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kText);
    CString text;
    CString scale;
    {
        CFont* old = dc.SelectObject(&FontGothic16);
        DrawCell(dc, kBaseName, base.GetDisplayName());
        dc.SelectObject(old);
    }
    base.GetFactoryNameOrNone(text);
    base.FormatFactoryScale(scale);
    DrawCell(dc, kFactory, "工場：" + text + "  規模：" + scale);
    base.GetResourceNameOrNone(text);
    base.FormatMiningScale(scale);
    DrawCell(dc, kResource, "資源：" + text + "  採掘規模：" + scale);
    base.FormatPublicOrder(text);
    DrawCell(dc, kPublicOrder, "治安：" + text);

    for (int row = 0; row < kAirRows; ++row) {
        const CAir* air = base.m_AirList.GetAir(row);
        if (!air) continue;
        const CRect r = AirRow(row);
        dc.SetTextColor(row == m_nHoveredAirRow ? kRefusalColor : kText);
        air->GetRoleLetter(text);
        DrawCell(dc, CRect(r.left, r.top, r.left + kAirRoleWidth, r.bottom), text);
        int x = r.left + kAirRoleWidth;
        DrawCell(dc, CRect(x, r.top, x + kAirNameWidth, r.bottom), air->m_strName);
        x += kAirNameWidth;
        for (int k = 0; k < 2; ++k, x += kCountWidth)
            DrawCell(dc, CRect(x, r.top, x + kCountWidth - 4, r.bottom), Number(base.m_AirList.GetCount(row, k)),
                     DT_RIGHT);
    }
    for (int row = 0; row < kCorpsRows; ++row) {
        const CCorps* corps = base.m_CorpsList.GetCorps(row);
        if (!corps) continue;
        const CRect r = CorpsRow(row);
        dc.SetTextColor(row == m_nHoveredCorpsRow ? kRefusalColor : kText);
        int x = r.left;
        DrawCell(dc, CRect(x, r.top, x + kCorpsNameWidth, r.bottom), corps->m_strName);
        x += kCorpsNameWidth;
        for (int k = 0; k < 2; ++k, x += kCountWidth)
            DrawCell(dc, CRect(x, r.top, x + kCountWidth - 4, r.bottom), Number(base.m_CorpsList.GetCount(row, k)),
                     DT_RIGHT);
    }
    dc.SetTextColor(kText);
    for (int material = 0; material < kStockRows; ++material) {
        const CRect r = StockRow(material);
        int x = r.left + kStockNameWidth;
        for (int half = 0; half < 2; ++half, x += kStockCountWidth) {
            base.FormatStock(material, half, text);
            DrawCell(dc, CRect(x, r.top, x + kStockCountWidth - 4, r.bottom), text, DT_RIGHT);
        }
    }
    base.FormatRequiredOrderPower(text);
    DrawCell(dc, kOrderRequired, text, DT_RIGHT);
    base.FormatCurrentOrderPower(text, true);
    DrawCell(dc, kOrderPresent, text, DT_RIGHT);
    text.Format("%d", m_pSession->CountRepairShips());
    DrawCell(dc, kRepairShips, text, DT_RIGHT);
    if (const char* line = m_nShownRefusal ? GetRefusalText(m_nShownRefusal) : m_pGreyOkText) {
        dc.SetTextColor(kRefusalColor);
        DrawCell(dc, kRefusalLine, line);
    }
    dc.SelectObject(oldFont);
}

void CLoadingDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    const bool anyHandled = m_pSession && m_pSession->AnyHandled();
    const bool repairAvailable = m_pSession && m_pSession->CountRepairShips() > 0;
    for (int button = 0; button < kButtonCount; ++button) {
        const CRect rect = ButtonRect(button);
        const bool lit = m_bLit[static_cast<size_t>(button)] != 0;
        if (button == kOkButton && !anyHandled) {
            paint.Face(rect, kOkDisabledFace);
            continue;
        }
        if (button == kRepairButton && !repairAvailable) {
            paint.Face(rect, kRepairDisabledFace);
            continue;
        }
        if (!lit) continue;
        switch (button) {
        case kRepairButton:
            paint.Face(rect, kRepairLitFace);
            break;
        case kOkButton:
            paint.Face(rect, kOkLitFace);
            break;
        case kCancelButton:
            paint.Face(rect, kCancelLitFace);
            break;
        case kResetButton:
            paint.Face(rect, kResetLitFace);
            break;
        case kBaseDataButton:
            paint.Face(rect, kBaseDataLitFace);
            break;
        default:
            paint.Face(rect, LitBandFace(rect));
            break;
        }
    }
    const int mode = m_pSession ? m_pSession->GetMode() : kLoadingSupply;
    for (int m = 0; m < kLoadingRepair; ++m)
        canvas.FillSolidRect(LampRect(kModeButtons[m]), m == mode ? kLampOn : kLampOff);
    canvas.FillSolidRect(LampRect(kRepair), mode == kLoadingRepair ? kLampOn : kLampOff);
    if (mode == kLoadingRepair && m_repairPicture.GetSafeHandle()) {
        CDC strip;
        strip.CreateCompatibleDC(&canvas);
        CBitmap* old = strip.SelectObject(&m_repairPicture);
        canvas.BitBlt(kListHeading.left, kListHeading.top, kRepairPictureSize.cx, kRepairPictureSize.cy, &strip, 0, 0,
                      SRCCOPY);
        strip.SelectObject(old);
    }
    PaintPanel(canvas);
}
