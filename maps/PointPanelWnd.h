#pragma once
// The map point panel: the small tool window a click on a map point opens. It shows the selected
// object of the point (a base, a fleet, a submarine force or the force being organised) on one of
// three pages, with a bar of command buttons under them whose set depends on the panel kind. The
// main frame and the enlarged-map frame each keep at most one; the panel deletes itself after
// its window is destroyed and tells its parent frame with CLOSE first.
//
// Opening (by a frame):
//     auto* panel = new CPointPanelWnd;
//     panel->m_nKind = kind;                 // PointPanelKind
//     panel->SetObjectList(objects);         // owned by the panel from here on
//     panel->SetPresetObject(object);        // optional
//     panel->Create(frame, isMainFrame, visible);
#include <memory>

#include "maps/PanelCommandRules.h"
#include "maps/PointPanelRules.h"
#include "platform/GdiObjects.h"
#include "platform/Geometry.h"
#include "platform/String.h"
#include "platform/Wnd.h"
#include "shell/ObjectChangedListener.h"

class CBase;
class CBasePoint;
class CBasePointArray;
class CPointPanelWnd;
class CTamrelDoc;
class IAirMissionOrganiser;

// The pop-ups that stand beside the panel (the force list and the operation command pop-up) are
// built by their own owners, who install these hooks; a hook left null opens nothing.
struct PointPanelPopupHooks {
    // Opens the force list at the panel's top-right corner over the objects, with the row of the
    // selected object lit; it sends TurnStep::SwitchObject with a row index to the panel. The panel owns it.
    CWnd* (*openForceList)(CPointPanelWnd& panel, CBasePointArray& objects, int selected) = nullptr;
    // The objects or the selected row changed.
    void (*refreshForceList)(CWnd& list, CBasePointArray& objects, int selected) = nullptr;
    // One object changed: its row is written again.
    void (*refreshForceListRow)(CWnd& list, CBasePoint* object) = nullptr;
    // Opens a command pop-up of the mode for the object, anchored on a button's screen rectangle;
    // it sends CLOSE to the panel when it goes, and answers TurnStep::PopupKey with a key.
    CWnd* (*openCommandPopup)(CPointPanelWnd& panel, CBasePoint* object, int mode, const CRect& anchor) = nullptr;
    // The popup chain follows a moved anchor.
    void (*repositionCommandPopup)(CWnd& popup, const CRect& anchor) = nullptr;
    // The mode of an open pop-up (0-9).
    int (*commandPopupMode)(CWnd& popup) = nullptr;
    // Opens over this panel a copy of the other panel's open chain.
    void (*cloneCommandPopups)(CPointPanelWnd& panel, CWnd& oldPopup) = nullptr;
    // The air mission being organised (its origin may not be its destination), or null; left
    // null, the main frame's organiser is asked.
    const IAirMissionOrganiser* (*airOrganiser)() = nullptr;
    // What landing the mission at the base would throw away (asked before TurnStep::AirTarget).
    LandingWarnings (*landingWarnings)(CBase& base) = nullptr;
    // The object's information frame; null: the frames are not there yet.
    void (*showUnitData)(CBasePoint* object) = nullptr;
    // The entry-port dialog for the force being organised, modal, with the other map frame
    // disabled; the base it returns, or null when cancelled.
    CBasePoint* (*runEntryPortDialog)(CPointPanelWnd& panel, CBasePoint* force) = nullptr;
};
void SetPointPanelPopupHooks(const PointPanelPopupHooks& hooks);
const PointPanelPopupHooks& GetPointPanelPopupHooks();

class CPointPanelWnd : public CWnd, public IObjectChangedListener {
public:
    CPointPanelWnd();
    ~CPointPanelWnd() override;

