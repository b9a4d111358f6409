#include "factory/ShipBuildView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "factory/ShipBuildLayout.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/DibOps.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/DC.h"
#include "shell/FrameSheets.h"
#include "shell/Palette.h"
#include "shell/PictureDialog.h"

IMPLEMENT_DYNCREATE(CShipBuildView, CStepScreenView)

using namespace ShipBuildLayout;

Seam<CShipBuildView::DockWorkDialog> CShipBuildView::s_pfnDockWorkDialog{"CShipBuildView::s_pfnDockWorkDialog"};

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr int kBarWidth = 50;
constexpr int kTraceChannel = 0;

} // namespace

CShipBuildView::CShipBuildView() = default;

CShipBuildView::~CShipBuildView() = default;

int CShipBuildView::StepBarPixels(int done, int full) {
    if (full <= 0) return 0;
    const double part = static_cast<double>(std::clamp(done, 0, full)) / full * kBarWidth + 0.5;
    return static_cast<int>(part);
}

CBase* CShipBuildView::GetRowYard(int row) const {
    return m_work && row >= 0 && row < GetYardRowCount() ? m_work->GetYard(m_rows[static_cast<size_t>(row)]) : nullptr;
}

bool CShipBuildView::IsExtensionSet(int row) const {
    return m_work && row >= 0 && row < GetYardRowCount() && m_work->IsExtensionSet(m_rows[static_cast<size_t>(row)]);
}

void CShipBuildView::OnInitialUpdate() {
    CStepScreenView::OnInitialUpdate();
    LoadBackground(kBackgroundPicture, kBackgroundSize);
    if (!m_yardPictures[0].Load(kArsenalPicture, kYardPictureSize)) m_yardPictures[0].CreateBlank(kYardPictureSize);
    if (!m_yardPictures[1].Load(kShipyardPicture, kYardPictureSize)) m_yardPictures[1].CreateBlank(kYardPictureSize);
    m_nEndButton = AddButton(kEndButton, kEndFace);
    m_nExtensionButton = AddButton(kExtensionButton, kExtensionFace);
    m_nCancelButton = AddButton(kCancelHit, kCancelFace);
    Button(m_nCancelButton).drawn = kCancelButton;
    m_nYardDataButton = AddButton(kYardDataButton, kPictureHoverFace);
    if (CTamrelDoc* doc = Doc()) {
        CTurnDate date{};
        date.SetTurn(doc->m_SinarioHeader.m_nTurn).Format(m_strDate);
        m_work = std::make_unique<CShipBuildWork>(*doc);
        m_work->CollectYards();
        const int yards = m_work->GetYardCount();
        if (yards > kYardRows) {
            CString line;
            line.Format("造船画面: 造船所%d箇所のうち%d箇所のみ表示", yards, kYardRows);
            DebugTrace(kTraceChannel, line);
        }
        for (int i = 0; i < std::min(yards, kYardRows); ++i) {
            m_rows.push_back(i);
            m_notJapanese.push_back(m_work->GetYard(i)->IsNotJapanese());
        }
        for (int row = 0; row < GetYardRowCount(); ++row) {
            FormatYardRow(row);
            if (m_nSelected < 0 && !m_notJapanese[static_cast<size_t>(row)]) m_nSelected = row;
        }
    }
    m_watch = std::make_unique<CObjectChangedWatch>([this](int kind, CObject* object, int) {
        if (kind != kObjectChangedShipRemoving) return;
        if (ForgetDockedShip(m_table, dynamic_cast<CShip*>(object))) {
            for (int d = 0; d < kDockRows; ++d)
                FormatDockRow(d);
            if (GetSafeHwnd()) Invalidate(FALSE);
        }
    });
    SelectYard();
    LoadYardPicture();
    StartReveal();
}

void CShipBuildView::OnRevealed() {
    if (m_work) m_work->AnnounceCompletedWork();
}

