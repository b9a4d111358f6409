/*
 * Runs the turn step in which the player orders vehicles from the tank factory. OnInitialUpdate
 * finds the factory, builds the CTankProduction that applies the rules, and creates the type list
 * and filter hidden until the reveal ends. Clicks and list triggers then lead to action methods
 * that change the production object and afterwards refresh the cached texts, marks and button
 * states used for painting. When the factory is missing or held by the Allies there is no
 * production object, only a notice. Either way the step ends with BeginEnd and the posting of
 * PatrolPhase.
 */
#include "factory/TankProductView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "factory/TankProductDlg.h"
#include "factory/TankProductLayout.h"
#include "land/CorpsDisbandDlg.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/Menu.h"
#include "resources/ResourceIds.h"
#include "shell/FrameSheets.h"
#include "shell/HoverListBox.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CTankProductView, CStepScreenView)

using namespace TankProductLayout;

namespace {

// The position in this table less one is the filter value, so the first entry stands for -1, all
// types.
constexpr const char* kFilterItems[] = {"全部", "中戦車", "自走砲", "その他"};
constexpr const char* kCaption = "戦車生産";
// The pop-up of menu 163 that names a land-weapon type.
constexpr int kCorpsTypeHelpMenu = 8;
constexpr COLORREF kTankBlack = RGB(0, 0, 0);
constexpr COLORREF kTankWhite = RGB(255, 255, 255);
constexpr COLORREF kTankGreen = RGB(0, 255, 0);
constexpr COLORREF kTankRed = RGB(255, 0, 0);
// The list's columns, left to right: width and alignment.
struct TankColumn {
    int width;
    UINT align;
};
// One entry for each text built in DrawTypeRow, in the same order. The widths add up to 400; with
// the inset of 2 that leaves 16 of the list's 418 pixels free at the right, where the scroll bar
// appears.
constexpr TankColumn kTankColumns[] = {{110, DT_LEFT},  {70, DT_LEFT},  {43, DT_RIGHT}, {48, DT_RIGHT},
                                       {36, DT_RIGHT},  {35, DT_RIGHT}, {20, DT_RIGHT}, {38, DT_CENTER}};

CString TankNumber(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

CRect Face(CPoint at, CSize size) { return CRect(at, size); }

} // namespace

CTankProductView::CTankProductView() = default;

CTankProductView::~CTankProductView() = default;

void CTankProductView::OnInitialUpdate() {
    CStepScreenView::OnInitialUpdate();
    LoadBackground(kPicture, kPictureSize);
    SetNoticeLine(kNoticeLine);
    m_nEndButton = AddButton(kEndButton, kEndLitFace);
    m_pDoc = Doc();
    m_pFactory = m_pDoc ? m_pDoc->m_BaseArray.FindByFactoryType(kTankFactoryType, nullptr) : nullptr;
    // A missing factory is treated like an allied one. m_pProduction stays null and only the end
    // button exists, so the other methods have to cope with both.
    if (!m_pFactory || m_pFactory->IsAllied()) {
        m_bAlliedHeld = true;
        StartReveal();
        // With no reveal running, the screen would otherwise wait for an animation tick before
        // going on.
        if (!IsRevealing()) AfterReveal();
        return;
    }
    // Built before the calls below, because UpdateFactoryTexts, UpdateNumbers,
    // UpdateExtensionState and UpdatePatternLines do nothing without it.
    m_pProduction = std::make_unique<CTankProduction>(TankProductionGame{
        *m_pFactory, m_pDoc->m_CorpsArray, m_pDoc->m_SinarioHeader, m_pDoc->m_HistoryArray,
        m_pDoc->m_CorpsProductHistory});
    m_nExtensionButton = AddButton(kExtensionButton, kExtensionLitFace);
    // Both pattern buttons start disabled with a refusal code, which UpdateHover shows as the
    // notice. EnableButton later clears the two together.
    m_nRegisterButton = AddButton(kRegisterButton, kRegisterLitFace, TankRefusal::kNothingProduced);
    Button(m_nRegisterButton).enabled = FALSE;
    m_nApplyButton = AddButton(kApplyButton, kApplyLitFace, TankRefusal::kNoPattern);
    Button(m_nApplyButton).enabled = FALSE;
    m_nDisbandButton = AddButton(kDisbandButton, kDisbandLitFace);
    FormatTurn(m_pDoc->m_SinarioHeader.m_nTurn, m_strDate);
    m_strBaseName = m_pFactory->GetDisplayName();
    UpdateFactoryTexts();
    UpdateNumbers();
    UpdateRows();
    UpdateExtensionState();
    CreateControls();
    // Needs the apply button's index from above, since it enables that button at once when a
    // pattern already has entries.
    UpdatePatternLines();
    StartReveal();
    if (!IsRevealing()) AfterReveal();
}

// Neither control has WS_VISIBLE, so they stay out of sight during the reveal until ShowControls.
// Being owner-drawn, they ask this view for their item height while Create is still running, so
// OnMeasureItem must already know both ids.
void CTankProductView::CreateControls() {
    m_pTypeList = std::make_unique<CHoverListBox>();
    m_pTypeList->Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                            LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT,
                        kTypeList, this, kTypeListId);
    m_pTypeList->m_hoverMode = 1;
    m_pKindFilter = std::make_unique<CTabComboBox>();
    m_pKindFilter->Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                          kKindFilter, this, kKindFilterId);
    for (const char* item : kFilterItems)
        m_pKindFilter->AddString(item);
    m_nKindFilter = -1;
}

