#include "shell/MessageNotice.h"

#include "core/Notice.h"
#include "platform/MessageBox.h"
#include "platform/WinApp.h"
#include "shell/MessageDlg.h"

namespace {

class CMessageNoticeReceiver : public INoticeReceiver {
public:
    int ShowNotice(const Notice& notice) override {
        if (notice.plainBox) return AfxMessageBox(notice.text.GetString());
        CMessageDlg dlg(AfxGetMainWnd());
        dlg.m_nStyle = notice.style;
        dlg.m_strCaption = notice.caption;
        dlg.m_strText = notice.text;
        dlg.m_nDefaultButton = notice.defaultButton;
        return static_cast<int>(dlg.DoModal());
    }
};

} // namespace

void InstallMessageNotices() {
    static CMessageNoticeReceiver receiver;
    SetNoticeReceiver(&receiver);
}
