/*
 * Keeps the list of views attached to a document and ties the document's lifetime to it. AddView
 * and RemoveView keep the list and the view's back pointer in step. Removing the last view leads
 * through OnChangedViewList to OnCloseDocument, which deletes the document if m_bAutoDelete is
 * set, so a caller must not assume it still exists afterwards.
 */
#include "platform/Document.h"

#include <algorithm>

#include "platform/DocTemplate.h"
#include "platform/FrameWnd.h"
#include "platform/View.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument() {
    // Views that outlive the document must not reach back into it.
    for (CView* v : m_views)
        v->m_pDocument = nullptr;
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_bModified = FALSE;
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char*) { return FALSE; }

void CDocument::DeleteContents() {}

void CDocument::OnCloseDocument() {
    // Destroying the frames removes the views one by one; the document must outlive that.
    m_closing = true;
    std::vector<CView*> views = m_views;
    for (CView* v : views) {
        // Destroying one frame can remove several views, so a later entry of the copy may already
        // be gone and must be skipped.
        if (std::find(m_views.begin(), m_views.end(), v) == m_views.end()) continue;
        CFrameWnd* frame = v->GetParentFrame();
        if (frame) {
            frame->DestroyWindow();
        } else {
            v->DestroyWindow();
        }
    }
    m_closing = false;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

void CDocument::AddView(CView* view) {
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
    m_views.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end()) return;
    m_views.erase(it);
    // Cleared before the notification below, which may delete this document.
    view->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    // Walks a copy, because a change to m_views during OnUpdate would invalidate the loop's
    // iterators.
    std::vector<CView*> views = m_views;
    for (CView* v : views) {
        if (v != sender) v->OnUpdate(sender, hint, hintObject);
    }
}

void CDocument::OnChangedViewList() {
    // The last view gone: the document goes with it.
    if (m_views.empty() && m_bAutoDelete && !m_closing) OnCloseDocument();
}