LRESULT CTankProductView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class handles the message first, so the test below sees whether this very tick
    // ended the reveal.
    const LRESULT result = CStepScreenView::OnRegisteredMessage(message, wParam, lParam);
    if (message == GetTriggerMessage() && static_cast<int>(wParam) == kTriggerAnimationTick && !IsRevealing())
        AfterReveal();
    return result;
}

// Runs its work once. Further ticks may arrive after the reveal, and each would otherwise refill
// the list or repeat the notice.
void CTankProductView::AfterReveal() {
    if (m_bAfterRevealDone) return;
    m_bAfterRevealDone = true;
    if (m_bAlliedHeld)
        ShowAlliedHeld();
    else
        ShowControls();
}

void CTankProductView::ShowControls() {
    if (!m_pTypeList || !m_pKindFilter) return;
    m_pTypeList->ShowWindow(SW_SHOW);
    // Filled before the selection is set, because ResetContent in FillTypeList drops any
    // selection.
    FillTypeList();
    m_pTypeList->SetCurSel(0);
    m_pTypeList->SetFocus();
    m_pKindFilter->ShowWindow(SW_SHOW);
    // Setting the selection in code sends no CBN_SELCHANGE, so the list is not filled a second
    // time; m_nKindFilter already holds the matching -1.
    m_pKindFilter->SetCurSel(0);
}

void CTankProductView::ShowAlliedHeld() {
    // Without a factory the name comes from the table, so the notice can still say which place is
    // meant.
    CString name = m_pFactory ? m_pFactory->GetDisplayName() : CString(kFactoryNames[kTankFactoryType]);
    CString text;
    text.Format("%sは連合軍領のため戦車の生産は出来ません", name.GetString());
    ShowNotice(kCaption, text);
    BeginEnd();
    PostNextStep(TurnStep::PatrolPhase);
}

// --- the type list

void CTankProductView::FillTypeList() {
    if (!m_pProduction) return;
    // The list box is rebuilt in the order of the filtered types, which makes a list index valid
    // for GetType, GetMark and Order as well. Filtering one without refilling the other would
    // order the wrong type.
    m_pProduction->FillTypes(m_nKindFilter);
    if (!m_pTypeList) return;
    m_pTypeList->ResetContent();
    for (int i = 0; i < m_pProduction->GetTypeCount(); ++i)
        m_pTypeList->AddString(m_pProduction->GetType(i)->m_strShortName);
}

// Called after actions that can change what may be built. It repaints the rows without refilling
// them, so the selection and the scroll position survive.
void CTankProductView::UpdateTypeMarks() {
    if (m_pProduction) m_pProduction->UpdateMarks();
    if (m_pTypeList && m_pTypeList->GetSafeHwnd()) m_pTypeList->Invalidate(FALSE);
}

void CTankProductView::OnKindFilterChange() {
    if (!m_pKindFilter) return;
    // Entry 0 becomes -1 for all types, entry 2 becomes 1. The refill leaves the list without a
    // selection.
    m_nKindFilter = m_pKindFilter->GetCurSel() - 1;
    FillTypeList();
}

BOOL CTankProductView::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kKindFilterId && HIWORD(wParam) == CBN_SELCHANGE) {
        OnKindFilterChange();
        return TRUE;
    }
    return CStepScreenView::OnCommand(wParam, lParam);
}

