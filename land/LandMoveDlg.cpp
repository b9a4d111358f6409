#include "land/LandMoveDlg.h"

#include <algorithm>

#include "document/TamrelDoc.h"
#include "land/LandMoveLayout.h"
#include "land/LandMoveRules.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/Palette.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CLandMoveDlg, CDialog)

using namespace LandMoveLayout;

namespace {

constexpr int kMaxSecurityFire = 999;

CString TotalText(const CCorpsList& units, const CBase& base) {
    CString text;
    text.Format("%3d/%3d", units.GetTotal(CCorpsList::kBoth), base.GetUnitCapacity());
    return text;
}

CString SecurityText(const CCorpsList& units, const CBase& base) {
    CString text;
    text.Format("%d(必要火力:%d)", std::min(units.GetSecurityFire(true), kMaxSecurityFire),
                base.GetRequiredOrderPower());
    return text;
}

// The facts in the layout's order; the security firepower follows the copy and is drawn apart.
void ReadFacts(CBase& base, std::array<CString, kFactCount>& facts) {
    base.GetRegionName(facts[0]);
    base.GetSettlementName(facts[1]);
    base.FormatFortification(facts[2]);
    base.FormatAirfield(facts[3]);
    base.FormatPublicOrder(facts[4]);
    facts[5].Empty();
    base.FormatFactory(facts[6]);
    base.FormatResource(facts[7]);
}

constexpr int kSecurityFact = 5;

} // namespace

CLandMoveDlg::CLandMoveDlg(CWnd* parent) : CDialog(IDD_LAND_MOVE, parent) {}

CLandMoveDlg::~CLandMoveDlg() = default;

BOOL CLandMoveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pSource || !m_pDestination) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!m_pDoc) m_pDoc = GetFrameDocument();
    for (int row = 0; row < kRows; ++row)
        m_fields.Create(this, kUnitEditId + row, LeftEdit(row));
    m_fields.Create(this, kFuelEditId, kFuelEdit);
    m_fields.Create(this, kAmmoEditId, kAmmoEdit);
    for (int id : {kFuelEditId, kAmmoEditId})
        m_fields.Field(id)->SetFont(&FontGothic14);
    m_pRules = std::make_unique<CLandMoveRules>(*m_pSource, *m_pDestination);
    for (int row = 0; row < kRows; ++row) {
        CNumberEdit* field = m_fields.Field(kUnitEditId + row);
        field->SetFont(&FontGothic14);
        if (!m_pRules->HasRow(row)) field->ShowWindow(SW_HIDE);
    }
    FillFacts();
    UpdateFields();
    return TRUE;
}

void CLandMoveDlg::FillFacts() {
    m_strSourceName = m_pSource->GetDisplayName();
    m_strDestinationName = m_pDestination->GetDisplayName();
    ReadFacts(*m_pSource, m_sourceFacts);
    ReadFacts(*m_pDestination, m_destinationFacts);
    m_pSource->GetApproachText(m_pDestination, m_strRoadGrade);
    m_bRedRoad = m_pSource->GetRoadGrade(m_pDestination) == CLandMoveRules::kLossRoadGrade;
    if (m_pDoc)
        m_pDoc->m_TrainArray.FormatRailwayText(m_pSource, m_pDestination, m_strRailway);
    else
        m_strRailway = "無し";
}

int CLandMoveDlg::EntryOfField(int id) const {
    if (id >= kUnitEditId && id < kUnitEditId + kRows) return id - kUnitEditId;
    if (id == kFuelEditId) return CLandMoveRules::kFuel;
    if (id == kAmmoEditId) return CLandMoveRules::kAmmunition;
    return -1;
}

void CLandMoveDlg::ApplyRequest(int id, int value) {
    const int entry = EntryOfField(id);
    if (!m_pRules || entry < 0) return;
    const int taken = m_pRules->Apply(entry, value);
    m_fields.Show(id, value == CLandMoveRules::kMaximum ? CLoadFields::kMaximum : taken, taken);
    UpdateFields();
    Invalidate(FALSE);
}

