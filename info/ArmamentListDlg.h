#pragma once
// The armament table of the Information menu: the picture "wpntbl1.bmp" shown whole, with no
// texts and no buttons; Esc or the close box ends it.
//
//     CArmamentListDlg dlg(this);
//     dlg.DoModal();
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CArmamentListDlg : public CDialog {
    DECLARE_DYNAMIC(CArmamentListDlg)
public:
    explicit CArmamentListDlg(CWnd* parent = nullptr);
    ~CArmamentListDlg() override;

    BOOL OnInitDialog() override;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CBitmap m_picture; // converted once; no surface while the file is missing
};
