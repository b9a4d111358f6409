#include "info/TFListView.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Country.h"
#include "model/ObjectChangedNotice.h"
#include "model/SF.h"
#include "model/SFArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"
#include "platform/DC.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNCREATE(CTFListView, COverviewListView)

std::array<int, 2> CTFListView::CurrentPage = {0, 0};

namespace {

constexpr OverviewListStyle MakeForceListStyle(const char* firstHeader) {
    return {.controlId = 1276,
            .firstHeader = firstHeader,
            .firstHalfCells = 40,
            .switchPicture = "switch5.bmp",
            .pageCount = 3,
            .placement = OverviewListPlacement::BelowButtons,
            .rightEnd = OverviewRightEnd::ColumnEdge,
            .escapeKeyCloses = true,
            .escapeCharCloses = false,
            .buttonGaps = {}};
}
constexpr OverviewListStyle kFleetListStyle = MakeForceListStyle("艦隊名");
constexpr OverviewListStyle kSubForceListStyle = MakeForceListStyle("潜水隊名");

constexpr OverviewColumn kFleetMovementPage[] = {
    {"現在地", 29, 0, DT_LEFT}, {"移動ﾓｰﾄﾞ", 21, 0, DT_CENTER}, {"目的地", 29, 0, DT_LEFT},
    {"速力", 35, 0, DT_CENTER}, {"残航続", 16, 0, DT_CENTER},   {"作戦ｺﾏﾝﾄﾞ", 36, 0, DT_CENTER},
    {"昼夜", 16, 0, DT_CENTER}, {"天候", 12, 0, DT_CENTER},
};
constexpr OverviewColumn kSubForceMovementPage[] = {
    {"現在地", 29, 0, DT_LEFT}, {"移動ﾓｰﾄﾞ", 21, 0, DT_CENTER}, {"目的地", 29, 0, DT_LEFT},
    {"速力", 35, 0, DT_CENTER}, {"残航続", 16, 0, DT_CENTER},   {"作戦ｺﾏﾝﾄﾞ", 36, 0, DT_CENTER},
    {"天候", 12, 0, DT_CENTER},
};
constexpr OverviewColumn kFleetShipsPage[] = {
    {"戦艦", 12, 0, DT_RIGHT},    {"空母", 12, 0, DT_RIGHT},       {"巡洋艦", 16, 0, DT_RIGHT},
    {"小型艦", 16, 0, DT_RIGHT},  {"水上機母艦", 24, 0, DT_RIGHT}, {"大型輸送艦", 24, 0, DT_RIGHT},
    {"輸送船", 16, 0, DT_RIGHT},  {"タンカー", 20, 0, DT_RIGHT},   {"その他", 16, 0, DT_RIGHT},
    {"総ｽﾃｯﾌﾟ", 20, 0, DT_RIGHT},
};
constexpr OverviewColumn kSubForceShipsPage[] = {{"総隻数", 16, 0, DT_RIGHT}, {"総ｽﾃｯﾌﾟ", 20, 0, DT_RIGHT}};
constexpr OverviewColumn kForceLoadPage[] = {
    {"搭載機", 20, 0, DT_RIGHT}, {"部隊", 16, 0, DT_RIGHT},    {"戦車", 16, 0, DT_RIGHT}, {"原油", 18, 0, DT_RIGHT},
    {"鉄鉱石", 18, 0, DT_RIGHT}, {"ﾎﾞｰｷｻｲﾄ", 20, 0, DT_RIGHT}, {"鉄", 18, 0, DT_RIGHT},   {"アルミ", 18, 0, DT_RIGHT},
    {"燃料", 18, 0, DT_RIGHT},   {"弾薬", 18, 0, DT_RIGHT},
};

// The ship counts of the fleet's ships page, columns 1 to 9: a display category, or a ship type
// for the transports and tankers.
struct FleetCountColumn {
    bool byType;
    int code;
};
constexpr FleetCountColumn kFleetCountColumns[] = {
    {false, 1}, {false, 0}, {false, 2}, {false, 6}, {false, 4}, {false, 3}, {true, 25}, {true, 26}, {false, 5},
};
constexpr int kSubmarineCategory = 7;

// The cargo kind of the load page's columns 2 to 10: units, vehicles, then the seven materials.
constexpr int kForceCargoKinds[] = {7, 8, 0, 1, 2, 3, 4, 5, 6};

constexpr const char* kOnSpecialMissionRange = "-----km";

} // namespace

const OverviewListStyle& CTFListView::GetListStyle() const {
    return m_nMode == kSubForceMode ? kSubForceListStyle : kFleetListStyle;
}

std::span<const OverviewColumn> CTFListView::GetPageColumns(int page) const {
    const bool fleets = m_nMode == kFleetMode;
    switch (page) {
    case 1:
        return fleets ? std::span<const OverviewColumn>(kFleetShipsPage) : kSubForceShipsPage;
    case 2:
        return kForceLoadPage;
    default:
        return fleets ? std::span<const OverviewColumn>(kFleetMovementPage) : kSubForceMovementPage;
    }
}

