#pragma once
// The form of a developer editor: the controls of its template bound to members, showing one
// element of the document's array of its kind at a time and writing every change straight into
// that element. What every editor shares is here:
// - the selector: the ID edit with its spinner (a typed index outside the array changes nothing,
//   unless the editor says otherwise), the selector combo of the element names, ＵＰ / ＤＯＷＮ,
//   and Ctrl+PgUp / Ctrl+PgDn (the editors' accelerator commands) through the editor's hooks;
// - showing an element: its fields into the members, then one exchange into the controls, during
//   which no control's change reaches a handler, so showing writes nothing;
// - store on change: the controls read in one exchange, then the handler writes its member into
//   the element shown, which is the element every handler writes;
// - refreshing from the document, and the form disabled, writing nothing, while the document
//   holds no element of the kind;
// - a right click inside the form closes its frame.
#include "platform/FormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CTamrelDoc;

// The form's selector controls; 0 for those it has not.
struct EditorSelector {
    UINT idEdit = 0;
    UINT spinner = 0;
    UINT combo = 0;
    UINT up = 0;
    UINT down = 0;
};

class CEditorFormView : public CFormView {
    DECLARE_DYNAMIC(CEditorFormView)
public:
    CEditorFormView(UINT templateId, const EditorSelector& selector);

    // The form's set-up, the lists filled, the first element shown; then the form is initialised.
    void OnInitialUpdate() override;
    // Shows element index (nothing for an index outside the array).
    void ShowElement(int index);
    // The lists filled again from the document and the element shown again (the last one when the
    // array has become shorter, the first when there was none); the form disabled without one.
    void RefreshFromDocument();
    // The refresh when the frame comes back to the front: RefreshFromDocument unless the editor
    // says otherwise.
    virtual void RefreshOnActivation() { RefreshFromDocument(); }

    // The element shown, -1 for none.
    int GetCurrentIndex() const { return m_nCurrent; }
    bool HasElement() const;
    BOOL IsInitialised() const { return m_bInitialised; }
    CTamrelDoc* GetTamrelDoc() const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // The number of elements of the kind in the document now.
    virtual int GetElementCount() const = 0;
    // Element index's fields into the members, and the lists that depend on the element refilled.
    virtual void LoadElement(int index) = 0;
    // The element's name in the selector combo.
    virtual CString GetElementName(int index) const;
    // The lists filled from the document or the editor's tables (the selector combo is the base's).
    virtual void FillLists() {}
    // The editors' accelerator commands (Ctrl+PgUp, Ctrl+PgDn); nothing unless the editor steps.
    virtual void OnCtrlPageUp() {}
    virtual void OnCtrlPageDown() {}
    // A typed index outside the array; nothing unless the editor says otherwise.
    virtual void OnIdOutOfRange(int /*typed*/) {}
    // ＵＰ / ＤＯＷＮ: swaps two neighbouring elements of the array; FALSE when the editor cannot.
    virtual BOOL SwapElements(int /*first*/, int /*second*/) { return FALSE; }
    // A control that stays enabled while the form has no element (an editor's 追加).
    virtual bool StaysEnabledWithoutElement(UINT /*id*/) const { return false; }

    // Binds the ID edit and the selector combo; an editor binds its own controls after calling it.
    void DoDataExchange(CDataExchange* dx) override;
    // The right click closes the frame.
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    // A context-menu request whose point (in screen coordinates) lies inside the client area posts
    // WM_CLOSE to the frame; any other gets the default handling.
    void CloseParentOnContextMenu(CWnd* wnd, CPoint point);

    // Store on change: reads the controls (a refused value keeps its member) and answers whether
    // there is an element to write, the one at GetCurrentIndex().
    bool ReadForStore();
    template <typename Write> void StoreOnChange(Write&& write) {
        if (ReadForStore()) write(m_nCurrent);
    }
    // Shows the element delta places on; past an end it comes round when wrap, else nothing.
    void StepElement(int delta, bool wrap);
    // The selector combo filled again with the element names.
    void FillSelector();

    // Bound to the ID edit and the selector combo.
    int m_nIdEdit = 0;
    int m_nSelector = -1;

private:
    void OnIdEditChange();
    void OnSelectorChange();
    void OnUpButton();
    void OnDownButton();
    // Swaps the element shown with its neighbour and shows it at its new place.
    void MoveElement(int delta);
    void SetSpinnerRange(int count);
    void EnableControls(BOOL enable);

    EditorSelector m_selector;
    int m_nCurrent = -1;
    BOOL m_bInitialised = FALSE;
};
