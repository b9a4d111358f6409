#pragma once
// What the Allied planner hands the step dispatcher with TurnStep::AlliedBombardment: the fleet that
// shells a Japanese base and the base.
#include "document/AlliedOrder.h"

class CBase;
class CTF;

struct BombardmentOrder : AlliedOrder {
    CTF* fleet = nullptr;
    CBase* target = nullptr;
};
