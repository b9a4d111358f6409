#include "info/AirListView.h"

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/ObjectChangedNotice.h"
#include "platform/DC.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNCREATE(CAirListView, COverviewListView)

int CAirListView::CurrentPage = 0;

namespace {

constexpr OverviewListStyle kAirListStyle{.controlId = 1260,
                                          .firstHeader = "機種名",
                                          .firstHalfCells = 26,
                                          .switchPicture = "switch3.bmp",
                                          .pageCount = 4,
                                          .placement = OverviewListPlacement::BelowButtons,
                                          .rightEnd = OverviewRightEnd::HalfCellIn,
                                          .escapeKeyCloses = false,
                                          .escapeCharCloses = false,
                                          .buttonGaps = {}};

constexpr OverviewColumn kAirBasicPage[] = {
    {"国籍", 21, 0, DT_LEFT},  {"機種", 23, 0, DT_LEFT},  {"発着区分", 23, 0, DT_LEFT}, {"運用", 21, 0, DT_CENTER},
    {"工数", 12, 0, DT_RIGHT}, {"鉄", 8, 0, DT_RIGHT},    {"ｱﾙﾐ", 12, 0, DT_RIGHT},     {"故障", 12, 0, DT_RIGHT},
    {"整備", 12, 0, DT_RIGHT}, {"燃料", 12, 0, DT_RIGHT}, {"総生産", 16, 0, DT_RIGHT},
};
constexpr OverviewColumn kAirArmamentPage[] = {
    {"固定銃", 16, 0, DT_RIGHT}, {"固定砲", 16, 0, DT_RIGHT},  {"旋回銃", 16, 0, DT_RIGHT},  {"防御", 12, 0, DT_RIGHT},
    {"夜間", 16, 0, DT_CENTER},  {"高高度", 16, 0, DT_CENTER}, {"急降下", 16, 0, DT_CENTER},
};
constexpr OverviewColumn kAirMissionPage1[] = {
    {"移動任務", 64, 0, DT_LEFT}, {"迎撃任務", 64, 0, DT_LEFT}, {"偵察任務", 64, 0, DT_LEFT}};
constexpr OverviewColumn kAirMissionPage2[] = {
    {"爆撃１任務", 64, 0, DT_LEFT}, {"爆撃２任務", 64, 0, DT_LEFT}, {"空挺任務", 64, 0, DT_LEFT}};
// The mission row of each column of the two mission pages.
constexpr int kAirMissionColumns[2][3] = {{kMissionMove, kMissionIntercept, kMissionRecon},
                                          {kMissionBomb1, kMissionBomb2, kMissionAirborne}};

} // namespace

const OverviewListStyle& CAirListView::GetListStyle() const { return kAirListStyle; }

std::span<const OverviewColumn> CAirListView::GetPageColumns(int page) const {
    switch (page) {
    case 1:
        return kAirArmamentPage;
    case 2:
        return kAirMissionPage1;
    case 3:
        return kAirMissionPage2;
    default:
        return kAirBasicPage;
    }
}

void CAirListView::FillRows() {
    const CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (int i = 0; i < doc->m_AirArray.GetSize(); ++i) {
        CAir* type = doc->m_AirArray.GetAtOrNull(i);
        if (type && !type->m_strName.IsEmpty()) AddRow(reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(type)));
    }
}

CAir* CAirListView::GetRowAir(int row) const { return static_cast<CAir*>(GetRowObject(row)); }

void CAirListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    const CAir* type = GetRowAir(row);
    if (!type) return;
    if (column == 0) {
        text = type->m_strName;
        return;
    }
    const int page = GetPage();
    if (page >= 2) {
        if (column <= 3) type->FormatMissionRow(kAirMissionColumns[page - 2][column - 1], text);
        return;
    }
    using Getter = void (CAir::*)(CString&) const;
    static constexpr Getter kBasic[] = {&CAir::GetCountryName,      &CAir::GetTypeName,        &CAir::GetTakeoffName,
                                        &CAir::GetRoleName,         &CAir::FormatManHours,     &CAir::FormatIronCost,
                                        &CAir::FormatAluminiumCost, &CAir::FormatFailureRate,  &CAir::FormatMaintenance,
                                        &CAir::FormatFuel,          &CAir::FormatTotalProduced};
    static constexpr Getter kArmament[] = {
        &CAir::FormatFixedGunPower, &CAir::FormatFixedCannonPower, &CAir::FormatTurretGunPower, &CAir::FormatDefence,
        &CAir::FormatNightFlag,     &CAir::FormatHighAltitudeFlag, &CAir::FormatDiveFlag};
    const std::span<const Getter> getters = page == 0 ? std::span<const Getter>(kBasic) : kArmament;
    const size_t index = static_cast<size_t>(column - 1);
    if (index < getters.size()) (type->*getters[index])(text);
}

void CAirListView::OpenRowSheet(int row) {
    CAir* type = GetRowAir(row);
    if (CMainFrame* frame = GetMainFrame(); frame && type) frame->ShowAirData(type);
}

void CAirListView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedTypeRemoving) RemoveRowOf(object);
}
