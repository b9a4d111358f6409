#pragma once
// The small picture dialog in which the player types or picks a name: a ship's name (mode 0), a
// force's name (1), the sub-folder a backup goes to (2) or the one a restore comes from (3). An
// edit field of at most 12 bytes above a hover list of the names offered; the painted OK and Cancel
// buttons below. In mode 3 there is no edit field: one click on a folder chooses it.
//
//     CTextInputDlg dlg(this);
//     dlg.m_nMode = 2;
//     dlg.m_pList = &folders;
//     if (dlg.DoModal() == IDOK) use(dlg.m_strText);
//
// OK adds a typed name that the list does not hold yet to the list (the document's name lists in
// modes 0 and 1, the caller's in 2 and 3).
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/Geometry.h"
#include "platform/String.h"
#include "shell/HoverListBox.h"
#include "shell/TextInputLayout.h"

class CStringArrayPlus;

class CTextInputDlg : public CDialog {
    DECLARE_DYNAMIC(CTextInputDlg)
public:
    enum Mode { kShipName = 0, kForceName = 1, kBackupFolder = 2, kRestoreFolder = 3 };

    // The longest name, in bytes.
    static constexpr int kMaxTextBytes = 12;

    explicit CTextInputDlg(CWnd* parent = nullptr);

    CString m_strText;
    int m_nMode = kShipName;
    // Modes 2 and 3: the names offered; OK appends a new one.
    CStringArrayPlus* m_pList = nullptr;

    BOOL OnInitDialog() override;

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    BOOL IsOkEnabled() const { return m_bOkEnabled; }
    BOOL IsOkLit() const { return m_bOkLit; }
    BOOL IsCancelLit() const { return m_bCancelLit; }

protected:
    void OnOK() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // EN_CHANGE of the edit field: cut to 12 bytes, and OK follows whether there is a text.
    void OnEditChange();
    // TRIGGER from the list: 116 takes the confirmed row.
    LRESULT OnTrigger(WPARAM wParam, LPARAM lParam);
    DECLARE_COMMAND_MAP()

private:
    // The mode's list of names: the document's in modes 0 and 1, the caller's otherwise.
    CStringArrayPlus* ChoiceList() const;
    CWnd* Edit() const;
    void SetOkEnabled(BOOL enabled);

    CHoverListBox m_list;
    CBitmap m_picture;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bOkEnabled = FALSE;
    // Set while the field's text is written back, so the write does not cut again.
    BOOL m_bWritingBack = FALSE;
};
