#include "land/InvasionOrganizeDlg.h"

#include "document/TamrelDoc.h"
#include "land/InvasionOrganizeLayout.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/RefusalTexts.h"
#include "model/Weather.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CInvasionOrganizeDlg, CDialog)

using namespace InvasionOrganizeLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kTextGround = RGB(0, 0, 0);
constexpr COLORREF kMessageColor = RGB(255, 255, 0);
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);
constexpr COLORREF kMissingPicture = RGB(0, 0, 0);

// Copies a cell of a picture from the program folder into the dialog's picture.
void PasteCell(CBitmap& picture, const char* file, const CRect& cell, CPoint at) {
    CBitmap pasted;
    LoadDialogPicture(file, pasted);
    if (!picture.GetSafeHandle() || !pasted.GetSafeHandle()) return;
    CDC to;
    to.CreateCompatibleDC(nullptr);
    CBitmap* oldTo = to.SelectObject(&picture);
    CDC from;
    from.CreateCompatibleDC(nullptr);
    CBitmap* oldFrom = from.SelectObject(&pasted);
    to.BitBlt(at.x, at.y, cell.Width(), cell.Height(), &from, cell.left, cell.top, SRCCOPY);
    from.SelectObject(oldFrom);
    to.SelectObject(oldTo);
}

} // namespace

CInvasionOrganizeDlg::CInvasionOrganizeDlg(CWnd* parent) : CDialog(IDD_INVASION_ORGANIZE, parent) {}

CInvasionOrganizeDlg::~CInvasionOrganizeDlg() = default;

void CInvasionOrganizeDlg::SetAirborne(const CCorpsList* paratroops, const CBase* paratroopBase) {
    m_pParatroops = paratroops;
    m_pParatroopBase = paratroopBase;
}

const CWeather* CInvasionOrganizeDlg::Weather() const {
    if (m_pWeather) return m_pWeather;
    CTamrelDoc* doc = GetFrameDocument();
    return doc ? &doc->m_Weather : nullptr;
}

int CInvasionOrganizeDlg::GetCaptionPlate() const {
    if (m_pParatroops) return kPlateCooperative;
    if (m_pTarget && m_pTarget->GetBattleAttacker()) return kPlateReinforcement;
    return -1;
}

BOOL CInvasionOrganizeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pSource || !m_pTarget) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (const CWeather* weather = Weather()) {
        m_nWeather = weather->AtUnit(*m_pTarget);
        weather->GetNameAtUnit(*m_pTarget, m_strWeather);
    }
    PastePlates();
    m_pRules = std::make_unique<CInvasionOrganizeRules>(*m_pSource, *m_pTarget, m_pParatroops, m_pParatroopBase);
    for (int row = 0; row < kRows; ++row) {
        const int id = kUnitEditId + row;
        m_fields.Create(this, static_cast<UINT>(id), LeftEdit(row));
        m_fields.Field(id)->SetFont(&FontGothic15);
        if (!m_pRules->HasRow(row)) m_fields.Field(id)->ShowWindow(SW_HIDE);
    }
    m_fields.Create(this, kAmmoEditId, kAmmoEdit);
    m_fields.Field(kAmmoEditId)->SetFont(&FontGothic15);
    UpdateFields();
    return TRUE;
}

void CInvasionOrganizeDlg::PastePlates() {
    if (const int plate = GetCaptionPlate(); plate >= 0)
        PasteCell(m_picture, kCaptionPicture, CaptionPlateCell(plate), kCaptionPlate.TopLeft());
    if (m_nWeather >= 0)
        PasteCell(m_picture, kWeatherPicture, CRect(CPoint(kWeatherCell.cx * m_nWeather, 0), kWeatherCell),
                  kWeatherIcon.TopLeft());
}

void CInvasionOrganizeDlg::UpdateFields() {
    for (int row = 0; row < kRows; ++row)
        if (m_pRules->HasRow(row)) m_fields.Enable(kUnitEditId + row, m_pRules->IsRowEnabled(row));
}

