#pragma once
// The fixed tables of the ship classes: nationalities, the 29 ship types with the two ways they
// are grouped, the weapons the armament slots index, and the names the editors and data sheets
// show for the codes a class stores. Every table is indexed by that code.

// Ranges are counted in steps of 400 km of sailing (25 cells of the map grid): a class's fuel over
// its consumption, a ship's or a force's range, and the fuel burnt over a distance.
constexpr int kRangeStepKm = 400;

// --- nationality
constexpr int kClassNationJapan = 0;
constexpr int kClassNationUsa = 1;
constexpr int kClassNationBritain = 2;
constexpr int kClassNationDutch = 3;
constexpr int kClassNationSoviet = 4;
constexpr int kClassNationFrance = 5;
constexpr int kClassNationThai = 6;
// The Allies' common merchant hulls: transports and tankers any Allied yard may build.
constexpr int kClassNationAllied = 7;
constexpr const char* kClassNationNames[] = {"日本", "米国", "英国", "ｵﾗﾝﾀﾞ", "ソ連", "ﾌﾗﾝｽ", "ﾀｲ", "連合軍"};

// --- ship categories. Tallies and fleet lists group by the display category; loading, aircraft
// rules and the Allied choices go by the role category, under which the auxiliary carrier and the
// merchant cruiser are the merchant hulls they were converted from.
constexpr int kShipCategoryCarrier = 0;
constexpr int kShipCategoryBattleship = 1;
constexpr int kShipCategoryCruiser = 2;
constexpr int kShipCategoryLargeTransport = 3;
constexpr int kShipCategorySeaplaneTender = 4;
constexpr int kShipCategoryOther = 5;
constexpr int kShipCategorySmall = 6;
constexpr int kShipCategorySubmarine = 7;
constexpr int kShipCategoryMerchant = 8;
constexpr int kShipCategoryCount = 9;

// Size groups of the role categories: warships, small ships, submarines, merchant ships.
constexpr int kShipGroupWarship = 0;
constexpr int kShipGroupSmall = 1;
constexpr int kShipGroupSubmarine = 2;
constexpr int kShipGroupMerchant = 3;
constexpr int kShipGroupOfRoleCategory[kShipCategoryCount] = {0, 0, 0, 0, 0, 0, 1, 2, 3};

// --- ship types
struct ShipTypeSpec {
    const char* name;
    const char* shortName;
    int displayCategory;
    int roleCategory;
};

constexpr int kShipTypeCount = 29;
constexpr ShipTypeSpec kShipTypes[kShipTypeCount] = {
    {"装甲空母", "装空", 0, 0},   {"空母", "空母", 0, 0},       {"軽空母", "軽空", 0, 0},
    {"護衛空母", "護空", 0, 0},   {"戦艦", "戦艦", 1, 1},       {"巡洋戦艦", "巡戦", 1, 1},
    {"航空戦艦", "航戦", 1, 1},   {"重巡", "重巡", 2, 2},       {"軽巡", "軽巡", 2, 2},
    {"航空巡洋艦", "航巡", 2, 2}, {"練習巡洋艦", "練巡", 2, 2}, {"海防巡洋艦", "海巡", 2, 2},
    {"大型輸送艦", "大輸", 3, 3}, {"航空輸送艦", "航輸", 3, 3}, {"水上機母艦", "水母", 4, 4},
    {"工作艦", "工作", 5, 5},     {"駆逐艦", "駆逐", 6, 6},     {"海防艦", "海防", 6, 6},
    {"水雷艇", "水雷", 6, 6},     {"護衛駆逐艦", "護駆", 6, 6}, {"通報艦", "通報", 6, 6},
    {"小型輸送艦", "小輸", 6, 6}, {"潜水艦", "潜水", 7, 7},     {"航空潜水艦", "航潜", 7, 7},
    {"輸送潜水艦", "輸潜", 7, 7}, {"輸送船", "輸送", 8, 8},     {"タンカー", "ﾀﾝｶｰ", 8, 8},
    {"補助空母", "補空", 5, 8},   {"特設巡洋艦", "特巡", 5, 8},
};

constexpr int kShipTypeEscortCarrier = 3;
constexpr int kShipTypeLargeTransport = 12;
constexpr int kShipTypeAircraftTransport = 13;
constexpr int kShipTypeDestroyer = 16;
constexpr int kShipTypeEscortDestroyer = 19;
constexpr int kShipTypeSmallTransport = 21;
constexpr int kShipTypeSubmarine = 22;
constexpr int kShipTypeTransportSubmarine = 24;
constexpr int kShipTypeTransport = 25;
constexpr int kShipTypeTanker = 26;
constexpr int kShipTypeAuxiliaryCarrier = 27;
constexpr int kShipTypeMerchantCruiser = 28;

