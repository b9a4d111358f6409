#include "info/CorpsListView.h"

#include <array>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/ObjectChangedNotice.h"
#include "platform/DC.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNCREATE(CCorpsListView, COverviewListView)

namespace {

constexpr OverviewListStyle kCorpsListStyle{.controlId = 1256,
                                            .firstHeader = "名称",
                                            .firstHalfCells = 28,
                                            .switchPicture = nullptr,
                                            .pageCount = 0,
                                            .placement = OverviewListPlacement::Whole,
                                            .rightEnd = OverviewRightEnd::ColumnEdge,
                                            .escapeKeyCloses = true,
                                            .escapeCharCloses = false,
                                            .buttonGaps = {}};

// The development column is wider while the data-free flag shows foreign completion dates.
constexpr std::array<OverviewColumn, 14> MakeCorpsColumns(int developmentHalfCells) {
    std::array<OverviewColumn, 14> columns{{
        {"国籍", 15, 0, DT_CENTER},
        {"車種", 17, 0, DT_CENTER},
        {"対部隊", 17, 0, DT_RIGHT},
        {"対戦車", 17, 0, DT_RIGHT},
        {"対空", 13, 0, DT_RIGHT},
        {"治安", 13, 0, DT_RIGHT},
        {"耐久", 13, 0, DT_RIGHT},
        {"工数/動員", 23, 0, DT_RIGHT},
        {"鉄", 9, 0, DT_RIGHT},
        {"海輸", 13, 0, DT_RIGHT},
        {"空輸", 13, 0, DT_RIGHT},
        {"水陸", 13, 0, DT_CENTER},
        {"開発", 0, 0, DT_RIGHT},
        {"総生産", 17, 0, DT_RIGHT},
    }};
    columns[12].halfCells = developmentHalfCells;
    return columns;
}
constexpr std::array<OverviewColumn, 14> kCorpsColumns = MakeCorpsColumns(23);
constexpr std::array<OverviewColumn, 14> kCorpsDataFreeColumns = MakeCorpsColumns(41);

} // namespace

const OverviewListStyle& CCorpsListView::GetListStyle() const { return kCorpsListStyle; }

std::span<const OverviewColumn> CCorpsListView::GetPageColumns(int) const {
    if (CheckFlags[CFDATAFREE]) return kCorpsDataFreeColumns;
    return kCorpsColumns;
}

void CCorpsListView::FillRows() {
    GetList().DeleteAllItems();
    m_rows.clear();
    const CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (int i = 0; i < doc->m_CorpsArray.GetSize(); ++i) {
        CCorps* type = doc->m_CorpsArray.GetAtOrNull(i);
        if (!type || type->m_strName.IsEmpty() || (type->m_bSecret && !CheckFlags[CFDATAFREE])) continue;
        m_rows.push_back(type);
        AddRow(0);
    }
}

void CCorpsListView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedLandUnits) FillRows();
    if (kind != kObjectChangedTypeRemoving) return;
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row] == object) {
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
            GetList().DeleteItem(static_cast<int>(row));
            return;
        }
}

CCorps* CCorpsListView::GetRowCorps(int row) const {
    return row >= 0 && static_cast<size_t>(row) < m_rows.size() ? m_rows[static_cast<size_t>(row)] : nullptr;
}

CObject* CCorpsListView::GetRowObject(int row) const { return GetRowCorps(row); }

void CCorpsListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    const CCorps* type = GetRowCorps(row);
    if (!type) return;
    switch (column) {
    case 0:
        text = type->m_strName;
        return;
    case 1:
        return type->GetNationName(text);
    case 2:
        return type->GetVehicleKindName(text);
    case 3:
        return type->GetAntiPersonnelFireText(text);
    case 4:
        return type->GetAntiTankFireText(text, 0, 0, 0);
    case 5:
        return text.Format("%d", type->m_nAntiAirFire);
    case 6:
        return type->GetSecurityFireText(text);
    case 7:
        return text.Format("%d", type->m_nDurability);
    case 8:
        return text.Format("%d", type->m_nMobilization);
    case 9:
        return text.Format("%d", type->m_nIron);
    case 10:
        type->GetWeightText(text);
        text += "t";
        return;
    case 11:
        return type->GetAirTransportText(text);
    case 12:
        return type->GetAmphibiousText(text);
    case 13:
        return type->GetDevelopmentStateText(text);
    case 14:
        return type->GetTotalProductionText(text);
    default:
        return;
    }
}

void CCorpsListView::OpenRowSheet(int row) {
    CCorps* type = GetRowCorps(row);
    if (CMainFrame* frame = GetMainFrame(); frame && type) frame->ShowCorpsData(type);
}