// Finds the type the menu is meant for, from the mouse position or from the list's selection.
// Whatever does not lead to a type goes to the base class.
void CTankProductView::OnContextMenu(CWnd* wnd, CPoint point) {
    CHoverListBox* list = m_pTypeList.get();
    if (!AcceptsInput() || !m_pProduction || !list || !list->GetSafeHwnd())
        return CStepScreenView::OnContextMenu(wnd, point);
    CRect listWindow;
    list->GetWindowRect(&listWindow);
    // A context menu asked for by keyboard arrives with the point (-1, -1). There is no position
    // to test then, so the window that sent it decides.
    const bool fromKeyboard = point == CPoint(-1, -1);
    if (fromKeyboard ? wnd != list : !listWindow.PtInRect(point)) return CStepScreenView::OnContextMenu(wnd, point);
    int item = -1;
    if (fromKeyboard) {
        item = list->GetCurSel();
        CRect rect;
        if (item >= 0 && list->GetItemRect(item, &rect) != LB_ERR) {
            // Puts the menu on the middle of the selected row, since the keyboard gave no
            // position.
            point = rect.CenterPoint();
            list->ClientToScreen(&point);
        }
    } else {
        CPoint inList = point;
        list->ScreenToClient(&inList);
        item = list->HitTestItem(inList);
    }
    // Covers -1, for no selection or no row under the mouse, as well as an index past the last
    // type.
    CCorps* type = item >= 0 && item < m_pProduction->GetTypeCount() ? m_pProduction->GetType(item) : nullptr;
    if (!type) return CStepScreenView::OnContextMenu(wnd, point);
    CMenu menu;
    CMenu* popup = menu.LoadMenu(IDR_MENU_MAP_POPUP) ? menu.GetSubMenu(kCorpsTypeHelpMenu) : nullptr;
    if (!popup) return;
    popup->ModifyMenu(ID_SHOW_CORPS, MF_BYCOMMAND | MF_STRING, ID_SHOW_CORPS, type->m_strShortName + "の表示(&I)");
    if (CheckFlags[RIGHTCLICK]) popup->AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
    // TPM_RETURNCMD hands the choice back here instead of sending a command. Dismissing the menu
    // returns 0, which matches neither branch.
    const UINT command = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this);
    if (command == ID_SHOW_CORPS) {
        ShowCorpsDataSheet(type);
    } else if (command == ID_CLOSE_MENU) {
        // Posted rather than sent, so the frame closes only after this handler has returned and
        // its local menu is gone.
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
    }
}

void CTankProductView::OnSetFocus(CWnd* oldWnd) {
    if (IsBusy()) return;
    CStepScreenView::OnSetFocus(oldWnd);
    // Hands the focus on so that the keys reach the list. During the reveal the list is still
    // hidden and must not take it.
    if (m_pTypeList && m_pTypeList->GetSafeHwnd() && m_pTypeList->IsWindowVisible()) m_pTypeList->SetFocus();
}

// --- the factory's figures and the garrison

void CTankProductView::UpdateFactoryTexts() {
    if (!m_pFactory || !m_pProduction) return;
    m_pFactory->FormatFactoryScale(m_strScale);
    m_pFactory->FormatPublicOrder(m_strCivicLevel);
    m_strCapacity = TankNumber(m_pProduction->GetCapacity());
    m_strManHours = TankNumber(m_pProduction->GetManHoursLeft());
}

void CTankProductView::UpdateNumbers() {
    if (!m_pFactory || !m_pProduction) return;
    m_strManHours = TankNumber(m_pProduction->GetManHoursLeft());
    // Counts only the stock that has not moved, the same figure OpenProductDialog gives the
    // dialog.
    m_strIron = TankNumber(m_pFactory->GetStock(kMaterialIron, CBase::kNotMoved));
}

void CTankProductView::CopyGarrison() {
    // Rows, hover and clicks work from this copy, so a change to the factory's garrison shows only
    // after UpdateRows.
    if (m_pFactory) m_garrison.Copy(m_pFactory->m_CorpsList);
}

