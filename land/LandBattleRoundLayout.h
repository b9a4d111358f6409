#pragma once
// Where the land battle's round window draws, and which explosion strip and sound each side's
// command fires with. Its backgrounds "lndbtl1.bmp" (the two exchanges) and "lndbtl2.bmp" (the
// results) keep the lit face of their button below the shown part; "lndbtl3.bmp" holds the
// command names. A strip holds frames of 300 x 180 one under the other, the firing side on the
// left (the window mirrors the defender's). The window and the picture generator both read these,
// so the art and the code agree. Rectangles exclude their right and bottom edges.
#include "model/BaseTables.h"
#include "model/LandBattleCommands.h"
#include "platform/Geometry.h"

namespace LandBattleRoundLayout {

inline constexpr const char* kExchangePicture = "lndbtl1.bmp";
inline constexpr const char* kResultsPicture = "lndbtl2.bmp";
inline constexpr const char* kCommandNamesPicture = "lndbtl3.bmp";
inline constexpr CSize kExchangeClientSize{685, 354};
inline constexpr CSize kResultsClientSize{685, 407};
inline constexpr CSize kButtonSize{77, 25};
inline constexpr CSize kExchangePictureSize{685, kExchangeClientSize.cy + kButtonSize.cy};
inline constexpr CSize kResultsPictureSize{685, kResultsClientSize.cy + kButtonSize.cy};
// The action button (the exchanges) and the close button (the results) share one rectangle.
inline constexpr CRect kButton{303, 317, 380, 342};
inline constexpr CPoint kExchangeLitFace{0, kExchangeClientSize.cy};
inline constexpr CPoint kResultsLitFace{0, kResultsClientSize.cy};

// "lndbtl3.bmp": one row of 300 x 24 per command, in command order.
inline constexpr CSize kCommandNameSize{300, 24};
inline constexpr CSize kCommandNamesPictureSize{kCommandNameSize.cx, kCommandNameSize.cy * LandBattleCommand::Count};

// Per side: attacker 0, defender 1.
inline constexpr CSize kFrameSize{300, 180};
inline constexpr CRect kExplosionArea[2] = {{13, 31, 313, 211}, {372, 31, 672, 211}};
inline constexpr CRect kCommandName[2] = {{13, 213, 313, 237}, {372, 213, 672, 237}};
inline constexpr CRect kFlag[2] = {{289, 11, 312, 27}, {648, 11, 671, 27}};
// The exchanges: anti-personnel and anti-tank rows of points, share and expected hits.
inline constexpr CRect kUnitPoints[2] = {{92, 268, 143, 283}, {499, 268, 550, 283}};
inline constexpr CRect kUnitShare[2] = {{158, 268, 196, 283}, {565, 268, 603, 283}};
inline constexpr CRect kUnitHits[2] = {{225, 268, 261, 283}, {632, 268, 668, 283}};
inline constexpr CRect kTankPoints[2] = {{92, 285, 143, 300}, {499, 285, 550, 300}};
inline constexpr CRect kTankShare[2] = {{158, 285, 196, 300}, {565, 285, 603, 300}};
inline constexpr CRect kTankHits[2] = {{225, 285, 261, 300}, {632, 285, 668, 300}};
inline constexpr CRect kWeaponLabel[2] = {{77, 305, 261, 337}, {484, 305, 668, 337}};
// The results.
inline constexpr CRect kLosses[2] = {{16, 269, 282, 336}, {403, 269, 669, 336}};
inline constexpr CRect kLossPercentage[2] = {{76, 341, 120, 356}, {463, 341, 507, 356}};
inline constexpr CRect kMoraleMessage[2] = {{16, 358, 282, 390}, {403, 358, 669, 390}};

// ---- the explosion strips and the sounds of the fire

// Sound effects of the fire (the shell's effect table): rifles, tanks, guns, a charge.
inline constexpr int kSoundNone = -1;
inline constexpr int kSoundRifles = 3;
inline constexpr int kSoundTanks = 4;
inline constexpr int kSoundGuns = 5;
inline constexpr int kSoundCharge = 6;

// The Allied strips come in four theatres by the base's region: a the Pacific (and every region
// not named below), b South-East Asia and India, c China, d the north.
inline constexpr int kTheatreCount = 4;
constexpr int TheatreOfRegion(int region) {
    switch (region) {
    case kRegionManchuria:
    case kRegionKorea:
    case kRegionSoviet:
        return 3;
    case kRegionChina:
        return 2;
    case kRegionIndochina:
    case kRegionThailand:
    case kRegionBurma:
    case kRegionIndia:
    case kRegionIndianOcean:
    case kRegionMalaya:
    case kRegionDutchIndies:
        return 1;
    default:
        return 0;
    }
}
inline constexpr const char* kAlliedHoldStrips[kTheatreCount] = {"exp31a.bmp", "exp31b.bmp", "exp31c.bmp",
                                                                 "exp31d.bmp"};
inline constexpr const char* kAlliedLeaveStrips[kTheatreCount] = {"exp36a.bmp", "exp36b.bmp", "exp36c.bmp",
                                                                  "exp36d.bmp"};
inline constexpr const char* kJapaneseFireStrip = "exp23.bmp";
inline constexpr const char* kJapaneseHoldStrip = "exp24.bmp";
inline constexpr const char* kChargeStrip = "exp25.bmp";
inline constexpr const char* kNightStrip = "exp26.bmp";
inline constexpr const char* kArmourStrip = "exp28.bmp";
inline constexpr const char* kJapaneseLeaveStrip = "exp29.bmp";
inline constexpr const char* kAlliedFireStrip = "exp30.bmp";

struct FireChoice {
    const char* strip;
    int sound;
};

// The attacker's strip and sound by its command; moreTroops: it has more troops than vehicles
// (not moved), which makes an assault a charge rather than an armoured push.
constexpr FireChoice ChooseAttackerFire(int command, bool japanese, int region, bool moreTroops) {
    using namespace LandBattleCommand;
    switch (command) {
    case Assault:
        return moreTroops ? FireChoice{kChargeStrip, kSoundCharge} : FireChoice{kArmourStrip, kSoundTanks};
    case Breakthrough:
        return {kArmourStrip, kSoundTanks};
    case BayonetCharge:
        return {kChargeStrip, kSoundCharge};
    case NightAttack:
        return {kNightStrip, kSoundCharge};
    case Withdraw:
        return {japanese ? kJapaneseLeaveStrip : kAlliedLeaveStrips[TheatreOfRegion(region)], kSoundNone};
    default:
        return {japanese ? kJapaneseFireStrip : kAlliedFireStrip, kSoundRifles};
    }
}

// The defender's strip and sound by its command.
constexpr FireChoice ChooseDefenderFire(int command, bool japanese, int region) {
    using namespace LandBattleCommand;
    switch (command) {
    case Ambush:
    case HoldToTheLast:
        return {japanese ? kJapaneseHoldStrip : kAlliedHoldStrips[TheatreOfRegion(region)], kSoundGuns};
    case Retreat:
        return {japanese ? kJapaneseLeaveStrip : kAlliedLeaveStrips[TheatreOfRegion(region)], kSoundNone};
    default:
        return {japanese ? kJapaneseFireStrip : kAlliedFireStrip, kSoundRifles};
    }
}

// Whole frames of a strip of the given height; a strip shorter than one frame has none.
constexpr int FramesOfStrip(int height) { return height > 0 ? height / kFrameSize.cy : 0; }

} // namespace LandBattleRoundLayout
