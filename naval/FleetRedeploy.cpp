#include "naval/FleetRedeploy.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/TF.h"

namespace FleetRedeploy {

int Apply(CTamrelDoc& doc, const std::array<int, kFleetCount>& choices) {
    int moved = 0;
    for (int i = 0; i < kFleetCount; ++i) {
        CTF* fleet = doc.m_TFArray.GetAtOrNull(i);
        const int choice = choices[static_cast<size_t>(i)];
        if (!fleet || choice <= kStayAtSea || choice >= kChoiceCount) continue;
        // A world without the base keeps the fleet where it is rather than hiding it off the map
        // with no port to be shown at.
        CBase* port = doc.m_BaseArray.FindByName(kChoices[static_cast<size_t>(choice)]);
        if (!port) continue;
        fleet->SetPortBase(port);
        fleet->SetPosition(CPoint(-1, -1));
        ++moved;
    }
    return moved;
}

} // namespace FleetRedeploy
