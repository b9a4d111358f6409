#pragma once
// What the predecessor's scenario data lacked, supplied by the import: the countries, the
// US-mainland bases, the scenario types, the aircraft development lines, the submarines' diving
// depths and the sea routes. Points are on the old 640 × 400 map.
namespace predecessor {

// The countries by data id; the import creates twelve.
constexpr const char* kCountryNames[] = {"米本土西部", "米本土東部", "英本土",       "英本土",
                                         "ソ連本土",   "中国本土",   "インド洋作戦", "ドイツ派遣",
                                         "パナマ作戦", "米本土作戦", "英軍戦略予備", ""};

// The US-mainland bases in index order; the first seven are the west coast.
struct UsMainlandBaseRow {
    const char* name;
    int factory;
    int factoryScale;
};
constexpr UsMainlandBaseRow kUsMainlandBases[] = {
    {"ｼｱﾄﾙ", 9, 500},      {"ﾀｺﾏ", 10, 300},         {"ｻｸﾗﾒﾝﾄ", 13, 400},      {"ｻﾝﾌﾗﾝｼｽｺ", 11, 200},
    {"ｻﾝﾃﾞｨｴｺﾞ", 12, 300}, {"ﾛｻﾝｾﾞﾙｽ", 13, 350},     {"ﾛﾝｸﾞﾋﾞｰﾁ", 12, 150},    {"ﾎﾟｰﾂﾏｽ", 11, 300},
    {"ﾎﾞｽﾄﾝ", 10, 400},    {"ﾆｭｰﾖｰｸ", 9, 300},       {"ﾆｭｰﾎﾟｰﾄﾆｭｰｽﾞ", 9, 400}, {"ｳｨﾁﾀ", 12, 150},
    {"ｲﾌﾟｼﾗﾝﾃｨ", 12, 50},  {"ﾌｫｰﾄﾜｰｽ", 12, 50},      {"ｶﾝｻｽｼﾃｨ", 13, 50},      {"ﾎﾞﾙﾁﾓｱ", 13, 250},
    {"ﾊﾞｯﾌｧﾛｰ", 14, 350},  {"ﾌｧｰﾐﾝｸﾞﾃﾞｰﾙ", 14, 200}, {"ﾍﾞｽﾍﾟｰｼﾞ", 14, 200},    {"ﾃﾞﾄﾛｲﾄ", 8, 400},
    {"ｸﾞﾗﾝﾄﾞﾌﾞﾗﾝ", 8, 50}, {"ﾜｼﾝﾄﾝ", -1, 0},         {"ｼｶｺﾞ", -1, 0},
};
constexpr int kWestCoastBases = 7;

// The scenario type of each scenario id 0-11.
constexpr int kScenarioTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 1, 6, 7, 0};

// The development lines of the old aircraft tables: the first table's twelve lines (102 types),
// the second table's thirteen (68 types), each line's types in development order.
constexpr int kFirstTableLines[] = {8, 9, 6, 9, 5, 10, 10, 15, 11, 7, 7, 5};
constexpr int kSecondTableLines[] = {7, 9, 5, 8, 5, 7, 7, 5, 4, 2, 2, 3, 4};

