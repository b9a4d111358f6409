#pragma once
// The pop-up frame of the railway editor, opened from the Debug menu. It loads the editors'
// accelerator table, and it has its form show the document afresh whenever it is activated or
// deactivated.
#include "editors/EditorFrame.h"

class CTrainEditView;

class CTrainEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CTrainEditFrame)
public:
    CTrainEditFrame();

    CTrainEditView* GetEditView() const;

protected:
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
};
