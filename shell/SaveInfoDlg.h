#pragma once
// The save information dialog of the save-slot screen: a slot's save comment, scenario name,
// start, end and current date and phase, painted on the mode's picture (SaveInfoLayout.h) with a
// cancel and a confirm button. When saving, the comment is an edit field, and confirming writes
// what it holds into the header's save name; otherwise the header is only shown.
//
//     CSaveInfoDlg dlg(&header, CDataFileRules::kSave, this);
//     if (dlg.DoModal() == IDOK) save(header);
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/DataFileRules.h"

class CSinarioHeader;

class CSaveInfoDlg : public CDialog {
    DECLARE_DYNAMIC(CSaveInfoDlg)
public:
    // header: not owned; mode 0 save, 1 load, 2 delete.
    CSaveInfoDlg(CSinarioHeader* header, int mode, CWnd* parent = nullptr);
    ~CSaveInfoDlg() override;

    BOOL OnInitDialog() override;

    // For tests.
    const SaveInfoTexts& GetTexts() const { return m_texts; }
    BOOL IsCancelLit() const { return m_bCancelLit; }
    BOOL IsConfirmLit() const { return m_bConfirmLit; }

protected:
    // Enter confirms as the right button does.
    void OnOK() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;

private:
    CSinarioHeader* m_pHeader;
    int m_nMode;
    CBitmap m_picture; // converted from the file once; not created while the file is missing
    SaveInfoTexts m_texts;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bConfirmLit = FALSE;
};
