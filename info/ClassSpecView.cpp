#include "info/ClassSpecView.h"

#include "info/InfoViewHelpers.h"
#include "model/Class.h"

IMPLEMENT_DYNCREATE(CClassSpecView, CDataSheetView)

// The class histories are the history window's own default file.
CClassSpecView::CClassSpecView() : CDataSheetView(DataSheetLayout::kClass, nullptr) {}

void CClassSpecView::SetClass(CClass* object) {
    if (object == m_pClass) return;
    m_pClass = object;
    ShowNewObject();
}

int CClassSpecView::GetPictureNumber() const { return m_pClass ? m_pClass->m_nPicture : -1; }

int CClassSpecView::GetHistorySection() const { return m_pClass ? m_pClass->m_nHistorical : -1; }

void CClassSpecView::OnObjectChanged(int kind, CObject* object) {
    CloseFrameOnTypeRemoving(*this, kind, object, m_pClass);
}
