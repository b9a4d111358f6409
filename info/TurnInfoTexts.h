#pragma once
// The texts of the turn information: the scenario, the current and the last turn as dates, the
// season, the Japanese bases at the start and now, the factory scale of the Japanese-held home
// bases, and the aircrew skills (fighter and bomber) of the five air forces shown. Computed once
// from the document when the dialog opens.
#include "platform/String.h"

class CTamrelDoc;

// The forces whose skills are shown, in row order: navy, army, United States, Britain, Soviet
// Union. The Netherlands' skills are kept but not shown.
inline constexpr int kTurnInfoSkillForces = 5;

struct TurnInfoTexts {
    CString scenarioName;
    CString currentDate; // "%d年%2d月第%2dターン"
    CString lastDate;
    CString season; // 春, 夏, 秋 or 冬
    CString basesAtStart;
    CString basesNow;
    CString homeFactoryScale;
    // [force][0] fighter, [force][1] bomber.
    CString skills[kTurnInfoSkillForces][2];

    static TurnInfoTexts FromDocument(const CTamrelDoc& doc);
};