// Refreshes the garrison texts and the row buttons. The buttons are painted into the background
// itself, and only when a row turns from empty to filled or back; m_abRowButton records which face
// is there now. RowAt reads the same flags, so an empty row cannot be hovered.
void CTankProductView::UpdateRows() {
    CopyGarrison();
    bool changed = false;
    for (int row = 0; row < kRows; ++row) {
        const CCorps* type = m_garrison.GetCorps(row);
        if (type) {
            m_astrRows[0][row] = type->m_strShortName;
            type->GetVehicleKindName(m_astrRows[1][row]);
            m_astrRows[2][row] = TankNumber(m_garrison.GetCount(row, CCorpsList::kNotMoved));
            m_astrRows[3][row] = TankNumber(m_garrison.GetCount(row, CCorpsList::kMoved));
            if (!m_abRowButton[row]) {
                CopyWithinBackground(Face(kRowButtonFace, kRowButtonSize), RowButton(row));
                m_abRowButton[row] = 1;
                changed = true;
            }
        } else {
            for (auto& column : m_astrRows)
                column[row].Empty();
            if (m_abRowButton[row]) {
                CopyWithinBackground(kEmptyRowFace, RowButton(row));
                m_abRowButton[row] = 0;
                changed = true;
            }
        }
    }
    // Reported once after the loop, however many rows changed.
    if (changed) BackgroundChanged();
    m_strGarrison.Format("%5d/%5d", m_garrison.GetTotal(CCorpsList::kBoth),
                         m_pFactory ? m_pFactory->GetUnitCapacity() : 0);
}

// Code 0 means that nothing stands against the extension. The code is stored even when the
// button's state stays the same, because UpdateHover reads it for the notice and the reason may
// have changed.
void CTankProductView::UpdateExtensionState() {
    if (!m_pProduction || m_nExtensionButton < 0) return;
    const int code = m_pProduction->UpdateExtensionState();
    StepButton& button = Button(m_nExtensionButton);
    button.refusal = code;
    const BOOL enabled = m_pProduction->IsExtensionOpen() && code == 0 ? TRUE : FALSE;
    if (button.enabled != enabled) {
        button.enabled = enabled;
        if (GetSafeHwnd()) InvalidateRects({kExtensionButton});
    }
}

// Works in one direction only: once enabled, the register and apply buttons stay so for the rest
// of the step. The early return avoids a needless repaint.
void CTankProductView::EnableButton(int button) {
    StepButton& b = Button(button);
    if (b.enabled && b.refusal == 0) return;
    b.enabled = TRUE;
    b.refusal = 0;
    if (GetSafeHwnd()) InvalidateRects({b.rect});
}

void CTankProductView::UpdatePatternLines() {
    if (!m_pProduction) return;
    const int n = m_pProduction->GetPatternEntryCount();
    if (n > 0) EnableButton(m_nApplyButton);
    // Goes through every line, not just the first n, so that lines past the last entry are
    // rewritten too.
    for (int i = 0; i < CTankProduction::kPatternLines; ++i)
        m_pProduction->FormatPatternLine(i, m_astrPattern[i]);
    if (GetSafeHwnd()) InvalidateRects({kPatternArea});
}

// The index test, here and in IsApplyEnabled, covers the allied-held screen, where these buttons
// are not added and Buttons() must not be indexed.
BOOL CTankProductView::IsRegisterEnabled() const {
    return m_nRegisterButton >= 0 ? Buttons()[m_nRegisterButton].enabled : FALSE;
}

BOOL CTankProductView::IsApplyEnabled() const {
    return m_nApplyButton >= 0 ? Buttons()[m_nApplyButton].enabled : FALSE;
}

// --- what the player does

void CTankProductView::OpenProductDialog(int item) {
    // A mark other than 0 is the reason why the type cannot be built. UpdateHover shows it as the
    // notice, so the request is simply dropped here.
    if (!m_pProduction || m_pProduction->GetMark(item) != 0) return;
    CCorps* type = m_pProduction->GetType(item);
    if (!type) return;
    CTankProductDlg dlg(this);
    dlg.m_pType = type;
    dlg.m_nManHours = m_pProduction->GetManHoursLeft();
    dlg.m_nIron = m_pFactory->GetStock(kMaterialIron, CBase::kNotMoved);
    dlg.m_nMaximum = m_pProduction->GetMaximum(*type);
    if (dlg.DoModal() != IDOK) return;
    // The count is passed on unchanged, including -1 for as many as possible. If the order is
    // refused nothing is refreshed.
    if (!m_pProduction->Order(item, dlg.GetCount())) return;
    UpdateRows();
    UpdateNumbers();
    UpdateTypeMarks();
    UpdateExtensionState();
    // A successful order lifts the "nothing produced" refusal, so there is now something to
    // register.
    EnableButton(m_nRegisterButton);
    Invalidate(FALSE);
}

