// The main frame's command of the battle-history settings.
#include "politics/HistoryFrame.h"
#include "politics/HistoryOptionDlg.h"
#include "politics/HistoryView.h"
#include "shell/MainFrame.h"

void CMainFrame::ShowHistorySettings() {
    CHistoryOptionDlg dlg(this);
    dlg.DoModal();
    // What the log keeps may have changed: an open window pages it again.
    if (auto* frame = dynamic_cast<CHistoryFrame*>(m_pHistoryFrame)) {
        if (CHistoryView* view = frame->GetHistoryView()) view->Repaginate();
    }
}
