/*
 * Runs the modal screen on which a base's aircraft are given to a mission, turning mouse, keyboard
 * and calculator input into calls on a CAirOrganizeBaseRules object. The caller sets the public
 * members before DoModal; OnInitDialog moves the organiser into the rules, and TakeOrganizer moves
 * it out after IDOK. Slow-changing art is drawn into the picture m_back, while texts and lit
 * buttons are laid over it at each paint. A change goes to the rules first, then to the fields and
 * rows, then to Repaint. One calculator serves the count fields, and the control id it carries
 * tells whose value it holds.
 */
#include "airops/AirOrganizeBaseDlg.h"

#include <cstdlib>

#include "airops/AirCargoDlg.h"
#include "airops/AirMissionFinishSeams.h"
#include "airops/AirborneCorpsDlg.h"
#include "core/DebugTrace.h"
#include "document/TamrelDoc.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/RefusalTexts.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/CalcWnd.h"
#include "shell/FrameAccess.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAirOrganizeBaseDlg, CDialog)

AirMissionFinishSeams::AirborneTroops AirMissionFinishSeams::s_airborneTroops = RunAirborneCorpsDialog;
// Finish reaches both follow-up dialogs through these pointers, so another function can be put in
// their place; it tests each for null before calling it.
AirMissionFinishSeams::Cargo AirMissionFinishSeams::s_cargo = RunAirCargoDialog;

using namespace AirOrganizeBaseLayout;

