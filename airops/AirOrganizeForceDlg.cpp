/*
 * Runs the modal dialog in which aircraft are picked ship by ship from a fleet for one air
 * mission, and hands the finished organiser back to the caller. Decisions lie with the rules
 * object that OnInitDialog builds; the dialog turns list, count field, mouse and menu input into
 * calls on it. After a change to counts, loadouts or the chosen ship, Redraw repaints the cells in
 * the picture m_back and invalidates the window. OnPaint then shows that picture with the texts
 * and lit buttons on top. The organiser starts in m_pOrganizer, moves into the rules during
 * OnInitDialog and leaves through TakeOrganizer after IDOK.
 */
#include "airops/AirOrganizeForceDlg.h"

#include <algorithm>

#include "air/AirForce.h"
#include "airops/FleetShipListItem.h"
#include "core/DebugTrace.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipContextMenu.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAirOrganizeForceDlg, CDialog)

using namespace AirOrganizeForceLayout;

namespace {

// Only a placeholder: OnInitDialog destroys this list box and creates an owner-drawn one under the
// same id.
constexpr DialogItem kTemplateItems[] = {
    {kShipListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {300, 45, 97, 160}},
};
// The size here is in dialog units and depends on the font; OnInitDialog ends by setting the
// client area to kClientSize, which the picture coordinates need.
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 396, 240}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

// Menu 163's ship sub-menu; its second item undoes a port loading, which has no place here.

constexpr COLORREF kBlack = RGB(0, 0, 0);

// The cell is taken by value because DrawText wants a writable rectangle. DT_VCENTER works only
// together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a name from turning into an
// underline.
void DrawCellText(CDC& dc, const CString& text, CRect cell, UINT align) {
    if (text.IsEmpty()) return;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Keeps the part of a marker cell that its text uses, beside the icons. A cell from 100 to 140
// becomes 120 to 140; with an odd width the middle rounds down, so 100 to 141 also starts at 120.
CRect RightHalf(CRect cell) {
    cell.left = (cell.left + cell.right) / 2;
    return cell;
}

} // namespace

// Takes ownership of resume, which may be null. Only IDOK gives an organiser back; on any other
// result null is returned and the organiser, a resumed one included, is destroyed with the dialog.
std::unique_ptr<CAirOrganizeForce> RunAirOrganizeForceDialog(CWnd* parent, CTF* fleet, int mission,
                                                             std::unique_ptr<CAirOrganizeForce> resume, CAirForce* raid,
                                                             CResponseLevel* counterLevel) {
    CAirOrganizeForceDlg dlg(parent);
    dlg.m_pFleet = fleet;
    dlg.m_nMission = mission;
    dlg.m_pOrganizer = std::move(resume);
    dlg.m_pRaid = raid;
    dlg.m_pCounterLevel = counterLevel;
    if (dlg.DoModal() != IDOK) return nullptr;
    return dlg.TakeOrganizer();
}

std::unique_ptr<CAirOrganize> RunAirOrganizeForceDialog(CWnd* parent, CTF* fleet, int mission,
                                                        std::unique_ptr<CAirOrganize> resume) {
    std::unique_ptr<CAirOrganizeForce> mine;
    // Ownership moves only when the organiser really is of the force kind, since the static_cast
    // checks nothing. One of another kind stays in resume and is destroyed with it, and the dialog
    // then starts with a null organiser, as it does for a null resume.
    if (IsAirOrganizeForce(resume.get())) mine.reset(static_cast<CAirOrganizeForce*>(resume.release()));
    return RunAirOrganizeForceDialog(parent, fleet, mission, std::move(mine), nullptr, nullptr);
}

CAirOrganizeForceDlg::CAirOrganizeForceDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CAirOrganizeForceDlg::~CAirOrganizeForceDlg() { m_fields.CloseCalculator(); }

// OnInitDialog moves the organiser into the rules, so m_pOrganizer is empty from then on and the
// rules must be asked first. Either way the caller becomes the owner, and a second call finds
// nothing left to take.
std::unique_ptr<CAirOrganizeForce> CAirOrganizeForceDlg::TakeOrganizer() {
    if (m_pRules) return m_pRules->TakeOrganiser();
    return std::move(m_pOrganizer);
}

