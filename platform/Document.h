#pragma once
// CDocument: the data behind the views. It knows its views, tells them about changes, and deletes
// itself when its last view goes (auto-delete), as the game's single document does when the main
// frame closes.
#include <vector>

#include "platform/CmdTarget.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CView;
class CDocTemplate;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    // Clears the contents and the modified flag; TRUE on success.
    virtual BOOL OnNewDocument();
    // Nothing is opened from a path by this program; a document that can overrides this.
    virtual BOOL OnOpenDocument(const char* path);
    virtual void DeleteContents();
    // Destroys the frames of the views, then (auto-delete) the document itself.
    virtual void OnCloseDocument();
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    // Every view but the sender gets OnUpdate.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title) { m_strTitle = title ? title : ""; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    BOOL m_bAutoDelete = TRUE;
    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    // After a view came or went; deletes the document when the last view went (auto-delete).
    virtual void OnChangedViewList();

    CString m_strTitle;
    BOOL m_bModified = FALSE;

private:
    std::vector<CView*> m_views;
    bool m_closing = false;
};