void CTankProductView::RegisterPattern() {
    if (!m_pProduction) return;
    Notice question;
    question.style = 1;
    question.caption = "生産パターン登録";
    m_pProduction->FormatRegisterQuestion(question.text);
    // Any answer but yes leaves the registered pattern as it was.
    if (ShowNotice(question) != kNoticeYes) return;
    m_pProduction->RegisterPattern();
    // Also enables the apply button when the pattern now has entries.
    UpdatePatternLines();
}

void CTankProductView::ApplyPattern() {
    if (!m_pProduction) return;
    // Marks and the extension state are worked out again only for a positive result; rows and
    // numbers are refreshed in either case.
    if (m_pProduction->ApplyPattern() > 0) {
        UpdateTypeMarks();
        UpdateExtensionState();
    }
    UpdateRows();
    UpdateNumbers();
    Invalidate(FALSE);
}

// A successful extension ends the phase, so the player cannot order anything after it. Nothing
// happens when the production object refuses.
void CTankProductView::ExtendFactory() {
    if (!m_pProduction || !m_pProduction->ExtendFactory()) return;
    UpdateFactoryTexts();
    Invalidate(FALSE);
    // Repaints at once, so the new figures are already on screen behind the notice that follows.
    UpdateWindow();
    CString text;
    text.Format("工場生産力%dに向上\n増築を行ったので生産フェイズを終了します", m_pFactory->m_nFactoryScale);
    ShowNotice("工場増築", text);
    EndPhase();
}

void CTankProductView::OpenDisbandDialog() {
    if (!m_pFactory) return;
    CCorpsDisbandDlg dlg(this);
    dlg.m_pBase = m_pFactory;
    // The result is not looked at: the garrison, the numbers and the marks are read afresh however
    // the dialog was closed.
    dlg.DoModal();
    UpdateRows();
    UpdateNumbers();
    UpdateTypeMarks();
    Invalidate(FALSE);
}

// The end button, Escape, EndStep and a finished extension all lead here, and the busy test turns
// away a call that comes while the screen is busy. The production object ends its phase first, so
// that its work is done before the next step can start.
void CTankProductView::EndPhase() {
    if (IsBusy()) return;
    if (m_pProduction) m_pProduction->EndPhase();
    BeginEnd();
    PostNextStep(TurnStep::PatrolPhase);
}

void CTankProductView::EndStep() { EndPhase(); }

// The confirmed trigger carries the list index in lParam, while Enter goes by the current
// selection.
void CTankProductView::OnTrigger(int code, LPARAM lParam) {
    if (!AcceptsInput()) return;
    switch (code) {
    case kTriggerListConfirmed:
        OpenProductDialog(static_cast<int>(lParam));
        break;
    case kTriggerListEnter:
        // The selection can be -1, for example after a filter change has refilled the list.
        if (m_pTypeList && m_pTypeList->GetCurSel() >= 0) OpenProductDialog(m_pTypeList->GetCurSel());
        break;
    case kTriggerEscape:
        EndPhase();
        break;
    default:
        break;
    }
}

void CTankProductView::OnClick(int button, CPoint point) {
    if (button >= 0 && button == m_nEndButton) {
        EndPhase();
        return;
    }
    // Relies on the row that UpdateHover last found, not on the click point. After the data sheet
    // the row is unlit by hand; the next hover update lights it again if the mouse is still there.
    if (m_nHoveredRow >= 0 && m_garrison.GetCorps(m_nHoveredRow)) {
        ShowCorpsDataSheet(m_garrison.GetCorps(m_nHoveredRow));
        InvalidateRects({RowButton(m_nHoveredRow)});
        m_nHoveredRow = -1;
    }
    if (button < 0) return;
    if (button == m_nRegisterButton) {
        RegisterPattern();
    } else if (button == m_nApplyButton) {
        ApplyPattern();
    } else if (button == m_nExtensionButton) {
        ExtendFactory();
    } else if (button == m_nDisbandButton) {
        // Unlit before the modal dialog opens, because the view gets no mouse moves while it is
        // disabled and the button would stay lit.
        Button(m_nDisbandButton).hover = FALSE;
        InvalidateRects({kDisbandButton});
        OpenDisbandDialog();
    }
    (void)point;
}

