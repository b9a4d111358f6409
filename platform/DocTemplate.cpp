/*
 * Builds a document and its frame from runtime classes, and holds on to a single document for
 * reuse. OpenDocumentFile makes the document first, hands it to the frame through the creation
 * context, opens or resets its contents and only then runs the frame's initial update. The
 * single-document template and its document point at each other, so whichever is destroyed first
 * clears the other's link.
 */
#include "platform/DocTemplate.h"

#include "platform/Document.h"
#include "platform/FrameWnd.h"
#include "platform/View.h"
#include "platform/WinApp.h"

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

CDocTemplate::~CDocTemplate() = default;

CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass) return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        // Also reached when CreateObject gave null, as deleting a null pointer does nothing.
        delete object;
        return nullptr;
    }
    doc->m_pDocTemplate = this;
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other) {
    if (!m_pFrameClass) return nullptr;
    CCreateContext context;
    context.m_pCurrentFrame = other;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // A frame that fails to be created has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
    if (frame) frame->InitialUpdateFrame(doc, makeVisible);
}

CSingleDocTemplate::~CSingleDocTemplate() {
    // A document without views is still the template's to free.
    if (m_pOnlyDoc) {
        CDocument* doc = m_pOnlyDoc;
        m_pOnlyDoc = nullptr;
        // Unlinked before any delete, so that the document's destructor does not call
        // RemoveDocument on a template that is itself being destroyed.
        doc->m_pDocTemplate = nullptr;
        if (doc->GetViews().empty()) delete doc;
    }
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc) {
    if (m_pOnlyDoc == doc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
    // One document at a time: a second request starts it over in place.
    if (m_pOnlyDoc) {
        // On failure the caller gets null, but m_pOnlyDoc is not reset here as it is when a new
        // frame can't be made.
        if (path ? !m_pOnlyDoc->OnOpenDocument(path) : !m_pOnlyDoc->OnNewDocument()) return nullptr;
        return m_pOnlyDoc;
    }
    CDocument* doc = CreateNewDocument();
    if (!doc) return nullptr;
    m_pOnlyDoc = doc;
    // Kept alive while the frame and view come and go during creation.
    doc->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = TRUE;
    if (!frame) {
        m_pOnlyDoc = nullptr;
        delete doc;
        return nullptr;
    }
    if (path ? !doc->OnOpenDocument(path) : !doc->OnNewDocument()) {
        // The document is not deleted here: auto-delete is on again, so once the last view goes
        // with the frame, OnChangedViewList closes the document and its destructor resets
        // m_pOnlyDoc.
        frame->DestroyWindow();
        return nullptr;
    }
    CWinApp* app = AfxGetApp();
    if (app && !app->m_pMainWnd) app->m_pMainWnd = frame;
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}
