#include "info/AirPositionListView.h"

#include "document/TamrelDoc.h"
#include "info/InfoViewHelpers.h"
#include "info/PositionListStyle.h"
#include "platform/DC.h"

IMPLEMENT_DYNCREATE(CAirPositionListView, CPlaceListView)

const OverviewListStyle& CAirPositionListView::GetListStyle() const { return kPositionListStyle; }

std::span<const OverviewColumn> CAirPositionListView::GetPageColumns(int) const { return kPositionCountColumns; }

void CAirPositionListView::CollectPlaces(CPlaceList& places) const {
    if (const CTamrelDoc* doc = GetTamrelDoc()) places.CollectAirType(*doc, m_pAir);
}

void CAirPositionListView::SetAirType(CAir* air) {
    if (air == m_pAir) return;
    m_pAir = air;
    RefillRows();
}

void CAirPositionListView::OnObjectChanged(int kind, CObject* object) {
    if (CloseFrameOnTypeRemoving(*this, kind, object, m_pAir)) return;
    CPlaceListView::OnObjectChanged(kind, object);
}
