#pragma once
// The sheet of one fleet or submarine force: where it is, its weather, commands, speeds, movement,
// range and steps, the aircraft its ships carry, its ships by category and in a list, and a
// fleet's battle time. Buttons open its port's sheet, step to the previous or next force of its
// kind, rename it, show it on the map, toggle the battle time and close the sheet. It follows the
// force through the main frame's object-changed broadcast: it closes when its force goes and
// drops the row of a ship that goes.
#include <array>
#include <memory>

#include "info/ForceDataLayout.h"
#include "info/ForceSheet.h"
#include "info/InfoFrame.h"
#include "info/StepRepeat.h"
#include "model/Picture24.h"
#include "platform/View.h"
#include "shell/ObjectChangedListener.h"

class CBasePoint;
class CHoverListBox;
class CShip;
class CTamrelDoc;

class CForceDataView : public CView, public IObjectChangedListener, public IRefreshableSheet {
    DECLARE_DYNCREATE(CForceDataView)
public:
    static constexpr UINT kShipListId = 1000;

    CForceDataView();
    ~CForceDataView() override;

    // Set before the set-up by the opener; afterwards through SetForce.
    CBasePoint* m_pForce = nullptr;
    // 1 for a fleet, 0 for a submarine force (set at the set-up from the force).
    BOOL m_bFleet = TRUE;

    // Shows the force (recomputed and repainted).
    void SetForce(CBasePoint* force);
    void UpdateTexts();
    void RecomputeTexts() override { UpdateTexts(); }
    void ShowNextForce();
    void ShowPreviousForce();

    // The main frame's broadcast: the force removed, a ship moved between forces, a ship removed.
    void OnObjectChanged(int kind, CObject* object) override;
    void OnForceRemoved(CBasePoint* force);
    void OnShipMoved(CShip* ship);
    void OnShipRemoved(CShip* ship);

    // What the sheet shows, for tests.
    const CForceSheet& GetSheet() const { return m_sheet; }
    CHoverListBox* GetShipList() const { return m_pShipList.get(); }
    // The button may be used now (the busy state included).
    bool IsButtonUsable(int button) const;
    bool IsButtonHovered(int button) const { return m_hover[static_cast<std::size_t>(button)]; }

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR idEvent) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTamrelDoc* Doc() const;
    bool IsBusy() const;
    void FillShipList();
    void LoadWeatherIcon();
    void InvalidateButton(int button);
    void ClearHover(int button);
    // A press (or the second press of a double click) on the battle-time, previous or next button.
    void PressRepeatable();
    void PressPort();
    void PressRename();
    void SelectForceOnMap();
    void CloseFrame();
    // The stepping button held: repeats on the timer until the button is let go or left.
    void StartRepeat(UINT elapseMs);
    void StopRepeat();

    CPicture24 m_picture;
    std::unique_ptr<CHoverListBox> m_pShipList;
    CForceSheet m_sheet;
    std::array<bool, ForceDataLayout::kButtonCount> m_hover{};
    CStepRepeat m_repeat{*this};
};
