#pragma once
// The pop-up frame of the fleet editor, opened from the Debug menu or by F5 on a fleet sheet. It
// has no accelerators and does not refresh its form when activated (its kind's row says so).
#include "editors/EditorFrame.h"

class CTaskForceEditView;

class CTaskForceEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CTaskForceEditFrame)
public:
    CTaskForceEditFrame();

    CTaskForceEditView* GetEditView() const;
};
