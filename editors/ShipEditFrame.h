#pragma once
// The pop-up frame of the ship editor, opened from the Debug menu or by F5 on a ship sheet. It
// loads the editors' accelerators and has its form show the document afresh when activated, but
// not while the form is exchanging data: a message box of a refused value deactivates and activates
// the frame in the middle of that exchange.
#include "editors/EditorFrame.h"

class CShipEditView;

class CShipEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CShipEditFrame)
public:
    CShipEditFrame();

    CShipEditView* GetEditView() const;

protected:
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
};
