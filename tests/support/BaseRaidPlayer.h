#pragma once
// The base raid screen up on the frame played to its end as a player who goes on from every
// panel (Enter) and every settled hit window, moving the virtual clock while it animates; onPanel
// sees the screen at each panel before Enter. The screen may still be on its way (a strike group
// flying to its target). True when the main map is back after it.
#include <functional>

#include "airops/BombingBaseView.h"
#include "platform/HeadlessHarness.h"
#include "shell/MainFrame.h"
#include "shell/ShipDamageWnd.h"

inline bool PlayBaseRaidToMap(CHeadlessHarness& h, CMainFrame& frame,
                              const std::function<void(CBombingBaseView&)>& onPanel = {}) {
    bool seen = false;
    for (int step = 0; step < 20000; ++step) {
        h.PumpUntilIdle();
        auto* raid = dynamic_cast<CBombingBaseView*>(frame.m_pBombingBaseView);
        seen = seen || raid;
        if (!raid) {
            if (seen && frame.GetActiveView() == frame.m_pMainMapView) return true;
            h.AdvanceTime(50);
            continue;
        }
        if (raid->WaitsForContinue()) {
            if (onPanel && !raid->GetDamageWnd()) onPanel(*raid);
            h.Key(VK_RETURN);
        } else {
            h.AdvanceTime(50);
        }
    }
    return false;
}