    // Before Create: the list (owned from here on; its reference point is the clicked cell) and
    // the object to select instead of the default choice.
    void SetObjectList(CBasePointArray* objects);
    void SetPresetObject(CBasePoint* object) { m_pPresetObject = object; }
    // Creates the tool window owned by frame, at the place a panel of the same frame type was last
    // moved to, or centred on the frame.
    BOOL Create(CWnd* frame, bool mainFrameType = true, bool visible = true);

    // A new list for an open panel (the old one is deleted): selects the object nearest the
    // clicked point, opens, refreshes or closes the force list, marks the object, rebuilds.
    void SetObjects(CBasePointArray* objects);
    CBasePoint* GetSelectedObject() const { return m_pSelectedObject; }
    CBasePointArray* GetObjects() const { return m_pObjects.get(); }
    int GetKind() const { return m_nKind; }
    // Forgets the list without deleting it, then destroys the panel (the list goes to a panel
    // in the other frame).
    CBasePointArray* DetachObjectsAndClose();
    // Opens over this panel the command pop-ups the old panel had open.
    void CloneCommandPopups(CPointPanelWnd& old);
    // The frame's object-changed broadcast: a map object's new name, and a listed fleet or
    // submarine force that goes closes the panel, which never holds a removed object.
    void RefreshObject(CBasePoint* object);
    void OnObjectChanged(int kind, CObject* object) override;

    // Panel kind (PointPanelKind), set before Create.
    int m_nKind = kPanelKindOperation;
    CWnd* m_pCommandPopup = nullptr;
    CWnd* m_pForceList = nullptr;

    // What the panel shows, for tests and the pop-ups: the page, the texts and the buttons.
    int GetPage() const { return m_nPage; }
    const PanelButtonBar& GetButtons() const { return m_buttons; }
    const PanelPageTexts& GetTexts() const { return m_texts; }
    CSize GetClientSize() const { return m_clientSize; }
    // Screen rectangle of a shown button (anchor of the command pop-ups); empty when not shown.
    CRect GetButtonScreenRect(PanelButton button) const;
    // Presses a button as a click on it does (refusal box for a refused one).
    void PressButton(PanelButton button);

    // The document and the window the steps go to; null: the main frame's.
    CTamrelDoc* m_pDoc = nullptr;
    CWnd* m_pStepTarget = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnClose() override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnMove(int x, int y) override;
    void OnShowWindow(BOOL show, UINT status) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTamrelDoc* Doc() const;
    CWnd* StepTarget() const;
    // The air mission being organised, or null.
    const IAirMissionOrganiser* AirOrganiser() const;
    void PostStep(TurnStep step, LPARAM lParam = 0) const;
    void Place();
    void SelectObject(CBasePoint* object);
    int SelectedIndex() const;
    void Rebuild();
    // Rebuilds, resizes to the new bar and repaints.
    void Refresh();
    void PostMark(CBasePoint* object);
    void OpenOrRefreshForceList();
    void CloseCommandPopup();
    int ItemAt(CPoint point) const;
    void SetHover(int item);
    void ShowRefusal(PanelButton button, int code);
    bool ConfirmLanding();
    void EnterPort();

    std::unique_ptr<CBasePointArray> m_pObjects;
    CBasePoint* m_pPresetObject = nullptr;
    CBasePoint* m_pSelectedObject = nullptr;
    CWnd* m_pFrame = nullptr;
    bool m_bMainFrameType = true;
    bool m_bCreated = false;
    bool m_bPlacing = false;
    int m_nPage = 0;
    int m_nFlagRow = 0;
    bool m_bOverseas = false;
    PanelObjectFacts m_facts;
    CSize m_clientSize{kPanelWidth, kPanelPageHeight};
    PanelButtonBar m_buttons;
    PanelPageTexts m_texts;
    // Lit item: a button index, kPanelTabHoverBase + tab, or -1.
    int m_nHover = -1;
    CBitmap m_pagePicture;
    CBitmap m_buttonPicture;
    CBitmap m_tabPicture;
    CBitmap m_flagPicture;
};