void CInvasionOrganizeDlg::ApplyValue(int id, int value) {
    if (!m_pRules) return;
    const int entry = id == kAmmoEditId ? CInvasionOrganizeRules::kAmmunition : id - kUnitEditId;
    if (entry != CInvasionOrganizeRules::kAmmunition && !m_pRules->HasRow(entry)) return;
    const int taken = m_pRules->Apply(entry, value);
    m_pOkHint = nullptr;
    if (CNumberEdit* field = m_fields.Field(id)) field->SetNumberText(CNumberText::Format(taken).c_str());
    UpdateFields();
    Invalidate(FALSE);
    CPoint cursor;
    if (GetCursorPos(&cursor)) {
        ScreenToClient(&cursor);
        HoverAt(cursor);
    }
}

bool CInvasionOrganizeDlg::RightRowHasButton(int row) const {
    CString name;
    CString count;
    return m_pRules && m_pRules->GetRightRow(row, m_bGarrisonShown != 0, name, count);
}

bool CInvasionOrganizeDlg::Accept() {
    if (!m_pRules) return false;
    if (!m_pRules->IsOkEnabled()) {
        SayWhyOkIsGrey();
        return false;
    }
    m_pResult = m_pRules->MakeForce();
    m_fields.CloseCalculator();
    ReleaseMouse();
    EndDialog(IDOK);
    return true;
}

void CInvasionOrganizeDlg::SayWhyOkIsGrey() {
    const char* hint = m_pRules->GetOkHint();
    if (hint == m_pOkHint) return;
    m_pOkHint = hint;
    Invalidate(FALSE);
}

void CInvasionOrganizeDlg::Cancel() {
    m_fields.CloseCalculator();
    ReleaseMouse();
    m_pResult.reset();
    EndDialog(IDCANCEL);
}

// Enter accepts only while OK may be pressed; else it says what OK waits for, as a click on it does.
void CInvasionOrganizeDlg::OnOK() { Accept(); }

void CInvasionOrganizeDlg::OnCancel() { Cancel(); }

void CInvasionOrganizeDlg::OnDestroy() {
    m_fields.CloseCalculator();
    ReleaseMouse();
    CDialog::OnDestroy();
}

void CInvasionOrganizeDlg::ReleaseMouse() {
    if (CWnd::GetCapture() == this) ReleaseCapture();
}

void CInvasionOrganizeDlg::HoverAt(CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    int left = -1;
    int right = -1;
    for (int row = 0; row < kRows; ++row) {
        if (m_pRules && m_pRules->HasRow(row) && LeftDataButton(row).PtInRect(at)) left = row;
        if (RightRowHasButton(row) && RightDataButton(row).PtInRect(at)) right = row;
    }
    int hover = kHoverNone;
    if (kSourceButton.PtInRect(at))
        hover = kHoverSource;
    else if (kTargetButton.PtInRect(at))
        hover = kHoverTarget;
    else if (kForceButton.PtInRect(at))
        hover = kHoverForce;
    else if (kGarrisonButton.PtInRect(at))
        hover = kHoverGarrison;
    else if (kOkButton.PtInRect(at))
        hover = kHoverOk;
    else if (kCancelButton.PtInRect(at))
        hover = kHoverCancel;
    int message = 0;
    if (const int field = m_fields.DisabledFieldAt(at); field != 0 && m_pRules && field != kAmmoEditId)
        message = m_pRules->GetRowReason(field - kUnitEditId);
    if (left != m_nLeftHover || right != m_nRightHover || hover != m_nHover || message != m_nMessage) {
        m_nLeftHover = left;
        m_nRightHover = right;
        m_nHover = hover;
        m_nMessage = message;
        m_pOkHint = nullptr;
        Invalidate(FALSE);
    }
    // The lit buttons keep the pointer, so that its leaving is heard.
    if (left >= 0 || right >= 0 || hover != kHoverNone) {
        if (CWnd::GetCapture() != this) SetCapture();
    } else {
        ReleaseMouse();
    }
}

