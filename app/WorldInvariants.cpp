#include "app/WorldInvariants.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <sstream>

#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/DibOps.h"
#include "model/ForceWorld.h"
#include "model/Materials.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "platform/Archive.h"
#include "platform/File.h"

namespace {

constexpr int kMapWidth = 800;
constexpr int kMapHeight = 500;
constexpr int kLastSide = 3;
constexpr int kMaxPublicOrder = 100;
constexpr int kMaxFortification = 999;
constexpr int kLastAllegiance = 2;

// The document's own test of a segment leaves its start cell alone, so a force's one cell is read
// here the way the route checks read the mask: map row y is the y-th row as the file stores it,
// and palette index 0 (black in a true-colour mask) is sea.
bool IsSeaCell(const CTamrelDoc& doc, CPoint cell) {
    const BITMAPINFOHEADER* header = doc.m_LandMaskPicture.Header();
    if (cell.x < 0 || cell.y < 0 || cell.x >= header->biWidth || cell.y >= std::abs(header->biHeight)) return false;
    const BYTE* row = doc.m_LandMaskPicture.Bits() + static_cast<size_t>(GetDibStride(header)) * static_cast<size_t>(cell.y);
    if (header->biBitCount == 8) return row[cell.x] == 0;
    if (header->biBitCount == 24) {
        const BYTE* pixel = row + 3 * cell.x;
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    }
    return false;
}

std::string NameOf(const CBasePoint* point) {
    if (!point) return "(none)";
    return const_cast<CBasePoint*>(point)->GetDisplayName().GetString();
}

std::string ShipName(const CShip& ship, int index) {
    CString name;
    ship.GetShipName(name);
    return "ship " + std::to_string(index) + " " + name.GetString();
}

// Every object of the document a reference may point at, by kind.
struct LiveObjects {
    explicit LiveObjects(const CTamrelDoc& doc) {
        AddAll(doc.m_BaseArray, bases);
        AddAll(doc.m_UsMainlandBaseArray, bases);
        AddAll(doc.m_CountryArray, countries);
        AddAll(doc.m_TFArray, forces);
        AddAll(doc.m_SFArray, forces);
        AddAll(doc.m_ShipArray, ships);
        AddAll(doc.m_ClassArray, classes);
        AddAll(doc.m_AirArray, airTypes);
        AddAll(doc.m_CorpsArray, corpsTypes);
    }
    template <class Array, class Set> static void AddAll(const Array& array, Set& set) {
        for (int i = 0; i < array.GetSize(); ++i)
            set.insert(array.GetAtOrNull(i));
    }
    // A reference may hold any kind of object: only a real base or country is looked up (a
    // static downcast of another kind would be undefined).
    bool IsBase(const CObject* p) const {
        const auto* base = dynamic_cast<const CBase*>(p);
        return base && bases.contains(base);
    }
    bool IsPlace(const CBasePoint* p) const {
        if (IsBase(p)) return true;
        const auto* country = dynamic_cast<const CCountry*>(p);
        return country && countries.contains(country);
    }
    bool IsMapObject(const CBasePoint* p) const { return IsPlace(p) || forces.contains(p); }

    std::set<const CBase*> bases;
    std::set<const CCountry*> countries;
    std::set<const CBasePoint*> forces;
    std::set<const CShip*> ships;
    std::set<const CClass*> classes;
    std::set<const CAir*> airTypes;
    std::set<const CCorps*> corpsTypes;
};

class ReferenceWalk {
public:
    ReferenceWalk(const CTamrelDoc& doc, std::vector<WorldBreak>& breaks) : m_live(doc), m_breaks(breaks) {}

