#pragma once
// The history sheet of an aircraft type ("史実").
#include "info/DataSheetView.h"
#include "shell/ObjectChangedListener.h"

class CAir;

class CAirSpecView : public CDataSheetView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CAirSpecView)
public:
    CAirSpecView();

    // Shows the type instead of the one shown; nothing when it is the one shown.
    void SetAir(CAir* object);
    // The type shown being deleted: the sheet goes with its frame.
    void OnObjectChanged(int kind, CObject* object) override;

    // Set by the main frame before the set-up.
    CAir* m_pAir = nullptr;

protected:
    int GetPictureNumber() const override;
    int GetHistorySection() const override;
};
