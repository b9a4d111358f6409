#include "shell/TamrelView.h"

#include <cstdlib>

#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CTamrelView, CView)

int CTamrelView::s_bFirstSetupDone = 0;

namespace {

constexpr const char* kTitlePicture = "title1.bmp";
constexpr int kTitleMusic = 0;

} // namespace

BEGIN_COMMAND_MAP(CTamrelView, CView)
ON_COMMAND(ID_CLIMATE_MAP, OnClimateMapCommand)
ON_UPDATE_COMMAND_UI(ID_CLIMATE_MAP, OnUpdateClimateMapCommand)
END_COMMAND_MAP()

CTamrelView::CTamrelView() = default;

CTamrelView::~CTamrelView() = default;

void CTamrelView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame());
    if (frame && !s_bFirstSetupDone) {
        s_bFirstSetupDone = 1;
        frame->SetTitleView(this);
        frame->FitToScreen();
        frame->PlayMusicAfterPresent(kTitleMusic);
    }
    if (frame) {
        frame->SwitchMenu(DeveloperMode ? IDR_MENU_TITLE_DEVELOPER : IDR_MENU_TITLE);
        frame->DrawMenuBar();
    }
    // The picture is converted to screen pixels here, once: a paint only copies it.
    LoadSheet(m_titlePicture, kTitlePicture);
}

void CTamrelView::OnDraw(CDC* dc) {
    if (!m_titlePicture.GetSafeHandle()) return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&m_titlePicture);
    CRect client;
    GetClientRect(&client);
    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

BOOL CTamrelView::OnEraseBkgnd(CDC*) {
    // The picture covers the view; erasing first would only flicker.
    return TRUE;
}

void CTamrelView::OnContextMenu(CWnd* wnd, CPoint point) {
    CRect client;
    GetClientRect(&client);
    CPoint inside = point;
    ScreenToClient(&inside);
    if (client.PtInRect(inside)) {
        // The frame asks before the game ends.
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    CView::OnContextMenu(wnd, point);
}

void CTamrelView::OnClimateMapCommand() {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) doc->SelectClimateMap();
}

void CTamrelView::OnUpdateClimateMapCommand(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }
