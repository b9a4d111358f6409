// The base raid screen's scene: the base composed of its pictures with the ships in port and the
// attacking slots, the four result tables and the texts drawn over them.
#include <cstdlib>

#include "air/AirForce.h"
#include "airops/AirSymbolPicture.h"
#include "airops/BombingBaseLayout.h"
#include "airops/BombingBaseView.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/DibOps.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "shell/TamrelApp.h"

using namespace BombingBaseLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kDataFreeColor = RGB(0, 255, 0);
constexpr int kTextHeight = 15;

CRect Moved(const CRect& rect, CPoint by) {
    return CRect(rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y);
}

// Copies the whole picture keyed onto the scene at the point, cut to the scene.
void PutKeyed(CPicture24& scene, const CPicture24& piece, CPoint at) {
    if (!piece.Is24Bit()) return;
    const CSize size(piece.Header()->biWidth, std::abs(piece.Header()->biHeight));
    CRect visible;
    if (!visible.IntersectRect(CRect(at, size), CRect(CPoint(0, 0), kClientSize))) return;
    const CRect from(visible.left - at.x, visible.top - at.y, visible.right - at.x, visible.bottom - at.y);
    CopyDibRectKeyedTo(piece.Header(), scene.Header(), piece.Bits(), scene.Bits(), from, visible.TopLeft(), kKeyColor);
}

// Copies the top-left part of the picture, as large as the rectangle, onto the scene's rectangle.
void PutPlain(CPicture24& scene, const CPicture24& piece, const CRect& from, const CRect& to) {
    if (!piece.Covers(CSize(from.right, from.bottom))) return;
    CopyDibRect(piece.Header(), scene.Header(), piece.Bits(), scene.Bits(), from, to);
}

} // namespace

void CBombingBaseView::SortShipsIntoRows() {
    if (CTamrelDoc* doc = Doc()) BaseRaidScene::SortShipsIntoRows(m_shipsInPort, doc->m_ClassArray, m_rows);
}

void CBombingBaseView::ComposeScene() {
    m_scenePictures.Clear();
    if (!m_pAirForce || !m_pBase) return;
    CAirForce& group = *m_pAirForce;
    CBase& base = *m_pBase;
    CString name;

    m_labels[0].Empty();
    m_labels[1].Empty();
    if (CheckFlags[CFDATAFREE]) {
        m_labels[0] = (group.m_pSource ? group.m_pSource->GetDisplayName() : CString()) + "攻撃隊";
        group.FormatMissionText(m_labels[1]);
    }

    const int weather = m_pRules ? m_pRules->m_nWeather : 0;
    name.Format(kScenePattern, BaseRaidScene::SceneLetter(group.m_nMission, weather));
    m_scenePictures.AddLine(name);
    // A missing background leaves a black scene to draw the rest on.
    if (!m_scene.Load(name, kClientSize)) m_scene.CreateBlank(kClientSize);
    const auto put = [&](const CString& file, CPoint at) {
        m_scenePictures.AddLine(file);
        CPicture24 piece;
        if (piece.Load(file)) PutKeyed(m_scene, piece, at);
    };
    if (const char town = BaseRaidScene::TownLetter(base.m_nSettlement)) {
        name.Format(kTownPattern, town);
        put(name, kTownAt);
    }
    if (base.m_nFactoryScale != 0) put(kFactoryPicture, kFactoryAt);
    if (base.m_nPortSize != 0) {
        put(kHarbourPicture, kHarbourAt);
        if (base.m_nSettlement > 1) put(kHarbourTownPicture, kHarbourTownAt);
    }
    put(kShorePicture, kShoreAt);
    if (const char field = BaseRaidScene::AirfieldLetter(base.m_nAirfield)) {
        name.Format(kAirfieldPattern, field);
        put(name, kAirfieldAt);
    }
    // The ships: the back row first, so that the nearer rows stand in front of it.
    const auto ships = [&](const CShipArray& row, const CPoint* places, int count) {
        for (int i = 0; i < row.GetSize() && i < count; ++i) {
            const CShip* ship = row.GetAtOrNull(i);
            // A class without a model picture (-1) leaves its place empty without asking for a file.
            if (!ship || !ship->m_pClass || ship->m_pClass->m_nModelPicture == -1) continue;
            name.Format(kShipModelPattern, ship->m_pClass->m_nModelPicture);
            put(name, places[i]);
        }
    };
    ships(m_rows.back, kBackRow, kBackPlaces);
    ships(m_rows.middle, kMiddleRow, kMiddlePlaces);
    ships(m_rows.front, kFrontRow, kFrontPlaces);

    // The attacking slots that still fly in formation.
    CPicture24 plates;
    plates.Load(kPlatePicture);
    for (int slot = 0; slot < kSlots; ++slot) {
        const CAir* type = group.m_Group.GetAir(slot);
        const int count = group.m_Group.GetCount(slot, CAirList::kNotMoved);
        m_slotNames[static_cast<size_t>(slot)].Empty();
        m_slotCounts[static_cast<size_t>(slot)].Empty();
        if (!type || count <= 0) continue;
        PutPlain(m_scene, plates, kNamePlateCell, kSlotName[slot]);
        PutPlain(m_scene, plates, kCountPlateCell, kSlotCount[slot]);
        name.Format(kAircraftPattern, type->m_nPicture);
        m_scenePictures.AddLine(name);
        CPicture24 aircraft;
        // The aircraft turned to fly right, its label under it as drawn; an aircraft without its
        // picture leaves its panel empty.
        if (aircraft.Load(name)) DrawAirSymbol(aircraft, m_scene, kSlotPanel[slot], kKeyColor, true);
        m_slotNames[static_cast<size_t>(slot)] = type->m_strName;
        m_slotCounts[static_cast<size_t>(slot)].Format("%d機", count);
    }

    if (m_bTablesShown) {
        const struct {
            const char* file;
            CRect at;
        } tables[] = {{kAircraftTablePicture, kAircraftTable},
                      {kShipTablePicture, kShipTable},
                      {kUnitTablePicture, kUnitTable},
                      {kBaseTablePicture, kBaseTable}};
        for (const auto& table : tables) {
            m_scenePictures.AddLine(table.file);
            CPicture24 picture;
            if (picture.Load(table.file)) PutPlain(m_scene, picture, CRect(CPoint(0, 0), table.at.Size()), table.at);
        }
    }

    m_sceneBitmap.DeleteObject();
    m_sceneBitmap.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(m_scene.Header()), m_scene.Bits());
    Invalidate(FALSE);
}

