#include "document/ShipDamageRules.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "industry/Technology.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "model/SinarioHeader.h"

namespace {

constexpr const char* kBombNames[] = {"航空魚雷", "小型爆弾", "中型爆弾", "大型爆弾"};
constexpr int kShipDamageTraceChannel = 16;
constexpr COLORREF kSunkLineColor = RGB(255, 255, 0);

// Each depth-charge improvement makes a pattern 1.4 times as deadly.
constexpr double kDepthChargeStep = 1.4;
// Technology items (group, item) of the depth charges.
constexpr int kTechGroupAntiSubmarine = 1;
constexpr int kJapaneseType3DepthCharge = 1;
constexpr int kJapaneseType5DepthCharge = 4;
constexpr int kAlliedMk9DepthCharge = 2;
constexpr int kAlliedMk14DepthCharge = 5;

const ShipWeaponSpec* WeaponRow(int weapon) {
    return weapon >= 0 && weapon < kShipWeaponCount ? &kShipWeapons[weapon] : nullptr;
}

// The ship lies at a Japanese map object: whoever fires at it is Allied.
bool StandsWithJapan(const CShip& ship) { return ship.m_pLocation && ship.m_pLocation->IsJapanese(); }

} // namespace

void CShipDamageRules::CalcPower(const CSinarioHeader& header, const CTechnology& technology) {
    m_bTorpedo = 0;
    m_nDuds = 0;
    const CClass* shipClass = m_pShip ? m_pShip->m_pClass : nullptr;
    CString line;
    if (m_nAttackKind == kShipAttackAir) {
        const int bomb = std::clamp(m_nWeapon, 0, static_cast<int>(std::size(kBombNames)) - 1);
        m_bTorpedo = bomb == kBombAerialTorpedo ? 1 : 0;
        line.Format("%s%d発 命中率%d%%", kBombNames[bomb], m_nShots, m_nHitRate);
        m_log.AddLine(line);
        if (m_bTorpedo) {
            m_nPowerPerHit = GetBombPower(kBombAerialTorpedo);
            line.Format("魚雷破壊力:%d", m_nPowerPerHit);
            m_log.AddLine(line);
        } else {
            const int armour = shipClass ? shipClass->m_nDeckArmour : 0;
            m_nPowerPerHit = CalcArmouredBombPower(armour, bomb);
            line.Format("甲板装甲：%d", armour);
            m_log.AddLine(line);
            line.Format("爆弾貫徹力：%d", GetBombPenetration(bomb));
            m_log.AddLine(line);
            line.Format("爆弾破壊力：%d", GetBombPower(bomb));
            m_log.AddLine(line);
            line.Format("装甲による修正破壊力：%d", m_nPowerPerHit);
            m_log.AddLine(line);
        }
    } else if (m_nAttackKind == kShipAttackShips) {
        const ShipWeaponSpec* weapon = WeaponRow(m_nWeapon);
        const char* name = weapon ? weapon->name : "";
        const int power = weapon ? weapon->power : 0;
        // Torpedoes pierce nothing: they strike below the belt.
        m_bTorpedo = weapon && weapon->penetration == 0 ? 1 : 0;
        if (m_bTorpedo && m_pShip && StandsWithJapan(*m_pShip)) {
            const int rate = header.GetTorpedoDudRate();
            FlaggedTrace(CFSHIPDAMAGE, kShipDamageTraceChannel, "%*s不発弾率 %d", 0, "", rate);
            if (rate != 0) {
                m_nDuds = RollHits(m_nHits, rate, CFSHIPDAMAGE, kShipDamageTraceChannel);
                m_nHits -= m_nDuds;
            }
        }
        if (m_bTorpedo) {
            line.Format("%s%d発 命中率%d%%", name, m_nShots, m_nHitRate);
            m_log.AddLine(line);
            m_nPowerPerHit = power;
            line.Format("魚雷破壊力:%d", power);
            m_log.AddLine(line);
        } else {
            const int armour = shipClass ? shipClass->m_nSideArmour : 0;
            m_nPowerPerHit = CalcArmouredShellPower(armour, m_nWeapon);
            line.Format("%s弾%d発 命中率%d%%", name, m_nShots, m_nHitRate);
            m_log.AddLine(line);
            line.Format("舷側装甲：%d", armour);
            m_log.AddLine(line);
            line.Format("砲弾貫徹力：%d", weapon ? weapon->penetration : 0);
            m_log.AddLine(line);
            line.Format("砲弾破壊力：%d", power);
            m_log.AddLine(line);
            line.Format("装甲による修正破壊力：%d", m_nPowerPerHit);
            m_log.AddLine(line);
        }
    } else {
        const ShipWeaponSpec* weapon = WeaponRow(m_nWeapon);
        const int power = weapon ? weapon->power : 0;
        line.Format("爆雷%d発 命中率%d%%", m_nShots, m_nHitRate);
        m_log.AddLine(line);
        line.Format("爆雷破壊力 %d", power);
        m_log.AddLine(line);
        double result = power;
        const auto improve = [&](bool done, const char* text) {
            if (!done) return;
            result *= kDepthChargeStep;
            m_log.AddLine(text);
        };
        const auto& allied = technology.m_Allied[kTechGroupAntiSubmarine];
        const auto& japanese = technology.m_Research[kTechGroupAntiSubmarine];
        if (m_pShip && StandsWithJapan(*m_pShip)) {
            improve(allied[kAlliedMk9DepthCharge].m_bDone != 0, "ＭＫ９爆雷 破壊力1.4倍");
            improve(allied[kAlliedMk14DepthCharge].m_bDone != 0, "ＭＫ１４爆雷 破壊力1.4倍");
        } else {
            improve(japanese[kJapaneseType3DepthCharge].m_nRemaining == 0, "３式爆雷 破壊力1.4倍");
            improve(japanese[kJapaneseType5DepthCharge].m_nRemaining == 0, "５式爆雷 破壊力1.4倍");
        }
        m_nPowerPerHit = static_cast<int>(result + 0.5);
        line.Format("最終破壊力 %d", m_nPowerPerHit);
        m_log.AddLine(line);
    }
}