namespace {

// The 377 x 200 here is in dialog units; OnInitDialog sets the real client size in pixels. The
// count fields are created at run time and the buttons are painted regions, hit-tested by the
// rules.
constexpr DialogTemplate kTemplate{kTemplateId,
                                   {0, 0, 377, 200},
                                   "ＭＳ ゴシック",
                                   9,
                                   kCaption,
                                   DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   0,
                                   {}};

// Where the calculator stood when last closed, for every calculator this dialog opens.
int s_calcPos[2] = {kCalcUnplaced, kCalcUnplaced};

constexpr int kFieldMargin = 2;
// This is the request sent for "use maximum". ShowCounts then displays what the organiser granted,
// which need not be this number.
constexpr int kMaximumRequest = CAirOrganizeBase::kMaxPerSlot;

// The cell is taken by value because DrawText wants a writable rectangle. DT_NOPREFIX keeps an
// ampersand in a name from turning into an underline.
void DrawCellText(CDC& dc, const CString& text, CRect cell, UINT align) {
    if (text.IsEmpty()) return;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

std::unique_ptr<CAirOrganizeBase> RunAirOrganizeBaseDialog(CWnd* parent, CBase* base, int mission,
                                                           std::unique_ptr<CAirOrganizeBase> reopen, CAirForce* raid) {
    CAirOrganizeBaseDlg dlg(parent);
    dlg.m_pBase = base;
    dlg.m_nMission = mission;
    dlg.m_pOrganizer = std::move(reopen);
    dlg.m_pRaid = raid;
    // On any other result the organiser stays inside dlg and is destroyed with it on return.
    if (dlg.DoModal() != IDOK) return nullptr;
    return dlg.TakeOrganizer();
}

std::unique_ptr<CAirOrganize> RunAirOrganizeBaseDialog(CWnd* parent, CBase* base, int mission,
                                                       std::unique_ptr<CAirOrganize> reopen) {
    std::unique_ptr<CAirOrganizeBase> mine;
    // The pointer is released only after the type check has passed. An organiser of another kind
    // stays in reopen and is deleted when this function ends, while mine remains null and a new
    // mission starts.
    if (IsAirOrganizeBase(reopen.get())) mine.reset(static_cast<CAirOrganizeBase*>(reopen.release()));
    return RunAirOrganizeBaseDialog(parent, base, mission, std::move(mine), nullptr);
}

CAirOrganizeBaseDlg::CAirOrganizeBaseDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// The member edits still exist while this body runs, but their windows may be gone, hence the
// handle test in CloseCalculator.
CAirOrganizeBaseDlg::~CAirOrganizeBaseDlg() { CloseCalculator(); }

// The organiser lives in the rules once OnInitDialog has run, and in m_pOrganizer before that.
// Either way the caller becomes the owner, so this is meant to be called once, after the dialog
// has closed.
std::unique_ptr<CAirOrganizeBase> CAirOrganizeBaseDlg::TakeOrganizer() {
    if (m_pRules) return m_pRules->TakeOrganiser();
    return std::move(m_pOrganizer);
}

// Anything outside 0 to 8 gives null, so callers may pass a control id minus kFirstCountId without
// checking it. A target id of 0, for instance, becomes slot -1000 and finds no field.
CNumberEdit* CAirOrganizeBaseDlg::GetCountEdit(int slot) const {
    return slot >= 0 && slot < kRows ? m_edits[slot].get() : nullptr;
}

BOOL CAirOrganizeBaseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without the picture a blank one of the same size takes its place, so the drawing below still
    // has a target with the expected coordinates.
    if (!m_back.Load(kPicture, kPictureSize)) {
        DebugTrace(0, "orgback1.bmp: 読めません");
        m_back.CreateBlank(kPictureSize);
    }
    // A reopened organiser's mission overrides the one the caller set. This has to come before the
    // title is drawn and before the organiser is moved into the rules, which leaves m_pOrganizer
    // null.
    if (m_pOrganizer) m_nMission = m_pOrganizer->m_nMission;
    CTamrelDoc* doc = GetFrameDocument();
    CAirMissionPainter::DrawMissionTitle(m_back, m_nMission, kTitleBottomLeft);
    if (doc && m_pBase) CAirMissionPainter::DrawWeather(m_back, doc->m_Weather.AtUnit(*m_pBase), kWeatherPicture);
    CAirMissionPainter::DrawFlagHeader(m_back, m_nMission, kFlagHeader);
    // The rules must exist before the fields and rows are set up, since FillRow reads them.
    // Without a document the patrol list is null, and RegisterPatrol then reports that nothing
    // changed.
    m_pRules = std::make_unique<CAirOrganizeBaseRules>(m_pBase, m_nMission, std::move(m_pOrganizer), m_pRaid,
                                                       doc ? &doc->m_PatrolArray : nullptr);
    if (m_pRules->Raid())
        CAirMissionPainter::DrawLevel(m_back, AirMissionSheets::kInterceptLevels, m_pRules->ResponseLevel(),
                                      kLevelPicture);
    else
        CAirMissionPainter::Fill(m_back, kInterceptionPanel, kNoRaidColor);
    // The fields have to be there before FillRows, which writes their numbers, enables or disables
    // them and hides those of empty slots.
    CreateCountEdits();
    m_painter.LoadMarkers();
    FillRows();
    SetClientSize(*this, kClientSize);
    // The patrol button is part of the background picture, so other missions paint over it. On a
    // patrol mission the badge appears if this base already has a patrol on the list.
    if (!m_pRules->IsPatrol())
        CAirMissionPainter::Fill(m_back, kPatrolButton, kPatrolCoverColor);
    else if (doc && doc->m_PatrolArray.FindByBase(m_pBase) >= 0)
        CAirMissionPainter::CopyFace(m_back, kPatrolBadgeFace, kPatrolBadge);
    return TRUE;
}

void CAirOrganizeBaseDlg::CreateCountEdits() {
    for (int slot = 0; slot < kRows; ++slot) {
        auto edit = std::make_unique<CNumberEdit>();
        // Slot n gets control id 1000 + n, so slot 3 is 1003. Trigger messages and the calculator
        // carry that id, and subtracting kFirstCountId gives the slot back; the ids must stay
        // consecutive.
        edit->CreateEx(0, WC_EDIT, "0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL | ES_RIGHT,
                       RowCell(slot, kColumnAssigned), this, kFirstCountId + static_cast<UINT>(slot));
        edit->SetFont(&FontGothic14);
        edit->SetMargins(kFieldMargin, kFieldMargin);
        m_edits[slot] = std::move(edit);
    }
}

void CAirOrganizeBaseDlg::FillRows() {
    for (int slot = 0; slot < kRows; ++slot)
        FillRow(slot);
}

// Draws the slot's loadout icons and button into m_back and brings its field up to date. The other
// columns are not touched here, because OnPaint writes them afresh each time.
void CAirOrganizeBaseDlg::FillRow(int slot) {
    const CAirOrganizeBase& organiser = m_pRules->Organiser();
    const CAir* type = organiser.GetAirList().GetAir(slot);
    const CRect cell = RowCell(slot, kColumnLoadout);
    m_painter.DrawLoadoutIcons(m_back, cell, type, organiser.GetLoadout(slot));
    CNumberEdit* edit = m_edits[slot].get();
    const CRect button = RowCell(slot, kColumnLoadoutButton);
    if (type) {
        CString count;
        organiser.FormatAssigned(slot, count);
        if (edit) {
            edit->SetNumberText(count);
            edit->EnableWindow(m_pRules->IsCountEnabled(slot) ? TRUE : FALSE);
        }
        const int loadout = organiser.GetLoadout(slot);
        // The picture strip has button columns for loadouts 0 to 5 only. Loadout 2 in the locked
        // state is at left 449 + 50 * 2 = 549 and top 435 + 19 * 2 = 473; loadout 6 would start at
        // 749 and run past the 754-pixel width.
        if (loadout >= 0 && loadout < kLoadoutButtonRows)
            CAirMissionPainter::CopyFace(
                m_back, LoadoutFace(loadout, m_pRules->IsLoadoutSwitchable(slot) ? kLoadoutNormal : kLoadoutLocked),
                button);
    } else {
        // Nothing in this dialog shows the field again, so an empty slot is taken to stay empty
        // while the dialog is open.
        if (edit) edit->ShowWindow(SW_HIDE);
        CAirMissionPainter::CopyFace(m_back, kDataBlankFace, RowCell(slot, kColumnDataButton));
        CAirMissionPainter::Fill(m_back, button, RGB(0, 0, 0));
    }
}

// Goes through all slots, not just the edited one, because a change in one count can make the type
// limit lock or free the fields of other slots.
void CAirOrganizeBaseDlg::ShowCounts() {
    const CAirOrganizeBase& organiser = m_pRules->Organiser();
    for (int slot = 0; slot < kRows; ++slot) {
        CNumberEdit* edit = m_edits[slot].get();
        if (!edit || !m_pRules->HasType(slot)) continue;
        edit->EnableWindow(m_pRules->IsCountEnabled(slot) ? TRUE : FALSE);
        CString count;
        organiser.FormatAssigned(slot, count);
        CString shown;
        edit->GetWindowText(shown);
        // The text is written only when it differs, for example when a request was cut down, so a
        // field that is already right keeps its caret and selection.
        if (shown != count) edit->SetNumberText(count);
    }
}

void CAirOrganizeBaseDlg::Repaint() { Invalidate(FALSE); }

// Reuses an open calculator by moving it to another field; otherwise creates one. The old field
// loses its highlight before the target id is overwritten, since that id is the only record of
// which field was served.
void CAirOrganizeBaseDlg::OpenCalculator(CNumberEdit* edit) {
    if (!edit) return;
    if (m_pCalc) {
        if (CNumberEdit* served = GetCountEdit(m_pCalc->m_nTargetId - static_cast<int>(kFirstCountId)))
            served->SetHighlight(FALSE);
        m_pCalc->SetActiveWindow();
    } else {
        m_pCalc = new CCalcWnd;
        // The calculator keeps a pointer to this array, which is static so that it outlives both
        // the window and this dialog.
        m_pCalc->m_pSavedPos = s_calcPos;
        // A calculator normally deletes itself when its window is destroyed. If creation fails, it
        // has to be deleted by hand and the pointer cleared, or later calls would use a dead
        // object.
        if (!m_pCalc->Create(this)) {
            delete m_pCalc;
            m_pCalc = nullptr;
            return;
        }
    }
    m_pCalc->m_nTargetId = edit->GetDlgCtrlID();
    edit->SetHighlight(TRUE);
}

void CAirOrganizeBaseDlg::CloseCalculator() {
    if (!m_pCalc) return;
    CCalcWnd* calc = m_pCalc;
    // The member is cleared before DestroyWindow, so a close message sent during destruction no
    // longer matches in OnRegisteredMessage and a nested call returns at once. After DestroyWindow
    // calc must not be touched, because the object deletes itself.
    m_pCalc = nullptr;
    if (CNumberEdit* served = GetCountEdit(calc->m_nTargetId - static_cast<int>(kFirstCountId)))
        if (served->GetSafeHwnd()) served->SetHighlight(FALSE);
    calc->DestroyWindow();
}

// Common end of typed numbers, calculator entries and "use maximum". The rules decide what is
// granted, then the fields, hover state and picture follow, and the calculator closes on either
// path.
void CAirOrganizeBaseDlg::ApplyCount(int slot, int requested) {
    if (slot < 0 || slot >= kRows || !m_pRules->IsCountEnabled(slot)) {
        CloseCalculator();
        return;
    }
    m_pRules->RequestCount(slot, requested);
    ShowCounts();
    // A new count can enable or grey the OK button under a mouse that has not moved, so the hover
    // state is worked out again from the current cursor position. GetCursorPos gives screen
    // coordinates, which must be converted first.
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_pRules->UpdateHover(cursor);
    Repaint();
    // This may destroy the calculator whose value was requested. That is fine because callers pass
    // its value and target as plain integers, read before the call.
    CloseCalculator();
}

LRESULT CAirOrganizeBaseDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        auto* calc = reinterpret_cast<CCalcWnd*>(wParam);
        // The pointer from the message is read only when it equals the calculator held here. Value
        // and target are saved because an Enter report may still follow and would find m_pCalc
        // already null.
        if (calc && calc == m_pCalc) {
            m_lastCalcValue = calc->m_nValue;
            m_lastCalcTarget = calc->m_nTargetId;
            if (CNumberEdit* served = GetCountEdit(calc->m_nTargetId - static_cast<int>(kFirstCountId)))
                served->SetHighlight(FALSE);
            m_pCalc = nullptr;
        }
        return 0;
    }
    // Trigger messages can arrive before OnInitDialog has built the rules; those go to the base
    // class.
    if (message != GetTriggerMessage() || !m_pRules) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int first = static_cast<int>(kFirstCountId);
    switch (static_cast<int>(wParam)) {
    case kTriggerNumberEditClicked: {
        auto* clicked = reinterpret_cast<CNumberEdit*>(lParam);
        // The pointer in lParam is compared with the dialog's own fields, and the calculator opens
        // only for one of them.
        for (const auto& edit : m_edits)
            if (edit.get() == clicked) OpenCalculator(clicked);
        break;
    }
    case kTriggerUseMaximum:
        // With a calculator open the request is for the field it serves; otherwise lParam carries
        // the control id of the field.
        ApplyCount((m_pCalc ? m_pCalc->m_nTargetId : static_cast<int>(lParam)) - first, kMaximumRequest);
        break;
    case kTriggerCalculatorEnter:
        // The pad may have closed itself before its report arrived: its last value stands.
        if (m_pCalc)
            ApplyCount(m_pCalc->m_nTargetId - first, m_pCalc->m_nValue);
        else
            ApplyCount(m_lastCalcTarget - first, m_lastCalcValue);
        break;
    case kTriggerNumberEditChanged: {
        const int slot = static_cast<int>(lParam) - first;
        CNumberEdit* edit = GetCountEdit(slot);
        if (!edit) break;
        CString text;
        edit->GetWindowText(text);
        // atoi gives 0 for an empty text, so emptying a field requests zero aircraft.
        ApplyCount(slot, std::atoi(text.GetString()));
        break;
    }
    default:
        break;
    }
    return 0;
}

