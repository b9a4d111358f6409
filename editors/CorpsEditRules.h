#pragma once
// The land-weapon editor's form without a window: which control of form 137 shows which field of
// a land-weapon type, the values the form holds, the names its code combos list (item = code) and
// what a change of one control stores. The completion turn is shown as year, month and period; a
// changed part is put into the stored turn's date and the turn recomputed, and the form is not
// reloaded. The type's record loads any integer, so every field stores what is typed.
#include <span>

#include "platform/String.h"
#include "platform/Types.h"

class CCorps;

class CCorpsEditRules {
public:
    // The selector and the list buttons.
    static constexpr UINT kIdEdit = 1002;
    static constexpr UINT kIdSpinner = 1003;
    static constexpr UINT kTypeList = 1195;
    static constexpr UINT kUp = 1196;
    static constexpr UINT kDown = 1197;
    static constexpr UINT kAppend = 1198;
    static constexpr UINT kDelete = 1199;
    // The fields.
    static constexpr UINT kShortName = 1005;
    static constexpr UINT kName = 1200;
    static constexpr UINT kSecurityFire = 1264;
    static constexpr UINT kAntiPersonnelFire = 1265;
    static constexpr UINT kAntiTankFire = 1266;
    static constexpr UINT kAntiAirFire = 1267;
    static constexpr UINT kDurability = 1268;
    static constexpr UINT kIron = 1284;
    static constexpr UINT kMobilization = 1298;
    static constexpr UINT kNationality = 1321;
    static constexpr UINT kDevelopmentPoints = 1322;
    static constexpr UINT kDevelopmentCost = 1323;
    static constexpr UINT kDevelopmentCategory = 1324;
    static constexpr UINT kDevelopmentOrder = 1325;
    static constexpr UINT kKind = 1326;
    static constexpr UINT kTankKind = 1327;
    static constexpr UINT kDevelopmentStatus = 1328;
    static constexpr UINT kCompletionYear = 1329;
    static constexpr UINT kCompletionMonth = 1330;
    static constexpr UINT kPicture = 1331;
    static constexpr UINT kCompletionPeriod = 1332;
    static constexpr UINT kSecret = 1333;
    static constexpr UINT kWeight = 1334;
    static constexpr UINT kHistory = 1335;
    static constexpr UINT kAmphibious = 1336;
    static constexpr UINT kAirTransport = 1337;
    static constexpr UINT kExtraAntiTankFire = 1369;

    // What the form shows of a type; a code combo's value is its item.
    struct Values {
        CString m_strShortName;
        CString m_strName;
        int m_nAntiPersonnelFire = 0;
        int m_nSecurityFire = 0;
        int m_nAntiTankFire = 0;
        int m_nExtraAntiTankFire = 0;
        int m_nAntiAirFire = 0;
        int m_nDurability = 0;
        int m_nIron = 0;
        int m_nMobilization = 0;
        int m_nWeight = 0;
        int m_nAirTransport = 0;
        int m_bAmphibious = 0;
        int m_nNationality = -1;
        int m_nKind = -1;
        int m_nTankKind = -1;
        int m_nPicture = 0;
        int m_nHistory = 0;
        int m_bSecret = 0;
        int m_nDevelopmentPoints = 0;
        int m_nDevelopmentCost = 0;
        int m_nDevelopmentCategory = -1;
        int m_nDevelopmentOrder = 0;
        int m_nDevelopmentStatus = -1;
        int m_nCompletionYear = 0;
        int m_nCompletionMonth = 0;
        int m_nCompletionPeriod = 0;
    };

    enum class After { Nothing, RefillList };

    // The names of a code combo in item order; empty for any other control.
    static std::span<const char* const> ComboNames(UINT id);
    // Every field as stored (the anti-tank firepower without any bonus), the completion turn split.
    static void Load(const CCorps& type, Values& values);
    // Stores the control's value into its field; RefillList after the full name, which the type
    // list shows.
    static After Store(CCorps& type, const Values& values, UINT id);
    // The stored turn with the part of its date that the control shows replaced.
    static int ReplaceCompletionPart(int turn, UINT id, int value);
};
