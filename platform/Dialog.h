#pragma once
// CDialog: a window made from a dialog template (ResourceTypes.h), modal (DoModal: a nested loop
// with the owner chain disabled, returning the EndDialog code) or modeless (Create). The controls
// exist when OnInitDialog runs; Enter, Esc, Tab, arrows and mnemonics work through the dialog
// manager (DialogManager.h), Enter and Esc arriving as WM_COMMAND IDOK / IDCANCEL (or the default
// button's id) and so reaching OnOK / OnCancel, which a dialog may override to ignore them.
#include "platform/ResourceTypes.h"
#include "platform/Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    // A dialog of a template the program defines: the template is registered (again, harmlessly)
    // and its id kept.
    explicit CDialog(const DialogTemplate& dialog, CWnd* parent = nullptr);
    ~CDialog() override;

    // A modal dialog: IDOK, IDCANCEL, IDYES … as EndDialog gave it; -1 when the template is unknown
    // or the dialog could not be made (or the program is quitting).
    virtual int DoModal();
    // A modeless dialog; it shows itself when its template has WS_VISIBLE.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DialogTemplate& dialog, CWnd* parent = nullptr);
    // Ends a modal dialog's loop with result (DoModal then destroys the window); hides a modeless one.
    void EndDialog(int result);

    // TRUE: the dialog manager puts the focus on the first tab stop. The base fills the controls
    // (UpdateData(FALSE)).
    virtual BOOL OnInitDialog();

    // The default push button (DM_SETDEFID / DM_GETDEFID): id in the low word, DC_HASDEFID above.
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    // Focus moves as the keyboard would move it.
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    // Dialog units of this dialog's font to pixels.
    void MapDialogRect(CRect* rect) const;

    BOOL PreTranslateMessage(MSG* msg) override;

    UINT m_nIDHelp = 0;

protected:
    // Defaults: UpdateData(TRUE) and EndDialog(IDOK) when it succeeds; EndDialog(IDCANCEL).
    virtual void OnOK();
    virtual void OnCancel();

    // A template the dialog builds itself (the message box) instead of one from the registry.
    void InitModalIndirect(const DialogTemplate* dialog, CWnd* parent = nullptr);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

private:
    BOOL CreateFromTemplate(const DialogTemplate& dialog, CWnd* owner, bool modal);
    CSize m_baseUnits;
    bool m_starting = false;   // a modal dialog between creation and its loop
    bool m_endedEarly = false; // EndDialog came before the loop started
};

// The window a dialog or message box opened now should be owned by: the top-level window of
// parent (the main window when null), or the modal window that is running over it.
CWnd* GetSafeOwner(CWnd* parent);
