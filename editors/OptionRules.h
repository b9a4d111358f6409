#pragma once
// What the scenario-settings screen reads from and writes into the scenario header: which button
// of each row shows the header's value, and which value a button stores. Eighteen settings rows
// (one header field each) and thirty-two hit-rate rows (row 2k + s is the level of weapon kind k
// for side s, 0 Japan or 1 the Allies). A click stores at once; nothing else of the header is
// touched.
#include "editors/OptionLayout.h"

class CSinarioHeader;

class COptionRules {
public:
    // The button that shows the row's stored value; -1 when the value is none of the row's (a
    // damaged file), so that no button claims it.
    static int GetSettingsButton(const CSinarioHeader& header, int row);
    static void StoreSettingsButton(CSinarioHeader& header, int row, int button);
    // The value a button of a settings row stores.
    static int GetStoredValue(int row, int button);

    static int GetHitRateButton(const CSinarioHeader& header, int row);
    static void StoreHitRateButton(CSinarioHeader& header, int row, int button);

    // Either page: 0 settings, 1 hit rates.
    static int GetButton(const CSinarioHeader& header, int page, int row);
    static void StoreButton(CSinarioHeader& header, int page, int row, int button);
};
