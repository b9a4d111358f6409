#include "info/TankSpecView.h"

#include "info/InfoViewHelpers.h"
#include "model/Corps.h"

IMPLEMENT_DYNCREATE(CTankSpecView, CDataSheetView)

CTankSpecView::CTankSpecView() : CDataSheetView(DataSheetLayout::kTank, "takhis.txt") {}

void CTankSpecView::SetCorps(CCorps* object) {
    if (object == m_pCorps) return;
    m_pCorps = object;
    ShowNewObject();
}

int CTankSpecView::GetPictureNumber() const { return m_pCorps ? m_pCorps->m_nPicture : -1; }

int CTankSpecView::GetHistorySection() const { return m_pCorps ? m_pCorps->m_nHistory : -1; }

void CTankSpecView::OnObjectChanged(int kind, CObject* object) {
    CloseFrameOnTypeRemoving(*this, kind, object, m_pCorps);
}
