#pragma once
// The base data sheet "根拠地データ": one base on the picture "baseback1.bmp" (BaseDataLayout.h)
// with its geography, industry, public order, aircraft, ships in port, land units and stocks
// (BaseSheet.h), and the buttons that open the data sheets of its types and the dialogs that act
// on it. The previous and next buttons (and Page Up/Down, Left/Right) step through the 185
// main-map bases, repeating while held. The frame rebuilds the sheet whenever it is activated or
// left; a base changed elsewhere is rebuilt when the main frame's object-changed broadcast says so.
#include <memory>

#include "info/BaseSheet.h"
#include "info/InfoFrame.h"
#include "info/StepRepeat.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/MainFrameSeams.h"
#include "shell/ObjectChangedListener.h"
#include "shell/Seam.h"

class CBase;
class CInPortShipDlg;
class CTamrelDoc;

class CBaseDataView : public CView, public IRefreshableSheet, public IObjectChangedListener {
    DECLARE_DYNCREATE(CBaseDataView)
public:
    CBaseDataView();
    ~CBaseDataView() override;

    // The base shown; set before the set-up, or through SetBase.
    CBase* m_pBase = nullptr;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Shows the base, unless a dialog opened from the sheet is running.
    void SetBase(CBase* base);
    // The object changed elsewhere: rebuilt when it is the base shown.
    void OnBaseChanged(CObject* object);
    // The main frame's broadcast: a base that changed.
    void OnObjectChanged(int kind, CObject* object) override;
    // The main-map base before or after the one shown, wrapping between 0 and 184; a US-mainland
    // base steps to 184 and 0.
    void ShowPrevious();
    void ShowNext();
    void BuildSheet();
    void BuildUnitTable();
    void RecomputeTexts() override { BuildSheet(); }

    const BaseSheet& GetSheet() const { return m_sheet; }
    BOOL IsButtonHovered(int button) const;
    int GetHoveredAirRow() const { return m_nHoverAir; }
    int GetHoveredUnitRow() const { return m_nHoverUnit; }
    BOOL IsRepeating() const { return m_repeat.IsRunning(); }
    BOOL IsDialogRunning() const { return m_bDialogRunning; }

    // The dialogs of other folders over the base, installed at start-up (true after OK): scrapping
    // its aircraft, disbanding its land units and its dockyard. While one is missing its button
    // tells the player so.
    static inline Seam<BaseDialogRunner> s_pfnAirScrapDlg{"CBaseDataView::s_pfnAirScrapDlg"};
    static inline Seam<BaseDialogRunner> s_pfnCorpsDisbandDlg{"CBaseDataView::s_pfnCorpsDisbandDlg"};
    static inline Seam<BaseDialogRunner> s_pfnDockyardDlg{"CBaseDataView::s_pfnDockyardDlg"};

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR idEvent) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTamrelDoc* GetDoc() const;
    // The hover of the rows and buttons at the point; a change repaints.
    void UpdateHover(CPoint point);
    // The same at where the pointer is now.
    void RefreshHover();
    // The button at the point that reacts now (enabled, and not waiting for a busy frame).
    int HitButton(CPoint point) const;
    bool IsUsable(int button) const;
    // A row clicked whose type has gone: the sheet is rebuilt and nothing opens.
    void RebuildAfterStaleRow();
    void ClickButton(int button);
    void ShowOnMap();
    void RunCorpsDisband();
    void RunAirOrder();
    void RunAirScrap();
    void RunConstructionTask();
    void RunRoads();
    void RunShipsInPort();
    void RunDockyard();
    // A dialog over the base: the sheet holds its base meanwhile, and a busy one keeps the frame's
    // data-window busy flag; the sheet is rebuilt after an OK.
    template <class Run> void RunBaseDialog(bool busy, Run run);
    void Step(int button);
    void SelectSide(BaseSheetSide side);
    void DrawOwnerBadge(CDC& canvas, CDC& picture);
    void DrawWeatherIcon(CDC& canvas);

    BaseSheet m_sheet;
    CBitmap m_picture;
    CBitmap m_weatherPicture;
    BOOL m_bHover[BaseDataLayout::kButtonCount] = {};
    int m_nHoverAir = -1;
    int m_nHoverUnit = -1;
    CStepRepeat m_repeat{*this};
    BOOL m_bDialogRunning = FALSE;
    // The ships-in-port list while it runs: it hears of the ships that leave the game.
    CInPortShipDlg* m_pInPortDlg = nullptr;
    // False once the view is gone, for a dialog that outlives it.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
