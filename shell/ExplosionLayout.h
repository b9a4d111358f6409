#pragma once
// The explosion pop-up's strips and what each salvo plays: which strip, which sound, how fast and
// how many passes. Every frame is 340 x 200; a strip holds its frames one under the other. The
// window and the picture generator both read this table, so the art and the code agree.
#include "platform/Geometry.h"
#include "platform/Types.h"

namespace ExplosionLayout {

inline constexpr CSize kFrameSize{340, 200};
inline constexpr UINT kPeriodMs = 100;
// Depth charges and the first special picture play slower.
inline constexpr UINT kSlowPeriodMs = 130;
// The first frame stands still for this many ticks before the passes start.
inline constexpr int kLeadInSteps = 3;
inline constexpr int kPasses = 3;
inline constexpr int kShortPasses = 2;

// A strip by the variant flag: set (by day in the sea battle) the first, clear the second.
struct PicturePair {
    const char* variantSet;
    const char* variantClear;
};

// The weapon groups of one kind of salvo. The side flag set (Allied fire in the sea battle)
// takes the first pair.
struct SalvoRow {
    int firstWeapon;
    int lastWeapon;
    PicturePair sideSet;
    PicturePair sideClear;
    int sound;
};

// Heavy guns, medium guns, light guns, torpedoes (the machine-gun group shares their row).
inline constexpr SalvoRow kSalvoRows[] = {
    {0, 7, {"exp14a.bmp", "exp14b.bmp"}, {"exp10a.bmp", "exp10b.bmp"}, 10},
    {8, 13, {"exp15a.bmp", "exp15b.bmp"}, {"exp11a.bmp", "exp11b.bmp"}, 11},
    {14, 23, {"exp16a.bmp", "exp16b.bmp"}, {"exp12a.bmp", "exp12b.bmp"}, 11},
    {24, 27, {"exp17a.bmp", "exp17b.bmp"}, {"exp13a.bmp", "exp13b.bmp"}, 12},
};

// Depth charges: one strip a side, whatever the variant.
inline constexpr int kDepthChargeWeapon = 28;
inline constexpr const char* kDepthChargeSideSet = "exp21.bmp";
inline constexpr const char* kDepthChargeSideClear = "exp20.bmp";
inline constexpr int kDepthChargeSound = 14;

// A weapon group outside the table.
inline constexpr const char* kDefaultPicture = "exp10a.bmp";
inline constexpr int kDefaultSound = 10;

// The two special pictures (ExplosionSpecial in ExplosionWnd.h says who uses which).
inline constexpr const char* kFirstSpecialSideSet = "exp19.bmp";
inline constexpr const char* kFirstSpecialSideClear = "exp18.bmp";
inline constexpr int kFirstSpecialSound = 13;
inline constexpr const char* kSecondSpecialSideSet = "exp38.bmp";
inline constexpr const char* kSecondSpecialSideClear = "exp37.bmp";
inline constexpr int kSecondSpecialSound = 11;

struct ExplosionChoice {
    const char* picture;
    int sound;
    UINT period;
    int passes;
};

// The strip, sound, period and passes of a salvo. The special pictures override the weapon's row,
// the first over the second.
constexpr ExplosionChoice ChooseExplosion(int weapon, bool side, bool variant, bool firstSpecial, bool secondSpecial) {
    ExplosionChoice choice{kDefaultPicture, kDefaultSound, kPeriodMs, kPasses};
    if (weapon == kDepthChargeWeapon) {
        choice = {side ? kDepthChargeSideSet : kDepthChargeSideClear, kDepthChargeSound, kSlowPeriodMs, kShortPasses};
    } else {
        for (const SalvoRow& row : kSalvoRows) {
            if (weapon < row.firstWeapon || weapon > row.lastWeapon) continue;
            const PicturePair& pair = side ? row.sideSet : row.sideClear;
            choice.picture = variant ? pair.variantSet : pair.variantClear;
            choice.sound = row.sound;
        }
    }
    if (secondSpecial) {
        choice.picture = side ? kSecondSpecialSideSet : kSecondSpecialSideClear;
        choice.sound = kSecondSpecialSound;
    }
    if (firstSpecial) {
        choice.picture = side ? kFirstSpecialSideSet : kFirstSpecialSideClear;
        choice.sound = kFirstSpecialSound;
        choice.period = kSlowPeriodMs;
        choice.passes = kShortPasses;
    }
    return choice;
}

} // namespace ExplosionLayout
