#pragma once
// Routes at sea for the whole-game tests: a route plotted into open water off a harbour of the
// Pacific coast, and the cells a move walks along a route.
#include <algorithm>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/LineStepper.h"
#include "model/Rute.h"

// Two legs of open water off the first of 横須賀, 東京 and 呉 that has them, longer than a turn's
// sailing: 100 cells out and 150 more the same way. Empty when none of them has.
inline CRute PlotOpenWaterRoute(CTamrelDoc& doc) {
    CRute plotted;
    for (const char* name : {"横須賀", "東京", "呉"}) {
        const CBase* harbour = doc.FindBaseByName(name);
        if (!harbour || plotted.GetCount() > 0) continue;
        const CPoint from = harbour->GetOffshorePoint();
        for (CPoint dir : {CPoint(1, 1), CPoint(0, 1), CPoint(1, 0), CPoint(-1, 1)}) {
            const CPoint turn(from.x + 100 * dir.x, from.y + 100 * dir.y);
            const CPoint end(turn.x + 150 * dir.x, turn.y + 150 * dir.y);
            if (doc.IsSeaSegment(from, turn) && doc.IsSeaSegment(turn, end)) {
                plotted.AddPoint(from);
                plotted.AddPoint(turn);
                plotted.AddPoint(end);
                break;
            }
        }
    }
    return plotted;
}

// Every cell of the route, point to point, as a move walks it.
inline std::vector<CPoint> RouteCells(const CRute& route) {
    std::vector<CPoint> cells;
    if (route.GetCount() > 0) cells.push_back(route.GetPoint(0));
    for (int i = 0; i + 1 < route.GetCount(); ++i) {
        CLineStepper stepper;
        stepper.Setup(route.GetPoint(i), route.GetPoint(i + 1));
        for (stepper.Advance(); stepper.GetPoint().x != kNoPointCoord; stepper.Advance())
            if (stepper.GetPoint() != cells.back()) cells.push_back(stepper.GetPoint());
    }
    return cells;
}

// The cell's place along the route; -1 off it.
inline int IndexOnRoute(const std::vector<CPoint>& cells, CPoint at) {
    const auto found = std::find(cells.begin(), cells.end(), at);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}