bool CShipDamageRules::ApplyDamage() {
    if (m_bApplied || !m_pShip) return false;
    m_bApplied = 1;
    const int damage = m_nHits * m_nPowerPerHit;
    int upper = m_pShip->m_nUpperSteps;
    int hull = m_pShip->m_nLowerSteps;
    const int before = upper + hull;
    if (m_bTorpedo) {
        hull -= damage;
    } else {
        upper -= damage;
        if (upper < 0) {
            // What the upper works cannot take goes through to the hull.
            hull += upper;
            upper = 0;
        }
    }
    hull = std::max(hull, 0);
    if (hull == 0) {
        m_pShip->m_nState = kShipStateSunk;
    } else if (upper == 0) {
        // The flight deck and hangars are gone with the upper works.
        m_pShip->ClearAircraft();
    }
    m_nFinalUpper = upper;
    m_nFinalHull = hull;
    m_nStepsLost = before - (upper + hull);
    return true;
}

void CShipDamageRules::FormatResultLine(CString& text) const {
    if (m_nHits + m_nDuds == 0) {
        text = "命中弾なし";
    } else if (m_nDuds == 0) {
        text.Format("%d発命中！　損害%dステップ", m_nHits, m_nStepsLost);
    } else {
        text.Format("%d発命中（不発%d発)！　損害%dステップ", m_nHits + m_nDuds, m_nDuds, m_nStepsLost);
    }
}

void CShipDamageRules::FormatSunkLine(CString& text) const {
    CString name;
    if (m_pShip) m_pShip->GetShipName(name);
    text.Format("%s沈没！", name.GetString());
}

void CShipDamageRules::ClearSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        m_missSlots[i] = CPoint(kNoPlace, kNoPlace);
        m_missFrames[i] = -1;
        m_hitSlots[i] = CPoint(kNoPlace, kNoPlace);
        m_hitFrames[i] = -1;
    }
    for (int i = 0; i < kSpriteCount; ++i) {
        m_splashSprites[i] = Sprite{};
        m_hitSprites[i] = Sprite{};
    }
}

CPoint CShipDamageRules::PlaceExplosion(const ShipPixelTest& isShip) {
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        const int x0 = RandomBelow(kAreaWidth - kExplosionSize);
        const int y0 = RandomBelow(kAreaHeight - kExplosionSize);
        if (!isShip || isShip(x0 + kExplosionSize / 2, y0 + kExplosionSize / 2))
            return CPoint(kAreaLeft + x0, kAreaTop + y0);
    }
    return CPoint(kAreaLeft + (kAreaWidth - kExplosionSize) / 2, kAreaTop + (kAreaHeight - kExplosionSize) / 2);
}

CPoint CShipDamageRules::PlaceTorpedoColumn(const ShipPixelTest& isShip) {
    // The pixel tested is the column's foot at a height where hulls lie.
    constexpr int kFootTop = 37;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        const int x0 = RandomBelow(kAreaWidth - kColumnWidth);
        const int y0 = kFootTop + RandomBelow(kAreaHeight - kColumnHeight);
        if (!isShip || isShip(x0 + kColumnWidth / 2, y0)) return CPoint(kAreaLeft + x0, kWaterLineTop);
    }
    return CPoint(kAreaLeft + (kAreaWidth - kColumnWidth) / 2, kWaterLineTop);
}

