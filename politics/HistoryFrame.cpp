#include "politics/HistoryFrame.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "platform/Menu.h"
#include "politics/HistoryTextExport.h"
#include "politics/HistoryView.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CHistoryFrame, CPopupFrame)

BEGIN_COMMAND_MAP(CHistoryFrame, CPopupFrame)
ON_COMMAND_RANGE(ID_HISTORY_FIRST_PAGE, CHistoryPages::kLastPageCommand, OnPage)
ON_UPDATE_COMMAND_UI_RANGE(ID_HISTORY_FIRST_PAGE, CHistoryPages::kLastPageCommand, OnUpdatePage)
ON_COMMAND(ID_HISTORY_NORMAL, OnDisplayMode)
ON_COMMAND(ID_HISTORY_SHIPS_ONLY, OnDisplayMode)
ON_COMMAND(ID_HISTORY_CAPTURES_ONLY, OnDisplayMode)
ON_COMMAND(ID_HISTORY_NO_PRODUCTION, OnDisplayMode)
ON_UPDATE_COMMAND_UI(ID_HISTORY_NORMAL, OnUpdateDisplayMode)
ON_UPDATE_COMMAND_UI(ID_HISTORY_SHIPS_ONLY, OnUpdateDisplayMode)
ON_UPDATE_COMMAND_UI(ID_HISTORY_CAPTURES_ONLY, OnUpdateDisplayMode)
ON_UPDATE_COMMAND_UI(ID_HISTORY_NO_PRODUCTION, OnUpdateDisplayMode)
ON_COMMAND(ID_HISTORY_TEXT_EXPORT, OnExportText)
END_COMMAND_MAP()

void CHistoryFrame::Install() {
    CPopupFrameKinds::Install(PopupKind::History,
                              {RUNTIME_CLASS(CHistoryFrame), RUNTIME_CLASS(CHistoryView), nullptr, nullptr});
}

CHistoryView* CHistoryFrame::GetHistoryView() const {
    if (auto* view = dynamic_cast<CHistoryView*>(GetActiveView())) return view;
    return dynamic_cast<CHistoryView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

CTamrelDoc* CHistoryFrame::Document() const {
    CHistoryView* view = GetHistoryView();
    return view ? view->GetTamrelDoc() : nullptr;
}

int CHistoryFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CPopupFrame::OnCreate(cs) == -1) return -1;
    // The window's own bar in place of whatever it was made with.
    if (HMENU menu = ::LoadMenu(IDR_MENU_HISTORY)) {
        HMENU old = ::GetMenu(m_hWnd);
        ::SetMenu(m_hWnd, menu);
        m_hMenuDefault = menu;
        if (old) ::DestroyMenu(old);
    }
    return 0;
}

void CHistoryFrame::OnPage(UINT id) {
    if (CHistoryView* view = GetHistoryView()) view->ShowPage(static_cast<int>(id - ID_HISTORY_FIRST_PAGE));
}

void CHistoryFrame::OnUpdatePage(CCmdUI* cmdUI) {
    CHistoryView* view = GetHistoryView();
    if (!view) {
        cmdUI->Enable(FALSE);
        return;
    }
    const CHistoryPages::CommandState state = view->GetPages().PageCommandState(cmdUI->m_nID);
    cmdUI->Enable(state.enabled);
    cmdUI->SetCheck(state.checked ? 1 : 0);
}

void CHistoryFrame::OnDisplayMode(UINT id) {
    CTamrelDoc* doc = Document();
    const int mode = CHistoryPages::ModeOfCommand(id);
    if (!doc || mode < 0) return;
    doc->m_SinarioHeader.m_nHistoryDisplay = mode;
    if (CHistoryView* view = GetHistoryView()) view->Repaginate();
}

void CHistoryFrame::OnUpdateDisplayMode(CCmdUI* cmdUI) {
    const CTamrelDoc* doc = Document();
    cmdUI->SetCheck(doc && CHistoryPages::ModeOfCommand(cmdUI->m_nID) == doc->m_SinarioHeader.m_nHistoryDisplay);
}

void CHistoryFrame::OnExportText() {
    CHistoryView* view = GetHistoryView();
    CMainFrame* mainFrame = GetMainFrame();
    if (!view || !mainFrame) return;
    // Nothing may change the log while it is written, and the main windows say so.
    CWnd* largeMap = mainFrame->m_pLargeMapFrame;
    mainFrame->EnableWindow(FALSE);
    if (largeMap) largeMap->EnableWindow(FALSE);
    mainFrame->SetDataWindowBusy(1);

    CString folder;
    if (!GetDesktopPath(folder)) folder = GetAppFolder();
    Notice question;
    question.style = 1;
    question.caption = HistoryTextExport::kQuestionCaption;
    question.text = HistoryTextExport::QuestionText(folder);
    question.defaultButton = kNoticeYes;
    // A file that cannot be written is left as it was, and nothing is said.
    if (ShowNotice(question) == kNoticeYes) view->ExportText(HistoryTextExport::PathIn(folder));

    mainFrame->SetDataWindowBusy(0);
    mainFrame->EnableWindow(TRUE);
    if (largeMap && mainFrame->m_pLargeMapFrame == largeMap) largeMap->EnableWindow(TRUE);
}
