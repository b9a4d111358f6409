/*
 * Lets the player pick ships from a list on a painted background and packs the picked ones, with a
 * name, into an organiser for the caller. Opening fills m_selection, and from then on list row i
 * is ship i of the selection. The list reports clicks, keys and hovering through a registered
 * message; ToggleRow changes the selection and repaints just what that altered, while Confirm asks
 * for the name and ends the dialog. The buttons are areas of the picture: a mouse move lights them
 * and a press acts on the lit one. Painting reads the selection afresh and changes nothing.
 */
#include "naval/ForceShipSelectDlg.h"

#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Materials.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/ShipTypeCount.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipSelectLayout.h"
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

IMPLEMENT_DYNAMIC(CForceShipSelectDlg, CDialog)

using namespace ForceShipSelectLayout;

namespace {

constexpr COLORREF kItemBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);
constexpr COLORREF kItemChosen = RGB(0, 255, 255);
constexpr COLORREF kItemRefused = RGB(255, 0, 0);
constexpr COLORREF kFigureText = RGB(255, 255, 255);
constexpr COLORREF kRefusalText = RGB(255, 255, 0);
// DrawCell uses one pixel of this as the gap above the text.
constexpr int kRowExtraHeight = 2;
// The hovered refused row's reason, beside the buttons.
// Menu 163's ship sub-menu, its item and the closing item.

// The columns of a ship row, from the list's left edge.
struct Column {
    int left;
    int right;
};
constexpr Column kNameColumn{2, 112};
constexpr Column kClassColumn{112, 222};
constexpr Column kTypeColumn{222, 318};
constexpr Column kDamageColumn{318, 390};
constexpr Column kFuelColumn{390, 486};
constexpr Column kLoadColumn{490, 650};
constexpr Column kLocationColumn{652, 745};

CTamrelDoc* Document() { return GetFrameDocument(); }

// The ten counts in the order of the labels: battleships, carriers, cruisers, small ships,
// submarines, seaplane tenders, large transports by category; transports and tankers by type;
// the other ships.
int CountOf(const CShipTypeCount& tally, int index) {
    switch (index) {
    case 0:
        return tally.CountByCategory(kShipCategoryBattleship);
    case 1:
        return tally.CountByCategory(kShipCategoryCarrier);
    case 2:
        return tally.CountByCategory(kShipCategoryCruiser);
    case 3:
        return tally.CountByCategory(kShipCategorySmall);
    case 4:
        return tally.CountByCategory(kShipCategorySubmarine);
    case 5:
        return tally.CountByCategory(kShipCategorySeaplaneTender);
    case 6:
        return tally.CountByCategory(kShipCategoryLargeTransport);
    case 7:
        return tally.GetCount(kShipTypeTransport);
    case 8:
        return tally.GetCount(kShipTypeTanker);
    // Index 9 lands here, the label of the other ships.
    default:
        return tally.CountByCategory(kShipCategoryOther);
    }
}

// "-" stands for no other ships, so the last column does not read as a count of everything else.
CString CountText(const CShipTypeCount& tally, int index) {
    const int count = CountOf(tally, index);
    CString text;
    if (index == kCountCount - 1 && count == 0)
        text = "-";
    else
        text.Format("%d", count);
    return text;
}

