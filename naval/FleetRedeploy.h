#pragma once
// The home ports the player may give the first five task forces before a game of the opening
// scenario type begins: each fleet stays where it is ("洋上") or lies in port at one of eight
// bases, chosen by name.
#include <array>

class CTamrelDoc;

namespace FleetRedeploy {

inline constexpr int kFleetCount = 5;
inline constexpr int kChoiceCount = 9;
// Choice 0 leaves the fleet as it is; the others name its new port.
inline constexpr int kStayAtSea = 0;
inline constexpr std::array<const char*, kChoiceCount> kChoices{
    "洋上", "ﾊﾟﾗｵ", "ﾄﾗｯｸ", "ｸｪｾﾞﾘﾝ", "高雄", "ﾎﾛﾑｼﾛ", "呉", "横須賀", "佐世保",
};

// Fleet i of the document's task forces takes choice i: the named base becomes its port and it
// lies there, off the map (-1, -1). A fleet the game does not have, a choice outside the list or a
// base the world does not hold leaves the fleet as it is. Returns how many fleets moved.
int Apply(CTamrelDoc& doc, const std::array<int, kFleetCount>& choices);

} // namespace FleetRedeploy
