#pragma once
// The operation command pop-ups' menu pictures: a grid of 94 x 25 cells, the title in row 0 and
// one command per row below it, each row in its five faces left to right (normal, lit, unused,
// refused, refused and lit).
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace assetgen {

enum CommandMenu {
    kMenuAirCom1,  // air operations of a fleet
    kMenuAirCom2,  // bombing
    kMenuAirCom3,  // air operations of a base
    kMenuAirCom4,  // strategic bombing
    kMenuSeaCom1,  // sea operations of a base
    kMenuSeaCom2,  // departure
    kMenuSeaCom3,  // a fleet at sea
    kMenuSeaCom4,  // a fleet in port
    kMenuSeaCom6,  // a submarine force at sea
    kMenuLandCom1, // land operations of a base
    kMenuLandCom2, // land operations of a fleet
};

// The picture's size for a menu of that many command rows.
constexpr CSize CommandMenuSize(int rows) { return CSize(5 * 94, 25 * (rows + 1)); }

void DrawCommandMenu(CSurface& surface, CommandMenu menu);

} // namespace assetgen
