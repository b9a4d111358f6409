#pragma once
// An Allied task force whose aircraft the computer sends out, and the Japanese fleets and bases
// around it: aircraft types with their mission rows, ships of a type and a deck armour, the world
// the planning reads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "air/AirOrganizeForce.h"
#include "air/AirPlanningWorld.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"

// Ship types by what the planning asks of them.
constexpr int kPlanShipCarrier = 1;    // 空母
constexpr int kPlanShipBattleship = 4; // 戦艦
constexpr int kPlanShipCruiser = 7;    // 重巡
constexpr int kPlanShipTender = 14;    // 水上機母艦

// A high-angle gun for the target ships' armament.
constexpr int kPlanHighAngleGun = 15; // 12.7cm高角砲

class TaskForceAirPlan : public ::testing::Test {
protected:
    TaskForceAirPlan() {
        own.SetOwner(kSideAllied);
        own.SetPosition({10, 10});
        fleets.Add(&own);
        enemy.SetOwner(kSideJapan);
        enemy.SetPosition({30, 10}); // 320 km east
        enemy.m_bDetected = 1;
        fleets.Add(&enemy);
    }

    struct TypeSpec {
        const char* name = "F4F";
        int kind = kAirKindCarrierFighter;
        int role = kAirRoleFighter;
        int fuel = 10;
        int range = 600; // every row that flies
        bool night = false;
        int bomb = kBombNone; // on the bombing rows
        int secondRange = -1; // the second bombing row's range when it differs
    };
    CAir* NewType(const TypeSpec& spec) {
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_strShortName = spec.name;
        type->m_nKind = spec.kind;
        type->m_nRole = spec.role;
        type->m_nFuel = spec.fuel;
        type->m_bNightFlight = spec.night ? 1 : 0;
        type->m_nNationality = kAirNationUsa;
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = spec.range;
        }
        type->m_missions[kMissionBomb1].m_nBombType = spec.bomb;
        type->m_missions[kMissionBomb2].m_nBombType = spec.bomb;
        if (spec.secondRange >= 0) type->m_missions[kMissionBomb2].m_nRange = spec.secondRange;
        return type;
    }
    // A Japanese ship in the enemy fleet: its steps, deck armour and high-angle guns.
    CShip* NewTargetShip(int shipType, int steps, int deckArmour, int guns) {
        CShip* ship = NewShip(shipType, &enemy);
        CClass* shipClass = classes.back().get();
        shipClass->m_nUpperSteps = steps;
        shipClass->m_nDeckArmour = deckArmour;
        shipClass->m_nWeapon[0] = kPlanHighAngleGun;
        shipClass->m_nCount[0] = guns;
        ship->m_nUpperSteps = steps;
        ship->m_nWeaponUses[0] = 1;
        ship->DeleteAirList();
        return ship;
    }
    // A Japanese base at the point with its airfield and fighters.
    CBase* NewBase(CPoint at, int airfield, int fighters) {
        heldBases.push_back(std::make_unique<CBase>());
        CBase* base = heldBases.back().get();
        base->SetOwner(kSideJapan);
        base->SetPosition(at);
        base->m_nAirfield = airfield;
        base->m_strName = "ﾗﾊﾞｳﾙ";
        if (fighters > 0) {
            CAir* zero = NewType({.name = "零戦"});
            base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(zero), CAirList::kNotMoved, fighters);
        }
        bases.Add(base);
        return base;
    }
    // A ship of the type at the point (the own fleet by default) with an air group of five slots
    // and plenty of fuel; damaged leaves it 1 of its 4 upper steps.
    CShip* NewShip(int shipType, CBasePoint* at = nullptr, bool damaged = false) {
        classes.push_back(std::make_unique<CClass>());
        CClass* shipClass = classes.back().get();
        shipClass->m_nType = shipType;
        shipClass->m_nUpperSteps = 4;
        shipClass->m_nMaxAircraftTypes = CAirOrganizeForce::kShipSlots;
        shipClass->m_nHullId = -1;
        ships.push_back(std::make_unique<CShip>());
        CShip* ship = ships.back().get();
        ship->m_pClass = shipClass;
        ship->m_nUpperSteps = damaged ? 1 : 4;
        ship->m_nFuel = 10000;
        ship->m_pLocation = at ? at : &own;
        ship->m_nNameId = -1;
        ship->m_strOwnName.Format("艦%d", static_cast<int>(ships.size()));
        ship->CreateAirList(CAirOrganizeForce::kShipSlots);
        all.Add(ship);
        return ship;
    }
    // n ready aircraft of the type in the ship's next slot; returns the slot.
    static int Embark(CShip* ship, CAir* type, int n) {
        const int slot = ship->m_pAirList->FindOrAddSlot(type);
        ship->m_pAirList->AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    void Open(int mission) {
        org.m_nMission = mission;
        org.SetFleet(&own, all);
    }
    CResponseLevel* Level(int maximum) {
        level.m_nMaximum = maximum;
        return &level;
    }
    // Both counts of the group's (type, loadout) pair; 0 when the group has no such pair.
    int Flying(const CAir* type, int loadout) const {
        const int slot = org.GetAirGroup().FindLoadoutSlot(type, loadout);
        return slot < 0 ? 0 : org.GetAirGroup().GetCount(slot, CAirList::kNotMoved);
    }
    AirPlanningWorld World() const { return {bases, all, fleets, weather, header}; }

    CTF own;
    CTF enemy;
    CShipArray all;
    CTFArray fleets;
    CBaseArray bases;
    CWeather weather;
    CSinarioHeader header;
    CResponseLevel level;
    std::vector<std::unique_ptr<CAir>> types;
    std::vector<std::unique_ptr<CClass>> classes;
    std::vector<std::unique_ptr<CShip>> ships;
    std::vector<std::unique_ptr<CBase>> heldBases;
    CAirOrganizeForce org;
};
