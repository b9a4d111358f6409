#pragma once
// The seven materials. Their codes double as the indices of a base's stocks and name the
// material of a cargo slot, a factory and a mine.
constexpr int kMaterialCrudeOil = 0;
constexpr int kMaterialIronOre = 1;
constexpr int kMaterialBauxite = 2;
constexpr int kMaterialIron = 3;
constexpr int kMaterialAluminium = 4;
constexpr int kMaterialFuel = 5;
constexpr int kMaterialAmmunition = 6;
constexpr int kMaterialCount = 7;
constexpr int kMaterialNone = -1;

// Slot names and the material lists.
constexpr const char* kMaterialNames[kMaterialCount] = {"原油",   "鉄鉱石", "ボーキサイト", "鉄",
                                                        "アルミ", "燃料",   "弾薬"};
// The narrow names of cargo texts, traces and factory lines, where the columns are tight.
constexpr const char* kMaterialShortNames[kMaterialCount] = {"原油", "鉄鉱石", "ﾎﾞｰｷｻｲﾄ", "鉄", "ｱﾙﾐ", "燃料", "弾薬"};