// The row is redrawn even when the result is false, so the player sees the loadout that costs too
// much, and its totals, while ToggleLoadout shows its message.
bool CAirOrganizeBaseDlg::SwitchAndRedraw(int slot) {
    const bool stands = m_pRules->SwitchLoadout(slot);
    FillRow(slot);
    ShowCounts();
    Repaint();
    return stands;
}

// SwitchLoadout leaves the new loadout in place even when ammunition falls short, so the refusal
// is undone by switching a second time once the message is closed. The hover is cleared first so
// that the button is not lit behind the message box.
void CAirOrganizeBaseDlg::ToggleLoadout(int slot) {
    if (SwitchAndRedraw(slot)) return;
    m_pRules->ClearLoadoutHover();
    CMessageDlg box(this);
    box.m_nStyle = 0;
    box.m_strText = "消費弾薬量が根拠地弾薬量を超えるため\n装備変更は出来ません";
    box.m_nDefaultButton = IDOK;
    box.m_bRestoreCursor = 1;
    box.DoModal();
    // Back to the loadout it had.
    SwitchAndRedraw(slot);
}

// Carries out what the rules ask for after OK: close at once, or first have troops or cargo
// chosen. The assigned list is a local copy that the follow-up dialog only borrows for the length
// of the call.
void CAirOrganizeBaseDlg::Finish() {
    CAirList assigned(CAirList::kMaxSlots);
    CAirOrganizeBase& organiser = m_pRules->Organiser();
    switch (m_pRules->Finish(assigned)) {
    case CAirOrganizeBaseRules::FinishStep::kEnd:
        EndDialog(IDOK);
        return;
    case CAirOrganizeBaseRules::FinishStep::kAskTroops: {
        if (!AirMissionFinishSeams::s_airborneTroops || !m_pBase) {
            DebugTrace(0, "空挺部隊の選択ダイアログがありません");
            return;
        }
        std::unique_ptr<CCorpsList> troops =
            AirMissionFinishSeams::s_airborneTroops(this, &m_pBase->m_CorpsList, &assigned);
        // Backing out of the troop choice returns to this dialog with the counts as they were; it
        // does not cancel the mission.
        if (!troops) return;
        organiser.m_pAirborneTroops = std::move(troops);
        EndDialog(IDOK);
        return;
    }
    case CAirOrganizeBaseRules::FinishStep::kAskCargo: {
        if (!AirMissionFinishSeams::s_cargo || !m_pBase) {
            DebugTrace(0, "輸送物資の選択ダイアログがありません");
            return;
        }
        std::unique_ptr<CCarryList> cargo;
        if (AirMissionFinishSeams::s_cargo(this, m_pBase, &assigned, organiser.GetFuelNeeded(), cargo) != IDOK) return;
        // IDOK without a cargo list still finishes the mission, and m_pCargo is left as it was.
        if (cargo) organiser.m_pCargo = std::move(cargo);
        EndDialog(IDOK);
        return;
    }
    }
}

