#pragma once
// What the port and supply dialogs painted from one picture share: one of the port dialogs'
// templates (PortDialogTemplates.h), whose OK and Cancel give way to the painted buttons
// (PictureButtons.h); the picture read and the window sized to the part of it shown when the
// dialog opens; the buttons lit under the pointer. Each dialog paints its picture, its buttons and
// its figures itself.
#include <vector>

#include "naval/PictureButtons.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CPortPictureDlg : public CDialog {
    DECLARE_DYNAMIC(CPortPictureDlg)
public:
    ~CPortPictureDlg() override;

    // TRUE: the focus is left to the dialog manager.
    BOOL OnInitDialog() override;

protected:
    // Registers the port dialogs' templates before the dialog is made.
    CPortPictureDlg(UINT templateId, const char* picture, CSize clientSize, CWnd* parent);

    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    CBitmap m_picture;
    // The painted buttons, in the order of the dialog's own button codes.
    std::vector<PictureButton> m_buttons;

private:
    const char* m_pszPicture;
    CSize m_clientSize;
};
