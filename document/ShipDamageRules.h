#pragma once
// What one attack on one ship does: the power of one hit against the ship's armour, the duds of
// the Allied torpedoes, the steps the ship loses, whether it sinks, and the plan of the hit
// animation (where each splash and each hit shows and at which step). The hit window shows what
// these rules decide; the rules run without it.
#include <functional>

#include "model/StringArrayPlus.h"
#include "platform/Geometry.h"
#include "platform/String.h"

class CShip;
class CSinarioHeader;
class CTechnology;

// Attack kinds.
constexpr int kShipAttackAir = 0;
constexpr int kShipAttackShips = 1;
constexpr int kShipAttackDepthCharges = 2;

// Bomb types of an air attack.
constexpr int kBombAerialTorpedo = 0;

class CShipDamageRules {
public:
    static constexpr int kSlotCount = 400;
    // No more splashes or hits than this are shown, however many there were.
    static constexpr int kMaxShown = 350;
    static constexpr int kSpriteCount = 3;
    // Frames 0-2 of a sprite are drawn; -1 marks a free sprite.
    static constexpr int kSpriteFrames = 3;
    static constexpr int kFreeSprite = -1;
    static constexpr int kSinkingLength = 18;
    static constexpr int kSinkingExplosions = 15;
    // A class picture that shows no ship where the draws fall would never accept a place: after
    // this many draws the hit stands at the centre of its area.
    static constexpr int kPlacementTries = 64;
    // The empty mark of a slot.
    static constexpr int kNoPlace = -1000000;

    // Ship area of the window, in window coordinates.
    static constexpr int kAreaLeft = 9;
    static constexpr int kAreaTop = 41;
    static constexpr int kAreaWidth = 640;
    static constexpr int kAreaHeight = 140;
    // Splash and torpedo columns, explosions.
    static constexpr int kColumnWidth = 44;
    static constexpr int kColumnHeight = 75;
    static constexpr int kExplosionSize = 70;
    // Where splashes and torpedo columns stand.
    static constexpr int kWaterLineTop = 94;

    struct Sprite {
        CPoint point{kNoPlace, kNoPlace};
        int frame = kFreeSprite;
    };

    // Tells whether a point of the class picture (0-639, 0-139) shows the ship, not the key.
    using ShipPixelTest = std::function<bool(int x, int y)>;

    // --- the attack, set by the battle before CalcPower
    CShip* m_pShip = nullptr;
    int m_nAttackKind = kShipAttackShips;
    // Air attack: the bomb type; else the weapon code.
    int m_nWeapon = 0;
    int m_nShots = 0;
    // The hits rolled; after CalcPower the hits that went off.
    int m_nHits = 0;
    int m_nHitRate = 0;

    // --- results
    int m_nDuds = 0;
    int m_nPowerPerHit = 0;
    int m_bTorpedo = 0;
    int m_nFinalUpper = 0;
    int m_nFinalHull = 0;
    int m_nStepsLost = 0;
    int m_bApplied = 0;
    CStringArrayPlus m_log;

    // Works out the power of one hit and lets the duds fall out; writes the log lines.
    void CalcPower(const CSinarioHeader& header, const CTechnology& technology);
    // Takes the damage: the ship's state and its aircraft change now, its steps only when
    // FinishHitPhase runs (the animation lowers them on the way). False, with nothing changed,
    // when the damage has been applied already.
    bool ApplyDamage();
    bool IsSunk() const { return m_nFinalHull == 0; }
    // The hits do nothing: the window shows the "no effect" explosions.
    bool IsPowerless() const { return m_nPowerPerHit == 0; }
    void FormatResultLine(CString& text) const;
    // "<ship>沈没！"
    void FormatSunkLine(CString& text) const;

    // --- the animation
    // Fills the slots of the hit phase. noEffect: start at the end (the developer switch that
    // skips the effects).
    void PlanAnimation(const ShipPixelTest& isShip, bool noEffect);
    // Steps one tick of the hit phase; true when a sound is due.
    bool StepHitPhase();
    // The ship's steps become the final ones and the result line is logged.
    void FinishHitPhase();
    void PlanSinking(const ShipPixelTest& isShip, bool noEffect);
    void StepSinking();
    bool IsAnimationOver() const { return m_nAnimStep >= m_nAnimLength; }

    int m_nAnimStep = 0;
    int m_nAnimLength = 0;
    int m_nAnimPower = 0;
    int m_bSinking = 0;
    CPoint m_missSlots[kSlotCount];
    int m_missFrames[kSlotCount] = {};
    CPoint m_hitSlots[kSlotCount];
    int m_hitFrames[kSlotCount] = {};
    Sprite m_splashSprites[kSpriteCount];
    Sprite m_hitSprites[kSpriteCount];

    // Explosion and torpedo-column places, window coordinates.
    static CPoint PlaceExplosion(const ShipPixelTest& isShip);
    static CPoint PlaceTorpedoColumn(const ShipPixelTest& isShip);

private:
    void ClearSlots();
    void TakeOneHit();
};
