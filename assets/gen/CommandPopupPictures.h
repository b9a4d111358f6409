#pragma once
// The operation command pop-ups' menu pictures: a grid of 94 x 25 cells, the title in row 0 and
// one command per row below it, each row in its five faces left to right (normal, lit, unused,
// refused, refused and lit).
#include "assets/gen/Paint.h"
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

// The menu's command rows and the label of row 0, 1, ….
int CommandMenuRows(CommandMenu menu);
const char* CommandMenuLabel(CommandMenu menu, int row);
// Where a row's label is written inside its cell, and in what style: 14 pixels high, smaller where
// a label would not fit whole.
CRect CommandMenuLabelBox(const CRect& cell);
TextStyle CommandMenuLabelStyle(const char* label);

} // namespace assetgen