void CInvasionOrganizeDlg::OnMouseMove(UINT flags, CPoint point) {
    HoverAt(point);
    CDialog::OnMouseMove(flags, point);
}

void CInvasionOrganizeDlg::Click(CPoint point) {
    HoverAt(point);
    const int hover = m_nHover;
    const int left = m_nLeftHover;
    const int right = m_nRightHover;
    if (hover == kHoverSource || hover == kHoverTarget || left >= 0 || right >= 0) {
        // The clicked button loses its highlight and opens its sheet: a name button its base's, a
        // data button its row's land-weapon type (on the right, of the view shown).
        ReleaseMouse();
        m_nHover = kHoverNone;
        m_nLeftHover = m_nRightHover = -1;
        Invalidate(FALSE);
        if (hover == kHoverSource)
            ShowBaseDataSheet(m_pSource);
        else if (hover == kHoverTarget)
            ShowBaseDataSheet(m_pTarget);
        else if (left >= 0 && m_pRules)
            ShowCorpsDataSheet(m_pRules->GetSourceCopy().GetCorps(left));
        else if (right >= 0 && m_pRules)
            ShowCorpsDataSheet(m_bGarrisonShown ? m_pRules->GetGarrisonCopy().GetCorps(right)
                                                : m_pRules->GetForce().GetCorps(right));
        return;
    }
    if (hover == kHoverForce || hover == kHoverGarrison) {
        const int garrison = hover == kHoverGarrison ? 1 : 0;
        if (garrison != m_bGarrisonShown) {
            m_bGarrisonShown = garrison;
            Invalidate(FALSE);
        }
        return;
    }
    if (hover == kHoverOk) {
        Accept();
        return;
    }
    if (hover == kHoverCancel) Cancel();
}

void CInvasionOrganizeDlg::OnLButtonDown(UINT flags, CPoint point) {
    Click(point);
    if (::IsWindow(GetSafeHwnd())) CDialog::OnLButtonDown(flags, point);
}

void CInvasionOrganizeDlg::OnLButtonDblClk(UINT flags, CPoint point) {
    Click(point);
    if (::IsWindow(GetSafeHwnd())) CDialog::OnLButtonDblClk(flags, point);
}

void CInvasionOrganizeDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        Cancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CInvasionOrganizeDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kTextGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