    // A reference that may be empty; when set it has to be one of the document's objects.
    template <class Check>
    void Optional(const void* target, Check isLive, const std::string& holder, const char* what) {
        if (target && !isLive()) Report(holder, what);
    }
    void MapObject(const CBasePoint* p, const std::string& holder, const char* what) {
        Optional(
            p, [&] { return m_live.IsMapObject(p); }, holder, what);
    }
    void Place(const CBasePoint* p, const std::string& holder, const char* what) {
        Optional(
            p, [&] { return m_live.IsPlace(p); }, holder, what);
    }
    void Base(const CBase* p, const std::string& holder, const char* what) {
        Optional(
            p, [&] { return m_live.IsBase(p); }, holder, what);
    }
    void Route(const CRute& route, const std::string& holder, const char* what) {
        MapObject(route.m_pStart, holder, what);
        MapObject(route.m_pEnd, holder, what);
    }
    void Routes(const CRuteArray& routes, const std::string& holder, const char* what) {
        for (int r = 0; r < routes.GetSize(); ++r)
            if (const CRute* route = routes.GetRoute(r)) Route(*route, holder + " route " + std::to_string(r), what);
    }
    void AirTypes(const CAirList& list, const std::string& holder) {
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            const CAir* type = list.GetAir(slot);
            Optional(
                type, [&] { return m_live.airTypes.contains(type); }, holder, "an aircraft type");
        }
    }
    void CorpsTypes(const CCorpsList& list, const std::string& holder) {
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
            const CCorps* type = list.GetCorps(slot);
            Optional(
                type, [&] { return m_live.corpsTypes.contains(type); }, holder, "a land-weapon type");
        }
    }
    const LiveObjects& Live() const { return m_live; }

private:
    void Report(const std::string& holder, const char* what) {
        m_breaks.push_back({WorldInvariant::Reference, holder + " points at " + what + " the game does not hold"});
    }

    LiveObjects m_live;
    std::vector<WorldBreak>& m_breaks;
};

void CheckBaseReferences(ReferenceWalk& walk, const CBase& base, const std::string& name) {
    walk.MapObject(base.m_pLink, name, "a linked object");
    for (const CBase* neighbour : base.m_pNeighbour)
        walk.Base(neighbour, name, "a neighbour");
    walk.Place(base.m_pWestBase, name, "a western base");
    for (const CBase* advance : base.m_pAirAdvance)
        walk.Base(advance, name, "an air advance");
    for (const CBase* advance : base.m_pLandAdvance)
        walk.Base(advance, name, "a land advance");
    walk.Base(base.m_pRetreat, name, "a retreat");
    for (const CBase* member : base.m_pMember)
        walk.Base(member, name, "a member");
    walk.Routes(base.m_RegisteredRutes, name, "a registered route's end");
    walk.Routes(base.m_SurfaceRutes, name, "a surface route's end");
    walk.Routes(base.m_SubmarineRutes, name, "a submarine route's end");
    walk.AirTypes(base.m_AirList, name);
    walk.CorpsTypes(base.m_CorpsList, name);
}

void CheckForceReferences(ReferenceWalk& walk, const CForce& force, const std::string& name) {
    walk.MapObject(force.m_pLink, name, "a linked object");
    walk.Place(force.m_pPortBase, name, "a port");
    walk.Route(force.m_Move, name, "its route's end");
}

template <class Array, class Each> void ForEach(const Array& array, const char* kind, Each each) {
    for (int i = 0; i < array.GetSize(); ++i)
        if (const auto* element = array.GetAtOrNull(i)) each(*element, std::string(kind) + " " + std::to_string(i));
}

} // namespace

