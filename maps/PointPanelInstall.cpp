/*
 * Connects the point panel to the windows it opens, through a table of function hooks, and
 * registers the function that opens the panel itself. InstallPointPanel has to run before those
 * hooks are needed. The hooks take plain CWnd references and cast them without a check, so each
 * must be given a window of the class its matching open hook creates.
 */
#include "maps/PointPanelInstall.h"

#include "maps/CommandPopupWnd.h"
#include "maps/ForceListWnd.h"
#include "maps/LargeMapFrame.h"
#include "maps/PointPanelWnd.h"
#include "model/BasePointArray.h"
#include "platform/Menu.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"
#include "shell/MapSelectionCommands.h"
#include "shell/StepStandIns.h"

namespace {

// The details button: the object's data sheet, or the notice that it has none yet.
void ShowUnitData(CBasePoint* object) {
    CMainFrame* frame = GetMainFrame();
    // The notice also appears when there is no main frame to ask.
    if (!frame || !frame->ShowUnitData(object)) RunStepStandIn(StepStandIn::UnitDataFrames);
}

CWnd* OpenForceList(CPointPanelWnd& panel, CBasePointArray& objects, int selected) {
    CRect window;
    panel.GetWindowRect(&window);
    auto* list = new CForceListWnd;
    // The list's anchor point is the panel's top right corner in screen coordinates, and it has to
    // be set before Create.
    list->SetObjectsBeforeCreate(&objects, objects.GetAtOrNull(selected), CPoint(window.right, window.top));
    if (!list->Create(&panel)) return nullptr;
    return list;
}

void RefreshForceList(CWnd& list, CBasePointArray& objects, int selected) {
    static_cast<CForceListWnd&>(list).SetObjects(&objects, selected);
}

void RefreshForceListRow(CWnd& list, CBasePoint* object) { static_cast<CForceListWnd&>(list).RefreshObject(object); }

CWnd* OpenCommandPopup(CPointPanelWnd& panel, CBasePoint* object, int mode, const CRect& anchor) {
    auto* popup = new CCommandPopupWnd;
    // Mode, object, anchor and document are all filled in before Create, so the window has them
    // while it is being created.
    popup->m_nMode = mode;
    popup->m_pObject = object;
    popup->m_rcAnchor = anchor;
    popup->m_pDoc = panel.m_pDoc;
    if (!popup->Create(&panel)) return nullptr;
    return popup;
}

void RepositionCommandPopup(CWnd& popup, const CRect& anchor) {
    static_cast<CCommandPopupWnd&>(popup).Reposition(anchor);
}

int CommandPopupMode(CWnd& popup) { return static_cast<CCommandPopupWnd&>(popup).m_nMode; }

void CloneCommandPopups(CPointPanelWnd& panel, CWnd& oldPopup) {
    auto& old = static_cast<CCommandPopupWnd&>(oldPopup);
    // Finds the button a mode belongs to: up to 1 is Air, 2 to 6 Sea, anything higher Land. Mode 4
    // is therefore placed at the Sea button of the new panel.
    const PanelButton anchor = old.m_nMode <= 1   ? PanelButton::Air
                               : old.m_nMode <= 6 ? PanelButton::Sea
                                                  : PanelButton::Land;
    auto* popup = static_cast<CCommandPopupWnd*>(
        OpenCommandPopup(panel, old.m_pObject, old.m_nMode, panel.GetButtonScreenRect(anchor)));
    if (!popup) return;
    // The new first popup is recorded in the panel before the rest of the old chain is cloned onto
    // it.
    panel.m_pCommandPopup = popup;
    popup->CloneChain(old);
}

// A click's list goes to the open panel, or opens one of the kind: on the large map while it is
// the active window, else on the main frame; the other frame's panel closes.
void OpenPointPanel(CMainFrame& frame, CBasePointArray* list, int kind) {
    auto* large = dynamic_cast<CLargeMapFrame*>(frame.m_pLargeMapFrame);
    const bool onLarge = large && CWnd::GetActiveWindow() == large;
    // Picks the panel of the frame not in use: the main frame's when the large map is active,
    // otherwise the large map's, if there is one.
    if (CWnd* other = onLarge ? frame.m_pPointPanel : large ? large->GetPointPanel() : nullptr) other->DestroyWindow();
    if (auto* open = dynamic_cast<CPointPanelWnd*>(onLarge ? large->GetPointPanel() : frame.m_pPointPanel)) {
        open->SetObjects(list);
        open->SetActiveWindow();
        return;
    }
    auto* panel = new CPointPanelWnd;
    // Kind and object list are set before Create. The owning frame records the panel only once
    // creation has succeeded.
    panel->m_nKind = kind;
    panel->SetObjectList(list);
    if (!panel->Create(onLarge ? static_cast<CWnd*>(large) : &frame, !onLarge)) return;
    if (onLarge)
        large->SetPointPanel(panel);
    else
        frame.m_pPointPanel = panel;
    // A tool window is never minimised, maximised or restored: only moved and closed.
    if (CMenu* system = panel->GetSystemMenu(FALSE)) {
        for (UINT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
            system->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    }
}

} // namespace

void InstallPointPanel() {
    // Starts from the current table, so hooks not assigned here keep their values when it is
    // stored again.
    PointPanelPopupHooks hooks = GetPointPanelPopupHooks();
    hooks.openForceList = OpenForceList;
    hooks.refreshForceList = RefreshForceList;
    hooks.refreshForceListRow = RefreshForceListRow;
    hooks.openCommandPopup = OpenCommandPopup;
    hooks.repositionCommandPopup = RepositionCommandPopup;
    hooks.commandPopupMode = CommandPopupMode;
    hooks.cloneCommandPopups = CloneCommandPopups;
    hooks.showUnitData = ShowUnitData;
    SetPointPanelPopupHooks(hooks);
    MapSelectionCommands::SetPointPanelOpener(OpenPointPanel);
}
