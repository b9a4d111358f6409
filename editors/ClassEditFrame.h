#pragma once
// The pop-up frame of the ship-class editor, opened from the Debug menu or by F5 on a class's data
// sheet. It loads the editors' accelerator table and does not refresh its form when activated
// (its kind's row says so).
#include "editors/EditorFrame.h"

class CClassEditView;

class CClassEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CClassEditFrame)
public:
    CClassEditFrame();

    CClassEditView* GetEditView() const;
};
