#pragma once
// The construction duty of a base, the work its engineers do in the construction phase, and what
// choosing one means. The railway duty is only ever set and cleared with the line under
// construction, so that both ends of the line carry it together.
#include "platform/String.h"

class CBase;
class CTrainArray;

namespace ConstructionDuty {
inline constexpr int kNone = 0;
inline constexpr int kAirfield = 1;
inline constexpr int kFortification = 2;
inline constexpr int kRailway = 3;
inline constexpr int kCount = 4;
} // namespace ConstructionDuty

class CConstructionDutyRules {
public:
    // The other end of the base's railway work: its partner on the line under construction, or
    // null when the base is no end of it.
    static CBase* PartnerOf(const CTrainArray& trains, const CBase& base);
    // The partner's display name, or "工事先なし".
    static CString PartnerText(CBase* partner);
    // Whether the chosen duty may close the duty dialog with OK. The railway without a partner may
    // not; a railway for another pair than the line under construction asks the player first
    // whether to give up the current line (No keeps the dialog open).
    static bool ConfirmChoice(const CTrainArray& trains, CBase& base, int duty, CBase* partner);
    // What an accepted choice does: the railway starts (or keeps) the line with the partner; any
    // other duty on an end of the line cancels the line (both ends to no duty, the chosen duty is
    // not kept); otherwise the base takes the duty. A base left with the railway duty but on no
    // line takes the chosen duty: cancelling would end somebody else's line and keep its own.
    static void Apply(CTrainArray& trains, CBase& base, int duty, CBase* partner);
};