void CTFListView::OnBuildingColumns() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    const bool fleets = m_nMode == kFleetMode;
    switch (GetPage()) {
    case 1:
        doc->RecountShipTypes(nullptr);
        doc->RecountShipSteps(nullptr);
        break;
    case 2:
        if (fleets) {
            doc->RecountFleetAircraft();
            doc->RecountFleetCargo();
        } else {
            doc->RecountSubForceAircraft();
            doc->RecountSubForceCargo();
        }
        break;
    default:
        if (fleets) {
            doc->UpdateFleetSpeeds();
            doc->UpdateFleetRanges();
        } else {
            doc->UpdateSubForceSpeeds();
            doc->UpdateSubForceRanges();
        }
        break;
    }
}

void CTFListView::FillRows() {
    m_rows.RemoveAll();
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    const CObArray& forces = m_nMode == kFleetMode ? static_cast<const CObArray&>(doc->m_TFArray)
                                                   : static_cast<const CObArray&>(doc->m_SFArray);
    for (int i = 0; i < forces.GetSize(); ++i) {
        auto* force = dynamic_cast<CBasePoint*>(forces.GetAt(i));
        if (!force || (force->GetOwner() == kSideAllied && !dataFree) || force->GetDisplayName().IsEmpty()) continue;
        m_rows.Add(force);
        AddRow(reinterpret_cast<DWORD_PTR>(force));
    }
}

CObject* CTFListView::GetRowObject(int row) const { return m_rows.GetAtOrNull(row); }

CBasePoint* CTFListView::GetRowForce(int row) const { return m_rows.GetAtOrNull(row); }

void CTFListView::RemoveForce(CBasePoint* force) {
    const int row = m_rows.IndexOfObject(force);
    if (row < 0) return;
    m_rows.RemoveAt(row);
    GetList().DeleteItem(row);
}

void CTFListView::OnObjectChanged(int kind, CObject* object) {
    if (kind != kObjectChangedForceRemoving) return;
    if (IsTF(object) != (m_nMode == kFleetMode)) return;
    RemoveForce(dynamic_cast<CBasePoint*>(object));
}

void CTFListView::FormatWeather(CBasePoint& force, CString& text) const {
    const CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    CBasePoint* port = force.GetPortBase();
    if (IsCountry(port))
        static_cast<CCountry*>(port)->GetWeatherText(doc->m_Weather, text);
    else if (IsBase(port))
        static_cast<CBase*>(port)->GetWeatherText(doc->m_Weather, text);
    else
        doc->m_Weather.GetNameAtUnit(force, text);
}

void CTFListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    CBasePoint* force = GetRowForce(row);
    if (!force) return;
    if (column == 0) {
        text = force->GetDisplayName();
        return;
    }
    const bool fleets = m_nMode == kFleetMode;
    switch (GetPage()) {
    case 0:
        switch (column) {
        case 1:
            return force->GetLocationText(text);
        case 2:
            return force->GetMoveModeText(text);
        case 3:
            return force->GetDestinationText(text);
        case 4:
            return force->GetSpeedText(text);
        case 5:
            if (IsSF(force) && static_cast<CSF*>(force)->m_nMissionState != kMissionNone)
                text = kOnSpecialMissionRange;
            else
                force->GetRangeText(text);
            return;
        case 6:
            return force->GetCommandText(text);
        case 7:
            if (fleets) return force->GetDayNightText(text);
            return FormatWeather(*force, text);
        case 8:
            if (fleets) FormatWeather(*force, text);
            return;
        default:
            return;
        }
    case 1:
        if (!fleets) {
            if (column == 1) force->GetShipCategoryText(kSubmarineCategory, text, 1);
            if (column == 2) force->GetShipStepsText(text);
            return;
        }
        if (column == 10) return force->GetShipStepsText(text);
        if (column >= 1 && column <= 9) {
            const FleetCountColumn& count = kFleetCountColumns[column - 1];
            if (count.byType)
                force->GetShipTypeCountText(count.code, text, 1);
            else
                force->GetShipCategoryText(count.code, text, 1);
        }
        return;
    case 2:
        if (column == 1) return force->GetCarriedAircraftText(text);
        if (column >= 2 && column <= 10) force->GetCargoText(kForceCargoKinds[column - 2], text);
        return;
    default:
        return;
    }
}

void CTFListView::OpenRowSheet(int row) {
    CBasePoint* force = GetRowForce(row);
    CMainFrame* frame = GetMainFrame();
    if (!frame || !force) return;
    if (IsTF(force))
        frame->ShowFleetInfo(static_cast<CTF*>(force));
    else if (IsSF(force))
        frame->ShowSubForceInfo(static_cast<CSF*>(force));
}
