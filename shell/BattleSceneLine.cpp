#include "shell/BattleSceneLine.h"

#include <algorithm>

#include "model/DibOps.h"
#include "model/Picture24.h"
#include "shell/ShipSymbolLayout.h"

std::vector<int> BattleSceneLine::ChangedSince(const BattleSceneLine& was) const {
    std::vector<int> changed;
    const size_t count = std::max(was.places.size(), places.size());
    for (size_t position = 0; position < count; ++position) {
        const BattleScenePlace before = position < was.places.size() ? was.places[position] : BattleScenePlace{};
        const BattleScenePlace after = position < places.size() ? places[position] : BattleScenePlace{};
        const bool turned = was.facing != facing && (before.ship || after.ship);
        if (turned || before != after) changed.push_back(static_cast<int>(position));
    }
    return changed;
}

void CopyBattleSceneCell(const CPicture24& sheet, CPicture24& scene, const CRect& cell, CPoint to, const CRect& area) {
    const CRect placed = CRect(to, cell.Size()) & area;
    if (placed.IsRectEmpty()) return;
    const CRect from(CPoint(cell.left + placed.left - to.x, cell.top + placed.top - to.y), placed.Size());
    CopyDibRectKeyedTo(sheet.Header(), scene.Header(), sheet.Bits(), scene.Bits(), from, placed.TopLeft(),
                       ShipSymbolLayout::kKeyColor);
}