void CheckReferences(const CTamrelDoc& doc, std::vector<WorldBreak>& breaks) {
    ReferenceWalk walk(doc, breaks);
    const LiveObjects& live = walk.Live();

    ForEach(doc.m_BaseArray, "base",
            [&](const CBase& b, const std::string& at) { CheckBaseReferences(walk, b, at + " " + NameOf(&b)); });
    ForEach(doc.m_UsMainlandBaseArray, "US base",
            [&](const CBase& b, const std::string& at) { CheckBaseReferences(walk, b, at + " " + NameOf(&b)); });
    ForEach(doc.m_CountryArray, "country", [&](const CCountry& c, const std::string& at) {
        const std::string name = at + " " + NameOf(&c);
        walk.MapObject(c.m_pLink, name, "a linked object");
        walk.Routes(c.m_SurfaceRoutes, name, "a surface route's end");
        walk.Routes(c.m_SubmarineRoutes, name, "a submarine route's end");
    });
    ForEach(doc.m_TFArray, "fleet", [&](const CTF& f, const std::string& at) {
        const std::string name = at + " " + NameOf(&f);
        CheckForceReferences(walk, f, name);
        walk.MapObject(f.m_pDeparture, name, "a departure");
        walk.MapObject(f.m_pTarget, name, "a target");
        walk.Routes(f.m_InitialRoutes, name, "an initial route's end");
    });
    ForEach(doc.m_SFArray, "submarine force", [&](const CSF& f, const std::string& at) {
        const std::string name = at + " " + NameOf(&f);
        CheckForceReferences(walk, f, name);
        walk.MapObject(f.m_pDestination, name, "a destination");
    });
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        const CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
        if (!ship) {
            breaks.push_back({WorldInvariant::Reference, "ship slot " + std::to_string(i) + " is empty"});
            continue;
        }
        const std::string name = ShipName(*ship, i);
        walk.MapObject(ship->m_pLocation, name, "a location");
        if (!ship->m_pClass) breaks.push_back({WorldInvariant::Reference, name + " has no class"});
        walk.Optional(
            ship->m_pClass, [&] { return live.classes.contains(ship->m_pClass); }, name, "a class");
        walk.Optional(
            ship->m_pRepairShip, [&] { return live.ships.contains(ship->m_pRepairShip); }, name, "a repair ship");
        if (ship->m_pAirList) walk.AirTypes(*ship->m_pAirList, name);
    }
    ForEach(doc.m_PatrolArray, "patrol", [&](const CPatrol& p, const std::string& name) {
        walk.Base(p.m_pBase, name, "a base");
        walk.Optional(
            p.m_pAir, [&] { return live.airTypes.contains(p.m_pAir); }, name, "an aircraft type");
    });
    ForEach(doc.m_MoveStockArray, "transport", [&](const CMoveStock& t, const std::string& name) {
        walk.Base(t.m_pSource, name, "a source");
        walk.Base(t.m_pDest, name, "a destination");
    });
    ForEach(doc.m_TrainArray, "railway", [&](const CTrain& t, const std::string& name) {
        walk.Base(t.m_pBase1, name, "an end");
        walk.Base(t.m_pBase2, name, "an end");
    });
    const CUsaShipProductArray* schedules[] = {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule,
                                               &doc.m_UkSubmarineSchedule};
    for (const CUsaShipProductArray* schedule : schedules) {
        ForEach(*schedule, "schedule entry", [&](const CUsaShipProduct& e, const std::string& name) {
            walk.Optional(
                e.m_pClass, [&] { return live.classes.contains(e.m_pClass); }, name, "a class");
        });
    }
    ForEach(doc.m_HistoryArray, "history entry",
            [&](const CHistory& h, const std::string& name) { walk.MapObject(h.m_pSubject, name, "a subject"); });

    const CSinarioHeader& header = doc.m_SinarioHeader;
    walk.Route(header.m_DangerousRoute, "the header", "its dangerous route's end");
    walk.MapObject(header.m_pLastLandingTarget, "the header", "a last landing target");
    walk.MapObject(header.m_pPrevLandingTarget, "the header", "a previous landing target");
    walk.Place(header.m_pBattleArea, "the header", "a battle area");
    for (const CBasePoint* recon : header.m_apPastRecon)
        walk.MapObject(recon, "the header", "a past reconnaissance");
    for (const auto& raid : header.m_aLostRaids) {
        walk.MapObject(raid.m_pOrigin, "the header", "a lost raid's origin");
        walk.MapObject(raid.m_pTarget, "the header", "a lost raid's target");
    }
    for (const auto& convoy : header.m_aLostConvoys)
        walk.MapObject(convoy.m_pTarget, "the header", "a lost convoy's target");
}

