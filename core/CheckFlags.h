#pragma once
// The developer check flags: one process-wide array of ints, a flag on when non-zero. Most of
// them persist in the [CHECK3] section of the INI file.
class CProfileFile;

constexpr int kCheckFlagCount = 101;

// Flag indices, named by their [CHECK3] key; 0 (intelligence rate 100) and 3 (data free) have none.
enum CheckFlagIndex : int {
    CFINTELLIGENCE100 = 0,
    RIGHTCLICK = 1,
    NOEFFECT = 2,
    CFDATAFREE = 3,
    AIRDEVELOPMENTSKIP = 4,
    AIRPRODUCTSKIP = 5,
    INFANTORYPRODUCTSKIP = 6,
    SHIPBUILDSKIP = 7,
    CFESCMAINMAPEND = 8,
    CFMINEPRODUCTSKIP = 9,
    CFMAKEPRODUCTSKIP = 10,
    CFUSAAIRPRODUCT = 11,
    CFUSAAIRROUND = 12,
    CFUSAAIRSORT = 13,
    CFDOGFIGHT = 14,
    CFINTERSEPTRATE100 = 15,
    CFINTERSEPTRATE0 = 16,
    CFNODOGFIGHTEFFECT = 17,
    CFFLEETBOMB = 18,
    CFNOBOMBINGFORCEEFFECT = 19,
    CFUSALANDBATTLE = 20,
    CFLANDBATTLE = 21,
    CFUSALANDOPERATION = 22,
    CFUSALANDOPERATIONSKIP = 23,
    CFWEATHERFINE = 24,
    CFBASEBOMB = 25,
    CFLANDCANNON = 26,
    CFUSALANDPRODUCT = 27,
    CFUSALANDROUND = 28,
    CFUSASEASAIL = 29,
    CFUSASEAOPERATIONSKIP = 30,
    CFUSALANDMOVESKIP = 31,
    CFSTACK100 = 32,
    CFTOUCHMINE100 = 33,
    CFNOSHIPDAMAGEEFFECT = 34,
    CFNOSEABATTLEEFFECT = 35,
    CFSSBATTLE = 36,
    CFSHIPDAMAGE = 37,
    CFSEABATTLECANCEL = 38,
    CFSSBATTLECANCEL = 39,
    CFUSATACTICALTURN = 40,
    CFRUTEPHASESKIP = 41,
    CFOPERATIONSKIP = 42,
    CFSHIPNAME = 43,
    CFTANKDEVELOPMENTSKIP = 44,
    CFUSASETTING = 45,
    CFCLASSDEVELOPMENTSKIP = 46,
    CFTECHNOLOGYDEVELOPMENTSKIP = 47,
    CFTANKPRODUCTSKIP = 48,
    CFUSAOPERATION = 49,
    CFUSAAIROPERATIONSKIP = 50,
    CFUSAAIROPERATION = 51,
    CFUSAAIRMOVE = 52,
    CFUSABOMBTARGET = 53,
    CFSEABATTLE = 54,
    CFUSAAIRMOVESKIP = 55,
    CFSURPRISE = 56,
    CFUSASHIPPRODUCT = 57,
    CFPATROLSKIP = 58,
    CFDAYFIX = 59,
    CFNIGHTFIX = 60,
};
extern int CheckFlags[kCheckFlagCount];

// Clears every flag, then reads the flags that have an INI key from [CHECK3] (default 0).
void LoadCheckFlags(const CProfileFile& profile);
// Writes the flags that have an INI key back to [CHECK3].
void SaveCheckFlags(CProfileFile& profile);
// The [CHECK3] key of a flag, or null for an index that has none.
const char* GetCheckFlagKey(int index);
