#pragma once
// The fixed tables of the land-weapon types: the names the editors and data sheets show for each
// code. Every table is indexed by the code the type stores.

// Kinds 0-6 are infantry counted in units (部隊); kind 7 is armour counted in vehicles (両).
constexpr int kCorpsKindAttack = 0;
constexpr int kCorpsKindDefence = 1;
constexpr int kCorpsKindEngineer = 2;
constexpr int kCorpsKindMaintenance = 3;
constexpr int kCorpsKindMilitia = 4;
constexpr int kCorpsKindAirborne = 5;
constexpr int kCorpsKindSecurity = 6;
constexpr int kCorpsKindArmour = 7;
constexpr const char* kCorpsKindNames[] = {"攻撃部隊", "守備部隊", "工兵部隊", "整備部隊",
                                           "民兵部隊", "空挺部隊", "治安部隊", "機甲部隊"};
constexpr int kCorpsKindIsVehicle[] = {0, 0, 0, 0, 0, 0, 0, 1};

constexpr const char* kCorpsTankKindNames[] = {"中戦車", "自走砲", "その他", "戦車", "部隊"};

constexpr int kCorpsNationJapan = 0;
// Types every side fields alike; their figures are no secret.
constexpr int kCorpsNationCommon = 4;
constexpr const char* kCorpsNationNames[] = {"日本", "米国", "ソ連", "英国", "共通"};

constexpr int kCorpsCategoryOther = 2;
constexpr int kCorpsCategoryUsTank = 3;
constexpr int kCorpsCategoryBritishTank = 4;
constexpr int kCorpsCategorySovietTank = 5;
constexpr const char* kCorpsCategoryNames[] = {"主力戦車", "自走砲",     "その他",      "米軍戦車",
                                               "英軍戦車", "ソ連軍戦車", "カテゴリー外"};

constexpr int kCorpsStatusUndeveloped = 0;
constexpr int kCorpsStatusInDevelopment = 1;
constexpr int kCorpsStatusPrototype = 2;
constexpr int kCorpsStatusFinished = 3;
constexpr int kCorpsStatusCancelled = 4;
constexpr int kCorpsStatusOldModel = 5;
constexpr int kCorpsStatusNewModel = 6;
constexpr const char* kCorpsStatusNames[] = {"未開発",   "開発中", "試作完成", "開発終了",
                                             "開発中止", "旧式機", "新型機"};
