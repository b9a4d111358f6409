#include "factory/InfProView.h"

#include "document/TamrelDoc.h"
#include "factory/CivicLevelDlg.h"
#include "factory/InfProLayout.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "shell/PictureDialog.h"
#include "shell/TabComboBox.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CInfProView, CStepScreenView)

using namespace InfProLayout;

namespace {

constexpr COLORREF kItemBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);
constexpr COLORREF kChosenText = RGB(0, 255, 0);
constexpr COLORREF kRefusedBack = RGB(255, 0, 0);
constexpr COLORREF kRefusedText = RGB(255, 0, 0);

static_assert(CMobilisationSession::kLargeRows == kLargeRows && CMobilisationSession::kMediumRows == kMediumRows);

bool IsLarge(int row) { return CMobilisationSession::IsLargeRow(row); }
const RowColumns& Columns(int row) { return IsLarge(row) ? kLargeColumns : kMediumColumns; }
int Line(int row) { return IsLarge(row) ? row : row - kLargeRows; }
CRect RowCell(int row, int left, int right) { return RowBand(Line(row), left, right); }

} // namespace

CInfProView::CInfProView() = default;

CInfProView::~CInfProView() = default;

void CInfProView::OnInitialUpdate() {
    CStepScreenView::OnInitialUpdate();
    LoadBackground(kPicture, kPictureSize);
    SetNoticeLine(kNoticeLine);
    m_nResetButton = AddButton(kResetButton, kResetFace);
    m_nEndButton = AddButton(kEndButton, kEndFace);
    if (CTamrelDoc* doc = Doc()) {
        CTurnDate date;
        date.SetTurn(doc->m_SinarioHeader.m_nTurn);
        date.Format(m_strDate);
        CBaseArray large;
        CBaseArray medium;
        doc->GetHomeTownBases(large, medium);
        m_session.Open(large, medium, doc->m_CorpsArray);
    }
    for (int row = 0; row < kRows; ++row)
        if (const CBase* base = m_session.GetBase(row)) base->FormatPublicOrder(m_astrCivic[row]);
    CreateChoiceBoxes();
    UpdateFigures();
    UpdateEndButton();
    StartReveal();
}

void CInfProView::CreateChoiceBoxes() {
    for (int row = 0; row < kRows; ++row) {
        if (!m_session.GetBase(row)) continue;
        auto box = std::make_unique<CTabComboBox>();
        box->Create(WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                        CBS_NOINTEGRALHEIGHT,
                    ChoiceBox(Columns(row), Line(row)), this, kFirstChoiceId + static_cast<UINT>(row));
        box->SetFont(&FontGothic12, FALSE);
        for (int item = 0; item < m_session.GetItemCount(row); ++item)
            box->AddString(m_session.GetItem(row, item)->text);
        box->SetCurSel(0);
        m_apChoice[row] = std::move(box);
    }
}

void CInfProView::OnRevealed() {
    if (IsBusy()) return;
    for (auto& box : m_apChoice)
        if (box) box->ShowWindow(SW_SHOW);
    if (m_apChoice[0]) m_apChoice[0]->SetFocus();
}

void CInfProView::OnSetFocus(CWnd* oldWnd) {
    CStepScreenView::OnSetFocus(oldWnd);
    if (IsBusy() || !m_apChoice[0] || !m_apChoice[0]->IsWindowVisible()) return;
    m_apChoice[0]->SetFocus();
}

BOOL CInfProView::IsEndEnabled() const { return m_nEndButton >= 0 && Buttons()[m_nEndButton].enabled; }

int CInfProView::RowOfControl(int id) const {
    const int row = id - static_cast<int>(kFirstChoiceId);
    return row >= 0 && row < kRows && m_apChoice[row] ? row : -1;
}

BOOL CInfProView::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int row = RowOfControl(LOWORD(wParam));
    if (row >= 0 && HIWORD(wParam) == CBN_SELCHANGE) {
        OnChoiceChange(row);
        return TRUE;
    }
    return CStepScreenView::OnCommand(wParam, lParam);
}

void CInfProView::OnChoiceChange(int row) {
    if (!AcceptsInput()) return;
    m_session.Choose(row, m_apChoice[row]->GetCurSel());
    UpdateFigures();
    UpdateEndButton();
}

void CInfProView::UpdateEndButton() {
    StepButton& end = Button(m_nEndButton);
    const BOOL enabled = m_session.CanEnd() ? TRUE : FALSE;
    end.refusal = m_session.GetEndRefusal();
    if (enabled == end.enabled) return;
    end.enabled = enabled;
    InvalidateRects({end.drawn});
    RefreshHover();
}

