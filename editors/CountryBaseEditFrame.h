#pragma once
// The pop-up frame of the country editor, opened from the Debug menu; no accelerators, and the
// form is not refreshed on activation.
#include "editors/EditorFrame.h"

class CCountryBaseEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CCountryBaseEditFrame)
public:
    CCountryBaseEditFrame();
};