// --- weapons of the armament slots
constexpr int kWeaponKindGun = 0;
constexpr int kWeaponKindHighAngleGun = 1;
constexpr int kWeaponKindMachineGun = 2;
constexpr int kWeaponKindDepthCharge = 3;

struct ShipWeaponSpec {
    const char* name;
    int calibreClass; // what the ship and bombardment rules match a gun by
    int penetration;
    int power;
    int kind;
    int ammoPerUse;
    // The weapon the mounts are counted under: a high-angle gun counts as the surface gun of its
    // calibre.
    int tallyCode;
};

constexpr int kShipWeaponCount = 29;
constexpr ShipWeaponSpec kShipWeapons[kShipWeaponCount] = {
    {"51cm砲", 19, 50, 71, 0, 200, 0},   {"46cm砲", 18, 46, 52, 0, 150, 1},   {"40cmＬ砲", 17, 42, 40, 0, 120, 2},
    {"40cm砲", 16, 39, 40, 0, 120, 3},   {"38cm砲", 15, 37, 36, 0, 100, 4},   {"36cmＬ砲", 14, 37, 31, 0, 80, 5},
    {"36cm砲", 13, 33, 31, 0, 80, 6},    {"30cm砲", 12, 28, 20, 0, 60, 7},    {"20cm砲", 11, 16, 11, 0, 25, 8},
    {"18cm砲", 10, 13, 9, 0, 20, 9},     {"15cm砲", 9, 10, 7, 0, 9, 10},      {"15cm高角砲", 9, 10, 7, 1, 9, 11},
    {"14cm砲", 8, 9, 6, 0, 8, 12},       {"13.3cm高角砲", 8, 8, 6, 1, 6, 13}, {"12.7cm砲", 7, 8, 5, 0, 5, 14},
    {"12.7cm高角砲", 7, 8, 5, 1, 5, 14}, {"12cm砲", 6, 7, 4, 0, 4, 16},       {"12cm高角砲", 6, 7, 4, 1, 4, 16},
    {"11.4cm砲", 5, 6, 3, 0, 4, 18},     {"11.4cm高角砲", 5, 6, 3, 1, 4, 18}, {"10cm砲", 3, 5, 2, 0, 3, 20},
    {"10cm高角砲", 3, 5, 2, 1, 3, 20},   {"8cm砲", 1, 3, 1, 0, 1, 22},        {"8cm高角砲", 1, 3, 1, 1, 1, 22},
    {"機銃", 0, 0, 0, 2, 0, 24},         {"61cm発射管", 4, 0, 34, 0, 24, 25}, {"53cm発射管", 2, 0, 26, 0, 15, 26},
    {"46cm発射管", 1, 0, 20, 0, 9, 27},  {"爆雷投射機", 0, 0, 10, 3, 8, 28},
};

constexpr int kWeaponNone = -1;
constexpr int kWeaponDepthCharge = 28;
constexpr const char* kWeaponNoneName = "なし";

// --- transport speed levels of the merchant hulls
constexpr const char* kTransportLevelNames[] = {"なし", "低速", "中速", "高速"};

// --- development
constexpr int kClassDevelopmentWarship = 0;
constexpr int kClassDevelopmentTransport = 1;
constexpr int kClassDevelopmentSubmarine = 2;
constexpr int kClassDevelopmentNone = 3;
// The special submarine that a turn event adds to the submarine line.
constexpr int kClassDevelopmentSpecialSubmarine = 4;
constexpr const char* kClassDevelopmentCategoryNames[] = {"戦闘艦系", "輸送船系", "潜水艦系", "開発外",
                                                          "特殊開発潜水艦"};

constexpr int kClassStatusUndeveloped = 0;
constexpr int kClassStatusInDevelopment = 1;
constexpr int kClassStatusPrototype = 2;
constexpr int kClassStatusFinished = 3;
constexpr int kClassStatusCancelled = 4;
constexpr const char* kClassStatusNames[] = {"未開発", "開発中", "試作完成", "開発終了", "開発中止"};

// Development orders at or above this are outside every line's queue.
constexpr int kClassDevelopmentOrderLimit = 100;