void DrawRight(CDC& dc, const CRect& rect, const CString& text) {
    CRect r = rect;
    dc.DrawText(text, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

// Without DT_SINGLELINE a load holding a line break spreads over two lines, and DT_NOPREFIX keeps
// an ampersand in a name from turning into an underline.
void DrawCell(CDC& dc, const CRect& row, Column column, const CString& text, UINT format = DT_LEFT) {
    CRect r(row.left + column.left, row.top + 1, row.left + column.right, row.bottom);
    dc.DrawText(text, &r, format | DT_TOP | DT_NOPREFIX);
}

} // namespace

CForceShipSelectDlg::CForceShipSelectDlg(CWnd* parent) : CDialog(IDD_FORCE_SHIP_SELECT, parent) {}

CForceShipSelectDlg::~CForceShipSelectDlg() = default;

// The order matters: the base is settled before the ships are collected, and the ships are
// collected before the list is filled, since adding a row already asks for its height.
BOOL CForceShipSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (m_nKind == kOrganizeSubmarineForce) LoadDialogPicture(kSubmarineTitlePicture, m_submarineTitle);
    // A base set by the caller wins; the organiser's origin is only the fallback.
    if (!m_pBase && m_pOrganize) m_pBase = m_pOrganize->m_pOrigin;

    if (CTamrelDoc* doc = Document()) {
        m_selection.Collect(doc->m_ShipArray, m_pBase, m_nKind, doc->m_ClassArray);
        if (m_pOrganize) {
            // The organiser gives its ship array away here; it serves to mark the same ships as
            // chosen again and is freed at the end of this block.
            std::unique_ptr<CShipArray> ships = m_pOrganize->DetachShips();
            if (ships) m_selection.ChooseAgain(*ships);
        }
        if (m_pBase) {
            // DrawTexts reads the base's stored type counts and steps, so they are brought up to
            // date before the first paint.
            doc->RecountShipTypes(m_pBase);
            doc->RecountShipSteps(m_pBase);
        }
    }

    // No LBS_SORT among the styles: a sorted list would break the match between row numbers and
    // selection indices. Variable owner drawing lets each row have its own height.
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kListRect, this, IDC_FORCE_SHIP_LIST);
    m_list.m_hoverMode = 1;
    m_list.m_spaceReport = 1;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        CString name;
        m_selection.GetShip(i)->GetShipName(name);
        m_list.AddString(name);
    }
    if (m_selection.GetCount() > 0) m_list.SetCurSel(0);
    return TRUE;
}

// Works in three steps: remember the refusal codes, try the change, then repaint the rows whose
// state differs. The refusal line is repainted only where its text may have changed.
void CForceShipSelectDlg::ToggleRow(int row) {
    const bool wasChosen = m_selection.IsChosen(row);
    // Choosing one ship can turn the codes of others, for instance when a limit is reached, so all
    // the codes are kept for comparison after the change.
    const std::vector<int> before = [&] {
        std::vector<int> codes;
        for (int i = 0; i < m_selection.GetCount(); ++i)
            codes.push_back(m_selection.GetRefusal(i));
        return codes;
    }();
    if (m_pGreyOkText) {
        // The request to choose a ship is withdrawn as soon as a row is tried, whether or not the
        // ship may join.
        m_pGreyOkText = nullptr;
        InvalidateRect(&kRefusalLine, FALSE);
    }
    // The earlier tried row is kept so that trying the same refused ship twice does not repaint
    // the line again.
    const int tried = m_nTriedRow;
    m_nTriedRow = -1;
    if (!m_selection.Toggle(row)) {
        // A refused ship tried from the keyboard says why, as the pointer over it does.
        if (m_selection.GetRefusal(row) != kRefusalAllowed) m_nTriedRow = row;
        if (m_nTriedRow != tried) InvalidateRect(&kRefusalLine, FALSE);
        return;
    }
    // The change succeeded, so the reason left by an earlier refused try has to go from the
    // screen.
    if (tried >= 0) InvalidateRect(&kRefusalLine, FALSE);
    // Without a list window there are no rows to repaint; the selection has been changed all the
    // same.
    if (!m_list.GetSafeHwnd()) return;
    // The row itself, and every row whose code the change turned.
    m_list.InvalidateItem(row);
    for (int i = 0; i < m_selection.GetCount(); ++i)
        if (before[static_cast<size_t>(i)] != m_selection.GetRefusal(i)) m_list.InvalidateItem(i);
    // Any chosen ship that comes or goes alters the tallies, and the first or last one also
    // switches the OK face between grey and normal.
    if (wasChosen != m_selection.IsChosen(row)) InvalidateTexts();
}