// A patrol is recorded in the patrol list, not in a returned organiser. The dialog therefore ends
// with IDCANCEL even on success, and its caller receives null.
void CAirOrganizeBaseDlg::RegisterPatrol() {
    CString question;
    switch (m_pRules->RegisterPatrol(question)) {
    case CAirOrganizeBaseRules::PatrolStep::kUnchanged:
    case CAirOrganizeBaseRules::PatrolStep::kAdded:
        EndDialog(IDCANCEL);
        return;
    case CAirOrganizeBaseRules::PatrolStep::kAskReplace: {
        CMessageDlg box(this);
        box.m_nStyle = 1;
        box.m_strText = question;
        // No is the default, so pressing Enter straight away does not overwrite the existing
        // patrol. Any answer but Yes leaves the dialog open.
        box.m_nDefaultButton = IDNO;
        if (box.DoModal() != IDYES) return;
        m_pRules->ReplacePatrol();
        EndDialog(IDCANCEL);
        return;
    }
    }
}

// Repaints only when the rules report a change; otherwise each mouse move would redraw the whole
// face.
void CAirOrganizeBaseDlg::UpdateHover(CPoint point) {
    if (m_pRules && m_pRules->UpdateHover(point)) Repaint();
}

void CAirOrganizeBaseDlg::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CDialog::OnMouseMove(flags, point);
}

