/*
 * Shows the dialog that loads a ship from a base or unloads it there, with number fields for the
 * amounts and buttons painted onto a picture. Run opens it; OnInitDialog builds the fields and the
 * CCarryLoadRules object that makes the decisions. A number entered arrives as a registered
 * message, goes through ApplyValue to the rules, and comes back as the amount accepted. Mouse
 * movement sets the lit flags and the notice, and a click acts on those flags. The dialog ends
 * with IDOK only when the rules report that the transfer was carried out.
 */
#include "industry/CarryLoadDlg.h"

#include "core/CheckFlags.h"
#include "industry/CarryLoadLayout.h"
#include "industry/CarryLoadRules.h"
#include "industry/LoadDialogTemplates.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/CalcKeypad.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CCarryLoadDlg, CDialog)

using namespace CarryLoadLayout;

namespace {

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kFieldGround = RGB(0, 0, 0);
constexpr COLORREF kNoticeColor = RGB(255, 255, 0);
constexpr COLORREF kNameColor = RGB(255, 255, 0);
constexpr COLORREF kNameGround = RGB(0, 0, 160);

// These serve both as control ids and as row ids of the rules, so an id from a field can be passed
// to SetValue or GetRefusal without translation.
constexpr int kMaterialId = CCarryLoadRules::kMaterialRowId;
constexpr int kUnitId = CCarryLoadRules::kUnitRowId;
constexpr int kUnloadId = CCarryLoadRules::kUnloadRowId;

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

void DrawCell(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    // DrawText takes a rectangle it may change, hence the copy. DT_NOPREFIX keeps an ampersand in
    // a name from turning into an underline.
    CRect cell = rect;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

// The templates have to be registered before DoModal looks up kTemplateId; doing it here covers
// each use of the dialog.
CCarryLoadDlg::CCarryLoadDlg(CWnd* parent) : CDialog(kTemplateId, parent) { RegisterLoadDialogTemplates(); }

// Defined where CCarryLoadRules is a complete type, which the unique_ptr needs in order to delete
// it.
CCarryLoadDlg::~CCarryLoadDlg() = default;

// Ship and base are held by pointer for the length of the modal call. A false result means the
// dialog ended without a transfer.
bool CCarryLoadDlg::Run(CWnd* parent, CShip& ship, CBase& base, bool unload) {
    CCarryLoadDlg dlg(parent);
    dlg.m_pShip = &ship;
    dlg.m_pBase = &base;
    dlg.m_nMode = unload ? 1 : 0;
    return dlg.DoModal() == IDOK;
}

BOOL CCarryLoadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The template's own buttons are removed because the painted ones do their work.
    for (int id : {IDOK, IDCANCEL}) {
        if (CWnd* button = GetDlgItem(id)) button->DestroyWindow();
    }
    const bool unload = m_nMode == 1;
    LoadDialogPicture(unload ? kUnloadPicture : kLoadPicture, m_picture);
    if (unload) SetWindowText(kUnloadCaption);
    SetClientSize(*this, kClientSize);
    // Ending here leaves m_pRules null, which is why the handlers and OnPaint test it before use.
    if (!m_pShip || !m_pBase) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    for (int i = 0; i < kMaterialRows; ++i)
        m_fields.Create(this, kMaterialId + i, Row(kMaterialField, i));
    for (int j = 0; j < kUnitRows; ++j)
        m_fields.Create(this, kUnitId + j, Row(kUnitField, j));
    for (int k = 0; k < kCargoRows; ++k)
        m_fields.Create(this, kUnloadId + k, Row(kCargoField, k));
    m_pRules = std::make_unique<CCarryLoadRules>(*m_pShip, *m_pBase, unload);

    // All fields are created in both modes, so each id has a window, and those without a purpose
    // are hidden. Unloading shows only cargo rows that hold something; loading shows the materials
    // and the garrison slots that hold a unit.
    const auto hide = [this](int id) { m_fields.Field(id)->ShowWindow(SW_HIDE); };
    if (unload) {
        for (int i = 0; i < kMaterialRows; ++i)
            hide(kMaterialId + i);
        for (int j = 0; j < kUnitRows; ++j)
            hide(kUnitId + j);
        for (int k = 0; k < kCargoRows; ++k)
            if (k >= m_pRules->GetCargoSlots() || m_pRules->GetCargo().IsSlotEmpty(k)) hide(kUnloadId + k);
    } else {
        for (int k = 0; k < kCargoRows; ++k)
            hide(kUnloadId + k);
        for (int j = 0; j < kUnitRows; ++j)
            if (!m_pBase->m_CorpsList.GetCorps(j)) hide(kUnitId + j);
    }
    UpdateFields();
    return TRUE;
}

void CCarryLoadDlg::ApplyValue(int id, int value) {
    if (!m_pRules) return;
    // The rules may cut the value, so the field is given what they accepted and not what was
    // typed. All fields are then checked again, since an amount in one row can use up what another
    // row needs.
    const int amount = m_pRules->SetValue(id, value);
    m_fields.Show(id, m_pRules->GetShownValue(id), amount);
    UpdateFields();
    Invalidate(FALSE);
}

// A refusal code of 0 enables a field. The code of a disabled one is what OnMouseMove turns into
// the notice.
void CCarryLoadDlg::UpdateFields() {
    for (int i = 0; i < kMaterialRows; ++i)
        m_fields.Enable(kMaterialId + i, m_pRules->GetRefusal(kMaterialId + i) == 0);
    for (int j = 0; j < kUnitRows; ++j)
        m_fields.Enable(kUnitId + j, m_pRules->GetRefusal(kUnitId + j) == 0);
    for (int k = 0; k < kCargoRows; ++k)
        m_fields.Enable(kUnloadId + k, m_pRules->GetRefusal(kUnloadId + k) == 0);
}

void CCarryLoadDlg::ReleaseMouse() {
    // Releases only a capture held by this dialog, so one held by another window, such as a field,
    // is left alone.
    if (CWnd::GetCapture() == this) ReleaseCapture();
}

// The lit flag follows the pointer even over a disabled button, so CanExecute has to be asked
// here. If the rules fail to carry out the transfer, the dialog stays open.
void CCarryLoadDlg::Execute() {
    if (!m_pRules || !m_pRules->CanExecute()) return;
    ReleaseMouse();
    if (m_pRules->Execute()) EndDialog(IDOK);
}

void CCarryLoadDlg::UnloadAll() {
    // Works like Execute, with the extra condition that the dialog was opened for unloading.
    if (!m_pRules || !m_pRules->IsUnloading() || !m_pRules->CanUnloadAll()) return;
    ReleaseMouse();
    if (m_pRules->UnloadAll()) EndDialog(IDOK);
}

void CCarryLoadDlg::Cancel() {
    ReleaseMouse();
    EndDialog(IDCANCEL);
}

// Enter does nothing: only the painted buttons act.
void CCarryLoadDlg::OnOK() {}

// Escape takes the same way out as the painted button, so the mouse capture is given back here
// too.
void CCarryLoadDlg::OnCancel() { Cancel(); }

void CCarryLoadDlg::OnDestroy() {
    // The calculator is closed while the fields it reports to still exist.
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

LRESULT CCarryLoadDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        m_fields.OnCalculatorClosed(wParam);
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    int id = 0;
    int value = 0;
    const int code = static_cast<int>(wParam);
    // OnTrigger fills in id and value and returns true only when there is an amount to apply. It
    // is applied before the calculator is closed below.
    if (m_fields.OnTrigger(code, lParam, id, value)) ApplyValue(id, value);
    // After a request the calculator has done its work.
    if (code == kTriggerNumberEditMaximum || code == kCalcReportEnter || code == kTriggerNumberEditChanged)
        m_fields.CloseCalculator();
    return 0;
}

BOOL CCarryLoadDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CCarryLoadDlg::OnPaint() {
    CPaintDC dc(this);
    // Declared after dc and therefore destroyed before it, while the paint DC is still valid.
    CPictureCanvas paint(dc, m_picture, kClientSize, kBlankColor);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;
    const CCarryLoadRules& rules = *m_pRules;
    // Cargo rows the ship does not have disappear.
    for (int k = rules.GetCargoSlots(); k < kCargoRows; ++k)
        for (const CRect& cell : {kCargoName, kCargoAmount, kCargoField})
            canvas.FillSolidRect(Row(cell, k), kBlankColor);

    // The previous font is put back after each block of text, so no font object stays selected
    // when the canvas goes away.
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kText);
    const CCarryList& cargo = rules.GetCargo();
    for (int k = 0; k < kCargoRows && k < rules.GetCargoSlots(); ++k) {
        // Empty slots are skipped in the same way as their fields were hidden, so a blank row has
        // neither text nor field.
        if (cargo.IsSlotEmpty(k)) continue;
        CString name;
        cargo.GetSlotName(k, name);
        DrawCell(canvas, Row(kCargoName, k), name, DT_LEFT);
        DrawCell(canvas, Row(kCargoAmount, k), Number(cargo.GetAmount(k, CCarryList::kNotMoved)), DT_RIGHT);
    }
    DrawCell(canvas, kCargoLoad, Number(cargo.GetTotalWeight()), DT_RIGHT);
    DrawCell(canvas, kCargoCapacity, Number(rules.GetCapacity()), DT_RIGHT);
    for (int i = 0; i < kMaterialRows; ++i) {
        DrawCell(canvas, Row(kStockNotMoved, i), Number(rules.GetStock(i, CBase::kNotMoved)), DT_RIGHT);
        DrawCell(canvas, Row(kStockMoved, i), Number(rules.GetStock(i, CBase::kMoved)), DT_RIGHT);
    }
    const CCorpsList& garrison = rules.GetGarrison();
    for (int j = 0; j < kUnitRows; ++j) {
        const CCorps* type = garrison.GetCorps(j);
        if (!type) continue;
        CString weight;
        type->GetWeightText(weight);
        DrawCell(canvas, Row(kUnitName, j), type->m_strShortName, DT_LEFT);
        DrawCell(canvas, Row(kUnitNotMoved, j), Number(garrison.GetCount(j, CCorpsList::kNotMoved)), DT_RIGHT);
        DrawCell(canvas, Row(kUnitMoved, j), Number(garrison.GetCount(j, CCorpsList::kMoved)), DT_RIGHT);
        DrawCell(canvas, Row(kUnitWeight, j), weight, DT_RIGHT);
    }
    CString total;
    // Units present against the base's capacity, padded to three places each: 12 of 40 reads " 12/
    // 40".
    total.Format("%3d/%3d", garrison.GetTotal(CCorpsList::kBoth), m_pBase->GetUnitCapacity());
    DrawCell(canvas, kGarrisonTotal, total, DT_RIGHT);
    canvas.SelectObject(oldFont);

