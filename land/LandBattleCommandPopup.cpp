/*
 * Keeps the land battle's command pop-up alive between opening and closing, and decides which
 * pop-up the screens get. Callers fetch it through the getter, which hands out one shared
 * window-backed object unless another has been installed, so an Open and a later Close reach the
 * same window.
 */
#include "land/LandBattleCommandPopup.h"

#include <memory>

#include "land/LandBattleCommandWnd.h"

namespace {

// The pop-up window over the screen.
class CCommandPopupWindow : public ILandBattleCommandPopup {
public:
    bool Open(CWnd& screen, int mode, const CRect& anchor, int currentCommand,
              const ILandBattleCommandAvailability& availability) override {
        Close();
        m_pWnd = std::make_unique<CLandBattleCommandWnd>();
        // Create builds the rules from these fields and the window places itself by them while it
        // is being created, so they must be set first.
        m_pWnd->m_nMode = mode;
        m_pWnd->m_rcAnchor = anchor;
        m_pWnd->m_nCurrentCommand = currentCommand;
        m_pWnd->m_pAvailability = &availability;
        if (m_pWnd->Create(&screen)) return true;
        m_pWnd.reset();
        return false;
    }
    void Close() override {
        // Destroyed while the object is still whole, so its OnDestroy can give back the mouse
        // capture.
        if (m_pWnd && m_pWnd->GetSafeHwnd()) m_pWnd->DestroyWindow();
        m_pWnd.reset();
    }
    bool IsOpen() const override { return m_pWnd != nullptr; }

private:
    std::unique_ptr<CLandBattleCommandWnd> m_pWnd;
};

CCommandPopupWindow& WindowPopup() {
    static CCommandPopupWindow popup;
    return popup;
}

ILandBattleCommandPopup* g_installed = nullptr;

} // namespace

ILandBattleCommandPopup* SetLandBattleCommandPopup(ILandBattleCommandPopup* popup) {
    ILandBattleCommandPopup* before = g_installed;
    g_installed = popup;
    return before;
}

ILandBattleCommandPopup* GetLandBattleCommandPopup() { return g_installed ? g_installed : &WindowPopup(); }
