#include "core/CheckFlags.h"

#include "platform/Profile.h"

int CheckFlags[kCheckFlagCount];

namespace {

constexpr const char* kCheckFlagSection = "CHECK3";

// By flag index. Flags 0 (intelligence rate 100) and 3 (data free) have no key on purpose: they
// must start off in every run. Indices 61 and up carry no flag.
constexpr const char* kCheckFlagKeys[kCheckFlagCount] = {
    nullptr,                       // 0
    "RIGHTCLICK",                  // 1
    "NOEFFECT",                    // 2
    nullptr,                       // 3
    "AIRDEVELOPMENTSKIP",          // 4
    "AIRPRODUCTSKIP",              // 5
    "INFANTORYPRODUCTSKIP",        // 6
    "SHIPBUILDSKIP",               // 7
    "CFESCMAINMAPEND",             // 8
    "CFMINEPRODUCTSKIP",           // 9
    "CFMAKEPRODUCTSKIP",           // 10
    "CFUSAAIRPRODUCT",             // 11
    "CFUSAAIRROUND",               // 12
    "CFUSAAIRSORT",                // 13
    "CFDOGFIGHT",                  // 14
    "CFINTERSEPTRATE100",          // 15
    "CFINTERSEPTRATE0",            // 16
    "CFNODOGFIGHTEFFECT",          // 17
    "CFFLEETBOMB",                 // 18
    "CFNOBOMBINGFORCEEFFECT",      // 19
    "CFUSALANDBATTLE",             // 20
    "CFLANDBATTLE",                // 21
    "CFUSALANDOPERATION",          // 22
    "CFUSALANDOPERATIONSKIP",      // 23
    "CFWEATHERFINE",               // 24
    "CFBASEBOMB",                  // 25
    "CFLANDCANNON",                // 26
    "CFUSALANDPRODUCT",            // 27
    "CFUSALANDROUND",              // 28
    "CFUSASEASAIL",                // 29
    "CFUSASEAOPERATIONSKIP",       // 30
    "CFUSALANDMOVESKIP",           // 31
    "CFSTACK100",                  // 32
    "CFTOUCHMINE100",              // 33
    "CFNOSHIPDAMAGEEFFECT",        // 34
    "CFNOSEABATTLEEFFECT",         // 35
    "CFSSBATTLE",                  // 36
    "CFSHIPDAMAGE",                // 37
    "CFSEABATTLECANCEL",           // 38
    "CFSSBATTLECANCEL",            // 39
    "CFUSATACTICALTURN",           // 40
    "CFRUTEPHASESKIP",             // 41
    "CFOPERATIONSKIP",             // 42
    "CFSHIPNAME",                  // 43
    "CFTANKDEVELOPMENTSKIP",       // 44
    "CFUSASETTING",                // 45
    "CFCLASSDEVELOPMENTSKIP",      // 46
    "CFTECHNOLOGYDEVELOPMENTSKIP", // 47
    "CFTANKPRODUCTSKIP",           // 48
    "CFUSAOPERATION",              // 49
    "CFUSAAIROPERATIONSKIP",       // 50
    "CFUSAAIROPERATION",           // 51
    "CFUSAAIRMOVE",                // 52
    "CFUSABOMBTARGET",             // 53
    "CFSEABATTLE",                 // 54
    "CFUSAAIRMOVESKIP",            // 55
    "CFSURPRISE",                  // 56
    "CFUSASHIPPRODUCT",            // 57
    "CFPATROLSKIP",                // 58
    "CFDAYFIX",                    // 59
    "CFNIGHTFIX",                  // 60
};

} // namespace

const char* GetCheckFlagKey(int index) {
    if (index < 0 || index >= kCheckFlagCount) return nullptr;
    return kCheckFlagKeys[index];
}

void LoadCheckFlags(const CProfileFile& profile) {
    for (int i = 0; i < kCheckFlagCount; ++i) {
        CheckFlags[i] = 0;
        if (const char* key = kCheckFlagKeys[i]) CheckFlags[i] = profile.GetProfileInt(kCheckFlagSection, key, 0);
    }
}

void SaveCheckFlags(CProfileFile& profile) {
    for (int i = 0; i < kCheckFlagCount; ++i) {
        if (const char* key = kCheckFlagKeys[i]) profile.WriteProfileInt(kCheckFlagSection, key, CheckFlags[i]);
    }
}
