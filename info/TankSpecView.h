#pragma once
// The history sheet of a land-weapon type ("史実").
#include "info/DataSheetView.h"
#include "shell/ObjectChangedListener.h"

class CCorps;

class CTankSpecView : public CDataSheetView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CTankSpecView)
public:
    CTankSpecView();

    // Shows the type instead of the one shown; nothing when it is the one shown.
    void SetCorps(CCorps* object);
    // The type shown being deleted: the sheet goes with its frame.
    void OnObjectChanged(int kind, CObject* object) override;

    // Set by the main frame before the set-up.
    CCorps* m_pCorps = nullptr;

protected:
    int GetPictureNumber() const override;
    int GetHistorySection() const override;
};
