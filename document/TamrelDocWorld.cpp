// What the ships' link passes and the fleets and submarine forces ask of the document.
#include "document/TamrelDoc.h"
#include "maps/LineStepper.h"
#include "model/AppHelpers.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/DibOps.h"
#include "model/HullTable.h"
#include "naval/Rute.h"

namespace {

constexpr const char* kLandMaskFile = "mapbase1.bmp";

// One pixel a cell: palette index 0 (or black in a true-colour mask) is sea. A cell off the mask
// is off the map, where no ship sails.
bool IsSeaCell(const BITMAPINFOHEADER* header, const BYTE* bits, CPoint cell) {
    const int height = header->biHeight;
    if (cell.x < 0 || cell.y < 0 || cell.x >= header->biWidth || cell.y >= height) return false;
    const BYTE* row = bits + static_cast<size_t>(GetDibStride(header)) * static_cast<size_t>(height - 1 - cell.y);
    if (header->biBitCount == 8) return row[cell.x] == 0;
    if (header->biBitCount == 24) {
        const BYTE* pixel = row + 3 * cell.x;
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    }
    return false;
}

} // namespace

ShipLinkTargets CTamrelDoc::GetShipLinkTargets() const {
    ShipLinkTargets targets;
    targets.points = this;
    targets.classes = &m_ClassArray;
    targets.ships = &m_ShipArray;
    targets.airTypes = &m_AirArray;
    targets.corpsTypes = &m_CorpsArray;
    return targets;
}

int CTamrelDoc::GetCountryIndex(const CBasePoint* point) const {
    return point ? m_CountryArray.IndexOfObject(point) : -1;
}

int CTamrelDoc::CalcTargetValue(CBasePoint* point) {
    int value = 0;
    for (int i = 0; i < m_ShipArray.GetSize(); ++i) {
        const CShip* ship = m_ShipArray.GetAtOrNull(i);
        if (!ship || !point || ship->m_pLocation != point || !ship->m_pClass) continue;
        if (ship->m_pClass->GetRoleCategory() == kShipCategorySmall) continue;
        const int steps = GetHullLowerSteps(ship->m_pClass->m_nHullId) + ship->m_pClass->m_nUpperSteps;
        if (ship->m_pCargo)
            value += ship->m_pCargo->GetCorpsCount() > 0 ? 10 * steps : 0;
        else
            value += steps;
    }
    return value;
}

void CTamrelDoc::LoadLandMask() {
    if (m_pLandMaskHeader) return;
    LoadBitmapFile(&m_pLandMaskHeader, &m_pLandMaskBits, MakeAppPath(kLandMaskFile));
}

void CTamrelDoc::FreeLandMask() {
    FreeAndNull(&m_pLandMaskHeader);
    FreeAndNull(&m_pLandMaskBits);
}

bool CTamrelDoc::IsSeaSegment(CPoint from, CPoint to) {
    LoadLandMask();
    // Without the mask no land is known, so nothing stops a line.
    if (!m_pLandMaskHeader || !m_pLandMaskBits) return true;
    CLineStepper stepper;
    stepper.Setup(from, to);
    for (;;) {
        stepper.Advance();
        const CPoint cell = stepper.GetPoint();
        if (cell.x == kNoPointCoord) return true;
        if (!IsSeaCell(m_pLandMaskHeader, m_pLandMaskBits, cell)) return false;
        if (cell == to) return true;
    }
}

bool CTamrelDoc::IsSeaRoute(const CRute& route) {
    LoadLandMask();
    bool sea = true;
    for (int i = 1; i < route.GetCount() && sea; ++i)
        sea = IsSeaSegment(route.GetPoint(i - 1), route.GetPoint(i));
    FreeLandMask();
    return sea;
}
