#pragma once
// What an air group's return home tells and costs, without a window: the aircrew skill the
// group's losses take from each air force, the breakdowns of a launch as a list, and why a group
// cannot come down where it returns to, and the paratroops that board again after a drop without a
// battle.
#include <vector>

#include "platform/String.h"

class CAirList;
class CAirListPlus;
class CCorpsList;
class CSinarioHeader;

// One air force's loss of aircrew skill: force 0-5 (the type's nationality), role 0 fighter or 1
// bomber, and how far its skill fell.
struct CrewSkillDrop {
    int force = 0;
    int role = 0;
    int drop = 0;
};

// Every ten aircraft shot down of one force and role cost its crews one point of skill. The drops
// that happened, forces in order and fighters before bombers within a force.
std::vector<CrewSkillDrop> LowerCrewSkill(const CAirListPlus& group, CSinarioHeader& header);
// "航空機の損害により" and a line per drop; empty when there is none.
CString FormatCrewSkillDrops(const std::vector<CrewSkillDrop>& drops);
inline constexpr const char* kCrewSkillCaption = "練度低下";

// The aircraft that broke down at launch, two to a line: "%-*s %3d機" (the name 12 wide), the second
// after three spaces; empty when none broke down.
CString FormatBreakdowns(const CAirList& breakdowns);
inline constexpr const char* kBreakdownCaption = "故障";

// Why a returning group cannot land where it returns to; its aircraft are then lost.
enum class AirLandingLoss {
    None,
    FleetGone,   // the fleet is no longer in the game
    BaseTaken,   // the base no longer belongs to the group's side
    FleetNoShip, // no ship of the fleet lies where it is
};
// The text the player is told, empty for None.
const char* GetAirLandingLossText(AirLandingLoss loss);
inline constexpr const char* kForcedLandingCaption = "迎撃機不時着";
inline constexpr const char* kAirfieldTooSmallText = "飛行場能力不足のため不時着機発生せり";

// An airborne drop that finds no battle: the paratroops on the ground (the first slot's units not
// yet moved) board again and fly back with the group, counted as moved. Returns how many boarded.
int ReboardLandedTroops(CCorpsList& troops);