// --- hover

int CTankProductView::RowAt(CPoint point) const {
    // Neighbouring rectangles overlap by a pixel: the lower row wins.
    for (int row = kRows - 1; row >= 0; --row)
        if (m_abRowButton[row] && RowButton(row).PtInRect(point)) return row;
    return -1;
}

// The rectangle test uses the view's coordinates but the list expects its own, so the point is
// converted by way of the screen. Gives -1 while the list is missing or hidden.
int CTankProductView::ListItemAt(CPoint point) const {
    if (!m_pTypeList || !m_pTypeList->GetSafeHwnd() || !m_pTypeList->IsWindowVisible()) return -1;
    if (!kTypeList.PtInRect(point)) return -1;
    CPoint at = point;
    ClientToScreen(&at);
    m_pTypeList->ScreenToClient(&at);
    return m_pTypeList->HitTestItem(at);
}

void CTankProductView::UpdateHover(CPoint point) {
    CStepScreenView::UpdateHover(point);
    const int row = RowAt(point);
    if (row != m_nHoveredRow) {
        // Repaints the row being left and the row being entered; -1 stands for no row and is
        // skipped.
        for (int changed : {m_nHoveredRow, row})
            if (changed >= 0) InvalidateRects({RowButton(changed)});
        m_nHoveredRow = row;
    }
    // Later tests overwrite earlier ones: first the extension button's refusal, then the mark of
    // the list item, then the two pattern buttons.
    int notice = -1;
    if (m_nExtensionButton >= 0 && kExtensionButton.PtInRect(point) && Buttons()[m_nExtensionButton].refusal != 0)
        notice = Buttons()[m_nExtensionButton].refusal;
    const int item = ListItemAt(point);
    if (item >= 0 && m_pProduction) notice = m_pProduction->GetMark(item);
    for (int button : {m_nRegisterButton, m_nApplyButton})
        if (button >= 0 && Buttons()[button].rect.PtInRect(point) && Buttons()[button].refusal != 0)
            notice = Buttons()[button].refusal;
    // Nothing under the mouse gives -1 and a type without a mark gives 0; both end up as 0, no
    // notice.
    SetNotice(notice == -1 ? 0 : notice);
}

// --- painting

void CTankProductView::DrawScreen(CDC& canvas, const CSurface& picture) {
    DrawLine(canvas, m_strDate, kDate, kStepScreenText);
    // The allied-held screen stops here. This also keeps the code below from indexing Buttons()
    // with buttons that were not added.
    if (m_bAlliedHeld) return;
    DrawLine(canvas, m_strBaseName, kBaseName, kStepScreenText);
    DrawLine(canvas, m_strScale, kFactoryScale, kStepScreenText, DT_RIGHT);
    DrawLine(canvas, m_strCivicLevel, kCivicLevel, kStepScreenText, DT_RIGHT);
    DrawLine(canvas, m_strCapacity, kCapacity, kStepScreenText, DT_RIGHT);
    DrawLine(canvas, m_strManHours, kManHours, kStepScreenText, DT_RIGHT);
    DrawLine(canvas, m_strIron, kIron, kStepScreenText, DT_RIGHT);
    for (int row = 0; row < kRows; ++row) {
        DrawLine(canvas, m_astrRows[0][row], RowName(row), kStepScreenText);
        DrawLine(canvas, m_astrRows[1][row], RowKind(row), kStepScreenText);
        DrawLine(canvas, m_astrRows[2][row], RowNotMoved(row), kStepScreenText, DT_RIGHT);
        DrawLine(canvas, m_astrRows[3][row], RowMoved(row), kStepScreenText, DT_RIGHT);
    }
    DrawLine(canvas, m_strGarrison, kGarrisonLine, kStepScreenText, DT_CENTER);
    for (int i = 0; i < CTankProduction::kPatternLines; ++i)
        DrawLine(canvas, m_astrPattern[i], PatternLine(i), kStepScreenText, DT_CENTER);
    if (m_nHoveredRow >= 0) CopyFace(canvas, picture, RowButton(m_nHoveredRow), kRowButtonLitFace);
    // The picture already shows the buttons enabled in their places, so only the disabled faces
    // have to be copied over them.
    if (!Buttons()[m_nExtensionButton].enabled) CopyFace(canvas, picture, kExtensionButton, kExtensionDisabledFace);
    if (!Buttons()[m_nRegisterButton].enabled) CopyFace(canvas, picture, kRegisterButton, kRegisterDisabledFace);
    if (!Buttons()[m_nApplyButton].enabled) CopyFace(canvas, picture, kApplyButton, kApplyDisabledFace);
}

