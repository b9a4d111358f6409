#pragma once
// The history sheet of a ship class ("史実").
#include "info/DataSheetView.h"
#include "shell/ObjectChangedListener.h"

class CClass;

class CClassSpecView : public CDataSheetView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CClassSpecView)
public:
    CClassSpecView();

    // Shows the type instead of the one shown; nothing when it is the one shown.
    void SetClass(CClass* object);
    // The type shown being deleted: the sheet goes with its frame.
    void OnObjectChanged(int kind, CObject* object) override;

    // Set by the main frame before the set-up.
    CClass* m_pClass = nullptr;

protected:
    int GetPictureNumber() const override;
    int GetHistorySection() const override;
};
