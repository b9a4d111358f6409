#pragma once
// The pop-up frame of the submarine-force editor, opened from the Debug menu or by F5 on a
// submarine-force sheet. It loads the editors' accelerator table and does not refresh its form when
// activated (its kind's row says so).
#include "editors/EditorFrame.h"

class CSubMarineForceEditView;

class CSubMarineForceEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CSubMarineForceEditFrame)
public:
    CSubMarineForceEditFrame();

    CSubMarineForceEditView* GetEditView() const;
};