// Acts on the region found by the last hover update rather than on the point itself. At most one
// branch runs, and a click that hits no region goes to the base class, though it has closed the
// calculator by then.
void CAirOrganizeBaseDlg::Click(UINT flags, CPoint point) {
    CloseCalculator();
    if (!m_pRules) return CDialog::OnLButtonDown(flags, point);
    // This is a copy because the Clear calls below change the rules' own hover, while the row
    // number is still needed afterwards.
    const CAirOrganizeBaseRules::Hover hover = m_pRules->GetHover();
    if (hover.dataRow >= 0) {
        CAir* type = m_pRules->Organiser().GetAirList().GetAir(hover.dataRow);
        m_pRules->ClearDataHover();
        Repaint();
        if (CMainFrame* frame = GetMainFrame()) CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::AirData, type);
        return;
    }
    if (hover.loadoutRow >= 0) {
        m_pRules->ClearLoadoutHover();
        ToggleLoadout(hover.loadoutRow);
        // The loadout hover was cleared before the switch, so it is looked up again here;
        // otherwise the button would stay unlit until the mouse moved.
        UpdateHover(point);
        Repaint();
        return;
    }
    if (m_pRules->IsOkEnabled() && hover.ok) {
        m_pRules->ClearOkHover();
        Finish();
        return;
    }
    // Reached only while OK is greyed. The click then asks the rules for the text that says what
    // is missing, which OnPaint shows in the hint line.
    if (hover.ok) {
        m_pRules->PressGreyOk();
        Repaint();
        return;
    }
    if (hover.cancel) {
        EndDialog(IDCANCEL);
        return;
    }
    if (hover.clear) {
        m_pRules->ClearCounts();
        FillRows();
        ShowCounts();
        Repaint();
        return;
    }
    if (m_pRules->IsPatrol() && m_pRules->IsPatrolEnabled() && hover.patrol) {
        RegisterPatrol();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CAirOrganizeBaseDlg::OnLButtonDown(UINT flags, CPoint point) { Click(flags, point); }

// Windows sends this message in place of the second button-down, so without this branch every
// second click of a fast series would be lost. Double clicks on other regions do not repeat their
// action.
void CAirOrganizeBaseDlg::OnLButtonDblClk(UINT flags, CPoint point) {
    // A fast second click on a loadout button switches it again.
    if (m_pRules && m_pRules->GetHover().loadoutRow >= 0) {
        Click(flags, point);
        return;
    }
    CDialog::OnLButtonDblClk(flags, point);
}

void CAirOrganizeBaseDlg::OnOK() {
    if (!m_pRules) return;
    if (!m_pRules->IsOkEnabled()) {
        // With nothing that could fly, closing is all there is to do: Enter does it. Else Enter
        // says what OK waits for, as a click on it does.
        if (!m_pRules->CanFlyAny()) {
            OnCancel();
            return;
        }
        m_pRules->PressGreyOk();
        Repaint();
        return;
    }
    m_pRules->ClearOkHover();
    Finish();
}

void CAirOrganizeBaseDlg::OnCancel() { EndDialog(IDCANCEL); }

void CAirOrganizeBaseDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

BOOL CAirOrganizeBaseDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

// Builds the screen in layers: the background picture, the texts, then the lit or greyed button
// faces. The faces are not drawn into m_back, so hovering does not force the bitmap to be made
// again.
void CAirOrganizeBaseDlg::OnPaint() {
    CPaintDC dc(this);
    // The bitmap is made again only when there is none yet or m_back has changed since, as its
    // change count shows. The old one is deleted first and the count stored last, so the two stay
    // in step.
    if (m_back.Is24Bit() && (!m_backBitmap.GetSafeHandle() || m_backMade != m_back.ChangeCount())) {
        m_backBitmap.DeleteObject();
        m_backBitmap.CreateFromDib(m_back.Info(), m_back.Bits());
        m_backMade = m_back.ChangeCount();
    }
    CPictureCanvas paint(dc, m_backBitmap, kClientSize, kMissingPictureColor);
    if (!m_pRules) return;
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetTextColor(kTextColor);
    canvas.SetBkColor(kTextGround);
    canvas.SetBkMode(OPAQUE);
    if (m_pBase) canvas.TextOut(kBaseNameAt.x, kBaseNameAt.y, m_pBase->GetDisplayName());
    const CAirOrganizeBase& organiser = m_pRules->Organiser();
    for (int row = 0; row < kRows; ++row) {
        const AirOrganizeRowTexts texts = m_pRules->RowTexts(row);
        DrawCellText(canvas, texts.type, RowCell(row, kColumnType), DT_LEFT);
        DrawCellText(canvas, texts.role, RowCell(row, kColumnRole), DT_CENTER);
        DrawCellText(canvas, texts.remaining, RowCell(row, kColumnRemaining), DT_RIGHT);
        DrawCellText(canvas, texts.moved, RowCell(row, kColumnMoved), DT_RIGHT);
        DrawCellText(canvas, texts.mobility, RowCell(row, kColumnMobility), DT_RIGHT);
        DrawCellText(canvas, texts.range, RowCell(row, kColumnRange), DT_RIGHT);
        DrawCellText(canvas, texts.fuel, RowCell(row, kColumnFuel), DT_RIGHT);
        DrawCellText(canvas, texts.failure, RowCell(row, kColumnFailure), DT_RIGHT);
        DrawCellText(canvas, texts.flag, RowCell(row, kColumnFlag), DT_CENTER);
        const CAir* type = organiser.GetAirList().GetAir(row);
        if (type) {
            // FillRow has already drawn the icons into m_back; only the plan's text is used here.
            // In row 2 the cell is x 358 to 429 and y 162 to 188, and moving its left edge to 394
            // leaves 36 pixels for the icons.
            const LoadoutIconPlan plan =
                PlanLoadoutIcons(RowCell(row, kColumnLoadout), type->GetMission(organiser.GetLoadout(row)).m_nBombType,
                                 type->GetMission(organiser.GetLoadout(row)).m_nBombCount);
            CRect cell = RowCell(row, kColumnLoadout);
            cell.left = kLoadoutTextLeft;
            DrawCellText(canvas, plan.text, cell, DT_LEFT);
        }
    }
    DrawCellText(canvas, m_pRules->AirfieldText(), kAirfieldText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->FuelStockText(), kFuelStockText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->AmmunitionStockText(), kAmmunitionStockText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->FuelNeededText(), kFuelNeededText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->AmmunitionNeededText(), kAmmunitionNeededText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->AssignedTotalText(), kAssignedTotalText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->RangeText(), kRangeText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->RaidSizeText(), kRaidSizeText, DT_RIGHT);
    DrawCellText(canvas, m_pRules->ResponseLevelText(), kResponseLevelText, DT_LEFT);
    DrawCellText(canvas, m_pRules->ResponseAmountText(), kResponseAmountText, DT_RIGHT);
    const CAirOrganizeBaseRules::Hover& hover = m_pRules->GetHover();
    // A hint for the region under the mouse takes precedence over the text left by a press on the
    // greyed OK. A null text draws nothing.
    if (const char* hint = hover.hint != 0 ? GetRefusalText(hover.hint) : m_pRules->GreyOkText()) {
        canvas.SetTextColor(kHintColor);
        canvas.SetBkMode(TRANSPARENT);
        canvas.TextOut(kHintAt.x, kHintAt.y, CString(hint));
    }
    // The original font goes back into the canvas before paint is destroyed, because a device
    // context should not be released with a foreign object selected.
    canvas.SelectObject(oldFont);

    if (hover.dataRow >= 0) paint.Face(RowCell(hover.dataRow, kColumnDataButton), kDataLitFace.TopLeft());
    if (hover.loadoutRow >= 0) {
        const int loadout = organiser.GetLoadout(hover.loadoutRow);
        if (loadout >= 0 && loadout < kLoadoutButtonRows)
            paint.Face(RowCell(hover.loadoutRow, kColumnLoadoutButton), LoadoutFace(loadout, kLoadoutLit).TopLeft());
    }
    // The disabled face wins over the lit one, as hover.ok can be true while OK is greyed.
    if (!m_pRules->IsOkEnabled())
        paint.Face(kOkButton, kOkDisabledFace.TopLeft());
    else if (hover.ok)
        paint.Face(kOkButton, kOkLitFace.TopLeft());
    if (hover.cancel) paint.Face(kCancelButton, kCancelLitFace.TopLeft());
    if (m_pRules->IsPatrol()) {
        if (!m_pRules->IsPatrolEnabled())
            paint.Face(kPatrolButton, kPatrolDisabledFace.TopLeft());
        else if (hover.patrol)
            paint.Face(kPatrolButton, kPatrolLitFace.TopLeft());
    }
    if (hover.clear) paint.Face(kClearButton, kClearLitFace.TopLeft());
}