void CShipDamageRules::PlanAnimation(const ShipPixelTest& isShip, bool noEffect) {
    ClearSlots();
    m_bSinking = 0;
    const bool splashes = !m_bTorpedo && m_nAttackKind != kShipAttackDepthCharges;
    const int misses = splashes ? std::clamp(m_nShots - m_nHits, 0, kMaxShown) : 0;
    const int hitsShown = std::clamp(m_nHits, 0, kMaxShown);
    m_nAnimLength = std::min(2 * std::max(misses, hitsShown) + 5, kSlotCount);
    m_nAnimPower = m_nPowerPerHit;
    // Slots are drawn among the first animLength - 5; slot i comes due at step i + 1.
    const int range = m_nAnimLength - 5;
    const auto takeSlot = [range](CPoint* slots) {
        int i = RandomBelow(range);
        while (slots[i].x != kNoPlace)
            i = RandomBelow(range);
        return i;
    };
    for (int k = 0; k < misses; ++k) {
        const int i = takeSlot(m_missSlots);
        m_missSlots[i] = CPoint(kAreaLeft + RandomBelow(kAreaWidth - kColumnWidth), kWaterLineTop + RandomBelow(12));
    }
    for (int k = 0; k < hitsShown; ++k) {
        const int i = takeSlot(m_hitSlots);
        m_hitSlots[i] = m_bTorpedo ? PlaceTorpedoColumn(isShip) : PlaceExplosion(isShip);
    }
    m_nAnimStep = noEffect ? m_nAnimLength : 0;
}

void CShipDamageRules::TakeOneHit() {
    if (!m_pShip) return;
    int upper = m_pShip->m_nUpperSteps;
    int hull = m_pShip->m_nLowerSteps;
    if (m_bTorpedo) {
        hull -= m_nAnimPower;
    } else {
        upper -= m_nAnimPower;
        if (upper < 0) {
            hull += upper;
            upper = 0;
        }
    }
    m_pShip->m_nUpperSteps = std::max(upper, m_nFinalUpper);
    m_pShip->m_nLowerSteps = std::max(hull, m_nFinalHull);
}

bool CShipDamageRules::StepHitPhase() {
    bool sound = false;
    for (Sprite* sprites : {m_splashSprites, m_hitSprites}) {
        for (int s = 0; s < kSpriteCount; ++s) {
            Sprite& sprite = sprites[s];
            if (sprite.frame == kFreeSprite) continue;
            if (++sprite.frame >= kSpriteFrames) sprite.frame = kFreeSprite;
        }
    }
    if (m_nAnimStep < kSlotCount) {
        // Slot i comes due at step i + 1.
        const int due = m_nAnimStep - 1;
        if (due >= 0 && m_missSlots[due].x != kNoPlace) {
            for (Sprite& sprite : m_splashSprites) {
                if (sprite.frame != kFreeSprite) continue;
                sprite = Sprite{m_missSlots[due], 0};
                sound = true;
                break;
            }
        }
        if (due >= 0 && m_hitSlots[due].x != kNoPlace) {
            // A hit with no free sprite is neither shown nor taken off: the final values are set
            // at the end anyway.
            for (Sprite& sprite : m_hitSprites) {
                if (sprite.frame != kFreeSprite) continue;
                sprite = Sprite{m_hitSlots[due], 0};
                sound = true;
                TakeOneHit();
                break;
            }
        }
    }
    ++m_nAnimStep;
    return sound;
}

void CShipDamageRules::FinishHitPhase() {
    if (m_pShip) {
        m_pShip->m_nUpperSteps = m_nFinalUpper;
        m_pShip->m_nLowerSteps = m_nFinalHull;
    }
    CString line;
    FormatResultLine(line);
    m_log.AddLine(line);
}

void CShipDamageRules::PlanSinking(const ShipPixelTest& isShip, bool noEffect) {
    ClearSlots();
    m_bSinking = 1;
    m_nAnimLength = kSinkingLength;
    // Explosion i starts i ticks after the first.
    for (int i = 0; i < kSinkingExplosions; ++i) {
        m_hitFrames[i] = -i;
        m_hitSlots[i] = PlaceExplosion(isShip);
    }
    m_nAnimStep = noEffect ? m_nAnimLength : 0;
}

void CShipDamageRules::StepSinking() {
    for (int i = 0; i < kSinkingExplosions; ++i)
        ++m_hitFrames[i];
    ++m_nAnimStep;
}