void CInfProView::UpdateFigures() {
    for (int row = 0; row < kRows; ++row) {
        if (!m_session.GetBase(row)) continue;
        m_astrIronLeft[row].Format("%d", m_session.GetIronLeft(row));
        m_astrIronUsed[row].Format("%d", m_session.GetIronUsed(row));
    }
    for (int i = 0; i < CMobilisationSession::kTotalCount; ++i)
        m_astrTotal[i].Format("%d", m_session.GetTotal(i));
    m_astrTotal[CMobilisationSession::kTotalCount].Format("%+d", m_session.GetCivicChange());
    Invalidate(FALSE);
}

void CInfProView::ResetChoices() {
    m_session.ResetChoices();
    for (auto& box : m_apChoice)
        if (box) box->SetCurSel(0);
    UpdateEndButton();
    UpdateFigures();
    RefreshHover();
}

void CInfProView::DrawScreen(CDC& canvas, const CSurface& picture) {
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    DrawLine(canvas, m_strDate, kDateText, kStepScreenText);
    for (int row = 0; row < kRows; ++row) {
        if (!m_session.GetBase(row)) continue;
        const RowColumns& c = Columns(row);
        DrawLine(canvas, m_astrCivic[row], RowCell(row, c.civicLeft, c.civicRight), kStepScreenText, DT_RIGHT);
        DrawLine(canvas, m_astrIronLeft[row], RowCell(row, c.ironLeftLeft, c.ironLeftRight), kStepScreenText,
                 DT_RIGHT);
        DrawLine(canvas, m_astrIronUsed[row], RowCell(row, c.ironUsedLeft, c.ironUsedRight), kStepScreenText,
                 DT_RIGHT);
    }
    for (int i = 0; i < kTotalRows; ++i)
        DrawLine(canvas, m_astrTotal[i], TotalRect(i), kStepScreenText, DT_RIGHT);
    canvas.SelectObject(oldFont);
    if (!IsEndEnabled()) CopyFace(canvas, picture, kEndButton, kEndDisabledFace);
}

void CInfProView::UpdateHover(CPoint point) {
    CStepScreenView::UpdateHover(point);
    // Over a choice box, the refusal of its chosen item.
    for (int row = 0; row < kRows; ++row) {
        if (!m_apChoice[row] || !m_apChoice[row]->IsWindowVisible()) continue;
        CRect rect;
        m_apChoice[row]->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (!rect.PtInRect(point)) continue;
        SetNotice(m_session.GetChosenRefusal(row));
        return;
    }
}

void CInfProView::OnClick(int button, CPoint) {
    if (button == m_nEndButton) return EndMobilisation();
    if (button == m_nResetButton) ResetChoices();
}

void CInfProView::OnTrigger(int code, LPARAM) {
    // Esc in a choice box.
    if (code == kTriggerEscape && AcceptsInput()) EndMobilisation();
}

void CInfProView::EndStep() { EndMobilisation(); }

void CInfProView::EndMobilisation() {
    // A refused batch holds the step.
    if (!m_session.CanEnd()) return;
    BeginEnd();
    for (auto& box : m_apChoice)
        if (box) box->ShowWindow(SW_HIDE);
    if (CTamrelDoc* doc = Doc()) {
        CBaseArray home;
        doc->GetHomeBases(&home);
        const CMobilisationSession::Outcome outcome =
            m_session.ExecuteMobilisation(doc->m_HistoryArray, doc->m_SinarioHeader.m_bProductionRecording != 0, home);
        if (outcome.raises > 0) {
            CCivicLevelDlg dialog(this);
            dialog.m_nRaises = outcome.raises;
            dialog.DoModal();
        }
    }
    PostNextStepAfterWipe(TurnStep::Shipyard);
}

void CInfProView::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (RowOfControl(id) < 0 || !measureItem) return CStepScreenView::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic12, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + 1);
}

void CInfProView::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    const int row = RowOfControl(id);
    if (row < 0 || !drawItem) return CStepScreenView::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    const int item = static_cast<int>(drawItem->itemID);
    const MobilisationItem* entry = m_session.GetItem(row, item);
    const bool refused = entry && entry->refusal != 0;
    const bool selected = (drawItem->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(rect, selected && refused ? kRefusedBack : kItemBack);
    if (!entry) return;
    COLORREF color = kItemText;
    if (selected)
        color = refused ? kItemText : kChosenText;
    else if (refused)
        color = kRefusedText;
    CFont* oldFont = dc->SelectObject(&FontGothic12);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(color);
    CRect textRect = rect;
    textRect.left += 2;
    dc->DrawText(entry->text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(oldFont);
}
