#pragma once
// The frame around the weather editor. Its kind's row has it select every zone's weather afresh
// whenever the developer comes back to it, so a new turn's weather shows when it comes forward.
#include "editors/EditorFrame.h"

class CWeatherEditView;

class CWeatherEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CWeatherEditFrame)
public:
    CWeatherEditFrame();

    CWeatherEditView* GetEditView() const;
};
