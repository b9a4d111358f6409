#pragma once
// The codes of a base's fields and the names the screens and the base editor show for them.
constexpr int kRegionCount = 18;
// Region codes, in the order of the names below.
constexpr int kRegionJapan = 0;
constexpr int kRegionManchuria = 1;
constexpr int kRegionKorea = 2;
constexpr int kRegionFormosa = 3;
constexpr int kRegionIndochina = 4;
constexpr int kRegionPacific1 = 5;
constexpr int kRegionPacific2 = 6;
constexpr int kRegionChina = 7;
constexpr int kRegionThailand = 8;
constexpr int kRegionBurma = 9;
constexpr int kRegionIndia = 10;
constexpr int kRegionIndianOcean = 11;
constexpr int kRegionMalaya = 12;
constexpr int kRegionDutchIndies = 13;
constexpr int kRegionPhilippines = 14;
constexpr int kRegionNewGuinea = 15;
constexpr int kRegionAustralia = 16;
constexpr int kRegionSoviet = 17;
constexpr const char* kRegionNames[kRegionCount] = {"日本",    "満州", "朝鮮",   "台湾",    "仏印", "太平洋1",
                                                    "太平洋2", "中国", "ﾀｲ",     "ﾋﾞﾙﾏ",    "ｲﾝﾄﾞ", "ｲﾝﾄﾞ洋",
                                                    "ﾏﾚｰ",     "蘭印", "ﾌｨﾘﾋﾟﾝ", "ﾆｭｰｷﾞﾆｱ", "濠州", "ソ連"};
// West-coast bases stand in for the whole of the US mainland, whatever region the data gives.
constexpr const char* kUsMainlandRegionName = "米本土";

constexpr int kTerrainCount = 6;
constexpr const char* kTerrainNames[kTerrainCount] = {"平地", "荒地", "山地", "密林", "森林", "湿地"};

constexpr int kSettlementCount = 5;
constexpr const char* kSettlementNames[kSettlementCount] = {"無人", "村落", "小都市", "中都市", "大都市"};
// Firepower a garrison needs to keep order, by settlement size.
constexpr int kRequiredOrderPower[kSettlementCount] = {0, 10, 30, 60, 120};

constexpr int kPortNone = 0;
constexpr int kPortSizeCount = 4;
constexpr const char* kPortSizeNames[kPortSizeCount] = {"泊地なし", "小泊地", "中泊地", "大泊地"};
// Ship steps a port can hold; -1 has no limit.
constexpr int kUnlimitedPortSteps = -1;
constexpr int kPortStepCapacity[kPortSizeCount] = {0, 200, 2000, kUnlimitedPortSteps};

constexpr int kAreaCount = 3;
constexpr const char* kAreaNames[kAreaCount] = {"小", "中", "大"};

constexpr int kConstructionNone = 0;
constexpr int kConstructionCount = 4;
constexpr const char* kConstructionNames[kConstructionCount] = {"なし", "飛行場", "陣地", "鉄道"};

constexpr int kEmergenceCount = 6;
constexpr const char* kEmergenceNames[kEmergenceCount] = {"非出現根拠地",           "出現根拠地・太平洋・豪州",
                                                          "出現根拠地・その他区域", "出現根拠地中国",
                                                          "出現根拠地ソ連",         "出現根拠地英軍"};

constexpr int kFactoryNone = -1;
constexpr int kFactoryCount = 15;
// The long names of 9-14, which only west-coast bases have, are the editor's.
constexpr const char* kFactoryNames[kFactoryCount] = {"製鉄所",
                                                      "精錬所",
                                                      "精油所",
                                                      "造船所",
                                                      "海軍工廠",
                                                      "航空機工場",
                                                      "弾薬工場",
                                                      "人造精油所",
                                                      "戦車工場",
                                                      "海軍工廠(大型艦用)",
                                                      "海軍工廠(小型艦用)",
                                                      "海軍工廠(潜水艦用)",
                                                      "航空機工場(大型用)",
                                                      "航空機工場(中型用)",
                                                      "航空機工場(小型用)"};
// What the lists call the west-coast sub-kinds: a yard or a plant like any other.
constexpr int kFactoryWestCoastShipyardFirst = 9;
constexpr int kFactoryWestCoastPlantFirst = 12;
constexpr int kFactoryNavyYard = 4;
constexpr int kFactoryAircraftPlant = 5;
