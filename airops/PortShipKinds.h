#pragma once
// The ship kinds a raid's target dialogs offer: battleships, carriers, cruisers, small warships,
// submarines, the other ships, then "無指定" (any ship) and "任意" (the group's own choice); a
// counted kind the target lacks is refused with its own message.
#include "platform/String.h"

class CShipTypeCount;

namespace PortShipKinds {

inline constexpr int kCount = 8;
inline constexpr int kUnspecified = 6;
inline constexpr int kAny = 7;

// Whether the kind carries a ship count (kinds 0-5).
bool IsCounted(int kind);
// The tally's ships of a counted kind; 0 for the others.
int CountOf(const CShipTypeCount& tally, int kind);
// The refusal code of a counted kind when there is none of it; 0 for the others.
int RefusalWhenNone(int kind);
// The combo text: "戦艦　(3)" and so on, "無指定", "任意"; "" outside the kinds.
CString Text(int kind, int count);

} // namespace PortShipKinds
