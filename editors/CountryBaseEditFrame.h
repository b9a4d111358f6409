#pragma once
// The pop-up frame of the country editor, opened from the Debug menu; no accelerators, and the
// form is not refreshed on activation. Closing it drops the route its form highlighted from the
// maps.
#include "editors/EditorFrame.h"

class CCountryBaseEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CCountryBaseEditFrame)
public:
    CCountryBaseEditFrame();

    BOOL DestroyWindow() override;
};
