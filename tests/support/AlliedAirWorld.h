#pragma once
// A bare document with the twelve countries and helpers for the Allied aircraft rules: aircraft
// types by development category, bases with airfields, garrisons of maintenance units and
// aircraft, fleets of merchants based at a country, and a look at the home stocks.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/TurnDate.h"
#include "tests/support/HomeCountries.h"

class AlliedAirWorld : public ::testing::Test {
protected:
    void SetUp() override {
        AddHomeCountries(m_doc);
        m_doc.m_SinarioHeader.m_nUsCivicLevel = 100;
        m_doc.m_SinarioHeader.m_nPanamaRepairLeft = 0;
        m_doc.m_SinarioHeader.m_nAttuFallTurn = -1;
        m_maintenance = std::make_unique<CCorps>();
        m_maintenance->m_nKind = kCorpsKindMaintenance;
        m_doc.m_CorpsArray.Add(m_maintenance.get());
        m_maintenanceType = m_maintenance.release();
    }

    struct TypeSpec {
        const char* name = "機";
        int category = 0;
        int state = kAirStateNewModel;
        int manHours = 10;
        int role = kAirRoleFighter;
        int nationality = kAirNationUsa;
        int kind = 1;
        int range = 5000;
        int takeoff = 1;
    };
    CAir* AddType(const TypeSpec& spec) {
        auto type = std::make_unique<CAir>();
        type->m_strName = spec.name;
        type->m_strShortName = spec.name;
        type->m_nDevelopmentCategory = spec.category;
        type->m_nDevelopment = spec.state;
        type->m_nManHours = spec.manHours;
        type->m_nRole = spec.role;
        type->m_nNationality = spec.nationality;
        type->m_nKind = spec.kind;
        type->m_nTakeoffClass = spec.takeoff;
        type->m_missions[kMissionMove].m_nRange = spec.range;
        m_doc.m_AirArray.Add(type.get());
        return type.release();
    }
    CAir* AddFlagged(const char* name, int role, int CAir::*flag) {
        CAir* type = AddType({.name = name, .category = 16, .state = kAirStateNewModel, .role = role});
        type->*flag = 1;
        return type;
    }

    CBase* AddBase(const char* name, int side, int airfield = 0, int emergence = 0) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nAirfield = airfield;
        base->m_nEmergence = emergence;
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    CBase* AddUsMainlandBase(const char* name, int factory, int scale) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = kSideAllied;
        base->m_nFactory = factory;
        base->m_nFactoryScale = scale;
        m_doc.m_UsMainlandBaseArray.Add(base.get());
        return base.release();
    }
    void Garrison(CBase& base, int maintenanceUnits) {
        CCorpsList& list = base.m_CorpsList;
        list.AddCount(list.FindOrAdd(m_maintenanceType), CCorpsList::kNotMoved, maintenanceUnits);
    }
    static void Park(CBase& base, CAir* type, int notMoved, int moved = 0) {
        CAirList& air = base.m_AirList;
        const int slot = air.FindOrAddSlot(type);
        air.AddCount(slot, CAirList::kNotMoved, notMoved);
        air.AddCount(slot, CAirList::kMoved, moved);
    }
    static int At(const CBase& base, const CAir* type, int k = CAirList::kBoth) {
        return base.m_AirList.GetCount(base.m_AirList.FindSlot(type), k);
    }

    CCountry& Country(int index) { return *m_doc.m_CountryArray.GetAtOrNull(index); }
    int Stock(int country, const CAir* type) { return Country(country).m_Air.GetStock(type); }

    CTF* AddFleetAt(int country, int merchants) { return AddMerchantFleetAt(m_doc, country, merchants, m_merchantClass); }

    void SetTurn(int year, int month, int period) { m_doc.m_SinarioHeader.m_nTurn = DateToTurn(year, month, period); }

    CTamrelDoc m_doc;
    CClass* m_merchantClass = nullptr;
    CCorps* m_maintenanceType = nullptr;

private:
    std::unique_ptr<CCorps> m_maintenance;
};
