#include "shell/MessageNotice.h"

#include "core/Notice.h"
#include "document/NoticeAbout.h"
#include "platform/MessageBox.h"
#include "platform/WinApp.h"
#include "shell/FrameAccess.h"
#include "shell/MainMapScreen.h"
#include "shell/MapSelectionCommands.h"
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
        dlg.m_strPicture = notice.picture;
        dlg.m_bRestoreCursor = notice.restoreCursor ? 1 : 0;
        return static_cast<int>(dlg.DoModal());
    }
};

// The main map's marker blink for a notice about an object: only on the main map in front, and
// only while it runs no animation of its own (a move or a flight keeps its timer).
class CMapMarkerBlink : public IMarkerBlink {
public:
    void BlinkMarker(CBasePoint* object) override {
        CMainFrame* frame = GetMainFrame();
        IMainMapScreen* map = frame ? MapSelectionCommands::GetActiveMainMap(*frame) : nullptr;
        if (!object) {
            if (map && m_bBlinking) map->BlinkMarker(nullptr);
            m_bBlinking = false;
            return;
        }
        if (!map || !map->IsIdle()) return;
        map->BlinkMarker(object);
        m_bBlinking = true;
    }

private:
    bool m_bBlinking = false;
};

} // namespace

void InstallMessageNotices() {
    static CMessageNoticeReceiver receiver;
    SetNoticeReceiver(&receiver);
    static CMapMarkerBlink blink;
    SetMarkerBlink(&blink);
}