LRESULT CInvasionOrganizeDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_fields.HandleMessage(message, wParam, lParam, nullptr, [this](int id, int value) { ApplyValue(id, value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

BOOL CInvasionOrganizeDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CInvasionOrganizeDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPicture);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;
    const bool garrisonView = m_bGarrisonShown != 0;

    // Data buttons stand where a row shows a type.
    for (int row = 0; row < kRows; ++row) {
        if (m_pRules->HasRow(row))
            paint.Face(LeftDataButton(row), kDataPlainFace);
        else
            LandTable::EraseDataButton(canvas, LeftDataButton(row));
        if (RightRowHasButton(row))
            paint.Face(RightDataButton(row), kDataPlainFace);
        else
            LandTable::EraseDataButton(canvas, RightDataButton(row));
    }

    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kTextGround);
    canvas.SetTextColor(kTextColor);
    LandTable::FillCell(canvas, kSourceName, m_pSource->GetDisplayName(), DT_LEFT);
    LandTable::FillCell(canvas, kTargetName, m_pTarget->GetDisplayName(), DT_LEFT);

    const CCorpsList& left = m_pRules->GetSourceCopy();
    for (int row = 0; row < kRows; ++row) {
        if (!m_pRules->HasRow(row)) continue;
        LandTable::FillCell(canvas, LeftName(row), left.GetCorps(row)->m_strShortName, DT_LEFT);
        CString count;
        left.GetCountText(row, CCorpsList::kNotMoved, count);
        LandTable::FillCell(canvas, LeftNotMoved(row), count, DT_RIGHT);
        LandTable::FillCell(canvas, LeftMoved(row), LandTable::FormatNumber(left.GetCount(row, CCorpsList::kMoved)),
                            DT_RIGHT);
    }
    LandTable::FillCell(canvas, kLeftAmmoNotMoved, LandTable::FormatNumber(m_pRules->GetSourceAmmo(CBase::kNotMoved)),
                        DT_RIGHT);
    LandTable::FillCell(canvas, kLeftAmmoMoved, LandTable::FormatNumber(m_pRules->GetSourceAmmo(CBase::kMoved)),
                        DT_RIGHT);
    CString text;
    m_pSource->FormatPublicOrder(text);
    LandTable::FillCell(canvas, kPublicOrder, text, DT_RIGHT);
    m_pRules->FormatSecurityFire(text);
    LandTable::FillCell(canvas, kSecurityFire, text, DT_LEFT);

    for (int row = 0; row < kRows; ++row) {
        CString name;
        CString count;
        m_pRules->GetRightRow(row, garrisonView, name, count);
        if (name.IsEmpty()) continue;
        LandTable::FillCell(canvas, RightName(row), name, DT_LEFT);
        LandTable::FillCell(canvas, RightCount(row), count, DT_RIGHT);
    }
    m_pRules->FormatRightAmmo(garrisonView, text);
    LandTable::FillCell(canvas, kRightAmmo, text, DT_RIGHT);

    m_pTarget->GetRegionName(text);
    LandTable::FillCell(canvas, kTargetRegion, text, DT_LEFT);
    LandTable::FillCell(canvas, kTargetWeather, m_strWeather, DT_LEFT);
    m_pTarget->GetTerrainName(text);
    LandTable::FillCell(canvas, kTargetTerrain, text, DT_CENTER);
    m_pTarget->GetAreaName(text);
    LandTable::FillCell(canvas, kTargetArea, text, DT_CENTER);
    m_pTarget->GetApproachText(m_pSource, text);
    LandTable::FillCell(canvas, kApproach, text, DT_RIGHT);
    m_pTarget->FormatFortification(text);
    LandTable::FillCell(canvas, kFortification, text, DT_RIGHT);

    if (const char* line = m_nMessage != 0 ? GetRefusalText(m_nMessage) : m_pOkHint) {
        canvas.SelectObject(&FontPGothic16);
        canvas.SetBkMode(TRANSPARENT);
        canvas.SetTextColor(kMessageColor);
        CRect box = kMessageLine;
        canvas.DrawText(line, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    canvas.SelectObject(oldFont);

    if (m_nLeftHover >= 0) paint.Face(LeftDataButton(m_nLeftHover), kDataLitFace);
    if (m_nRightHover >= 0) paint.Face(RightDataButton(m_nRightHover), kDataLitFace);
    if (m_nHover == kHoverSource) paint.Face(kSourceButton, kDataLitFace);
    if (m_nHover == kHoverTarget) paint.Face(kTargetButton, kDataLitFace);
    if (m_nHover == kHoverForce) paint.Face(kForceButton, kForceLitFace);
    if (m_nHover == kHoverGarrison) paint.Face(kGarrisonButton, kGarrisonLitFace);
    // The lamps over the view buttons, lit or not: green beside the view shown.
    canvas.FillSolidRect(kForceLamp, garrisonView ? kLampOff : kLampOn);
    canvas.FillSolidRect(kGarrisonLamp, garrisonView ? kLampOn : kLampOff);
    if (!m_pRules->IsOkEnabled())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_nHover == kHoverOk)
        paint.Face(kOkButton, kOkLitFace);
    if (m_nHover == kHoverCancel) paint.Face(kCancelButton, kCancelLitFace);
}