// The height follows the list font: a digit cell 12 pixels high gives 14 for a type row and 17 for
// a filter entry. The answer must not depend on the controls' windows, which are still being
// created when Windows asks.
void CTankProductView::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (!measureItem || (id != static_cast<int>(kTypeListId) && id != static_cast<int>(kKindFilterId)))
        return CStepScreenView::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic12, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + (id == static_cast<int>(kTypeListId) ? 2 : 5));
}

void CTankProductView::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (drawItem && id == static_cast<int>(kTypeListId)) return DrawTypeRow(*drawItem);
    if (drawItem && id == static_cast<int>(kKindFilterId)) return DrawFilterItem(*drawItem);
    CStepScreenView::OnDrawItem(id, drawItem);
}

void CTankProductView::DrawTypeRow(DRAWITEMSTRUCT& drawItem) {
    CDC* dc = drawItem.hDC;
    const CRect rect = drawItem.rcItem;
    const int item = static_cast<int>(drawItem.itemID);
    const CCorps* type = m_pProduction ? m_pProduction->GetType(item) : nullptr;
    const bool selected = (drawItem.itemState & ODS_SELECTED) != 0;
    const bool marked = m_pProduction && m_pProduction->GetMark(item) != 0;
    // A marked type is red on black, or white on red when selected; an unmarked one is white on
    // black, or green when selected. The player can thus select a type that cannot be built and
    // still see that it is refused.
    COLORREF ground = kTankBlack;
    COLORREF color = kTankWhite;
    if (selected && !marked) color = kTankGreen;
    if (selected && marked) ground = kTankRed;
    if (!selected && marked) color = kTankRed;
    dc->FillSolidRect(rect, ground);
    // The ground is filled before this test, so a row without a type is still wiped.
    if (!type) return;
    CString texts[8];
    texts[0] = type->m_strShortName;
    type->GetVehicleKindName(texts[1]);
    type->GetAntiPersonnelFireText(texts[2]);
    const CSinarioHeader* header = m_pDoc ? &m_pDoc->m_SinarioHeader : nullptr;
    // Without a document both header values are passed as 0.
    type->GetAntiTankFireText(texts[3], 0, header ? header->m_bInfantryHeat : 0, header ? header->m_bTankHeat : 0);
    texts[4] = TankNumber(type->m_nDurability);
    texts[5] = TankNumber(type->m_nMobilization);
    texts[6] = TankNumber(type->m_nIron);
    type->GetAmphibiousText(texts[7]);
    CFont* oldFont = dc->SelectObject(&FontGothic12);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(color);
    int left = rect.left + 2;
    // Each cell starts where the one before ended: with rect.left at 0, the first runs from 2 to
    // 112 and the second from 112 to 182. A column added to the table needs its own entry in
    // texts.
    for (size_t i = 0; i < std::size(kTankColumns); ++i) {
        CRect cell(left, rect.top, left + kTankColumns[i].width, rect.bottom);
        dc->DrawText(texts[i], &cell, kTankColumns[i].align | DT_VCENTER | DT_SINGLELINE);
        left += kTankColumns[i].width;
    }
    // The device context comes from the list box, so it gets its own font back.
    dc->SelectObject(oldFont);
}

void CTankProductView::DrawFilterItem(DRAWITEMSTRUCT& drawItem) {
    CDC* dc = drawItem.hDC;
    const CRect rect = drawItem.rcItem;
    dc->FillSolidRect(rect, kTankBlack);
    const int item = static_cast<int>(drawItem.itemID);
    // A combo box without a selection asks for item -1. The ground is already filled by then, so
    // the box just appears empty.
    if (item < 0 || item >= static_cast<int>(std::size(kFilterItems))) return;
    CFont* oldFont = dc->SelectObject(&FontGothic12);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor((drawItem.itemState & ODS_SELECTED) ? kTankGreen : kTankWhite);
    CRect textRect = rect;
    textRect.left += 2;
    dc->DrawText(kFilterItems[item], &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(oldFont);
}

