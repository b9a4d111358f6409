#include "land/RetreatDlg.h"

#include "document/TamrelDoc.h"
#include "land/CorpsDisbandDlg.h"
#include "land/RetreatDialogTemplates.h"
#include "land/RetreatLayout.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/Materials.h"
#include "model/RefusalTexts.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/CalcKeypad.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CRetreatDlg, CDialog)

using namespace RetreatLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kTextGround = RGB(0, 0, 0);
constexpr COLORREF kMessageColor = RGB(255, 255, 0);
constexpr COLORREF kMissingPicture = RGB(0, 0, 0);

CString Number(const char* format, int value) {
    CString text;
    text.Format(format, value);
    return text;
}

} // namespace

CRetreatDlg::CRetreatDlg(CWnd* parent) : CDialog(kRetreatTemplateId, parent) { RegisterRetreatDialogTemplates(); }

CRetreatDlg::~CRetreatDlg() = default;

const CWeather* CRetreatDlg::Weather() const {
    if (m_pWeather) return m_pWeather;
    CTamrelDoc* doc = GetFrameDocument();
    return doc ? &doc->m_Weather : nullptr;
}

BOOL CRetreatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pSource || !m_pDestination || !m_pUnits) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_pRules = std::make_unique<CRetreatRules>(*m_pSource, *m_pDestination, *m_pUnits);
    for (int row = 0; row < kRows; ++row) {
        const int id = kFirstFieldId + row;
        m_fields.Create(this, static_cast<UINT>(id), LeftEdit(row));
        m_fields.Field(id)->SetFont(&FontGothic14);
        if (!m_pRules->HasRow(row)) m_fields.Field(id)->ShowWindow(SW_HIDE);
    }
    UpdateFields();
    return TRUE;
}

void CRetreatDlg::GetRetreatList(CCorpsList& out) const {
    if (m_pRules)
        m_pRules->GetRetreatList(out);
    else
        out.Clear();
}

void CRetreatDlg::UpdateFields() {
    for (int row = 0; row < kRows; ++row)
        if (m_pRules->HasRow(row)) m_fields.Enable(kFirstFieldId + row, m_pRules->IsEnabled(row));
}

void CRetreatDlg::ApplyValue(int id, int value) {
    const int row = id - kFirstFieldId;
    if (!m_pRules || !m_pRules->HasRow(row)) return;
    const int entry = m_pRules->Apply(row, value);
    if (CNumberEdit* field = m_fields.Field(id)) field->SetNumberText(CNumberText::Format(entry).c_str());
    UpdateFields();
    Invalidate(FALSE);
    // The tables moved under a still pointer: what it is over now lights up.
    CPoint cursor;
    if (GetCursorPos(&cursor)) {
        ScreenToClient(&cursor);
        HoverAt(cursor);
    }
}

bool CRetreatDlg::RightRowShown(int row) const {
    return m_pRules && m_pRules->GetDestinationCopy().GetCorps(row) != nullptr;
}

void CRetreatDlg::ReleaseMouse() {
    if (CWnd::GetCapture() == this) ReleaseCapture();
}

void CRetreatDlg::HoverAt(CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;

    int left = -1;
    int right = -1;
    for (int row = 0; row < kRows; ++row) {
        if (m_pRules && m_pRules->HasRow(row) && LeftDataButton(row).PtInRect(at)) left = row;
        if (RightRowShown(row) && RightDataButton(row).PtInRect(at)) right = row;
    }
    int button = kHoverNone;
    if (kSourceButton.PtInRect(at))
        button = kHoverSource;
    else if (kDestinationButton.PtInRect(at))
        button = kHoverDestination;
    else if (kOkButton.PtInRect(at))
        button = kHoverOk;
    else if (kCancelButton.PtInRect(at))
        button = kHoverCancel;
    const int disband = kDisbandButton.PtInRect(at) ? 1 : 0;

    int message = 0;
    if (const int field = m_fields.DisabledFieldAt(at); field != 0 && m_pRules)
        message = m_pRules->GetReason(field - kFirstFieldId);

    if (left != m_nLeftHover || right != m_nRightHover || button != m_nButtonHover || disband != m_bDisbandHover ||
        message != m_nMessage) {
        m_nLeftHover = left;
        m_nRightHover = right;
        m_nButtonHover = button;
        m_bDisbandHover = disband;
        m_nMessage = message;
        Invalidate(FALSE);
    }
    // The lit buttons keep the pointer, so that its leaving is heard; the disband button does not.
    if (left >= 0 || right >= 0 || button != kHoverNone) {
        if (CWnd::GetCapture() != this) SetCapture();
    } else {
        ReleaseMouse();
    }
}

