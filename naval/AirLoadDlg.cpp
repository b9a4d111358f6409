#include "naval/AirLoadDlg.h"

#include <algorithm>

#include "industry/AirLoadRules.h"
#include "model/Air.h"
#include "model/Base.h"
#include "naval/AirLoadLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CAirLoadDlg, CPortLoadDlg)

using namespace AirLoadLayout;

namespace {

constexpr int kBaseId = CAirLoadRules::kBaseRowId;
constexpr int kShipId = CAirLoadRules::kShipRowId;

// White on black: the cell is cleared even where the text leaves it.
void DrawCell(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    dc.FillSolidRect(rect, CPortLoadDlg::kFieldGround);
    CRect cell = rect;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

CAirLoadDlg::CAirLoadDlg(CWnd* parent)
    : CPortLoadDlg(kTemplateId, {kLoadPicture, kUnloadPicture, kUnloadCaption, kClientSize, kNotice}, parent) {}

CAirLoadDlg::~CAirLoadDlg() = default;

bool CAirLoadDlg::Run(CWnd* parent, CShip& ship, CBase& base, bool unload) {
    return RunModal<CAirLoadDlg>(parent, ship, base, unload);
}

void CAirLoadDlg::CreateRows(bool unload) {
    for (int i = 0; i < kBaseRows; ++i)
        m_fields.Create(this, kBaseId + i, Row(kBaseField, i));
    for (int k = 0; k < kShipRows; ++k)
        m_fields.Create(this, kShipId + k, Row(kShipField, k));
    m_pRules = std::make_unique<CAirLoadRules>(*m_pShip, *m_pBase, unload);
    // Only the rows of the mode that hold a type take a count.
    for (int i = 0; i < kBaseRows; ++i)
        if (unload || !ShowsType(kBaseId + i)) m_fields.Field(kBaseId + i)->ShowWindow(SW_HIDE);
    for (int k = 0; k < kShipRows; ++k)
        if (!unload || !ShowsType(kShipId + k)) m_fields.Field(kShipId + k)->ShowWindow(SW_HIDE);
    UpdateFields();
}

bool CAirLoadDlg::ShowsType(int id) const { return m_pRules && m_pRules->GetRowType(id) != nullptr; }

int CAirLoadDlg::GetRowLimit(int id) const { return m_pRules ? m_pRules->GetRowLimit(id) : 0; }

void CAirLoadDlg::ApplyRequest(int id, int value) { SetRowCount(id, value); }

void CAirLoadDlg::SetRowCount(int id, int value) {
    if (!m_pRules) return;
    const int count = m_pRules->SetRowCount(id, value);
    m_fields.Show(id, value == CAirLoadRules::kMaximum ? CLoadFields::kMaximum : count, count);
    UpdateFields();
    Invalidate(FALSE);
}

void CAirLoadDlg::UpdateFields() {
    for (int id = kBaseId; id < kBaseId + kBaseRows; ++id)
        m_fields.Enable(id, m_pRules->GetRefusal(id) == 0);
    for (int id = kShipId; id < kShipId + kShipRows; ++id)
        m_fields.Enable(id, m_pRules->GetRefusal(id) == 0);
    m_bOkEnabled = m_pRules->CanConfirm() ? TRUE : FALSE;
}

void CAirLoadDlg::InvalidateInfo(const CRect& first, int row) {
    if (row < 0) return;
    const CRect cell = Row(first, row);
    InvalidateRect(&cell, FALSE);
}

void CAirLoadDlg::Confirm() {
    if (!m_pRules || !m_bOkEnabled) return;
    ReleaseMouse();
    m_pRules->Apply();
    EndDialog(IDOK);
}

void CAirLoadDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kTableColor);
    CDC& canvas = paint.Canvas();
    const int shipSlots = m_pRules ? m_pRules->GetShipSlots() : 0;

