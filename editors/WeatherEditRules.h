#pragma once
// The weather editor's form without a window: where each zone of the main map lies on the form
// (one pixel a map cell), the red grid between the zones, and which item of a zone's list shows a
// weather code. List 1344 + i belongs to zone i; its items are the weather names in code order.
#include "model/Weather.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

class CWeatherEditRules {
public:
    static constexpr UINT kFirstListId = 1344;
    static constexpr UINT kLastListId = kFirstListId + kWeatherZoneCount - 1;
    static constexpr int kMapWidth = 800;
    static constexpr int kMapHeight = 500;
    static constexpr int kZoneWidth = 100;
    static constexpr int kZoneRows = kWeatherZoneCount / kWeatherZoneColumns;

    static constexpr UINT ListId(int zone) { return kFirstListId + static_cast<UINT>(zone); }
    // -1 for an id outside the lists.
    static int ZoneOfList(UINT id);
    // The zone's cells: 100 wide and 62 high, the rows 62.5 cells apart (the top cut down).
    static CRect ZoneRect(int zone);
    static CPoint ZoneCentre(int zone);
    // The top of grid row 0..7, where the red line runs.
    static int GridRowTop(int row);
    // The item selected for the code: the code itself, none (-1) for a code outside the table.
    static int ListIndexOfCode(int code);
};
