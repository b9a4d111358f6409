#include "politics/HistorySettings.h"

#include "politics/HistoryFrame.h"
#include "politics/HistoryOptionDlg.h"
#include "politics/HistoryView.h"

void RunHistorySettings(CWnd* parent, CWnd* historyFrame) {
    CHistoryOptionDlg dlg(parent);
    dlg.DoModal();
    if (auto* frame = dynamic_cast<CHistoryFrame*>(historyFrame)) {
        if (CHistoryView* view = frame->GetHistoryView()) view->Repaginate();
    }
}