// Null for a slot outside the rows. Field ids run on from kFirstCountId, so slot 2 has id
// kFirstCountId + 2; OnRegisteredMessage subtracts the same base to get the slot back.
CNumberEdit* CAirOrganizeForceDlg::GetCountEdit(int slot) const {
    return slot >= 0 && slot < kSlotRows ? m_fields.Field(static_cast<int>(kFirstCountId) + slot) : nullptr;
}

// The order matters: the picture must exist before anything is drawn into it, the rules before the
// level panel and the list are filled, and the count fields before Redraw writes numbers into
// them.
BOOL CAirOrganizeForceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The template's list must go before the new one is created, as both use kShipListId for
    // lookups and notifications.
    if (CWnd* templateList = GetDlgItem(static_cast<int>(kShipListId))) templateList->DestroyWindow();
    if (!m_back.Load(kPicture, kPictureSize)) {
        DebugTrace(0, "orgback2.bmp: 読めません");
        // A blank picture of the same size lets the drawing below go on at the same coordinates.
        m_back.CreateBlank(kPictureSize);
    }
    // A resumed organiser's mission overrides the one passed in. It has to be read here because
    // the title is drawn before the rules exist, and m_pOrganizer is empty once it has been moved
    // into them.
    if (m_pOrganizer) m_nMission = m_pOrganizer->m_nMission;
    CTamrelDoc* doc = GetFrameDocument();
    CAirMissionPainter::DrawMissionTitle(m_back, m_nMission, kTitleBottomLeft);
    if (doc && m_pFleet) CAirMissionPainter::DrawWeather(m_back, doc->m_Weather.AtUnit(*m_pFleet), kWeatherPicture);
    m_painter.LoadMarkers();
    // Static, so the empty array outlives the dialog and stays valid however long the rules refer
    // to it.
    static const CShipArray kNoShips;
    m_pRules = std::make_unique<CAirOrganizeForceRules>(m_pFleet, doc ? doc->m_ShipArray : kNoShips, m_nMission,
                                                        std::move(m_pOrganizer), m_pRaid, m_pCounterLevel);
    m_nMission = m_pRules->Mission();
    DrawLevelPanel();
    CAirMissionPainter::DrawFlagHeader(m_back, m_nMission, kSlotFlagHeader);
    CAirMissionPainter::DrawFlagHeader(m_back, m_nMission, kGroupFlagHeader);
    if (m_pFleet) m_strFleetName = m_pFleet->GetDisplayName();

    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT,
                  kShipList, this, kShipListId);
    m_list.SetFont(&FontGothic12);
    m_list.BringWindowToTop();
    const CAirOrganizeForce& org = m_pRules->Organiser();
    for (int i = 0; i < org.GetShipCount(); ++i) {
        CString name;
        // A missing ship still adds an empty string, and the list has no LBS_SORT, so a list row
        // is always the organiser's ship index. SelectShip, the context menu and OnDrawItem rely
        // on that.
        if (const CShip* ship = org.GetShip(i)) ship->GetShipName(name);
        m_list.AddString(name);
    }
    // Selecting from code sends no LBN_SELCHANGE, so SelectShip does not run here.
    m_list.SetCurSel(0);
    for (int slot = 0; slot < kSlotRows; ++slot) {
        m_fields.Create(this, kFirstCountId + static_cast<UINT>(slot), SlotCell(slot, kSlotAssigned));
        if (CNumberEdit* field = GetCountEdit(slot)) field->SetFont(&FontGothic14);
    }
    Redraw();
    SetClientSize(*this, kClientSize);
    return TRUE;
}

// A raid takes precedence over a counter level, and level 0 blanks the panel even when one of them
// is set. The result goes into m_back once, at start-up; the panel's texts are drawn by OnPaint.
void CAirOrganizeForceDlg::DrawLevelPanel() {
    const int level = m_pRules->Level();
    if (m_pRules->Raid() && level > 0) {
        CAirMissionPainter::DrawLevel(m_back, AirMissionSheets::kInterceptLevels, level, kLevelPicture);
    } else if (m_pRules->CounterLevel() && level > 0) {
        CAirMissionPainter::DrawLevel(m_back, kCounterLevels, level, kLevelPicture);
        CAirMissionPainter::CopyFromSheet(m_back, kCounterLabels, CRect(CPoint(0, 0), kCounterLabelsSize), kLevelPanel);
    } else {
        CAirMissionPainter::Fill(m_back, kLevelPanel, kNoLevelColor);
    }
}