void CLandMoveDlg::UpdateFields() {
    for (int row = 0; row < kRows; ++row)
        if (m_pRules->HasRow(row)) m_fields.Enable(kUnitEditId + row, m_pRules->IsRowEnabled(row));
}

bool CLandMoveDlg::ExecuteMove() {
    if (!m_pRules || !m_pRules->IsAnythingToMove()) return false;
    if (!m_pRules->ExecuteMove()) return false;
    m_fields.CloseCalculator();
    EndDialog(IDOK);
    return true;
}

void CLandMoveDlg::Cancel() {
    m_fields.CloseCalculator();
    EndDialog(IDCANCEL);
}

// Enter moves when something is entered.
void CLandMoveDlg::OnOK() { ExecuteMove(); }

void CLandMoveDlg::OnCancel() { Cancel(); }

void CLandMoveDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

BOOL CLandMoveDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CLandMoveDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kTableTeal);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kFieldGround);
    canvas.SetTextColor(kTextColor);

    const auto tableRow = [&](const CCorpsList& units, int row, const CRect& name, const CRect& notMoved,
                              const CRect& moved, const CRect& button) {
        const CCorps* type = units.GetCorps(row);
        if (!type) {
            LandTable::FillCell(canvas, name, "", DT_LEFT);
            LandTable::FillCell(canvas, notMoved, "", DT_RIGHT);
            LandTable::FillCell(canvas, moved, "", DT_RIGHT);
            LandTable::EraseDataButton(canvas, button);
            return;
        }
        LandTable::FillCell(canvas, name, type->m_strShortName, DT_LEFT);
        LandTable::FillCell(canvas, notMoved, LandTable::FormatNumber(units.GetCount(row, CCorpsList::kNotMoved)),
                            DT_RIGHT);
        LandTable::FillCell(canvas, moved, LandTable::FormatNumber(units.GetCount(row, CCorpsList::kMoved)), DT_RIGHT);
        paint.Face(button, kDataPlainFace);
    };
    const CCorpsList& left = m_pRules->GetSourceCopy();
    const CCorpsList& right = m_pRules->GetDestinationCopy();
    for (int row = 0; row < kRows; ++row) {
        tableRow(left, row, LeftName(row), LeftNotMoved(row), LeftMoved(row), LeftDataButton(row));
        tableRow(right, row, RightName(row), RightNotMoved(row), RightMoved(row), RightDataButton(row));
    }
    const auto stockRow = [&](bool source, int material, const CRect& notMoved, const CRect& moved) {
        const int ready = source ? m_pRules->GetSourceStock(material, 0) : m_pRules->GetDestinationStock(material, 0);
        const int done = source ? m_pRules->GetSourceStock(material, 1) : m_pRules->GetDestinationStock(material, 1);
        LandTable::FillCell(canvas, notMoved, LandTable::FormatNumber(ready), DT_RIGHT);
        LandTable::FillCell(canvas, moved, LandTable::FormatNumber(done), DT_RIGHT);
    };
    stockRow(true, kMaterialFuel, kLeftFuelNotMoved, kLeftFuelMoved);
    stockRow(true, kMaterialAmmunition, kLeftAmmoNotMoved, kLeftAmmoMoved);
    stockRow(false, kMaterialFuel, kRightFuelNotMoved, kRightFuelMoved);
    stockRow(false, kMaterialAmmunition, kRightAmmoNotMoved, kRightAmmoMoved);
    LandTable::FillCell(canvas, kLeftTotal, TotalText(left, *m_pSource), DT_CENTER);
    LandTable::FillCell(canvas, kRightTotal, TotalText(right, *m_pDestination), DT_CENTER);

    LandTable::FillCell(canvas, kSourceName, m_strSourceName, DT_LEFT);
    LandTable::FillCell(canvas, kDestinationName, m_strDestinationName, DT_LEFT);
    for (int i = 0; i < kFactCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        LandTable::FillCell(canvas, kSourceFacts[at],
                            i == kSecurityFact ? SecurityText(left, *m_pSource) : m_sourceFacts[at], DT_LEFT);
        LandTable::FillCell(canvas, kDestinationFacts[at],
                            i == kSecurityFact ? SecurityText(right, *m_pDestination) : m_destinationFacts[at],
                            DT_LEFT);
    }
    if (m_bRedRoad) canvas.SetTextColor(kLossRoadColor);
    LandTable::FillCell(canvas, kRoadGrade, m_strRoadGrade, DT_CENTER);
    canvas.SetTextColor(kTextColor);
    LandTable::FillCell(canvas, kRailway, m_strRailway, DT_CENTER);
    canvas.SelectObject(oldFont);

    if (!m_pRules->IsAnythingToMove())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    if (m_bSourceLit) paint.Face(kSourceButton, kDataLitFace);
    if (m_bDestinationLit) paint.Face(kDestinationButton, kDataLitFace);
    if (m_nLeftRowLit >= 0) paint.Face(LeftDataButton(m_nLeftRowLit), kDataLitFace);
    if (m_nRightRowLit >= 0) paint.Face(RightDataButton(m_nRightRowLit), kDataLitFace);
}

void CLandMoveDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    // Over the calculator the pointer is not over the dialog's buttons.
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    FollowHover(*this, m_bOkLit, kOkButton, at);
    FollowHover(*this, m_bCancelLit, kCancelButton, at);
    FollowHover(*this, m_bSourceLit, kSourceButton, at);
    FollowHover(*this, m_bDestinationLit, kDestinationButton, at);
    if (m_pRules) {
        const auto rowAt = [&](const CCorpsList& units, CRect (*button)(int)) {
            for (int row = 0; row < kRows; ++row)
                if (units.GetCorps(row) && button(row).PtInRect(at)) return row;
            return -1;
        };
        const auto follow = [&](int& lit, int row, CRect (*button)(int)) {
            if (row == lit) return;
            if (lit >= 0) {
                const CRect old = button(lit);
                InvalidateRect(&old, FALSE);
            }
            if (row >= 0) {
                const CRect now = button(row);
                InvalidateRect(&now, FALSE);
            }
            lit = row;
        };
        follow(m_nLeftRowLit, rowAt(m_pRules->GetSourceCopy(), &LeftDataButton), &LeftDataButton);
        follow(m_nRightRowLit, rowAt(m_pRules->GetDestinationCopy(), &RightDataButton), &RightDataButton);
    }
    CDialog::OnMouseMove(flags, point);
}

void CLandMoveDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit && m_pRules && m_pRules->IsAnythingToMove()) {
        ExecuteMove();
        return;
    }
    if (m_bCancelLit) {
        Cancel();
        return;
    }
    // A row's data button shows its land-weapon type.
    if ((m_nLeftRowLit >= 0 || m_nRightRowLit >= 0) && m_pRules) {
        const CCorpsList& list = m_nLeftRowLit >= 0 ? m_pRules->GetSourceCopy() : m_pRules->GetDestinationCopy();
        ShowCorpsDataSheet(list.GetCorps(m_nLeftRowLit >= 0 ? m_nLeftRowLit : m_nRightRowLit));
        return;
    }
    // A name button shows its base's sheet.
    if (m_bSourceLit || m_bDestinationLit) {
        ShowBaseDataSheet(m_bSourceLit ? m_pSource : m_pDestination);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CLandMoveDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        Cancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CLandMoveDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kFieldGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

LRESULT CLandMoveDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A typed amount: "最大" stands for the maximum, long digit strings stop at the largest int.
    if (m_fields.HandleMessage(message, wParam, lParam, &CLandMoveRules::ReadTypedAmount,
                               [this](int id, int value) { ApplyRequest(id, value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}
