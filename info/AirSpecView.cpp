#include "info/AirSpecView.h"

#include "info/InfoViewHelpers.h"
#include "model/Air.h"

IMPLEMENT_DYNCREATE(CAirSpecView, CDataSheetView)

CAirSpecView::CAirSpecView() : CDataSheetView(DataSheetLayout::kAir, "airhis.txt") {}

void CAirSpecView::SetAir(CAir* object) {
    if (object == m_pAir) return;
    m_pAir = object;
    ShowNewObject();
}

int CAirSpecView::GetPictureNumber() const { return m_pAir ? m_pAir->m_nPicture : -1; }

int CAirSpecView::GetHistorySection() const { return m_pAir ? m_pAir->m_nHistoryText : -1; }

void CAirSpecView::OnObjectChanged(int kind, CObject* object) { CloseFrameOnTypeRemoving(*this, kind, object, m_pAir); }