void CShipBuildView::FormatYardRow(int row) {
    CBase* yard = GetRowYard(row);
    CString* texts = m_yardTexts[row];
    texts[0] = yard->GetDisplayName();
    yard->GetSideName(texts[1]);
    yard->GetFactoryName(texts[2]);
    const bool japanese = yard->GetSide() == kSideJapan;
    const bool seeAll = CheckFlags[CFDATAFREE] != 0;
    if (japanese || yard->IsScouted() || seeAll)
        yard->FormatFactoryScale(texts[3]);
    else
        texts[3] = "？";
    if (japanese || seeAll)
        yard->FormatStock(kMaterialIron, CBase::kBoth, texts[4]);
    else
        texts[4] = "？";
}

void CShipBuildView::SelectYard() {
    CBase* yard = GetRowYard(m_nSelected);
    m_table = DockTable{};
    m_strYardName.Empty();
    if (yard) {
        LoadDockTable(*Doc(), *yard, m_table);
        m_strYardName = yard->GetDisplayName();
    }
    for (int d = 0; d < kDockRows; ++d)
        FormatDockRow(d);
    StepButton& extension = Button(m_nExtensionButton);
    StepButton& cancel = Button(m_nCancelButton);
    if (!yard) {
        extension.enabled = cancel.enabled = FALSE;
        extension.refusal = cancel.refusal = 0;
        return;
    }
    const int index = m_rows[static_cast<size_t>(m_nSelected)];
    if (m_work->IsExtensionSet(index)) {
        extension.enabled = FALSE;
        extension.refusal = kRefusalExtensionSet;
        cancel.enabled = TRUE;
        cancel.refusal = 0;
        return;
    }
    cancel.enabled = FALSE;
    cancel.refusal = kRefusalExtensionNotSet;
    CTurnDate date{};
    date.SetTurn(Doc()->m_SinarioHeader.m_nTurn);
    extension.refusal = m_work->GetExtensionRefusal(index, date.m_nPeriod);
    extension.enabled = extension.refusal == 0;
}

void CShipBuildView::FormatDockRow(int dock) {
    CString* texts = m_dockTexts[dock];
    for (int c = 0; c < 6; ++c)
        texts[c].Empty();
    if (dock >= m_table.count) return;
    const CShip* ship = m_table.ships[dock];
    if (!ship) {
        texts[0] = m_table.assisting[dock] ? "緊急支援" : "未使用";
        return;
    }
    ship->FormatDockWork(texts[0]);
    if (m_table.assisting[dock])
        texts[0] += ":支援";
    else if (ship->m_bWorkStopped)
        texts[0] += ":未工事";
    ship->GetShipName(texts[1]);
    if (ship->m_pClass) {
        texts[2] = ship->m_pClass->m_strName;
        ship->m_pClass->GetTypeName(texts[3]);
    }
    ship->FormatUpperSteps(texts[4]);
    ship->FormatLowerSteps(texts[5]);
}

void CShipBuildView::LoadYardPicture() {
    CBase* yard = GetRowYard(m_nSelected);
    if (!yard) return;
    const CPicture24& picture = m_yardPictures[yard->m_nFactory == kFactoryNavalArsenal ? 0 : 1];
    CPicture24& background = ComposeBackground();
    if (!picture.IsLoaded() || !background.IsLoaded()) return;
    CopyDibRect(picture.Header(), background.Header(), picture.Bits(), background.Bits(),
                CRect(CPoint(0, 0), kYardPictureSize), kYardPicture);
    BackgroundChanged();
}

