#pragma once
// Where the map point panel's pages put their labels and values. The page picture is drawn from
// the labels and the panel writes each value into the box beside its label, from this one table.
#include <array>
#include <span>

#include "maps/PointPanelRules.h"
#include "platform/Geometry.h"

namespace PointPanelLayout {

struct Field {
    const char* label;
    CRect labelBox;
    CRect valueBox;
    PanelAlign align;
};

constexpr CRect Box(int x, int y, int w) { return CRect(x, y, x + w, y + 16); }

// Page 0, base overview: two columns; the right one leaves the overseas marker its place.
constexpr std::array<Field, 11> kBaseOverview{{
    {"地域", Box(4, 28, 36), Box(40, 28, 72), PanelAlign::Left},
    {"規模", Box(4, 46, 36), Box(40, 46, 72), PanelAlign::Left},
    {"飛行場", Box(4, 64, 36), Box(40, 64, 72), PanelAlign::Left},
    {"港湾", Box(4, 82, 36), Box(40, 82, 72), PanelAlign::Left},
    {"設営", Box(4, 100, 36), Box(40, 100, 72), PanelAlign::Left},
    {"資源", Box(4, 118, 36), Box(40, 118, 72), PanelAlign::Left},
    {"工場", Box(4, 136, 36), Box(40, 136, 72), PanelAlign::Left},
    {"地形", Box(114, 28, 28), Box(144, 28, 46), PanelAlign::Left},
    {"天候", Box(114, 46, 28), Box(144, 46, 46), PanelAlign::Left},
    {"防備", Box(114, 118, 28), Box(144, 118, 46), PanelAlign::Left},
    {"治安", Box(114, 136, 28), Box(144, 136, 46), PanelAlign::Left},
}};

// Page 1, base forces: ships by group and aircraft on the left, the garrison by kind on the right.
constexpr std::array<Field, 15> kBaseForces{{
    {"大型艦", Box(4, 26, 52), Box(56, 26, 36), PanelAlign::Right},
    {"小型艦", Box(4, 42, 52), Box(56, 42, 36), PanelAlign::Right},
    {"潜水艦", Box(4, 58, 52), Box(56, 58, 36), PanelAlign::Right},
    {"商船等", Box(4, 74, 52), Box(56, 74, 36), PanelAlign::Right},
    {"戦闘機", Box(4, 100, 52), Box(56, 100, 36), PanelAlign::Right},
    {"爆撃機", Box(4, 116, 52), Box(56, 116, 36), PanelAlign::Right},
    {"水上機", Box(4, 132, 52), Box(56, 132, 36), PanelAlign::Right},
    {"攻撃", Box(98, 26, 50), Box(148, 26, 40), PanelAlign::Right},
    {"守備", Box(98, 42, 50), Box(148, 42, 40), PanelAlign::Right},
    {"工兵", Box(98, 58, 50), Box(148, 58, 40), PanelAlign::Right},
    {"整備", Box(98, 74, 50), Box(148, 74, 40), PanelAlign::Right},
    {"民兵", Box(98, 90, 50), Box(148, 90, 40), PanelAlign::Right},
    {"空挺", Box(98, 106, 50), Box(148, 106, 40), PanelAlign::Right},
    {"治安", Box(98, 122, 50), Box(148, 122, 40), PanelAlign::Right},
    {"機甲", Box(98, 138, 50), Box(148, 138, 40), PanelAlign::Right},
}};

// Pages 2 and 5: the seven materials.
constexpr std::array<Field, 7> kMaterials{{
    {"原油", Box(10, 28, 72), Box(84, 28, 96), PanelAlign::Right},
    {"鉄鉱石", Box(10, 46, 72), Box(84, 46, 96), PanelAlign::Right},
    {"ボーキサイト", Box(10, 64, 72), Box(84, 64, 96), PanelAlign::Right},
    {"鉄", Box(10, 82, 72), Box(84, 82, 96), PanelAlign::Right},
    {"アルミ", Box(10, 100, 72), Box(84, 100, 96), PanelAlign::Right},
    {"燃料", Box(10, 118, 72), Box(84, 118, 96), PanelAlign::Right},
    {"弾薬", Box(10, 136, 72), Box(84, 136, 96), PanelAlign::Right},
}};

// Page 3, force overview: commands and weather centred, speeds right-aligned, the rest left.
constexpr std::array<Field, 10> kForceOverview{{
    {"海上命令", Box(4, 26, 48), Box(52, 26, 40), PanelAlign::Centre},
    {"陸上命令", Box(4, 44, 48), Box(52, 44, 40), PanelAlign::Centre},
    {"戦闘速力", Box(4, 62, 48), Box(52, 62, 40), PanelAlign::Right},
    {"巡航速力", Box(4, 80, 48), Box(52, 80, 40), PanelAlign::Right},
    {"天候", Box(4, 98, 48), Box(52, 98, 40), PanelAlign::Centre},
    {"行動", Box(98, 26, 30), Box(128, 26, 60), PanelAlign::Left},
    {"目的地", Box(4, 118, 48), Box(52, 118, 136), PanelAlign::Left},
    {"航続", Box(98, 44, 30), Box(128, 44, 60), PanelAlign::Left},
    {"規模", Box(98, 62, 30), Box(128, 62, 60), PanelAlign::Left},
    {"位置", Box(4, 136, 48), Box(52, 136, 136), PanelAlign::Left},
}};

// Page 4, force ships: display categories 1, 0, 2, 6, 7, 4, 3, 5 and the ship types 25 and 26 on
// the left; aircraft carried and troops embarked on the right. Ten rows fill the page, so its rows
// are 13 pixels tall and apart; a gutter keeps the left counts clear of the right labels, whose
// rows line up with the left ones.
constexpr CRect Row(int x, int row, int w) { return CRect(x, 24 + 13 * row, x + w, 37 + 13 * row); }
constexpr std::array<Field, 15> kForceShips{{
    {"戦艦", Row(4, 0, 50), Row(54, 0, 30), PanelAlign::Right},
    {"空母", Row(4, 1, 50), Row(54, 1, 30), PanelAlign::Right},
    {"巡洋艦", Row(4, 2, 50), Row(54, 2, 30), PanelAlign::Right},
    {"小型艦", Row(4, 3, 50), Row(54, 3, 30), PanelAlign::Right},
    {"潜水艦", Row(4, 4, 50), Row(54, 4, 30), PanelAlign::Right},
    {"水母艦", Row(4, 5, 50), Row(54, 5, 30), PanelAlign::Right},
    {"大型輸送", Row(4, 6, 50), Row(54, 6, 30), PanelAlign::Right},
    {"その他", Row(4, 7, 50), Row(54, 7, 30), PanelAlign::Right},
    {"輸送船", Row(4, 8, 50), Row(54, 8, 30), PanelAlign::Right},
    {"油槽船", Row(4, 9, 50), Row(54, 9, 30), PanelAlign::Right},
    {"戦闘機", Row(100, 0, 42), Row(142, 0, 46), PanelAlign::Right},
    {"爆撃機", Row(100, 1, 42), Row(142, 1, 46), PanelAlign::Right},
    {"水上機", Row(100, 2, 42), Row(142, 2, 46), PanelAlign::Right},
    {"兵員", Row(100, 4, 42), Row(142, 4, 46), PanelAlign::Right},
    {"車両", Row(100, 5, 42), Row(142, 5, 46), PanelAlign::Right},
}};

// The fields of page k (0-5).
constexpr std::span<const Field> PageFields(int page) {
    switch (page) {
    case 0:
        return kBaseOverview;
    case 1:
        return kBaseForces;
    case 2:
    case 5:
        return kMaterials;
    case 3:
        return kForceOverview;
    case 4:
        return kForceShips;
    default:
        return {};
    }
}

// The captions of the three tabs of a base's and of a force's pages.
constexpr std::array<const char*, 3> kBaseTabs{"概要", "戦力", "物資"};
constexpr std::array<const char*, 3> kForceTabs{"概要", "艦船", "積荷"};

} // namespace PointPanelLayout
