#pragma once
// The pop-up frame of the base editor, for the main map's bases and for the US-mainland bases
// alike: it loads the editors' accelerators, refreshes its form when activated, and when it goes
// the maps drop the route its form highlighted.
#include "editors/EditorFrame.h"

class CBaseEditView;

class CBaseEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CBaseEditFrame)
public:
    CBaseEditFrame();

    CBaseEditView* GetEditView() const;
    BOOL DestroyWindow() override;
};