void CShipBuildView::DrawScreen(CDC& canvas, const CSurface& picture) {
    DrawLine(canvas, m_strDate, kDateText, kStepScreenText);
    for (int row = 0; row < GetYardRowCount(); ++row) {
        const bool foreign = m_notJapanese[static_cast<size_t>(row)];
        const bool selected = row == m_nSelected;
        COLORREF text = selected ? kGreen : foreign ? kRed : kWhite;
        if (row == m_nHoveredYard) {
            for (int c = 0; c < 5; ++c)
                canvas.FillSolidRect(YardCell(row, c), text);
            text = kBlack;
        }
        const UINT aligns[5] = {DT_LEFT, DT_CENTER, DT_CENTER, DT_RIGHT, DT_RIGHT};
        for (int c = 0; c < 5; ++c)
            DrawLine(canvas, m_yardTexts[row][c], YardCell(row, c), text, aligns[c]);
        if (IsExtensionSet(row)) CopyFace(canvas, picture, MarkerCell(row), kMarkerImage.TopLeft());
    }
    const bool extended = IsExtensionSet(m_nSelected);
    for (int d = 0; d < kDockRows; ++d) {
        if (d >= m_table.count) {
            for (int c = 0; c < 6; ++c)
                canvas.FillSolidRect(DockCell(d, c), kTableTeal);
            CRect cell = PictureCell(d);
            if (d > 0) cell.top += 1;
            canvas.FillSolidRect(cell, kTableTeal);
            continue;
        }
        const CShip* ship = m_table.ships[d];
        COLORREF text = extended ? kRed : kWhite;
        if (d == m_nHoveredDock) {
            for (int c = 0; c < 6; ++c)
                canvas.FillSolidRect(DockCell(d, c), kWhite);
            text = kBlack;
        }
        const UINT aligns[6] = {DT_CENTER, DT_LEFT, DT_LEFT, DT_LEFT, DT_RIGHT, DT_RIGHT};
        for (int c = 0; c < 6; ++c)
            DrawLine(canvas, m_dockTexts[d][c], DockCell(d, c), text, aligns[c]);
        const CPoint cellFace = !ship                    ? kEmptyCell.TopLeft()
                                : d == m_nHoveredPicture ? kPictureHoverFace
                                                         : kDockedCell.TopLeft();
        CopyFace(canvas, picture, PictureCell(d), cellFace);
        if (!ship) continue;
        const CRect bars[2] = {UpperBar(d), HullBar(d)};
        const int done[2] = {ship->m_nUpperSteps, ship->m_nLowerSteps};
        const int full[2] = {ship->GetFullUpperSteps(), ship->GetFullLowerSteps()};
        for (int b = 0; b < 2; ++b) {
            CRect inner = bars[b];
            inner.DeflateRect(2, 2);
            const int n = StepBarPixels(done[b], full[b]);
            canvas.FillSolidRect(CRect(inner.left, inner.top, inner.left + kBarWidth, inner.bottom),
                                 full[b] > 0 ? kRed : kBlack);
            if (n > 0) canvas.FillSolidRect(CRect(inner.left, inner.top, inner.left + n, inner.bottom), kCyan);
        }
    }
    DrawLine(canvas, m_strYardName, kYardName, kStepScreenText);
    const StepButton& extension = Button(m_nExtensionButton);
    if (!extension.enabled) CopyFace(canvas, picture, kExtensionButton, kExtensionDisabledFace);
    const StepButton& cancel = Button(m_nCancelButton);
    if (!cancel.enabled) CopyFace(canvas, picture, kCancelButton, kCancelDisabledFace);
}

void CShipBuildView::UpdateHover(CPoint point) {
    CStepScreenView::UpdateHover(point);
    int yard = -1;
    for (int row = GetYardRowCount() - 1; row >= 0; --row) {
        if (YardRowHit(row).PtInRect(point)) {
            yard = row;
            break;
        }
    }
    // An empty dock's "空き" cell belongs to its row: a click there orders work as on the row.
    int dock = -1;
    if (!IsExtensionSet(m_nSelected)) {
        for (int d = 0; d < m_table.count && d < kDockRows; ++d)
            if (DockRowHit(d).PtInRect(point) || (!m_table.ships[d] && PictureCell(d).PtInRect(point))) dock = d;
    }
    // A docked ship's picture cell opens its sheet.
    int shipPicture = -1;
    for (int d = 0; d < m_table.count && d < kDockRows; ++d)
        if (m_table.ships[d] && PictureCell(d).PtInRect(point)) shipPicture = d;
    if (shipPicture != m_nHoveredPicture) {
        m_nHoveredPicture = shipPicture;
        Invalidate(FALSE);
    }
    if (yard >= 0 && m_notJapanese[static_cast<size_t>(yard)]) {
        const CBase* base = GetRowYard(yard);
        SetNotice(base->GetOwner() == kSideDemilitarised ? kRefusalDemilitarised : kRefusalAlliedTerritory);
    }
    if (yard != m_nHoveredYard || dock != m_nHoveredDock) {
        m_nHoveredYard = yard;
        m_nHoveredDock = dock;
        Invalidate(FALSE);
    }
}

