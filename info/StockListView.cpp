#include "info/StockListView.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Materials.h"
#include "platform/DC.h"

IMPLEMENT_DYNCREATE(CStockListView, CPlaceListView)

namespace {

constexpr OverviewListStyle kStockListStyle{.controlId = 1261,
                                            .firstHeader = "所在地",
                                            .firstHalfCells = 84,
                                            .switchPicture = "switch6.bmp",
                                            .pageCount = kMaterialCount,
                                            .placement = OverviewListPlacement::BelowButtonsOverBand,
                                            .rightEnd = OverviewRightEnd::ColumnEdge,
                                            .escapeKeyCloses = true,
                                            .escapeCharCloses = false,
                                            .buttonGaps = {}};

// Every material has the same columns.
constexpr OverviewColumn kMaterialPlaceColumns[] = {
    {"未移動", 17, 0, DT_RIGHT}, {"移動済", 17, 0, DT_RIGHT}, {"合計", 17, 0, DT_RIGHT},
    {"資源", 25, 0, DT_CENTER},  {"工場", 25, 0, DT_CENTER},
};

} // namespace

const OverviewListStyle& CStockListView::GetListStyle() const { return kStockListStyle; }

std::span<const OverviewColumn> CStockListView::GetPageColumns(int) const { return kMaterialPlaceColumns; }

void CStockListView::CollectPlaces(CPlaceList& places) const {
    if (const CTamrelDoc* doc = GetTamrelDoc()) places.CollectMaterial(*doc, GetMaterial());
}

void CStockListView::FormatCell(int row, int column, CString& text) const {
    if (column < 4) return CPlaceListView::FormatCell(row, column, text);
    text.Empty();
    const auto* base = dynamic_cast<const CBase*>(GetRowPlace(row));
    if (!base) return;
    if (column == 4 && base->m_nResource != kMaterialNone) base->GetResourceName(text);
    if (column == 5 && base->m_nFactory != kFactoryNone) base->GetFactoryName(text);
}
