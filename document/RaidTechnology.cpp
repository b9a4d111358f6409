#include "document/RaidTechnology.h"

#include "industry/Technology.h"
#include "model/BasePoint.h"

RaidTechnology ReadRaidTechnology(const CTechnology& technology) {
    RaidTechnology raid;
    raid.alliedVtFuse = technology.HasVtFuse() != 0;
    raid.guidedTorpedo[kSideJapan] = technology.HasJapaneseGuidedTorpedo();
    raid.guidedTorpedo[kSideAllied] = technology.HasAlliedGuidedTorpedo();
    raid.japaneseGuidedBomb = technology.HasJapaneseGuidedBomb();
    return raid;
}
