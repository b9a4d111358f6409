#pragma once
// The frame of a developer editor: a pop-up frame around one editor form, one of each kind. Its
// kind's row says whether it loads the editors' accelerator table (Ctrl+PgUp and Ctrl+PgDn reach
// the active view as commands) and whether it has the form show the document afresh each time it
// is activated, so that what changed while it lay in the background appears. Closing it tells the
// main window, as every pop-up frame does.
#include "shell/PopupFrame.h"
#include "shell/PopupFrameKinds.h"

class CEditorFormView;

class CEditorFrame : public CPopupFrame {
    DECLARE_DYNAMIC(CEditorFrame)
public:
    explicit CEditorFrame(PopupKind kind);

    PopupKind GetKind() const { return m_kind; }
    // The form in the frame, null before it is made.
    CEditorFormView* GetEditorView() const;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    // The frame's creation, then the editors' accelerator table; -1 when the frame fails.
    int EditorFrameOnCreate(LPCREATESTRUCT cs);
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;

private:
    PopupKind m_kind;
};