// When each type of the second table comes into service (year in two digits, month, period);
// (0, 0, 0) for a type the scenario never brings. A line's later models follow its first by about
// a year each.
struct OldDate {
    int year;
    int month;
    int period;
};
constexpr OldDate kSecondTableCompletion[] = {
    // line 0 (7)
    {42, 6, 1},
    {43, 1, 1},
    {43, 9, 1},
    {44, 4, 1},
    {44, 11, 1},
    {45, 5, 1},
    {0, 0, 0},
    // line 1 (9)
    {42, 3, 1},
    {42, 10, 1},
    {43, 4, 1},
    {43, 10, 1},
    {44, 3, 1},
    {44, 8, 1},
    {45, 1, 1},
    {45, 6, 1},
    {0, 0, 0},
    // line 2 (5)
    {42, 5, 1},
    {43, 3, 1},
    {44, 1, 1},
    {44, 10, 1},
    {0, 0, 0},
    // line 3 (8)
    {42, 2, 1},
    {42, 9, 1},
    {43, 5, 1},
    {43, 12, 1},
    {44, 6, 1},
    {44, 12, 1},
    {45, 6, 1},
    {0, 0, 0},
    // line 4 (5)
    {42, 8, 1},
    {43, 6, 1},
    {44, 4, 1},
    {45, 2, 1},
    {0, 0, 0},
    // line 5 (7)
    {42, 4, 1},
    {42, 12, 1},
    {43, 8, 1},
    {44, 4, 1},
    {44, 12, 1},
    {45, 7, 1},
    {0, 0, 0},
    // line 6 (7)
    {42, 7, 1},
    {43, 2, 1},
    {43, 9, 1},
    {44, 5, 1},
    {45, 1, 1},
    {45, 7, 1},
    {0, 0, 0},
    // line 7 (5)
    {42, 11, 1},
    {43, 10, 1},
    {44, 9, 1},
    {45, 6, 1},
    {0, 0, 0},
    // line 8 (4)
    {43, 3, 1},
    {44, 2, 1},
    {45, 1, 1},
    {0, 0, 0},
    // line 9 (2)
    {44, 6, 1},
    {0, 0, 0},
    // line 10 (2)
    {43, 7, 1},
    {0, 0, 0},
    // line 11 (3)
    {43, 1, 1},
    {44, 3, 1},
    {0, 0, 0},
    // line 12 (4)
    {42, 9, 1},
    {43, 8, 1},
    {44, 7, 1},
    {0, 0, 0},
};

// Diving depths of the old submarine classes, in class order.
constexpr int kDivingDepths[] = {4, 4, 4, 5, 5, 5, 4, 4, 5, 6, 5, 4, 4, 4, 5, 6, 7, 5, 4, 4, 5, 5, 4};

// A sea route between two places: "本土" is country 0, "本国" country 2, any other name the main
// base of that name. Up to five points; x = -1 marks an empty point.
struct OldRoute {
    const char* from;
    const char* to;
    int points[5][2];
};
constexpr OldRoute kSurfaceRoutes[] = {
    {"横須賀", "ﾄﾗｯｸ", {{456, 180}, {470, 160}, {500, 120}, {-1, -1}, {-1, -1}}},
    {"呉", "ﾊﾟﾗｵ", {{410, 190}, {400, 150}, {390, 110}, {-1, -1}, {-1, -1}}},
    {"横須賀", "ｻｲﾊﾟﾝ", {{456, 180}, {470, 140}, {-1, -1}, {-1, -1}, {-1, -1}}},
    {"ﾄﾗｯｸ", "ｸｪｾﾞﾘﾝ", {{500, 120}, {540, 110}, {-1, -1}, {-1, -1}, {-1, -1}}},
    {"ｳｪｰｸ", "本土", {{560, 150}, {600, 160}, {638, 170}, {-1, -1}, {-1, -1}}},
    {"ﾄﾗｯｸ", "本国", {{500, 120}, {470, 260}, {420, 398}, {-1, -1}, {-1, -1}}},
};

// A submarine patrol route: a start point and up to 17 further points, ended by -1. The start's x
// tells whose it is: 638 country 0, 1 country 2, 418 "ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ", 279 "ｳﾗｼﾞｵｽﾄｯｸ".
struct OldSubmarineRoute {
    int start[2];
    int points[17][2];
};
constexpr int kPetropavlovskStart = 418;
constexpr int kVladivostokStart = 279;
constexpr int kCountry0Start = 638;
constexpr int kCountry2Start = 1;
constexpr OldSubmarineRoute kSubmarineRoutes[] = {
    {{638, 170}, {{600, 160}, {560, 150}, {520, 140}, {-1, -1}}},
    {{638, 200}, {{590, 190}, {540, 180}, {-1, -1}}},
    {{638, 120}, {{580, 110}, {530, 100}, {500, 120}, {-1, -1}}},
    {{1, 300}, {{40, 280}, {90, 250}, {-1, -1}}},
    {{1, 250}, {{50, 230}, {110, 210}, {150, 200}, {-1, -1}}},
    {{418, 60}, {{440, 90}, {460, 130}, {-1, -1}}},
    {{418, 60}, {{480, 70}, {520, 90}, {-1, -1}}},
    {{279, 120}, {{300, 140}, {330, 160}, {-1, -1}}},
    {{279, 120}, {{310, 110}, {350, 120}, {-1, -1}}},
};

} // namespace predecessor