void CheckCounts(const CTamrelDoc& doc, std::vector<WorldBreak>& breaks) {
    auto within = [&](long long value, long long low, long long high, const std::string& what) {
        if (value < low || value > high)
            breaks.push_back({WorldInvariant::Count, what + " is " + std::to_string(value) + ", outside " +
                                                         std::to_string(low) + ".." + std::to_string(high)});
    };
    within(doc.m_BaseArray.GetSize(), CBase::kMainBaseCount, CBase::kMainBaseCount, "the number of main bases");
    within(doc.m_CountryArray.GetSize(), CCountryArray::kCountryCount, CCountryArray::kCountryCount,
           "the number of countries");
    const CSinarioHeader& header = doc.m_SinarioHeader;
    within(header.m_nCommandsLeft, 0, std::max(header.m_nCommandsPerTurn, 0), "the operation commands left");

    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        const CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
        if (!ship || !ship->m_pClass) continue; // a reference break, told there
        const std::string name = ShipName(*ship, i);
        within(ship->m_nState, kShipStateNotBuilt, kShipStatePanamaLast, name + "'s state");
        within(ship->m_nAllegiance, 0, kLastAllegiance, name + "'s allegiance");
        // A ship home from a mission beyond the map may owe fuel, never more than a full tank.
        within(ship->m_nFuel, -ship->m_pClass->m_nMaxFuel, ship->m_pClass->m_nMaxFuel, name + "'s fuel");
        within(ship->m_nUpperSteps, 0, ship->m_pClass->m_nUpperSteps, name + "'s upper steps");
        within(ship->m_nLowerSteps, 0, INT_MAX, name + "'s lower steps");
        if (ship->m_pAirList)
            within(ship->m_pAirList->GetTotal(CAirList::kBoth), 0, ship->m_pClass->m_nMaxAircraft,
                   name + "'s aircraft");
    }

    auto baseCounts = [&](const CBase& base, const std::string& name) {
        within(base.GetSide(), 0, kLastSide, name + "'s side");
        within(base.m_nPublicOrder, 0, kMaxPublicOrder, name + "'s public order");
        within(base.m_nAirfield, 0, base.GetMaxAirfield(), name + "'s airfield");
        within(base.m_nFortification, 0, kMaxFortification, name + "'s fortification");
        for (int m = 0; m < kMaterialCount; ++m)
            for (int half = 0; half < 2; ++half)
                within(base.GetStock(m, half), 0, CBase::kMaxStock,
                       name + "'s " + kMaterialShortNames[m] + " half " + std::to_string(half));
        // A launch adds its breakdowns to the moved count past the cap; the count not moved never
        // passes it.
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            within(base.m_AirList.GetCount(slot, CAirList::kNotMoved), 0, CAirList::kMaxCount,
                   name + "'s air slot " + std::to_string(slot));
            within(base.m_AirList.GetCount(slot, CAirList::kMoved), 0, CAirList::kMaxLoadedCount,
                   name + "'s moved air slot " + std::to_string(slot));
        }
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            for (int k = 0; k < 2; ++k)
                within(base.m_CorpsList.GetCount(slot, k), 0, CCorpsList::kMaxCount,
                       name + "'s land slot " + std::to_string(slot));
    };
    ForEach(doc.m_BaseArray, "base",
            [&](const CBase& b, const std::string& at) { baseCounts(b, at + " " + NameOf(&b)); });
}