// Brings the picture and the count fields in line with the selected ship. Only fills, button faces
// and icons go into m_back; the row texts are left to OnPaint, which also draws the marker text
// saved here.
void CAirOrganizeForceDlg::FillRows() {
    const CAirOrganizeForceRules& rules = *m_pRules;
    const CAirOrganizeForce& org = rules.Organiser();
    const int ship = rules.SelectedShip();
    const int shown = rules.ShownSlots();
    for (int slot = 0; slot < kSlotRows; ++slot) {
        m_slotMarkerText[slot].Empty();
        CNumberEdit* field = GetCountEdit(slot);
        const int id = static_cast<int>(kFirstCountId) + slot;
        // Rows past the shown ones are covered, and their fields hidden, so nothing of a
        // previously selected ship with more slots stays visible.
        if (slot >= shown) {
            CAirMissionPainter::Fill(m_back, SlotRowArea(slot), kHiddenRowColor);
            if (field) field->ShowWindow(SW_HIDE);
            continue;
        }
        // The cells are blacked out before the type is looked at, so a slot without a type ends up
        // blank instead of keeping old faces and icons.
        for (int column = kSlotType; column <= kSlotDataButton; ++column)
            CAirMissionPainter::Fill(m_back, SlotCell(slot, static_cast<SlotColumn>(column)), kBlack);
        const CAir* type = rules.SlotAir(slot);
        if (!type) {
            if (field) field->ShowWindow(SW_HIDE);
            continue;
        }
        const int loadout = org.GetLoadout(ship, slot);
        // The loadout picks a row of the button sheet, so a value outside its rows gets no face.
        // The locked face marks a loadout that cannot be changed.
        if (loadout >= 0 && loadout < kLoadoutButtonRows)
            CAirMissionPainter::CopyFace(
                m_back, LoadoutFace(loadout, rules.IsLoadoutChangeable(slot) ? kLoadoutNormal : kLoadoutLocked),
                SlotCell(slot, kSlotLoadoutButton));
        m_slotMarkerText[slot] = m_painter.DrawLoadoutIcons(m_back, SlotCell(slot, kSlotMarkers), type, loadout);
        CAirMissionPainter::CopyFace(m_back, kDataFace, SlotCell(slot, kSlotDataButton));
        if (field) {
            field->ShowWindow(SW_SHOW);
            CString count;
            // The number comes from the organiser, not from what was typed, so a count the rules
            // altered shows its settled value.
            org.FormatAssigned(ship, slot, count);
            field->SetNumberText(count);
            m_fields.Enable(id, rules.IsCountEnabled(slot));
        }
    }
}

// The counterpart of FillRows for the assembled group. These rows have no count fields, so only
// the picture and the saved marker texts are refreshed.
void CAirOrganizeForceDlg::FillGroupRows() {
    const CAirListPlus& group = m_pRules->Organiser().GetAirGroup();
    const int shown = m_pRules->ShownGroupRows();
    for (int row = 0; row < kGroupRows; ++row) {
        m_groupMarkerText[row].Empty();
        if (row >= shown) {
            CAirMissionPainter::Fill(m_back, GroupRowArea(row), kHiddenRowColor);
            continue;
        }
        for (int column = kGroupType; column <= kGroupDataButton; ++column)
            CAirMissionPainter::Fill(m_back, GroupCell(row, static_cast<GroupColumn>(column)), kBlack);
        const CAir* type = group.GetAir(row);
        if (!type) continue;
        m_groupMarkerText[row] =
            m_painter.DrawLoadoutIcons(m_back, GroupCell(row, kGroupMarkers), type, group.GetLoadout(row));
        CAirMissionPainter::CopyFace(m_back, kDataFace, GroupCell(row, kGroupDataButton));
    }
}

// To be called after every change to counts, loadouts or the selected ship. Invalidating without
// erasing is enough, because OnPaint covers the whole client area.
void CAirOrganizeForceDlg::Redraw() {
    FillRows();
    FillGroupRows();
    Invalidate(FALSE);
}