void CShipBuildView::SelectRow(int row) {
    if (row < 0 || row >= GetYardRowCount() || m_notJapanese[static_cast<size_t>(row)]) return;
    m_nSelected = row;
    LoadYardPicture();
    SelectYard();
    if (GetSafeHwnd()) {
        Invalidate(FALSE);
        RefreshHover();
    }
}

void CShipBuildView::OrderDockWork(int dock) {
    CBase* yard = GetRowYard(m_nSelected);
    if (!yard || dock < 0 || dock >= m_table.count) return;
    DockOrder order;
    if (!s_pfnDockWorkDialog(this, *Doc(), *yard, m_table, dock, order)) return;
    m_work->OrderDockWork(*yard, m_table, dock, order);
    for (int d = 0; d < kDockRows; ++d)
        FormatDockRow(d);
    FormatYardRow(m_nSelected);
    if (GetSafeHwnd()) Invalidate(FALSE);
}

void CShipBuildView::OnClick(int button, CPoint) {
    if (m_nHoveredYard >= 0) {
        SelectRow(m_nHoveredYard);
        return;
    }
    if (m_nHoveredDock >= 0) {
        OrderDockWork(m_nHoveredDock);
        return;
    }
    if (button == m_nEndButton) {
        EndStep();
        return;
    }
    if (m_nHoveredPicture >= 0) {
        CShip* ship = m_table.ships[m_nHoveredPicture];
        m_nHoveredPicture = -1;
        Invalidate(FALSE);
        if (ship) ShowShipDataSheet(ship);
        return;
    }
    if (button == m_nYardDataButton) {
        ShowBaseDataSheet(GetRowYard(m_nSelected));
        return;
    }
    if (!m_work || m_nSelected < 0) return;
    const int index = m_rows[static_cast<size_t>(m_nSelected)];
    if (button == m_nExtensionButton) {
        CTurnDate date{};
        date.SetTurn(Doc()->m_SinarioHeader.m_nTurn);
        m_work->SetExtension(index, date.m_nPeriod);
    } else if (button == m_nCancelButton) {
        m_work->ClearExtension(index);
    } else {
        return;
    }
    SelectYard();
    Invalidate(FALSE);
    RefreshHover();
}

void CShipBuildView::StepYard(int direction) {
    const int rows = GetYardRowCount();
    if (rows == 0 || m_nSelected < 0) return;
    int row = m_nSelected;
    for (int i = 0; i < rows; ++i) {
        row = (row + direction + rows) % rows;
        if (GetRowYard(row)->GetSide() == kSideJapan) break;
    }
    if (GetRowYard(row)->GetSide() != kSideJapan) row = m_nSelected;
    SelectRow(row);
}

void CShipBuildView::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (nChar >= '1' && nChar <= '9') {
        if (AcceptsInput()) OrderDockWork(static_cast<int>(nChar - '1'));
        return;
    }
    CStepScreenView::OnChar(nChar, repeatCount, flags);
}

void CShipBuildView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if (AcceptsInput() && (nChar == VK_UP || nChar == VK_DOWN)) {
        StepYard(nChar == VK_UP ? -1 : 1);
        return;
    }
    CStepScreenView::OnKeyDown(nChar, repeatCount, flags);
}

void CShipBuildView::EndStep() {
    BeginEnd();
    if (m_work) m_work->RunDockWork();
    PostNextStep(TurnStep::NavyAirProduction);
}
