#pragma once
// The mission codes of an air group, as the organisers, the strike group and the battle screens
// share them.
enum AirMissionCode : int {
    kAirMissionTransfer = 0,             // 移動: flies to the target and lands there
    kAirMissionPatrol = 1,               // 哨戒
    kAirMissionHighAltitudeBombing = 2,  // 爆撃・高高度
    kAirMissionNightBombing = 3,         // 爆撃・夜間
    kAirMissionDayBombing = 4,           // 爆撃・昼間
    kAirMissionInterceptHigh = 5,        // 迎撃・高高度
    kAirMissionInterceptNight = 6,       // 迎撃・夜間
    kAirMissionInterceptDay = 7,         // 迎撃・昼間
    kAirMissionInterceptOther = 8,       // 迎撃（その他）
    kAirMissionReconnaissance = 9,       // 偵察
    kAirMissionAirborne = 10,            // 空挺
    kAirMissionStrategicHigh = 11,       // 戦略爆撃・高高度
    kAirMissionStrategicNight = 12,      // 戦略爆撃・夜間
    kAirMissionStrategicDay = 13,        // 戦略爆撃・昼間
    kAirMissionCounterAttack = 14,       // 航空反撃: no flight on the map
};
constexpr int kAirMissionCodeCount = 15;

// The names the program writes for each code.
constexpr const char* kAirMissionCodeNames[kAirMissionCodeCount] = {
    "移動", "哨戒", "爆撃・高高度", "爆撃・夜間", "爆撃・昼間", "迎撃・高高度", "迎撃・夜間", "迎撃・昼間",
    "迎撃（その他）", "偵察", "空挺", "戦略爆撃・高高度", "戦略爆撃・夜間", "戦略爆撃・昼間", "航空反撃"};

// The mission of the interceptors that rise against a raid of the mission: a counter-attack is met
// as a day raid over a fleet, anything else not named as an interception of the other kind.
constexpr int InterceptionMissionAgainst(int raidMission, bool fromFleet) {
    switch (raidMission) {
    case kAirMissionHighAltitudeBombing:
    case kAirMissionStrategicHigh: return kAirMissionInterceptHigh;
    case kAirMissionNightBombing:
    case kAirMissionStrategicNight: return kAirMissionInterceptNight;
    case kAirMissionDayBombing:
    case kAirMissionAirborne:
    case kAirMissionStrategicDay: return kAirMissionInterceptDay;
    case kAirMissionCounterAttack: return fromFleet ? kAirMissionInterceptDay : kAirMissionInterceptOther;
    default: return kAirMissionInterceptOther;
    }
}

// The caption of the messages about a mission's group; empty for the missions that have none.
constexpr const char* AirMissionCaption(int mission) {
    switch (mission) {
    case kAirMissionHighAltitudeBombing: return "高高度爆撃";
    case kAirMissionNightBombing: return "夜間爆撃";
    case kAirMissionDayBombing: return "昼間爆撃";
    case kAirMissionReconnaissance: return "偵察";
    case kAirMissionAirborne: return "空挺";
    case kAirMissionStrategicHigh:
    case kAirMissionStrategicNight:
    case kAirMissionStrategicDay: return "戦略爆撃";
    case kAirMissionCounterAttack: return "航空反撃";
    default: return "";
    }
}

// What one slot of a raid on a base attacks.
enum AirAttackKind : int {
    kAirAttackUnits = 0,          // 部隊
    kAirAttackFactory = 1,        // 工場
    kAirAttackAirfield = 2,       // 飛行場
    kAirAttackFortifications = 3, // 陣地
    kAirAttackShipsInPort = 4,    // 港
};

// The kind of ship a raid aims its bombs at; kShipTargetAny takes whatever ship it meets.
enum ShipTargetCategory : int {
    kShipTargetBattleship = 0,
    kShipTargetCarrier = 1,
    kShipTargetCruiser = 2,
    kShipTargetSmall = 3,
    kShipTargetSubmarine = 4,
    kShipTargetMerchant = 5,
    kShipTargetAny = 6,
};
constexpr int kShipTargetCategoryCount = 7;
constexpr const char* kShipTargetNames[kShipTargetCategoryCount] = {"戦艦",   "空母",         "巡洋艦", "小型艦",
                                                                    "潜水艦", "商船(その他)", "フリー"};