void CAirOrganizeForceDlg::SelectShip(int ship) {
    // The calculator belongs to a slot of the ship shown so far. A count is applied by slot alone,
    // so a late answer would land on the newly selected ship.
    m_fields.CloseCalculator();
    m_pRules->SelectShip(ship);
    Redraw();
}

// The slot is worked out from a control id in a message, so it is checked here before it reaches
// the rules. A value of -1 stands for the calculator's maximum request; see OnRegisteredMessage.
void CAirOrganizeForceDlg::ApplyCount(int slot, int value) {
    if (!m_pRules || slot < 0 || slot >= kSlotRows) return;
    m_pRules->SetAssigned(slot, value);
    Redraw();
}

// The message numbers are obtained at run time, so they are compared by hand. The close message
// comes first because it needs only m_fields, not the rules.
LRESULT CAirOrganizeForceDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_fields.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage() || !m_pRules) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int code = static_cast<int>(wParam);
    const int first = static_cast<int>(kFirstCountId);
    if (code == kTriggerNumberEditChanged) {
        const int id = static_cast<int>(lParam);
        CNumberEdit* field = m_fields.Field(id);
        // A change reported by a hidden or disabled field is ignored, so only a count the player
        // can edit reaches the rules.
        if (field && field->IsWindowVisible() && field->IsWindowEnabled()) {
            CString text;
            field->GetWindowText(text);
            // Negative input becomes 0. This also keeps typed text from being taken for -1, which
            // is reserved for the maximum.
            ApplyCount(id - first, std::max(0, CNumberText::Read(text.GetString())));
        }
        m_fields.CloseCalculatorAfterRequest(code);
        return 0;
    }
    int id = 0;
    int value = 0;
    // OnTrigger fills in id and value when the trigger is a calculator request. With id
    // kFirstCountId + 3 and value 12, slot 3 is asked for 12 aircraft; kMaximum is passed on as -1
    // instead.
    if (m_fields.OnTrigger(code, lParam, id, value)) {
        ApplyCount(id - first, value == CLoadFields::kMaximum ? -1 : value);
        m_fields.CloseCalculatorAfterRequest(code);
    }
    return 0;
}

void CAirOrganizeForceDlg::OpenDataFrame(PopupKind kind, CObject* object) {
    CMainFrame* frame = GetMainFrame();
    // Without the data windows installed the player is told so.
    if (frame) CPopupFrameKinds::OpenOrTell(*frame, kind, object);
}

// Repaints only when the rules report a change, so moving within one button costs no redraw.
void CAirOrganizeForceDlg::UpdateHover(CPoint point) {
    if (m_pRules && m_pRules->UpdateHover(point)) Invalidate(FALSE);
}

void CAirOrganizeForceDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    // While the pointer is over the calculator, a point outside the client area is passed instead,
    // so buttons lying beneath it do not light up. The test needs screen coordinates, hence the
    // conversion above.
    UpdateHover(m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point);
    CDialog::OnMouseMove(flags, point);
}

