#pragma once
// What the player ordered at the base raid's target dialog. kind: kAirAttackUnits ..
// kAirAttackShipsInPort; slot: the index into the group's aircraft list; shipKind: the ship-kind
// item 0-7 (6 "無指定", 7 "任意": the group chooses); count: the ships to attack, -1 for the
// maximum; maximum: the largest count allowed.
#include "platform/WinTypes.h"

struct BaseBombOrder {
    int result = IDCANCEL;
    int kind = -1;
    int slot = -1;
    int shipKind = 7;
    int count = 1;
    int maximum = 0;
};
