#include "info/BaseSheet.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/Weather.h"

using namespace BaseDataLayout;

namespace {

bool DataFree() { return CheckFlags[CFDATAFREE] != 0; }

constexpr int kShipyardFactory = 3;
constexpr int kNavyYardFactory = 4;
constexpr const char* kHiddenStock = "-------";

// Categories of the ship tally for the ten counts; -1 and -2 are the ship types 25 and 26.
constexpr int kTransportShipType = 25;
constexpr int kTankerType = 26;
constexpr int kShipColumns[10] = {1, 0, 2, 6, 7, 4, 3, -1, -2, 5};

void BuildAirRows(const CBase& base, bool open, BaseSheet& sheet) {
    const CAirList& list = base.m_AirList;
    const bool scouted = base.IsScouted();
    if (!open && !scouted) {
        for (BaseSheet::AirRow& row : sheet.air) {
            row = BaseSheet::AirRow{};
            row.name = "?";
        }
        sheet.airTotal = "?????????";
        return;
    }
    const bool totalOnly = base.GetOwner() == kSideAllied && !DataFree();
    for (size_t slot = 0; slot < sheet.air.size(); ++slot) {
        BaseSheet::AirRow& row = sheet.air[slot];
        const int i = static_cast<int>(slot);
        CAir* type = list.GetAir(i);
        if (!type) {
            row = BaseSheet::AirRow{};
            continue;
        }
        row.name = type->m_strShortName;
        type->GetTypeName(row.kind);
        if (totalOnly) {
            row.count0.Format("%d", list.GetCount(i, CAirList::kBoth));
            row.count1 = "---";
        } else {
            list.FormatCount(i, 0, row.count0);
            list.FormatCount(i, 1, row.count1);
        }
        row.button = true;
    }
    sheet.airTotal.Format("%5d/%5d/%3d", list.GetTotal(CAirList::kBoth), list.CountAirfieldAircraft(),
                          base.GetAirfield());
}

void BuildShipCounts(const CBase& base, bool open, BaseSheet& sheet) {
    const bool shown = open || (base.GetOwner() == kSideAllied && base.IsScouted());
    for (size_t i = 0; i < sheet.ships.size(); ++i) {
        CString& text = sheet.ships[i];
        if (!shown) {
            text = "?";
            continue;
        }
        const int column = kShipColumns[i];
        if (column == -1)
            base.GetShipTypeCountText(kTransportShipType, text, 0);
        else if (column == -2)
            base.GetShipTypeCountText(kTankerType, text, 0);
        else
            base.GetShipCategoryText(column, text, 0);
    }
}

void BuildEnabled(CTamrelDoc& doc, CBase& base, const BaseSheetFrameState& frame, BaseSheet& sheet) {
    const bool usMainland = doc.GetBaseIndex(&base) < 0;
    const bool friendly = base.IsFriendly();
    const bool free = DataFree();
    auto& on = sheet.enabled;
    on[kClose] = true;
    on[kPrevious] = !usMainland;
    on[kNext] = !usMainland;
    on[kRoads] = base.m_pNeighbour[0] != nullptr;
    on[kDockyard] = (base.m_nFactory == kShipyardFactory || base.m_nFactory == kNavyYardFactory) &&
                    base.GetSide() == kSideJapan;
    on[kShowOnMap] = friendly && !frame.stepRunning;
    on[kDisband] = base.m_CorpsList.GetTotal(CCorpsList::kBoth) > 0 && (friendly || free);
    on[kAirOrder] = friendly || free;
    on[kAirScrap] = base.m_AirList.GetTotal(CAirList::kBoth) > 0 && (friendly || free);
    on[kShipsInPort] = doc.HasShipInPort(&base) && (friendly || base.IsScouted() || free);
    on[kConstruction] = base.GetOwner() == kSideJapan;
    on[kJapanSide] = base.GetBattleAttacker() != nullptr;
    on[kAlliedSide] = on[kJapanSide];
    // The buttons that act on the base wait while the frame is busy.
    if (frame.busy)
        for (Button button : {kShowOnMap, kDisband, kAirOrder, kAirScrap, kConstruction}) on[button] = false;
}

} // namespace

bool IsBaseOpen(const CBase& base) {
    const int owner = base.GetOwner();
    return owner == kSideJapan || owner == kSideDemilitarised || DataFree();
}

