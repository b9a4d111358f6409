#pragma once
// The ship-class data sheet "艦型データ": one class's picture, figures, armament with its remaining
// uses as pips, capacities and development state on the sheet picture. Buttons step to the previous
// and next class (held down they repeat), open the class's history sheet and the list of its ships,
// and close the sheet.
#include "info/ClassSheetTexts.h"
#include "info/TypeSheetView.h"
#include "shell/ObjectChangedListener.h"

class CClass;

class CClassDataView : public CTypeSheetView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CClassDataView)
public:
    CClassDataView();
    ~CClassDataView() override;

    // Shows the class and repaints at once.
    void SetClass(CClass* shipClass);

    void OnDraw(CDC* dc) override;
    // The type shown being deleted: the sheet goes with its frame.
    void OnObjectChanged(int kind, CObject* object) override;

    // Set by the main frame before the set-up.
    CClass* m_pClass = nullptr;

    const ClassSheetTexts& GetTexts() const { return m_texts; }
    enum Button { Close, Next, Previous, History, SameClass, ButtonCount };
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
    void DrawPips();

    ClassSheetTexts m_texts;
};
