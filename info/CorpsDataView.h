#pragma once
// The land-weapon data sheet "陸上兵力データ": one type's picture, names, firepower, production
// and transport figures and development state on the sheet picture. Buttons open the type's
// history sheet, step to the previous and next type (held down they repeat; secret types are
// passed over unless the data-free flag is on), open the list of places that hold the type, and
// close the sheet.
#include "info/CorpsSheetTexts.h"
#include "info/TypeSheetView.h"
#include "shell/ObjectChangedListener.h"

class CCorps;

class CCorpsDataView : public CTypeSheetView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CCorpsDataView)
public:
    CCorpsDataView();
    ~CCorpsDataView() override;

    // Shows the type; nothing when it is the one shown. Painted at the next paint.
    void SetCorps(CCorps* type);

    void OnDraw(CDC* dc) override;
    // The type shown being deleted: the sheet goes with its frame.
    void OnObjectChanged(int kind, CObject* object) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Set by the main frame before the set-up.
    CCorps* m_pCorps = nullptr;

    const CorpsSheetTexts& GetTexts() const { return m_texts; }

    enum Button { Close, Previous, Next, History, PositionList, ButtonCount };
    bool IsHovered(Button button) const { return IsLit(button); }

protected:
    void BuildSheet() override;
    void Step(int step) override;
    bool HitsButton(int button, CPoint point) const override;
    void PressButton(int button) override;
    // F5 in developer mode: the editor at the type shown.
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;

private:
    void DrawPictureBand();

    CorpsSheetTexts m_texts;
};
