#include "naval/CarryLoadDlg.h"

#include "industry/CarryLoadRules.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "naval/CarryLoadLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CCarryLoadDlg, CPortLoadDlg)

using namespace CarryLoadLayout;

namespace {

constexpr int kMaterialId = CCarryLoadRules::kMaterialRowId;
constexpr int kUnitId = CCarryLoadRules::kUnitRowId;
constexpr int kUnloadId = CCarryLoadRules::kUnloadRowId;

void DrawCell(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    CRect cell = rect;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

CCarryLoadDlg::CCarryLoadDlg(CWnd* parent)
    : CPortLoadDlg(kTemplateId, {kLoadPicture, kUnloadPicture, kUnloadCaption, kClientSize, kNotice}, parent) {}

CCarryLoadDlg::~CCarryLoadDlg() = default;

bool CCarryLoadDlg::Run(CWnd* parent, CShip& ship, CBase& base, bool unload) {
    return RunModal<CCarryLoadDlg>(parent, ship, base, unload);
}

void CCarryLoadDlg::CreateRows(bool unload) {
    for (int i = 0; i < kMaterialRows; ++i)
        m_fields.Create(this, kMaterialId + i, Row(kMaterialField, i));
    for (int j = 0; j < kUnitRows; ++j)
        m_fields.Create(this, kUnitId + j, Row(kUnitField, j));
    for (int k = 0; k < kCargoRows; ++k)
        m_fields.Create(this, kUnloadId + k, Row(kCargoField, k));
    m_pRules = std::make_unique<CCarryLoadRules>(*m_pShip, *m_pBase, unload);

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
}

void CCarryLoadDlg::ApplyRequest(int id, int value) { ApplyValue(id, value); }

void CCarryLoadDlg::ApplyValue(int id, int value) {
    if (!m_pRules) return;
    const int amount = m_pRules->SetValue(id, value);
    m_fields.Show(id, m_pRules->GetShownValue(id), amount);
    UpdateFields();
    Invalidate(FALSE);
}

void CCarryLoadDlg::UpdateFields() {
    for (int i = 0; i < kMaterialRows; ++i)
        m_fields.Enable(kMaterialId + i, m_pRules->GetRefusal(kMaterialId + i) == 0);
    for (int j = 0; j < kUnitRows; ++j)
        m_fields.Enable(kUnitId + j, m_pRules->GetRefusal(kUnitId + j) == 0);
    for (int k = 0; k < kCargoRows; ++k)
        m_fields.Enable(kUnloadId + k, m_pRules->GetRefusal(kUnloadId + k) == 0);
}

void CCarryLoadDlg::Execute() {
    if (!m_pRules || !m_pRules->CanExecute()) return;
    ReleaseMouse();
    if (m_pRules->Execute()) EndDialog(IDOK);
}

void CCarryLoadDlg::UnloadAll() {
    if (!m_pRules || !m_pRules->IsUnloading() || !m_pRules->CanUnloadAll()) return;
    ReleaseMouse();
    if (m_pRules->UnloadAll()) EndDialog(IDOK);
}

void CCarryLoadDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kTableColor);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;
    const CCarryLoadRules& rules = *m_pRules;
    // Cargo rows the ship does not have disappear.
    for (int k = rules.GetCargoSlots(); k < kCargoRows; ++k)
        for (const CRect& cell : {kCargoName, kCargoAmount, kCargoField})
            canvas.FillSolidRect(Row(cell, k), kTableColor);

    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    const CCarryList& cargo = rules.GetCargo();
    for (int k = 0; k < kCargoRows && k < rules.GetCargoSlots(); ++k) {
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
    total.Format("%3d/%3d", garrison.GetTotal(CCorpsList::kBoth), m_pBase->GetUnitCapacity());
    DrawCell(canvas, kGarrisonTotal, total, DT_RIGHT);
    canvas.SelectObject(oldFont);

    DrawShipName(canvas, kShipNameBand);
    DrawNotice(canvas);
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
    const CPoint at = PointerAt(point);
    const int disabled = m_fields.DisabledFieldAt(at);
    ShowNotice(disabled != 0 && m_pRules ? m_pRules->GetRefusal(disabled) : 0);
    FollowHover(*this, m_bExecuteLit, kExecuteButton, at);
    FollowHover(*this, m_bCancelLit, kCancelButton, at);
    if (m_pRules && m_pRules->IsUnloading()) FollowHover(*this, m_bUnloadAllLit, kUnloadAllButton, at);
    HoldMouse(disabled != 0 || m_bExecuteLit || m_bCancelLit || m_bUnloadAllLit);
    CPortLoadDlg::OnMouseMove(flags, point);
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
    CPortLoadDlg::OnLButtonDown(flags, point);
}
