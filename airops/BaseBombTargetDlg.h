#pragma once
// The next attack of a Japanese air raid on a base (template 215, "爆撃目標選択"): which slot of
// the strike group attacks, what it attacks at the base (units, factory, airfield, fortification,
// port) and, in port, which kind of ship and how many ships. The attack button hands the order
// back (IDOK); the end button, confirmed, ends the bombing (IDCANCEL); Enter, Esc and the close
// box do nothing.
//
//     const BaseBombOrder order = RunBaseBombTargetDialog(view, raid);
//     if (order.result == IDOK) ... order.kind, order.slot, order.shipKind, order.count
#include "platform/WinTypes.h"

class CAirForce;
class CWnd;

// What the player ordered. kind: kAirAttackUnits .. kAirAttackShipsInPort; slot: the index into
// the group's aircraft list; shipKind: the ship-kind item 0-7 (6 "無指定", 7 "任意": the group
// chooses); count: the ships to attack, -1 for the maximum; maximum: the largest count allowed.
struct BaseBombOrder {
    int result = IDCANCEL;
    int kind = -1;
    int slot = -1;
    int shipKind = 7;
    int count = 1;
    int maximum = 0;
};

// Runs the dialog over parent on the group; the group is read, never changed.
BaseBombOrder RunBaseBombTargetDialog(CWnd* parent, CAirForce& group);
