#pragma once
// The materials overview "物資総覧": for one material at a time (a page button each, crude oil at
// every opening), the friendly bases that stock it and the Japanese ships that carry it, with the
// base's mine and factory, and the totals line.
#include "info/PlaceListView.h"

class CStockListView : public CPlaceListView {
    DECLARE_DYNCREATE(CStockListView)
public:
    int GetMaterial() const { return GetPage(); }

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void CollectPlaces(CPlaceList& places) const override;
    // Another material: its places in new rows.
    void OnPageChanged() override { RefillRows(); }
    // After the shared columns, 4 the base's resource and 5 its factory.
    void FormatCell(int row, int column, CString& text) const override;
};