void CForceShipSelectDlg::InvalidateTexts() {
    // Everything outside the list: the figures, the OK face and the refusal line.
    Invalidate(FALSE);
}

// Leaves the dialog open in two cases: no ship is chosen, or the name dialog is cancelled. Only
// after both hurdles is the organiser touched.
void CForceShipSelectDlg::Confirm() {
    if (!m_selection.AnyChosen()) {
        // Points at a literal, so there is nothing to free when it is reset to null.
        m_pGreyOkText = "編成する艦を選んでください";
        InvalidateRect(&kRefusalLine, FALSE);
        return;
    }
    CForceNameDlg name(this);
    name.m_nKind = m_nKind;
    if (name.DoModal() != IDOK) return;
    // An organiser handed in by the caller is filled again; a new one is made only when there is
    // none.
    if (!m_pOrganize) m_pOrganize = std::make_unique<CForceOrganize>();
    m_pOrganize->m_nKind = m_nKind;
    m_pOrganize->m_pOrigin = m_pBase;
    // TakeChosen comes after the name is accepted, so that cancelling the name leaves the player's
    // choice as it was.
    m_pOrganize->SetShips(m_selection.TakeChosen());
    m_pOrganize->m_nNameId = name.m_nChosen;
    m_pOrganize->SetName(name.m_strName);
    EndDialog(IDOK);
}

// Does not call the base class, which would close the dialog even with no ship chosen or no name
// given.
void CForceShipSelectDlg::OnOK() { Confirm(); }

// The hovered row's reason comes first, then that of the row last tried, then the grey OK's
// request. A row of -1 means none and is passed to GetRefusal as it is.
const char* CForceShipSelectDlg::GetRefusalLine() const {
    for (const int row : {m_nHoverRow, m_nTriedRow})
        if (const int code = m_selection.GetRefusal(row); code != kRefusalAllowed) return GetRefusalText(code);
    return m_pGreyOkText;
}

// The list's reports arrive here with the kind of trigger in wParam and the row in lParam; other
// messages go on to the base class.
LRESULT CForceShipSelectDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int row = static_cast<int>(lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerListConfirmed:
    case kTriggerListSpace:
        ToggleRow(row);
        break;
    case kTriggerListHovered:
        // Only a change of row counts as hovering: a repeated report for the same row must not
        // wipe the reason of a ship just tried from the keyboard.
        if (row != m_nHoverRow) {
            m_nHoverRow = row;
            m_nTriedRow = -1;
            m_pGreyOkText = nullptr;
            InvalidateRect(&kRefusalLine, FALSE);
        }
        break;
    case kTriggerListEnter:
        Confirm();
        break;
    case kTriggerEscape:
        EndDialog(IDCANCEL);
        break;
    default:
        break;
    }
    return 0;
}

// Claims the background as erased, because OnPaint lays the picture over it; erasing first would
// make it flicker.
BOOL CForceShipSelectDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CForceShipSelectDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    // The title bitmap is loaded only for a submarine force; for other kinds the handle is null
    // and the picture's own title stays.
    if (m_submarineTitle.GetSafeHandle()) {
        CDC titleDC;
        titleDC.CreateCompatibleDC(&canvas);
        CBitmap* old = titleDC.SelectObject(&m_submarineTitle);
        canvas.BitBlt(0, 0, kSubmarineTitleSize.cx, kSubmarineTitleSize.cy, &titleDC, 0, 0, SRCCOPY);
        // The old bitmap goes back before titleDC is destroyed, since a bitmap can be selected
        // into only one device context at a time.
        titleDC.SelectObject(old);
    }
    // Grey goes before lit: with no ship chosen the OK face stays grey even under the pointer.
    if (!m_selection.AnyChosen())
        paint.Face(kOkButton, kOkGreyFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (m_bBaseDataLit) paint.Face(kBaseDataButton, kBaseDataLitFace);
    DrawTexts(canvas);
}

