/*
 * Hosts the country form and lets go of its highlighted route before closing.
 */
#include "editors/CountryBaseEditFrame.h"

#include "core/TurnSteps.h"
#include "shell/FrameAccess.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CCountryBaseEditFrame, CEditorFrame)

CCountryBaseEditFrame::CCountryBaseEditFrame() : CEditorFrame(PopupKind::CountryBaseEdit) {}

BOOL CCountryBaseEditFrame::DestroyWindow() {
    // Sent and not posted, so the step has been handled before the window is destroyed.
    if (CWnd* main = GetMainFrameWnd()) SendStep(*main, TurnStep::EditedRoute);
    return CEditorFrame::DestroyWindow();
}
