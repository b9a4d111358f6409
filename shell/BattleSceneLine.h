#pragma once
// What a battle screen's scene shows of a line of ships, place by place: each place's ship with
// the damage level and symbol row it is drawn in, and which way the line faces. A screen keeps
// what it composed and composes again only the places that show something else since.
#include <vector>

#include "platform/Geometry.h"

class CPicture24;
class CShip;

struct BattleScenePlace {
    const CShip* ship = nullptr;
    int level = 0;
    int row = 0;
    bool operator==(const BattleScenePlace&) const = default;
};

struct BattleSceneLine {
    bool facing = false;
    std::vector<BattleScenePlace> places;

    // The places that show something else now than in `was`: another ship or none, another damage
    // level or symbol row, or a ship whose line turned round.
    std::vector<int> ChangedSince(const BattleSceneLine& was) const;
};

// Copies the sheet's cell to the point of the scene, its key colour transparent, only where it
// falls inside the area.
void CopyBattleSceneCell(const CPicture24& sheet, CPicture24& scene, const CRect& cell, CPoint to, const CRect& area);
