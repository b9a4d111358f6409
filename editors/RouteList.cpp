#include "editors/RouteList.h"

#include "model/RuteArray.h"
#include "platform/ListBox.h"

void FillRouteList(CListBox& list, const CRuteArray& routes) {
    list.ResetContent();
    for (int i = 0; i < routes.GetSize(); ++i)
        if (const CRute* route = routes.GetRoute(i)) list.AddString(route->Format());
}

int AppendEmptyRoute(CRuteArray& routes, CBasePoint* start) {
    auto* route = new CRute;
    route->m_pStart = start;
    return static_cast<int>(routes.Add(route));
}

int RouteSelectionAfterDelete(int deleted, int remaining) {
    if (remaining <= 0) return -1;
    return deleted < remaining ? deleted : remaining - 1;
}