void BuildBaseSheet(CTamrelDoc& doc, CBase& base, const BaseSheetFrameState& frame, BaseSheet& sheet) {
    const bool open = IsBaseOpen(base);
    const bool usMainland = doc.GetBaseIndex(&base) < 0;

    sheet.title = base.GetDisplayName();
    base.GetOwnerName(sheet.owner);
    base.GetRegionName(sheet.region);
    base.GetTerrainName(sheet.terrain);
    base.GetSettlementName(sheet.settlement);
    base.GetAreaName(sheet.area);
    base.GetPortSizeName(sheet.portSize);
    base.GetResourceName(sheet.resource);
    base.FormatMiningScale(sheet.miningScale);
    base.GetFactoryName(sheet.factory);
    if (!open && !base.IsScouted())
        sheet.factoryScale = "???";
    else
        base.FormatFactoryScale(sheet.factoryScale);

    base.FormatPublicOrder(sheet.publicOrder);
    sheet.regionFlag = base.m_nRegion != 0;
    base.FormatRequiredOrderPower(sheet.requiredPower);
    base.FormatCurrentOrderPower(sheet.currentPower, true);

    BuildAirRows(base, open, sheet);

    if (open) {
        base.GetPatrolRadiusText(sheet.patrolRadius);
        sheet.patrolMark = doc.m_PatrolArray.FindByBase(&base) >= 0 ? "○" : "×";
    } else {
        sheet.patrolRadius = "?";
        sheet.patrolMark = "-";
    }

    doc.RecountShipTypes(&base);
    doc.RecountShipSteps(&base);
    BuildShipCounts(base, open, sheet);

    base.GetShipStepsText(sheet.shipSteps);
    base.GetLocationText(sheet.position);
    base.GetOffshorePointText(sheet.offshore);
    base.FormatAirfieldAndMax(sheet.airfield, base.GetMaxAirfield());
    base.FormatFortification(sheet.fortification);
    base.GetConstructionTaskName(sheet.construction);
    if (usMainland)
        sheet.climate = "----------";
    else
        sheet.climate = CWeather::GetClimateName(CWeather::GetClimateOfObject(base));

    // A demilitarised base wears Japan's badge; a continued land battle has its own.
    if (base.GetBattleAttacker())
        sheet.badge = 3;
    else
        sheet.badge = base.GetSide() == kSideDemilitarised ? 0 : base.GetSide();
    sheet.weatherCode = base.GetWeather(doc.m_Weather);

    BuildEnabled(doc, base, frame, sheet);
    base.GetWeatherText(doc.m_Weather, sheet.weatherName);
    if (usMainland)
        sheet.morale = "--";
    else
        base.FormatMorale(sheet.morale);

    if (base.GetBattleAttacker())
        sheet.side = base.GetSide() == kSideJapan ? BaseSheetSide::Japan : BaseSheetSide::Allied;
    else
        sheet.side = BaseSheetSide::None;
    BuildBaseUnitTable(base, sheet);
}

void BuildBaseUnitTable(CBase& base, BaseSheet& sheet) {
    CCorpsListPlus* attacker = base.GetBattleAttacker();
    const bool japanese = base.GetSide() == kSideJapan;
    // The attacking force is the Japanese side's at a base Japan does not hold, and the Allied
    // side's at a Japanese base.
    sheet.showsAttacker = attacker && ((sheet.side == BaseSheetSide::Japan && !japanese) ||
                                       (sheet.side == BaseSheetSide::Allied && japanese));
    const CCorpsList& list = sheet.showsAttacker ? static_cast<const CCorpsList&>(*attacker) : base.m_CorpsList;
    const bool open = IsBaseOpen(base);

    if (!open && !base.IsScouted() && !attacker) {
        for (BaseSheet::UnitRow& row : sheet.units) {
            row = BaseSheet::UnitRow{};
            row.name = "???";
        }
        sheet.unitTotal.Format("?\?\?/%3d", base.GetUnitCapacity());
    } else {
        const bool totalOnly = !sheet.showsAttacker && base.GetOwner() == kSideAllied && !DataFree();
        for (size_t slot = 0; slot < sheet.units.size(); ++slot) {
            BaseSheet::UnitRow& row = sheet.units[slot];
            const int i = static_cast<int>(slot);
            CCorps* type = list.GetCorps(i);
            if (!type) {
                row = BaseSheet::UnitRow{};
                continue;
            }
            row.name = type->m_strShortName;
            if (totalOnly) {
                row.count0.Format("%d", list.GetCount(i, CCorpsList::kBoth));
                row.count1 = "---";
            } else if (sheet.showsAttacker) {
                // The attacking force shows its counts the other way round.
                list.GetCountText(i, 1, row.count0);
                list.GetCountText(i, 0, row.count1);
            } else {
                list.GetCountText(i, 0, row.count0);
                list.GetCountText(i, 1, row.count1);
            }
            row.button = true;
        }
        sheet.unitTotal.Format("%3d/%3d", list.GetTotal(CCorpsList::kBoth), base.GetUnitCapacity());
    }

    for (size_t m = 0; m < sheet.stocks.size(); ++m)
        for (size_t half = 0; half < 2; ++half) {
            CString& text = sheet.stocks[m][half];
            if (!sheet.showsAttacker && open)
                base.FormatStock(static_cast<int>(m), static_cast<int>(half), text);
            else
                text = kHiddenStock;
        }
    if (sheet.showsAttacker) sheet.stocks[kMaterialAmmunition][1].Format("%d", attacker->GetAmmo());
}
