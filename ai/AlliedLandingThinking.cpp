// The Allied fleets' land decisions: a landing of the units a fleet carries on a Japanese base next
// to it, and the shelling of a Japanese base by a fleet with a ready battleship.
#include <memory>

#include "ai/AlliedLandingThinking.h"
#include "ai/LandThinkingTrace.h"
#include "document/BombardmentOrder.h"
#include "document/LandAttackOrder.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/ForceHelpers.h"
#include "model/TF.h"

namespace {

// Both look for their target within this range of the fleet.
constexpr int kLandingRangeKm = 50;
// A base is worth shelling for its factory, its positions or its aircraft.
constexpr int kBombardFactoryScale = 20;
constexpr int kBombardFortification = 10;
constexpr int kBombardAircraft = 8;

// Why the fleet cannot land now, or null when it may: it must lie at sea in fair or cloudy weather
// with its land command unused, as a landing or a returning fleet.
const char* LandingRefusal(CTF& fleet) {
    if (!fleet.IsAtSea()) return "洋上でない";
    if (!IsForceWeatherNoWorseThan(fleet, kWeatherCloudy)) return "悪天候";
    if (fleet.m_bLandCommandDone) return "陸上作戦済み";
    const int mode = fleet.GetMoveMode();
    if (mode != kMoveModeAlliedLanding && mode != kMoveModeAlliedReturn) return "モードが違う";
    return nullptr;
}

// Takes one of the fleets out at random.
CTF* DrawFleet(CObArray& fleets) {
    const int drawn = RandomBelow(fleets.GetSize());
    auto* fleet = static_cast<CTF*>(fleets.GetAt(drawn));
    fleets.RemoveAt(drawn);
    return fleet;
}

bool IsWorthShelling(CBase& base) {
    const int factoryScale = base.m_nFactory >= 0 ? base.m_nFactoryScale : 0;
    return factoryScale >= kBombardFactoryScale || base.m_nFortification >= kBombardFortification ||
           base.m_AirList.GetTotal(CAirList::kBoth) >= kBombardAircraft;
}

} // namespace

int CAlliedLandingThinking::ThinkLanding(CTF* fleet) {
    LAND_TRACE(0, "☆上陸戦思考");
    CObArray fleets;
    if (fleet) {
        if (const char* refusal = LandingRefusal(*fleet)) {
            LAND_TRACE(2, "%s", refusal);
            return 0;
        }
        fleets.Add(fleet);
    } else {
        m_doc.m_TFArray.CollectLandingCandidates(fleets);
    }
    while (fleets.GetSize() > 0) {
        CTF* lander = DrawFleet(fleets);
        if (!lander) continue;
        LAND_TRACE(2, "☆%s", lander->GetDisplayName().GetString());
        CShipArray ships;
        m_doc.m_ShipArray.CollectShipsAt(lander, &ships);
        CCorpsListPlus carried;
        carried.SetAmmo(0);
        ships.AddCargoToCorpsListPlus(carried);
        if (carried.GetAmmo() == 0) {
            LAND_TRACE(4, "弾薬なし");
            continue;
        }
        CBasePointArray inRange;
        m_doc.m_BaseArray.CollectInRange(lander->GetPosition(), kLandingRangeKm, &inRange);
        if (inRange.GetSize() == 0) {
            LAND_TRACE(4, "範囲内根拠地なし");
            continue;
        }
        for (int i = 0; i < inRange.GetSize(); ++i) {
            auto* base = static_cast<CBase*>(inRange.GetAt(i));
            if (!base) continue;
            LAND_TRACE(4, "☆%sチェック", base->GetDisplayName().GetString());
            if (base->GetOwner() != kSideJapan) {
                LAND_TRACE(6, "日本じゃない");
                continue;
            }
            if (!base->IsAlliedAttackWorthwhile(carried, m_doc.m_Weather, m_doc.m_SinarioHeader.m_bBazooka)) continue;
            // The troops go ashore now; the ammunition they carried stays aboard.
            auto order = std::make_unique<LandAttackOrder>();
            order->units = std::make_unique<CCorpsListPlus>();
            order->units->Copy(carried);
            order->units->SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
            order->source = lander;
            order->target = base;
            ships.ClearEmbarkedCorps();
            if (m_doc.m_pAlliedStepPoster)
                m_doc.m_pAlliedStepPoster->PostAlliedOrder(TurnStep::AlliedLanding, std::move(order));
            return 1;
        }
    }
    return 0;
}

int CAlliedLandingThinking::ThinkBombardment(CTF* fleet) {
    LAND_TRACE(0, "☆艦砲射撃思考");
    CObArray fleets;
    if (fleet)
        fleets.Add(fleet);
    else
        m_doc.m_TFArray.CollectBySide(kSideAllied, fleets);
    while (fleets.GetSize() > 0) {
        CTF* shooter = DrawFleet(fleets);
        if (!shooter) continue;
        LAND_TRACE(2, "艦隊%s", shooter->GetDisplayName().GetString());
        const int mode = shooter->GetMoveMode();
        if (mode != kMoveModeAlliedStrike && mode != kMoveModeAlliedReturn && mode != kMoveModeAlliedManoeuvre) {
            LAND_TRACE(4, "打撃・帰港・機動艦隊ではない");
            continue;
        }
        if (shooter->m_bLandCommandDone) {
            LAND_TRACE(4, "陸上作戦終了済み");
            continue;
        }
        // Only the first Japanese base in range is considered.
        CBasePointArray inRange;
        m_doc.m_BaseArray.CollectInRange(shooter->GetPosition(), kLandingRangeKm, &inRange);
        CBase* target = nullptr;
        for (int i = 0; i < inRange.GetSize() && !target; ++i) {
            auto* base = static_cast<CBase*>(inRange.GetAt(i));
            if (base && base->GetOwner() == kSideJapan) target = base;
        }
        if (!target) {
            LAND_TRACE(4, "艦砲射撃可能目標なし");
            continue;
        }
        if (!IsForceWeatherNoWorseThan(*shooter, kWeatherSnow)) {
            LAND_TRACE(4, "艦隊悪天候");
            continue;
        }
        if (!m_doc.m_Weather.IsNoWorseThan(*target, kWeatherSnow)) {
            LAND_TRACE(4, "目標悪天候");
            continue;
        }
        if (!IsWorthShelling(*target)) {
            LAND_TRACE(4, "目標根拠地は対象とならず");
            continue;
        }
        CShipArray ships;
        m_doc.m_ShipArray.CollectShipsAt(shooter, &ships);
        if (ships.CountArmedBattleships() == 0) {
            LAND_TRACE(4, "艦隊内に主砲残弾２以上通常の戦艦なし");
            continue;
        }
        shooter->m_bLandCommandDone = 1;
        auto order = std::make_unique<BombardmentOrder>();
        order->fleet = shooter;
        order->target = target;
        if (m_doc.m_pAlliedStepPoster)
            m_doc.m_pAlliedStepPoster->PostAlliedOrder(TurnStep::AlliedBombardment, std::move(order));
        return 1;
    }
    return 0;
}