    CString name;
    m_pShip->GetShipName(name);
    canvas.FillSolidRect(kShipNameBand, kNameGround);
    oldFont = canvas.SelectObject(&FontGothic18);
    canvas.SetTextColor(kNameColor);
    CRect band = kShipNameBand;
    band.left += 2;
    canvas.DrawText(name, &band, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    canvas.SelectObject(oldFont);

    // A notice of 0 means that the pointer is over no disabled field.
    if (m_nNotice != 0) {
        oldFont = canvas.SelectObject(&FontGothic12);
        canvas.SetTextColor(kNoticeColor);
        CRect notice = kNotice;
        canvas.DrawText(GetRefusalText(m_nNotice), &notice, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        canvas.SelectObject(oldFont);
    }
    // The picture already shows the buttons in their normal state, so a face is drawn only for a
    // disabled or lit one. Disabled is tested first, because hovering also lights a button that
    // cannot act.
    if (!rules.CanExecute())
        paint.Face(kExecuteButton, kExecuteDisabledFace);
    else if (m_bExecuteLit)
        paint.Face(kExecuteButton, kExecuteLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (rules.IsUnloading()) {
        if (!rules.CanUnloadAll())
            paint.Face(kUnloadAllButton, kUnloadAllDisabledFace);
        else if (m_bUnloadAllLit)
            paint.Face(kUnloadAllButton, kUnloadAllLitFace);
    }
}

void CCarryLoadDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    // Over the calculator nothing of the dialog counts as hovered.
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    // Returns the id of the disabled field under the pointer, or 0. At (-1, -1), used over the
    // calculator, no field or button is hit, so the notice and the lit faces go out.
    const int disabled = m_fields.DisabledFieldAt(at);
    const int notice = disabled != 0 && m_pRules ? m_pRules->GetRefusal(disabled) : 0;
    // The notice is repainted only when the code changes, which avoids a redraw for each movement
    // within one field.
    if (notice != m_nNotice) {
        m_nNotice = notice;
        InvalidateRect(&kNotice, FALSE);
    }
    FollowHover(*this, m_bExecuteLit, kExecuteButton, at);
    FollowHover(*this, m_bCancelLit, kCancelButton, at);
    // Not followed while loading, so m_bUnloadAllLit stays false there and a click cannot reach
    // UnloadAll.
    if (m_pRules && m_pRules->IsUnloading()) FollowHover(*this, m_bUnloadAllLit, kUnloadAllButton, at);
    // Holding the mouse keeps the pointer heard over disabled fields, which pass it by.
    if (disabled != 0 || m_bExecuteLit || m_bCancelLit || m_bUnloadAllLit) {
        if (CWnd::GetCapture() != this) SetCapture();
    } else {
        // Giving the mouse back lets the enabled fields receive it again.
        ReleaseMouse();
    }
    CDialog::OnMouseMove(flags, point);
}

void CCarryLoadDlg::OnLButtonDown(UINT flags, CPoint point) {
    // The unload-all button reaches one pixel under cancel: cancel wins there.
    if (m_bCancelLit) {
        Cancel();
        return;
    }
    if (m_bExecuteLit) {
        Execute();
        return;
    }
    if (m_bUnloadAllLit) {
        UnloadAll();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CCarryLoadDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    // The point arrives in screen coordinates and must be converted before it is compared with the
    // client area. Without the right-click option, or outside that area, the default handling
    // applies.
    CPoint client = point;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    if (CheckFlags[RIGHTCLICK] && rect.PtInRect(client)) {
        Cancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CCarryLoadDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (ctlType == CTLCOLOR_EDIT) {
        auto* field = dynamic_cast<CNumberEdit*>(wnd);
        // A highlighted number field is left to the default handling below. Windows reports a
        // disabled edit control as CTLCOLOR_STATIC, so those do not get the white on black either.
        if (!field || !field->GetHighlight()) {
            dc->SetTextColor(kText);
            dc->SetBkColor(kFieldGround);
            // A stock brush belongs to the system, so nobody has to delete it.
            return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        }
    }
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}
