#pragma once
// The aircraft data sheet "航空機データ": one aircraft type's picture, figures, mission rows with
// their bomb loads and its performance chart against the best of all types, with buttons to step
// to the previous and next type (held down they repeat), its history sheet, the list of places
// that hold it and close.
#include <array>

#include "info/AirDataLayout.h"
#include "info/AirDataSheet.h"
#include "info/StepRepeat.h"
#include "model/Picture24.h"
#include "platform/View.h"
#include "shell/ObjectChangedListener.h"

class CAir;
class CAirArray;

class CAirDataView : public CView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CAirDataView)
public:
    CAirDataView();
    ~CAirDataView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Shows the type instead: the sheet is built again and repainted.
    void SetAir(CAir* air);
    // The type before or after the one shown in the document's array, wrapping at its ends.
    void ShowPrevious();
    void ShowNext();
    // The type shown being deleted: the sheet goes with its frame.
    void OnObjectChanged(int kind, CObject* object) override;

    // The type shown; set by the main frame before the set-up.
    CAir* m_pAir = nullptr;

    const AirSheetTexts& GetTexts() const { return m_texts; }
    const std::array<CPoint, 5>& GetChartPoints() const { return m_chart; }
    BOOL IsPositionListEnabled() const { return m_bPositionListEnabled; }
    BOOL IsHovered(AirDataLayout::Button button) const { return m_bHover[button]; }
    // The sheet picture as built: the type's picture and the loadout icons drawn in.
    const CPicture24& GetSheetPicture() const { return m_sheet; }
    UINT_PTR GetRepeatTimer() const { return m_repeat.Timer(); }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR idEvent) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;

private:
    const CAirArray* Types() const;
    void BuildSheet();
    void DrawPicture();
    void DrawLoadout(int row, const CPicture24& icons);
    void UpdateHover(CPoint point);
    void Step(int direction);

    CPicture24 m_sheet;      // "airback1.bmp", the sheet drawn into
    CPicture24 m_background; // "airbg1.bmp", the picture area without a type
    AirSheetTexts m_texts;
    std::array<CPoint, 5> m_chart{};
    BOOL m_bFighter = FALSE;
    BOOL m_bPositionListEnabled = FALSE;
    std::array<BOOL, AirDataLayout::kButtonCount> m_bHover{};
    // Steps once more while the pointer stays over the button that started the repeat.
    CStepRepeat m_repeat{*this};
};