// Acts on what the last UpdateHover found, not on the point itself, so a button reacts exactly
// when it is the hovered one. The first match wins.
void CAirOrganizeForceDlg::OnLButtonDown(UINT flags, CPoint point) {
    m_fields.CloseCalculator();
    if (!m_pRules) return CDialog::OnLButtonDown(flags, point);
    // A copy, because the Clear calls below change the rules' own hover while its row numbers are
    // still needed.
    const CAirOrganizeForceRules::Hover hover = m_pRules->GetHover();
    if (hover.slotData >= 0 || hover.groupData >= 0) {
        CAir* type = hover.slotData >= 0 ? m_pRules->SlotAir(hover.slotData)
                                         : m_pRules->Organiser().GetAirGroup().GetAir(hover.groupData);
        // The hover is dropped and a repaint requested before the data window opens, so the button
        // is not left lit behind it.
        m_pRules->ClearDataHover();
        Invalidate(FALSE);
        OpenDataFrame(PopupKind::AirData, type);
        return;
    }
    if (hover.loadout >= 0) {
        // Clearing the hover first makes the UpdateHover call below work it out afresh against the
        // toggled state, at the same pointer position.
        m_pRules->ClearLoadoutHover();
        m_pRules->ToggleLoadout(hover.loadout);
        Redraw();
        UpdateHover(point);
        return;
    }
    if (hover.ok && m_pRules->IsOkEnabled()) {
        EndDialog(IDOK);
        return;
    }
    // OK is grey here: the click leaves the dialog open and puts up the line saying what OK waits
    // for.
    if (hover.ok) {
        m_pRules->PressGreyOk();
        Invalidate(FALSE);
        return;
    }
    if (hover.cancel) {
        EndDialog(IDCANCEL);
        return;
    }
    if (hover.clearAll) {
        m_pRules->ClearAll();
        Redraw();
        return;
    }
    if (hover.clearShip) {
        m_pRules->ClearShip();
        Redraw();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

// Also reached by Enter, so it has to repeat the enabled check that the click on the drawn button
// makes.
void CAirOrganizeForceDlg::OnOK() {
    if (!m_pRules) return;
    if (!m_pRules->IsOkEnabled()) {
        // With nothing that could fly, closing is all there is to do: Enter does it. Else Enter
        // says what OK waits for, as a click on it does.
        if (!m_pRules->CanFlyAny()) {
            OnCancel();
            return;
        }
        m_pRules->PressGreyOk();
        Invalidate(FALSE);
        return;
    }
    EndDialog(IDOK);
}

void CAirOrganizeForceDlg::OnCancel() { EndDialog(IDCANCEL); }

void CAirOrganizeForceDlg::OnDestroy() {
    // Done before the base handler, while the dialog's child windows still exist.
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

// A ship under the pointer gets its menu. Elsewhere a right click may close the dialog as Cancel
// does; what is left goes to the base class.
void CAirOrganizeForceDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    int row = -1;
    CPoint at = point;
    // Windows sends (-1, -1) when the menu is asked for from the keyboard, so there is no pointer
    // position to use.
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: the selected ship, at its row.
        row = m_list.GetCurSel();
        CRect item;
        if (row >= 0 && m_list.GetItemRect(row, &item) != LB_ERR) {
            at = item.TopLeft();
            m_list.ClientToScreen(&at);
        }
    } else {
        CPoint inList = point;
        m_list.ScreenToClient(&inList);
        CRect client;
        m_list.GetClientRect(&client);
        // Tested against the client area first, so row stays -1 for a click outside the list or on
        // its scroll bar.
        if (client.PtInRect(inList)) row = m_list.HitTestItem(inList);
    }
    if (const CShip* ship = m_pRules ? m_pRules->Organiser().GetShip(row) : nullptr) {
        // Kept because the chosen command arrives later through the message queue, when the
        // pointer position is gone; ID_SHOW_SHIP reads it back in OnCommand.
        m_nMenuShip = row;
        // The command comes back as the menu's own would: posted, for OnCommand.
        const ShipMenuItem fullStrength{ID_FULL_STRENGTH, "全力編成"};
        // Zero means the menu was closed without a choice; nothing is posted then, and the dialog
        // stays open.
        if (const int command = TrackShipContextMenu(*this, *ship, at, false, &fullStrength))
            PostMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
        return;
    }
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

BOOL CAirOrganizeForceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id == kShipListId && HIWORD(wParam) == LBN_SELCHANGE) {
        SelectShip(m_list.GetCurSel());
        return TRUE;
    }
    if (id == ID_SHOW_SHIP) {
        CShip* ship = m_pRules ? m_pRules->Organiser().GetShip(m_nMenuShip) : nullptr;
        if (ship) OpenDataFrame(PopupKind::ShipData, ship);
        return TRUE;
    }
    // Unlike ID_SHOW_SHIP this does not use m_nMenuShip. The calculator is closed first so that it
    // cannot overwrite a count the rules are about to set.
    if (id == ID_FULL_STRENGTH) {
        m_fields.CloseCalculator();
        if (m_pRules) m_pRules->FullStrength();
        Redraw();
        return TRUE;
    }
    if (id == ID_CLOSE_MENU) {
        OnCancel();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

HBRUSH CAirOrganizeForceDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    // A null brush means the control is not one of the fields coloured there, so the list box and
    // then the base class get their turn.
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    if (ctlType == CTLCOLOR_LISTBOX) return FleetShipListItem::ListColors(*dc);
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

// A fixed-height owner-drawn list asks for this once, while it is being created. That is before
// OnInitDialog sets its font, so the height is worked out from the dialog and not from the list.
void CAirOrganizeForceDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kShipListId) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    measureItem->itemHeight = static_cast<UINT>(FleetShipListItem::ItemHeight(this));
}

void CAirOrganizeForceDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kShipListId) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    // The list row is the ship index. An empty list can ask for its focus to be drawn with an
    // itemID of all ones, which becomes row -1 here.
    const int row = static_cast<int>(drawItem->itemID);
    FleetShipListItem::DrawRequested(*drawItem, m_pRules ? m_pRules->Organiser().GetShip(row) : nullptr);
}

BOOL CAirOrganizeForceDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

// Layers from bottom to top: the picture, the texts, then the lit or disabled button faces. Only
// the picture is cached.
void CAirOrganizeForceDlg::OnPaint() {
    CPaintDC dc(this);
    // The bitmap is rebuilt only when m_back has changed since it was made. A hover change leaves
    // the change count alone, so those repaints reuse the bitmap.
    if (m_back.Is24Bit() && (!m_backBitmap.GetSafeHandle() || m_backMade != m_back.ChangeCount())) {
        m_backBitmap.DeleteObject();
        m_backBitmap.CreateFromDib(m_back.Info(), m_back.Bits());
        m_backMade = m_back.ChangeCount();
    }
    CPictureCanvas paint(dc, m_backBitmap, kClientSize, kMissingPictureColor);
    if (!m_pRules) return;
    CDC& canvas = paint.Canvas();
    canvas.SetBkMode(OPAQUE);
    CFont* oldFont = canvas.SelectObject(&FontPMincho16);
    canvas.SetTextColor(kFleetNameColor);
    canvas.SetBkColor(kFleetNameGround);
    CRect fleetName = kFleetName;
    canvas.FillSolidRect(fleetName, kFleetNameGround);
    DrawCellText(canvas, m_strFleetName, fleetName, DT_LEFT);

    canvas.SelectObject(&FontGothic15);
    canvas.SetTextColor(kTextColor);
    canvas.SetBkColor(kTextGround);
    const CAirOrganizeForceRules& rules = *m_pRules;
    const CAirOrganizeForce& org = rules.Organiser();
    const int ship = rules.SelectedShip();
    const int mission = rules.Mission();
    canvas.TextOut(kShipNameAt.x, kShipNameAt.y, rules.ShipNameText());
    DrawCellText(canvas, rules.RemainingFuelText(), kRemainingFuelText, DT_RIGHT);
    // Must walk the same rows as FillRows, which drew their cells and saved their marker texts.
    for (int slot = 0; slot < rules.ShownSlots(); ++slot) {
        const CAir* type = rules.SlotAir(slot);
        if (!type) continue;
        CString role, ready, moved;
        type->GetRoleLetter(role);
        org.FormatSlotCount(ship, slot, CAirList::kNotMoved, ready);
        org.FormatSlotCount(ship, slot, CAirList::kMoved, moved);
        const LoadoutTexts texts = FormatLoadoutTexts(*type, org.GetLoadout(ship, slot), mission);
        canvas.TextOut(SlotCell(slot, kSlotType).left, SlotTop(slot), type->m_strShortName);
        DrawCellText(canvas, role, SlotCell(slot, kSlotRole), DT_CENTER);
        DrawCellText(canvas, ready, SlotCell(slot, kSlotRemaining), DT_RIGHT);
        DrawCellText(canvas, moved, SlotCell(slot, kSlotMoved), DT_RIGHT);
        DrawCellText(canvas, texts.mobility, SlotCell(slot, kSlotMobility), DT_RIGHT);
        DrawCellText(canvas, texts.range, SlotCell(slot, kSlotRange), DT_RIGHT);
        DrawCellText(canvas, m_slotMarkerText[slot], RightHalf(SlotCell(slot, kSlotMarkers)), DT_LEFT);
        DrawCellText(canvas, texts.fuel, SlotCell(slot, kSlotFuel), DT_RIGHT);
        DrawCellText(canvas, texts.failure, SlotCell(slot, kSlotFailure), DT_RIGHT);
        DrawCellText(canvas, texts.flag, SlotCell(slot, kSlotFlag), DT_CENTER);
    }
    const CAirListPlus& group = org.GetAirGroup();
    for (int row = 0; row < rules.ShownGroupRows(); ++row) {
        const CAir* type = group.GetAir(row);
        if (!type) continue;
        const int loadout = group.GetLoadout(row);
        CString role, count;
        type->GetRoleLetter(role);
        count.Format("%d", group.GetCount(row, CAirList::kNotMoved));
        const LoadoutTexts texts = FormatLoadoutTexts(*type, loadout, mission);
        canvas.TextOut(GroupCell(row, kGroupType).left, GroupTop(row), type->m_strShortName);
        DrawCellText(canvas, role, GroupCell(row, kGroupRole), DT_CENTER);
        DrawCellText(canvas, count, GroupCell(row, kGroupCount), DT_RIGHT);
        // The loadout indexes the mission names here, so the bound is kMissionCount, not the
        // button rows used for the faces.
        if (loadout >= 0 && loadout < kMissionCount)
            DrawCellText(canvas, kMissionNames[loadout], GroupCell(row, kGroupLoadout), DT_CENTER);
        DrawCellText(canvas, texts.mobility, GroupCell(row, kGroupMobility), DT_RIGHT);
        DrawCellText(canvas, texts.range, GroupCell(row, kGroupRange), DT_RIGHT);
        DrawCellText(canvas, m_groupMarkerText[row], RightHalf(GroupCell(row, kGroupMarkers)), DT_LEFT);
        DrawCellText(canvas, texts.failure, GroupCell(row, kGroupFailure), DT_RIGHT);
        DrawCellText(canvas, texts.flag, GroupCell(row, kGroupFlag), DT_RIGHT);
    }
    DrawCellText(canvas, rules.AssignedTotalText(), kAssignedTotalText, DT_RIGHT);
    DrawCellText(canvas, rules.RangeText(), kRangeText, DT_RIGHT);
    DrawCellText(canvas, rules.LevelSizeText(), kLevelSizeText, DT_RIGHT);
    DrawCellText(canvas, rules.LevelText(), kLevelText, DT_LEFT);
    DrawCellText(canvas, rules.LevelAmountText(), kLevelAmountText, DT_RIGHT);
    const CAirOrganizeForceRules::Hover& hover = rules.GetHover();
    // The hint for whatever is under the pointer wins; the grey OK line shows only when the hover
    // has none. A null text from either source draws nothing.
    if (const char* hint = hover.hint != 0 ? GetRefusalText(hover.hint) : rules.GreyOkText()) {
        canvas.SetTextColor(kHintColor);
        canvas.SetBkMode(TRANSPARENT);
        canvas.TextOut(kHintAt.x, kHintAt.y, CString(hint));
    }
    // The old font goes back before the canvas is finished, as a font should not stay selected in
    // a device context.
    canvas.SelectObject(oldFont);

    // Lit faces go onto the canvas and never into m_back, so the normal faces return by themselves
    // once the pointer moves on.
    if (hover.slotData >= 0) paint.Face(SlotCell(hover.slotData, kSlotDataButton), kDataLitFace.TopLeft());
    if (hover.groupData >= 0) paint.Face(GroupCell(hover.groupData, kGroupDataButton), kDataLitFace.TopLeft());
    if (hover.loadout >= 0) {
        const int loadout = org.GetLoadout(ship, hover.loadout);
        if (loadout >= 0 && loadout < kLoadoutButtonRows)
            paint.Face(SlotCell(hover.loadout, kSlotLoadoutButton), LoadoutFace(loadout, kLoadoutLit).TopLeft());
    }
    // The picture carries the normal OK face, so only the other two states are painted. Disabled
    // comes first: a grey OK does not light up under the pointer.
    if (!rules.IsOkEnabled())
        paint.Face(kOkButton, kOkDisabledFace.TopLeft());
    else if (hover.ok)
        paint.Face(kOkButton, kOkLitFace.TopLeft());
    if (hover.cancel) paint.Face(kCancelButton, kCancelLitFace.TopLeft());
    if (hover.clearAll) paint.Face(kClearAllButton, kClearAllLitFace.TopLeft());
    if (hover.clearShip) paint.Face(kClearShipButton, kClearShipLitFace.TopLeft());
}
