#pragma once
// The fixed tables of the aircraft types: the names the editors and data sheets show for each
// code, the six mission rows, the bombs and the development categories. Every table is indexed
// by the code the type stores.

// --- nationality: 0 and 1 fly for Japan, the rest for the Allies
constexpr int kAirNationNavy = 0;
constexpr int kAirNationArmy = 1;
constexpr int kAirNationUsa = 2;
constexpr int kAirNationBritain = 3;
constexpr int kAirNationSoviet = 4;
constexpr int kAirNationDutch = 5;
constexpr const char* kAirNationNames[] = {"日本海軍", "日本陸軍", "米国", "英国", "ソ連", "ｵﾗﾝﾀﾞ"};

constexpr const char* kAirKindNames[] = {"艦上戦闘機", "陸上戦闘機", "双発戦闘機", "水上機",     "偵察機", "重爆撃機",
                                         "艦上爆撃機", "軽爆撃機",   "飛行艇",     "輸送飛行艇", "輸送機"};
constexpr int kAirKindCarrierFighter = 0;
constexpr int kAirKindLandFighter = 1;
constexpr int kAirKindTwinFighter = 2;
constexpr int kAirKindSeaplane = 3;
constexpr int kAirKindHeavyBomber = 5;
constexpr int kAirKindCarrierBomber = 6;
constexpr int kAirKindLightBomber = 7;
constexpr int kAirKindFlyingBoat = 8;
constexpr int kAirKindTransportFlyingBoat = 9;
constexpr int kAirKindTransport = 10;

// Take-off classes 2-4 need water, not a runway or a deck.
constexpr const char* kAirTakeoffNames[] = {"艦載機", "陸上機", "水上機", "水上艦載機", "特殊水上機"};
constexpr int kAirTakeoffShipSeaplane = 3;

constexpr int kAirRoleFighter = 0;
constexpr int kAirRoleBomber = 1;
constexpr const char* kAirRoleNames[] = {"戦闘機", "爆撃機"};
constexpr const char* kAirRoleLetters[] = {"Ｆ", "Ｂ"};

// --- the mission rows, in the order every type stores them
constexpr int kMissionMove = 0;
constexpr int kMissionIntercept = 1;
constexpr int kMissionBomb1 = 2;
constexpr int kMissionBomb2 = 3;
constexpr int kMissionRecon = 4;
constexpr int kMissionAirborne = 5;
constexpr int kMissionCount = 6;
constexpr const char* kMissionNames[kMissionCount] = {"移動", "迎撃", "爆撃１", "爆撃２", "偵察", "空挺"};

// --- bombs; a row without bombs has bomb type -1
constexpr int kBombNone = -1;
constexpr int kBombTorpedo = 0;
constexpr int kBombSmall = 1;
constexpr int kBombMedium = 2;
constexpr int kBombLarge = 3;
constexpr const char* kBombNoneName = "なし";

struct BombTableEntry {
    const char* longName;
    const char* shortName;
    int ammoPerBomb;
    int penetration;
    int power;
    int loadWeight;
};
constexpr BombTableEntry kBombTableEntrys[] = {
    {"航空魚雷", "魚雷", 100, 0, 20, 4},
    {"小型爆弾", "小型", 25, 3, 10, 1},
    {"中型爆弾", "中型", 50, 8, 20, 2},
    {"大型爆弾", "大型", 80, 13, 30, 3},
};

// --- development: categories 0-11 are Japanese lines developed with points, 12-25 Allied lines
// that come into service by date
constexpr int kAirFirstAlliedCategory = 12;
constexpr const char* kAirDevelopmentCategoryNames[] = {
    "日本海軍艦上戦闘機", "日本海軍陸上戦闘機", "日本海軍双発戦闘機", "日本海軍水上機",     "日本海軍偵察機",
    "日本海軍攻撃機",     "日本海軍爆撃機",     "日本陸軍戦闘機",     "日本陸軍双発戦闘機", "日本陸軍軽爆撃機",
    "日本陸軍重爆撃機",   "日本陸軍偵察機",     "米艦上戦闘機",       "米陸上戦闘機",       "米双発戦闘機",
    "米艦上爆撃機",       "米水上機",           "米重爆撃機",         "米軽爆撃機",         "英戦闘機",
    "英軽爆撃機",         "英艦上戦闘機",       "英艦上攻撃機",       "露戦闘機",           "露軽爆撃機",
    "露重爆撃機"};

// A Japanese type's remaining points: 0 when finished, -1 when cancelled.
constexpr int kAirDevelopmentFinished = 0;
constexpr int kAirDevelopmentCancelled = -1;
// An Allied type's development state.
constexpr int kAirStateUndeveloped = 0;
constexpr int kAirStateOldModel = 1;
constexpr int kAirStateNewModel = 2;
constexpr const char* kAirStateNames[] = {"未開発", "旧式機", "新型機"};
