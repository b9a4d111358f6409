#pragma once
// What the Allied planner hands the step dispatcher with TurnStep::AlliedInvasion (over a road)
// and TurnStep::AlliedLanding (from a fleet): the attacking land force, where it comes from and
// the Japanese base it attacks. The poster allocates the record and the force; the dispatcher
// deletes the record, and the force goes to the land battle (or is deleted with the record when no
// battle opens).
class CBase;
class CBasePoint;
class CCorpsListPlus;

struct AlliedLandAttackRecord {
    CCorpsListPlus* force = nullptr;
    CBasePoint* origin = nullptr;
    CBase* target = nullptr;
};
