#pragma once
// "陸上兵力所在地": where the units of one land-weapon type are, the bases and ships that hold
// them with their counts, and the totals line.
#include "info/PlaceListView.h"

class CCorps;

class CCorpsPositionListView : public CPlaceListView {
    DECLARE_DYNCREATE(CCorpsPositionListView)
public:
    // Another type's places in new rows; the type shown already changes nothing.
    void SetCorps(CCorps* corps);
    // The type shown being deleted: the list goes with its frame; the rest as every place list.
    void OnObjectChanged(int kind, CObject* object) override;

    // The type shown; the opener sets it before the set-up.
    CCorps* m_pCorps = nullptr;

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void CollectPlaces(CPlaceList& places) const override;
};