void CheckForcePlaces(CTamrelDoc& doc, std::vector<WorldBreak>& breaks) {
    // The mask stays loaded only when the document had it loaded before.
    const bool hadMask = doc.m_LandMaskPicture.IsLoaded();
    doc.LoadLandMask();
    if (!doc.m_LandMaskPicture.IsLoaded()) {
        breaks.push_back({WorldInvariant::ForcePlace, "the land mask is missing from the program folder"});
        if (!hadMask) doc.FreeLandMask();
        return;
    }
    auto check = [&](const CBasePoint& force, const std::string& name) {
        if (force.GetPortBase()) return; // in port; that the port is real is a reference check
        const CPoint at = force.GetPosition();
        const std::string where = " at " + std::to_string(at.x) + "," + std::to_string(at.y);
        if (at.x < 0 || at.x >= kMapWidth || at.y < 0 || at.y >= kMapHeight)
            breaks.push_back({WorldInvariant::ForcePlace, name + " is at sea off the map" + where});
        else if (!IsSeaCell(doc, at))
            breaks.push_back({WorldInvariant::ForcePlace, name + " is at sea on land" + where});
    };
    ForEach(doc.m_TFArray, "fleet", [&](const CTF& f, const std::string& at) { check(f, at + " " + NameOf(&f)); });
    ForEach(doc.m_SFArray, "submarine force",
            [&](const CSF& f, const std::string& at) { check(f, at + " " + NameOf(&f)); });
    if (!hadMask) doc.FreeLandMask();
}

void CheckSaveRoundTrip(CTamrelDoc& doc, std::vector<WorldBreak>& breaks) {
    auto save = [](CTamrelDoc& from, CShipNameArray& pool) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            WriteGameArchive(from, pool, ar);
            ar.Close();
        }
        return file.GetData();
    };
    const std::vector<unsigned char> first = save(doc, GetShipNamePool());

    // The copy reads into a pool of its own, so the program's stays the played game's; a new
    // document makes itself the force world, which goes back to the played one afterwards.
    CShipNameArray pool;
    pool.m_bOwnsElements = 1;
    std::vector<unsigned char> second;
    CString error;
    bool loaded = false;
    {
        CTamrelDoc copy;
        CMemFile file(first.data(), first.size());
        CArchive ar(&file, CArchive::load);
        loaded = ReadGameArchive(copy, pool, ar, &error);
        if (loaded) second = save(copy, pool);
    }
    pool.DeleteOwnedElements();
    SetForceWorld(&doc);

    if (!loaded) {
        breaks.push_back(
            {WorldInvariant::SaveRoundTrip, std::string("the saved game does not load: ") + error.GetString()});
        return;
    }
    if (first == second) return;
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    breaks.push_back({WorldInvariant::SaveRoundTrip,
                      "the loaded game saves to other bytes (" + std::to_string(first.size()) + " then " +
                          std::to_string(second.size()) + " bytes, first difference at " + std::to_string(at) + ")"});
}

std::vector<WorldBreak> CheckWorldInvariants(CTamrelDoc& doc) {
    std::vector<WorldBreak> breaks;
    CheckReferences(doc, breaks);
    CheckCounts(doc, breaks);
    CheckForcePlaces(doc, breaks);
    CheckSaveRoundTrip(doc, breaks);
    return breaks;
}

const char* InvariantName(WorldInvariant invariant) {
    switch (invariant) {
    case WorldInvariant::Reference:
        return "reference";
    case WorldInvariant::Count:
        return "count";
    case WorldInvariant::ForcePlace:
        return "force place";
    case WorldInvariant::SaveRoundTrip:
        return "save round trip";
    case WorldInvariant::AlliedSteps:
        return "Allied steps";
    case WorldInvariant::HeldMission:
        return "held air mission";
    }
    return "?";
}

std::string DescribeBreaks(const std::vector<WorldBreak>& breaks, size_t limit) {
    std::ostringstream out;
    for (size_t i = 0; i < breaks.size() && i < limit; ++i)
        out << "\n  [" << InvariantName(breaks[i].invariant) << "] " << breaks[i].what;
    if (breaks.size() > limit) out << "\n  ... and " << breaks.size() - limit << " more";
    return out.str();
}
