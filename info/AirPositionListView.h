#pragma once
// "航空機所在地": where the aircraft of one type are, the bases and carriers that hold them with
// their counts, and the totals line.
#include "info/PlaceListView.h"

class CAir;

class CAirPositionListView : public CPlaceListView {
    DECLARE_DYNCREATE(CAirPositionListView)
public:
    // Another type's places in new rows; the type shown already changes nothing.
    void SetAirType(CAir* air);
    // The type shown being deleted: the list goes with its frame; the rest as every place list.
    void OnObjectChanged(int kind, CObject* object) override;

    // The type shown; the opener sets it before the set-up.
    CAir* m_pAir = nullptr;

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void CollectPlaces(CPlaceList& places) const override;
};