void CRetreatDlg::OnMouseMove(UINT flags, CPoint point) {
    HoverAt(point);
    CDialog::OnMouseMove(flags, point);
}

void CRetreatDlg::OnLButtonDown(UINT flags, CPoint point) {
    HoverAt(point);
    const int left = m_nLeftHover;
    const int right = m_nRightHover;
    const int button = m_nButtonHover;
    const bool disband = m_bDisbandHover != 0;
    ReleaseMouse();
    m_nLeftHover = m_nRightHover = -1;
    m_nButtonHover = kHoverNone;
    Invalidate(FALSE);
    // A row's data button shows its land-weapon type.
    if (left >= 0 || right >= 0) {
        CCorps* type = nullptr;
        if (left >= 0 && m_pUnits) type = m_pUnits->GetCorps(left);
        if (right >= 0 && m_pRules) type = m_pRules->GetDestinationCopy().GetCorps(right);
        ShowCorpsDataSheet(type);
        return;
    }
    if (button == kHoverSource || button == kHoverDestination) {
        ShowBaseDataSheet(button == kHoverSource ? m_pSource : m_pDestination);
        return;
    }
    if (button == kHoverOk) {
        Accept();
        return;
    }
    if (button == kHoverCancel) {
        Cancel();
        return;
    }
    if (disband) {
        Disband();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CRetreatDlg::Accept() {
    if (!m_pRules) return;
    if (!m_pRules->Accept()) return;
    ReleaseMouse();
    EndDialog(IDOK);
}

void CRetreatDlg::Cancel() {
    ReleaseMouse();
    EndDialog(IDCANCEL);
}

void CRetreatDlg::Disband() {
    if (!m_pRules) return;
    CCorpsDisbandDlg dlg(this);
    dlg.m_pBase = m_pDestination;
    if (dlg.DoModal() != IDOK) return;
    // Disbanding only frees room: the entries stay, the destination's copy and refusals follow.
    m_pRules->ReloadDestination();
    UpdateFields();
    Invalidate(FALSE);
}

void CRetreatDlg::OnOK() { Accept(); }

void CRetreatDlg::OnCancel() { Cancel(); }

void CRetreatDlg::OnDestroy() {
    m_fields.CloseCalculator();
    ReleaseMouse();
    CDialog::OnDestroy();
}

void CRetreatDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        Cancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

LRESULT CRetreatDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_fields.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    int id = 0;
    int value = 0;
    const int code = static_cast<int>(wParam);
    if (m_fields.OnTrigger(code, lParam, id, value)) ApplyValue(id, value);
    m_fields.CloseCalculatorAfterRequest(code);
    return 0;
}

BOOL CRetreatDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

HBRUSH CRetreatDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CRetreatDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPicture);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;

    // The data buttons of rows without a type leave the picture; a right row that shows a type has
    // its plain button.
    for (int row = 0; row < kRows; ++row) {
        if (!m_pRules->HasRow(row)) LandTable::EraseDataButton(canvas, LeftDataButton(row));
        if (RightRowShown(row))
            paint.Face(RightDataButton(row), kDataPlainFace);
        else
            LandTable::EraseDataButton(canvas, RightDataButton(row));
    }

    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kTextGround);
    canvas.SetTextColor(kTextColor);
    constexpr UINT kLeft = DT_LEFT;
    constexpr UINT kRight = DT_RIGHT;
    LandTable::DrawCellText(canvas, kSourceName, m_pSource->GetDisplayName(), kLeft);
    LandTable::DrawCellText(canvas, kDestinationName, m_pDestination->GetDisplayName(), kLeft);

    for (int row = 0; row < kRows; ++row) {
        if (!m_pRules->HasRow(row)) continue;
        LandTable::DrawCellText(canvas, LeftName(row), m_pUnits->GetCorps(row)->m_strShortName, kLeft);
        LandTable::DrawCellText(canvas, LeftCount(row), Number("%d", m_pRules->GetLeft(row)), kRight);
    }
    LandTable::DrawCellText(canvas, kUnitsTotal, Number("%d", m_pRules->GetUnitsLeft()), kRight);
    LandTable::DrawCellText(canvas, kAmmoTotal, Number("%d", m_nAmmo), kRight);
    LandTable::DrawCellText(canvas, kFuelTotal, Number("%d", m_nFuel), kRight);

    const CCorpsList& destination = m_pRules->GetDestinationCopy();
    for (int row = 0; row < kRows; ++row) {
        const CCorps* type = destination.GetCorps(row);
        if (!type) continue;
        LandTable::DrawCellText(canvas, RightName(row), type->m_strShortName, kLeft);
        LandTable::DrawCellText(canvas, RightNotMoved(row),
                                Number("%d", destination.GetCount(row, CCorpsList::kNotMoved)), kRight);
        LandTable::DrawCellText(canvas, RightMoved(row), Number("%d", destination.GetCount(row, CCorpsList::kMoved)),
                                kRight);
    }
    CString total;
    total.Format("%3d/%3d", m_pRules->GetDestinationTotal(), m_pRules->GetCapacity());
    LandTable::DrawCellText(canvas, kDestinationTotal, total, kRight);
    LandTable::DrawCellText(canvas, kDestinationAmmo,
                            Number("%7d", m_pDestination->GetStock(kMaterialAmmunition, CBase::kMoved)), kLeft);
    LandTable::DrawCellText(canvas, kDestinationFuel,
                            Number("%7d", m_pDestination->GetStock(kMaterialFuel, CBase::kMoved)), kLeft);

    CString text;
    m_pDestination->GetRegionName(text);
    LandTable::DrawCellText(canvas, kRegion, text, kLeft);
    text.Empty();
    if (const CWeather* weather = Weather()) m_pDestination->GetWeatherText(*weather, text);
    LandTable::DrawCellText(canvas, kWeather, text, kLeft);
    m_pDestination->GetTerrainName(text);
    LandTable::DrawCellText(canvas, kTerrain, text, DT_CENTER);
    m_pDestination->GetAreaName(text);
    LandTable::DrawCellText(canvas, kArea, text, DT_CENTER);
    m_pDestination->GetApproachText(m_pSource, text);
    LandTable::DrawCellText(canvas, kApproach, text, kRight);
    m_pDestination->FormatFortification(text);
    LandTable::DrawCellText(canvas, kFortification, text, kRight);

    if (m_nMessage != 0) {
        canvas.SetBkMode(TRANSPARENT);
        canvas.SetTextColor(kMessageColor);
        LandTable::DrawCellText(canvas, kMessageLine, GetRefusalText(m_nMessage), kLeft);
    }
    canvas.SelectObject(oldFont);

    if (m_nLeftHover >= 0) paint.Face(LeftDataButton(m_nLeftHover), kDataLitFace);
    if (m_nRightHover >= 0) paint.Face(RightDataButton(m_nRightHover), kDataLitFace);
    if (m_nButtonHover == kHoverSource) paint.Face(kSourceButton, kDataLitFace);
    if (m_nButtonHover == kHoverDestination) paint.Face(kDestinationButton, kDataLitFace);
    if (m_nButtonHover == kHoverOk) paint.Face(kOkButton, kOkLitFace);
    if (m_nButtonHover == kHoverCancel) paint.Face(kCancelButton, kCancelLitFace);
    if (m_bDisbandHover) paint.Face(kDisbandButton, kDisbandLitFace);
}
