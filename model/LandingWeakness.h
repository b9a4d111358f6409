#pragma once
// The Allied planner's view of a base as the target of a landing in clear weather: the unit and
// tank defence its garrison puts up against a force coming ashore, and whether the base is weakly
// held, its defence below what a base of its area needs. A base of an area code outside small,
// medium and large is never weakly held.
class CBase;

struct LandingDefence {
    int units; // engineers and maintenance units stand in the line too
    int tanks;
};

LandingDefence GetLandingDefence(const CBase& base);
bool IsWeaklyHeldAgainstLanding(const CBase& base);
