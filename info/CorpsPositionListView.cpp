#include "info/CorpsPositionListView.h"

#include "document/TamrelDoc.h"
#include "info/InfoViewHelpers.h"
#include "info/PositionListStyle.h"
#include "platform/DC.h"

IMPLEMENT_DYNCREATE(CCorpsPositionListView, CPlaceListView)

const OverviewListStyle& CCorpsPositionListView::GetListStyle() const { return kPositionListStyle; }

std::span<const OverviewColumn> CCorpsPositionListView::GetPageColumns(int) const { return kPositionCountColumns; }

void CCorpsPositionListView::CollectPlaces(CPlaceList& places) const {
    if (const CTamrelDoc* doc = GetTamrelDoc()) places.CollectCorpsType(*doc, m_pCorps);
}

void CCorpsPositionListView::SetCorps(CCorps* corps) {
    if (corps == m_pCorps) return;
    m_pCorps = corps;
    RefillRows();
}

void CCorpsPositionListView::OnObjectChanged(int kind, CObject* object) {
    if (CloseFrameOnTypeRemoving(*this, kind, object, m_pCorps)) return;
    CPlaceListView::OnObjectChanged(kind, object);
}
