#pragma once
// The route list of the base and country editors: one line per route of the shown list, and the
// line that stays selected when a route is deleted.
class CBasePoint;
class CListBox;
class CRuteArray;

// Empties the list box and adds the one-line text of every route, in list order.
void FillRouteList(CListBox& list, const CRuteArray& routes);

// A new route leaving from start, with no end and no waypoints, appended to routes (which own
// it). Answers its line.
int AppendEmptyRoute(CRuteArray& routes, CBasePoint* start);

// The line selected after line deleted went and remaining lines are left: the same line, or the
// last one when the deleted line was last; -1 when the list is empty.
int RouteSelectionAfterDelete(int deleted, int remaining);