// Draws the base's figures, the chosen ships' figures and the refusal line in one font, and puts
// the former font back at the end.
void CForceShipSelectDlg::DrawTexts(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic14);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kFigureText);
    if (m_pBase) {
        CRect name = kBaseName;
        dc.DrawText(m_pBase->GetDisplayName(), &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        for (int i = 0; i < kCountCount; ++i)
            DrawRight(dc, CountRect(kBaseCountLeft, i), CountText(m_pBase->m_ShipTypeCount, i));
        CString steps;
        steps.Format("%d", m_pBase->GetShipSteps());
        DrawRight(dc, kBaseStepsRect, steps);
    }
    // With no ship chosen this whole part stays blank instead of showing zeros.
    if (m_selection.AnyChosen()) {
        const CShipArray& chosen = m_selection.GetChosen();
        CShipTypeCount tally;
        chosen.CountTypes(tally);
        for (int i = 0; i < kCountCount; ++i)
            DrawRight(dc, CountRect(kChosenCountLeft, i), CountText(tally, i));
        CString text;
        chosen.FormatTotalSteps(text);
        DrawRight(dc, kChosenStepsRect, text);
        // The slots follow the order of kFigureLabels: 0 to 2 speeds and range, 3 to 9 the seven
        // materials, 10 and 11 aircraft, 12 and 13 troops and tanks. Material m goes to 3 + m, so
        // the last one, m = 6, fills slot 9; a change in the number of materials would shift the
        // fixed slots after it.
        CString figures[kFigureCount];
        chosen.FormatMinBattleSpeed(figures[0]);
        chosen.FormatMinCruiseSpeed(figures[1]);
        chosen.FormatMinRange(figures[2]);
        int cargo[kMaterialCount] = {};
        chosen.SumCargo(cargo);
        for (int m = 0; m < kMaterialCount; ++m)
            figures[3 + m].Format("%d", cargo[m]);
        int aircraft[2] = {};
        chosen.CountAircraftByRole(aircraft);
        figures[10].Format("%d", aircraft[0]);
        figures[11].Format("%d", aircraft[1]);
        int corps[2] = {};
        chosen.SumEmbarkedCorps(corps);
        figures[12].Format("%d", corps[0]);
        figures[13].Format("%d", corps[1]);
        for (int i = 0; i < kFigureCount; ++i)
            DrawRight(dc, FigureRect(i), figures[i]);
    }
    if (const char* text = GetRefusalLine()) {
        // The colour changes only here, after the white figures are drawn.
        dc.SetTextColor(kRefusalText);
        CRect line = kRefusalLine;
        dc.DrawText(text, &line, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SelectObject(oldFont);
}

void CForceShipSelectDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bOkLit, kOkButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    FollowHover(*this, m_bBaseDataLit, kBaseDataButton, point);
    // Called once for all three buttons together, as moving from one lit button to another must
    // not end the hold.
    HoldMouseWhileLit(*this, m_bOkLit || m_bCancelLit || m_bBaseDataLit);
    CDialog::OnMouseMove(flags, point);
}

// Goes by the lit flags and not by the point, so a press acts on the button the last mouse move
// lit.
void CForceShipSelectDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) {
        // The dialog stays open and the pointer is still on the button, so the light and the hold
        // are kept; Confirm only puts up the request.
        if (!m_selection.AnyChosen()) {
            Confirm();
            return;
        }
        // The light and the mouse hold are given up before Confirm opens the name dialog, which
        // needs the mouse for itself.
        m_bOkLit = FALSE;
        InvalidateRect(&kOkButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        Confirm();
        return;
    }
    if (m_bCancelLit) {
        m_bCancelLit = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    if (m_bBaseDataLit) {
        // As with OK, the button goes dark and the mouse is released before another window comes
        // up.
        m_bBaseDataLit = FALSE;
        InvalidateRect(&kBaseDataButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        ShowUnitDataSheet(m_pBase);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

// Over a ship its menu opens; elsewhere a right click may close the dialog, and what is left goes
// to the base class.
void CForceShipSelectDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    // A copy is converted to list coordinates, because the menu and RightClickCloses still need
    // the original screen point.
    CPoint inList = point;
    m_list.ScreenToClient(&inList);
    const int row = m_list.HitTestItem(inList);
    if (CShip* ship = m_selection.GetShip(row)) {
        // A selection has no undo of a port action.
        const int command = TrackShipContextMenu(*this, *ship, point, false);
        if (command == static_cast<int>(ID_SHOW_SHIP)) ShowShipDataSheet(ship);
        if (command == static_cast<int>(ID_CLOSE_MENU)) EndDialog(IDCANCEL);
        return;
    }
    if (RightClickCloses(*this, point)) {
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

// The black brush is returned for every control type, the text colours are set for list boxes
// only. A stock brush is not owned here and must not be deleted.
HBRUSH CForceShipSelectDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) {
    if (ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kItemText);
        dc->SetBkColor(kItemBack);
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

// Measures with the same font DrawShipRow uses. A digit 14 high gives 1 * 14 + 2 = 16 for a plain
// row and 2 * 14 + 2 = 30 for a two-line load.
void CForceShipSelectDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_FORCE_SHIP_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic14, cell);
    const CShip* ship = m_selection.GetShip(static_cast<int>(measureItem->itemID));
    const int lines = ship && ship->IsLoadTwoLines() ? 2 : 1;
    measureItem->itemHeight = static_cast<UINT>(cell.cy * lines + kRowExtraHeight);
}

void CForceShipSelectDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_FORCE_SHIP_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    DrawShipRow(*dc, drawItem->rcItem, static_cast<int>(drawItem->itemID), (drawItem->itemState & ODS_SELECTED) != 0);
    // Drawn last, as the row's fill would cover it; the rectangle is an XOR, so it also relies on
    // that fresh fill to come out right.
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(drawItem->rcItem);
}

// The background is filled even for a row without a ship, so nothing old shows through. In the
// choice of text colour a refusal outranks being chosen.
void CForceShipSelectDlg::DrawShipRow(CDC& dc, const CRect& rect, int row, bool selected) {
    const CShip* ship = m_selection.GetShip(row);
    const bool refused = m_selection.GetRefusal(row) != kRefusalAllowed;
    // The selected refused row turns red under white text; the others stay on black.
    dc.FillSolidRect(rect, refused && selected ? kItemRefused : kItemBack);
    if (!ship) return;
    COLORREF color = kItemText;
    if (refused)
        color = selected ? kItemText : kItemRefused;
    else if (m_selection.IsChosen(row))
        color = kItemChosen;
    CFont* oldFont = dc.SelectObject(&FontGothic14);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    CString text;
    ship->GetShipName(text);
    DrawCell(dc, rect, kNameColumn, text);
    if (ship->m_pClass) {
        DrawCell(dc, rect, kClassColumn, ship->m_pClass->m_strName);
        ship->m_pClass->GetTypeName(text);
        DrawCell(dc, rect, kTypeColumn, text);
    }
    // A ship in dock shows that state in place of its damage.
    if (ship->m_nState == kShipStateInDock)
        text = "入渠中";
    else
        ship->FormatDamage(text);
    DrawCell(dc, rect, kDamageColumn, text);
    ship->FormatFuel(text);
    DrawCell(dc, rect, kFuelColumn, text, DT_RIGHT);
    ship->FormatLoad(text);
    DrawCell(dc, rect, kLoadColumn, text);
    // The null test comes first, so a ship lying nowhere is not taken for one in port when the
    // base is null too.
    if (!ship->m_pLocation)
        text = "なし";
    else if (ship->m_pLocation == m_pBase)
        text = "在泊";
    else
        text = ship->m_pLocation->GetDisplayName();
    DrawCell(dc, rect, kLocationColumn, text);
    dc.SelectObject(oldFont);
}