    // Info cells: the occupied face where a row shows a type, an empty cell elsewhere; ship rows
    // the ship does not have disappear into the table.
    const auto infoCell = [&](const CRect& cell, bool shows) {
        if (shows) {
            paint.Face(cell, kInfoShownFace);
        } else {
            canvas.FillSolidRect(cell, kTableColor);
            CRect inside = cell;
            inside.DeflateRect(1, 1);
            canvas.FillSolidRect(inside, kFieldGround);
        }
    };
    for (int i = 0; i < kBaseRows; ++i)
        infoCell(Row(kBaseInfo, i), ShowsType(kBaseId + i));
    for (int k = 0; k < kShipRows; ++k) {
        if (k >= shipSlots) {
            for (const CRect& cell : {kShipRole, kShipName, kShipNotMoved, kShipMoved, kShipField, kShipInfo})
                canvas.FillSolidRect(Row(cell, k), kTableColor);
            continue;
        }
        infoCell(Row(kShipInfo, k), ShowsType(kShipId + k));
    }

    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kFieldGround);
    canvas.SetTextColor(kTextColor);
    if (m_pRules) {
        const auto rowTexts = [&](const CAirList& list, int slot, int row, const CRect& role, const CRect& name,
                                  const CRect& notMoved, const CRect& moved) {
            const CAir* type = list.GetAir(slot);
            CString letter, shortName, ready, done;
            if (type) {
                type->GetRoleLetter(letter);
                shortName = type->m_strShortName;
                ready = Number(list.GetCount(slot, CAirList::kNotMoved));
                done = Number(list.GetCount(slot, CAirList::kMoved));
            }
            DrawCell(canvas, Row(role, row), letter, DT_CENTER);
            DrawCell(canvas, Row(name, row), shortName, DT_LEFT);
            DrawCell(canvas, Row(notMoved, row), ready, DT_RIGHT);
            DrawCell(canvas, Row(moved, row), done, DT_RIGHT);
        };
        for (int i = 0; i < kBaseRows; ++i)
            rowTexts(m_pRules->GetBaseList(), i, i, kBaseRole, kBaseName, kBaseNotMoved, kBaseMoved);
        for (int k = 0; k < shipSlots && k < kShipRows; ++k)
            rowTexts(m_pRules->GetShipList(), k, k, kShipRole, kShipName, kShipNotMoved, kShipMoved);
        CString total;
        m_pRules->GetBaseList().FormatTotal(total);
        DrawCell(canvas, kBaseTotal, total, DT_RIGHT);
        CString airfield;
        m_pBase->FormatAirfield(airfield);
        DrawCell(canvas, kBaseAirfield, airfield, DT_RIGHT);
        m_pRules->GetShipList().FormatTotal(total);
        DrawCell(canvas, kShipTotal, total, DT_RIGHT);
        DrawCell(canvas, kClassMaximum, Number(m_pRules->GetClassMaximum()), DT_RIGHT);
    }
    canvas.SelectObject(oldFont);

    DrawShipName(canvas, kShipNameBand);
    DrawNotice(canvas);
    if (!m_bOkEnabled)
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (m_nHoverBase >= 0) paint.Face(Row(kBaseInfo, m_nHoverBase), kInfoLitFace);
    if (m_nHoverShip >= 0) paint.Face(Row(kShipInfo, m_nHoverShip), kInfoLitFace);
}

void CAirLoadDlg::OnMouseMove(UINT flags, CPoint point) {
    const CPoint at = PointerAt(point);

    int candidate = -1;
    const int disabled = m_fields.DisabledFieldAt(at);
    if (disabled != 0 && m_pRules) candidate = m_pRules->GetRefusal(disabled);

    const auto rowAt = [&](const CRect& first, int rows, int firstId) {
        for (int row = rows - 1; row >= 0; --row)
            if (Row(first, row).PtInRect(at) && ShowsType(firstId + row)) return row;
        return -1;
    };
    const int hoverBase = rowAt(kBaseInfo, kBaseRows, kBaseId);
    const int hoverShip = rowAt(kShipInfo, std::min(kShipRows, m_pRules ? m_pRules->GetShipSlots() : 0), kShipId);
    const bool rowChanged = hoverBase != m_nHoverBase || hoverShip != m_nHoverShip;
    if (rowChanged) {
        InvalidateInfo(kBaseInfo, m_nHoverBase);
        InvalidateInfo(kBaseInfo, hoverBase);
        InvalidateInfo(kShipInfo, m_nHoverShip);
        InvalidateInfo(kShipInfo, hoverShip);
        m_nHoverBase = hoverBase;
        m_nHoverShip = hoverShip;
    }
    FollowHover(*this, m_bOkLit, kOkButton, at);
    FollowHover(*this, m_bCancelLit, kCancelButton, at);

    ShowNotice(candidate == -1 ? 0 : candidate);
    HoldMouse(disabled != 0 || m_bOkLit || m_bCancelLit || rowChanged);
    CPortLoadDlg::OnMouseMove(flags, point);
}

void CAirLoadDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkEnabled && m_bOkLit) {
        Confirm();
        return;
    }
    if (m_bCancelLit) {
        Cancel();
        return;
    }
    if (m_nHoverBase >= 0 || m_nHoverShip >= 0) {
        const int id = m_nHoverBase >= 0 ? kBaseId + m_nHoverBase : kShipId + m_nHoverShip;
        CAir* type = m_pRules ? m_pRules->GetRowType(id) : nullptr;
        InvalidateInfo(kBaseInfo, m_nHoverBase);
        InvalidateInfo(kShipInfo, m_nHoverShip);
        m_nHoverBase = m_nHoverShip = -1;
        ReleaseMouse();
        ShowAirDataSheet(type);
        return;
    }
    CPortLoadDlg::OnLButtonDown(flags, point);
}