void CBombingBaseView::BuildTables() {
    if (!m_pBase || !m_pAirForce) return;
    m_bTablesHidden = BaseRaidScene::HidesTables(m_pAirForce->m_nSide, m_pAirForce->m_nMission);
    BaseRaidScene::BuildTables(*m_pBase, m_shipsInPort, m_bTablesHidden, m_tables);
    m_bTablesShown = true;
    ComposeScene();
}

void CBombingBaseView::HideTables() {
    if (!m_bTablesShown) return;
    m_bTablesShown = false;
    ComposeScene();
}

void CBombingBaseView::DrawLayers(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTextColor);
    CFont* oldFont = dc.SelectObject(&FontGothic15);
    const UINT line = DT_SINGLELINE | DT_VCENTER;
    const auto text = [&](const CString& value, CRect at, UINT align) { dc.DrawText(value, &at, line | align); };
    if (m_bTablesShown) {
        const BaseRaidScene::Tables& t = m_tables;
        // Parked aircraft: five rows in the first column, four in the second.
        const CPoint air = kAircraftTable.TopLeft();
        for (size_t row = 0; row < t.aircraftNames.size(); ++row) {
            const int column = row < 5 ? 0 : 1;
            const int index = column == 0 ? static_cast<int>(row) : static_cast<int>(row) - 5;
            const CRect area = Moved(kAircraftColumns[column], air);
            const CRect at(area.left, area.top + index * kTableRowPitch, area.right,
                           area.top + index * kTableRowPitch + kTextHeight);
            text(t.aircraftNames[row], at, DT_LEFT);
            text(t.aircraftCounts[row], at, DT_RIGHT);
        }
        text(t.airfield, Moved(kAirfieldValue, air), DT_RIGHT);
        const CPoint ships = kShipTable.TopLeft();
        for (size_t i = 0; i < t.shipCounts.size(); ++i) {
            const int left = kShipCountLeft[i < 5 ? 0 : 1];
            const int top = kShipCountTop[i % 5];
            text(t.shipCounts[i], Moved(CRect(left, top, left + kShipCountWidth, top + kTextHeight), ships), DT_RIGHT);
        }
        const CPoint units = kUnitTable.TopLeft();
        for (size_t row = 0; row < t.unitNames.size(); ++row) {
            const int column = row < 4 ? 0 : 1;
            const int index = static_cast<int>(row) % kUnitRowsPerColumn;
            const CRect area = Moved(kUnitColumns[column], units);
            const CRect at(area.left, area.top + index * kTableRowPitch, area.right,
                           area.top + index * kTableRowPitch + kTextHeight);
            text(t.unitNames[row], at, DT_LEFT);
            text(t.unitCounts[row], at, DT_RIGHT);
        }
        text(t.fortification, Moved(kFortificationValue, units), DT_RIGHT);
        text(t.fortificationRatio, Moved(kFortificationRatioValue, units), DT_RIGHT);
        const CPoint base = kBaseTable.TopLeft();
        for (int row = 0; row < kBaseRows; ++row)
            text(t.baseValues[static_cast<size_t>(row)], Moved(kBaseValues[row], base), DT_LEFT);
        dc.SelectObject(&FontGothic15Bold);
        text(t.baseName, Moved(kBaseNameRect, base), DT_LEFT);
    }
    dc.SelectObject(&FontGothic15Bold);
    if (CheckFlags[CFDATAFREE]) dc.SetTextColor(kDataFreeColor);
    text(m_labels[0], kLabelLines[0], DT_LEFT);
    text(m_labels[1], kLabelLines[1], DT_LEFT);
    dc.SetTextColor(kTextColor);
    for (int slot = 0; slot < kSlots; ++slot) {
        CRect name = kSlotName[slot];
        name.left += 1;
        text(m_slotNames[static_cast<size_t>(slot)], name, DT_LEFT);
        text(m_slotCounts[static_cast<size_t>(slot)], kSlotCount[slot], DT_RIGHT);
    }
    dc.SelectObject(oldFont);
    DrawAnimation(dc);
}
