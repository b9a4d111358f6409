#pragma once
// A small world of yards for the dock rules: an arsenal "呉" and a civil yard "神戸" held by Japan,
// an Allied-held arsenal "ｼﾄﾞﾆｰ" between them, and four classes on a test hull table:
// a heavy cruiser (hull 10, upper 20), a second cruiser class on the same hull, a destroyer
// (hull 4, upper 6) and a transport (hull 3, upper 2).
#include <memory>
#include <span>

#include "document/DockTable.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/HullTable.h"
#include "model/Materials.h"
#include "model/TF.h"

class DockYardWorld {
public:
    static constexpr int kCruiserHull = 0;
    static constexpr int kDestroyerHull = 1;
    static constexpr int kTransportHull = 2;

    DockYardWorld() {
        static constexpr HullSpec kHulls[] = {{"甲", 10}, {"乙", 4}, {"丙", 3}};
        m_previousHulls = SetHullTable(kHulls);
        kure = AddYard("呉", kSideJapan, kFactoryNavalArsenal, 300);
        sydney = AddYard("ｼﾄﾞﾆｰ", kSideAllied, kFactoryNavalArsenal, 200);
        kobe = AddYard("神戸", kSideJapan, kFactoryCivilShipyard, 200);
        cruiser = AddClass("妙高", 7, kCruiserHull, 20);
        cruiserB = AddClass("改妙高", 9, kCruiserHull, 18);
        destroyer = AddClass("陽炎", 16, kDestroyerHull, 6);
        transport = AddClass("丙型", 25, kTransportHull, 2);
    }
    ~DockYardWorld() { SetHullTable(m_previousHulls); }
    DockYardWorld(const DockYardWorld&) = delete;
    DockYardWorld& operator=(const DockYardWorld&) = delete;

    CBase* AddYard(const char* name, int side, int factory, int scale) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nFactory = factory;
        base->m_nFactoryScale = scale;
        base->m_nPublicOrder = 100;
        base->m_nPortSize = 3;
        CBase* made = base.get();
        doc.m_BaseArray.Add(base.release());
        return made;
    }
    CClass* AddClass(const char* name, int type, int hull, int upper) {
        auto made = std::make_unique<CClass>();
        made->m_strName = name;
        made->m_nType = type;
        made->m_nHullId = hull;
        made->m_nUpperSteps = upper;
        CClass* c = made.get();
        doc.m_ClassArray.Add(made.release());
        return c;
    }
    // A ship of the class in dock `dock` of the yard with the steps given and the work.
    CShip* Dock(CBase* yard, int dock, CClass* shipClass, int upper, int lower, int work) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass;
        ship->m_pLocation = yard;
        ship->m_nState = kShipStateInDock;
        ship->m_nDockNumber = dock;
        ship->m_nDockWork = work;
        ship->m_nUpperSteps = upper;
        ship->m_nLowerSteps = lower;
        ship->m_strOwnName = shipClass->m_strName;
        ship->m_nNameId = -1;
        CShip* s = ship.get();
        doc.AddShip(ship.release());
        return s;
    }
    // An afloat ship at the point (a base or a force).
    CShip* Afloat(CBasePoint* at, CClass* shipClass, int upper, int lower, const char* name) {
        CShip* s = Dock(nullptr, -1, shipClass, upper, lower, kDockWorkNew);
        s->m_pLocation = at;
        s->m_nState = kShipStateNotMoved;
        s->m_strOwnName = name;
        return s;
    }
    DockTable Table(const CBase* yard) const {
        DockTable table;
        LoadDockTable(doc, *yard, table);
        return table;
    }
    static void SetIron(CBase* base, int notMoved, int moved) {
        base->m_nStock[kMaterialIron][CBase::kNotMoved] = notMoved;
        base->m_nStock[kMaterialIron][CBase::kMoved] = moved;
    }
    static int Iron(const CBase* base) { return base->GetStock(kMaterialIron, CBase::kBoth); }
    bool HasShip(const CShip* ship) const {
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            if (doc.m_ShipArray.GetAtOrNull(i) == ship) return true;
        return false;
    }

    CTamrelDoc doc;
    CBase* kure = nullptr;
    CBase* sydney = nullptr;
    CBase* kobe = nullptr;
    CClass* cruiser = nullptr;
    CClass* cruiserB = nullptr;
    CClass* destroyer = nullptr;
    CClass* transport = nullptr;

private:
    std::span<const HullSpec> m_previousHulls;
};
