#include "info/ClassSheetTexts.h"

#include <algorithm>

#include "info/ClassDataLayout.h"
#include "model/Class.h"
#include "model/HullTable.h"

namespace {

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// The range in km: each range unit carries a ship 400 km.
constexpr int kKmPerRangeUnit = 400;

} // namespace

ClassSheetTexts MakeClassSheetTexts(const CClass& shipClass, bool dataFree) {
    ClassSheetTexts texts;
    texts.name = shipClass.m_strName;
    shipClass.GetNationName(texts.nation);
    shipClass.GetTypeName(texts.type);
    shipClass.GetHullName(texts.hull);
    texts.sideArmour = Number(shipClass.m_nSideArmour);
    texts.deckArmour = Number(shipClass.m_nDeckArmour);
    shipClass.GetDivingDepthText(texts.divingDepth);
    texts.speed = Number(shipClass.m_nSpeed);
    texts.upperSteps = Number(shipClass.m_nUpperSteps);
    texts.hullSteps = Number(GetHullLowerSteps(shipClass.m_nHullId));
    texts.fuelConsumption = Number(shipClass.m_nFuelConsumption);
    texts.maxFuel = Number(shipClass.m_nMaxFuel);
    texts.range = Number(shipClass.GetRangeUnits() * kKmPerRangeUnit);
    for (size_t slot = 0; slot < texts.weapon.size(); ++slot) {
        shipClass.GetWeaponName(static_cast<int>(slot), texts.weapon[slot]);
        shipClass.FormatGunCount(static_cast<int>(slot), texts.mounts[slot]);
        texts.uses[slot] = shipClass.m_nUses[slot];
    }
    shipClass.GetAircraftCapacityText(texts.aircraft);
    shipClass.GetCargoCapacityText(texts.cargo);
    shipClass.GetDevelopmentStatusText(texts.developmentStatus);
    // The time text of a foreign class is appended to what the string held: it starts empty.
    shipClass.GetDevelopmentTimeText(texts.developmentTime);
    texts.sameClassListEnabled = shipClass.m_nNationality == kClassNationJapan || dataFree;
    return texts;
}

std::vector<bool> ClassArmamentPips(int uses) {
    const int used = std::max(uses, 0);
    std::vector<bool> pips(static_cast<size_t>(used), true);
    if (used < ClassDataLayout::kPipRowsShown)
        pips.resize(static_cast<size_t>(ClassDataLayout::kPipRowsShown), false);
    return pips;
}
