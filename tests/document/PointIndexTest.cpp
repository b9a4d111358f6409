#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseFlag.h"
#include "model/ForceWorld.h"
#include "model/Rute.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/Printers.h"

namespace {

struct WorldSize {
    int mainBases = CBase::kMainBaseCount;
    int usBases = 2;
    int countries = 3;
    int fleets = 2;
    int subForces = 2;
};

template <class T, class TArray> void AddNamed(TArray& array, const char* prefix, int count) {
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<T>();
        object->m_strName.Format("%s%d", prefix, i);
        array.Add(object.release());
    }
}

// Main bases M0.., US-mainland bases U0.., countries C0.., fleets F0.., submarine forces S0...
void Fill(CTamrelDoc& doc, const WorldSize& size = {}) {
    AddNamed<CBase>(doc.m_BaseArray, "M", size.mainBases);
    AddNamed<CBase>(doc.m_UsMainlandBaseArray, "U", size.usBases);
    AddNamed<CCountry>(doc.m_CountryArray, "C", size.countries);
    AddNamed<CTF>(doc.m_TFArray, "F", size.fleets);
    AddNamed<CSF>(doc.m_SFArray, "S", size.subForces);
}

// The name of the object at the index as stored, "-" for none.
std::string NameAt(const CTamrelDoc& doc, int index) {
    const CBasePoint* point = doc.GetPointByIndex(index);
    return point ? point->GetName().GetString() : "-";
}

std::vector<CBasePoint*> EveryHeldObject(const CTamrelDoc& doc) {
    std::vector<CBasePoint*> objects;
    for (const CObArray* array : std::initializer_list<const CObArray*>{
             &doc.m_BaseArray, &doc.m_UsMainlandBaseArray, &doc.m_CountryArray, &doc.m_TFArray, &doc.m_SFArray})
        for (int i = 0; i < array->GetSize(); ++i)
            objects.push_back(static_cast<CBasePoint*>(array->GetAt(i)));
    return objects;
}

TEST(PointIndexTest, RangesFollowEachOtherInTheirOrder) {
    CTamrelDoc doc;
    Fill(doc, {.usBases = 23, .countries = 12, .fleets = 2, .subForces = 3});
    EXPECT_EQ(doc.GetPointCount(), 225);
    struct Case {
        int index;
        const char* name;
    };
    const Case cases[] = {{0, "M0"},    {184, "M184"}, {185, "U0"}, {207, "U22"}, {208, "C0"},
                          {219, "C11"}, {220, "F0"},   {221, "F1"}, {222, "S0"},  {224, "S2"},
                          {225, "-"},   {-1, "-"},     {-2, "-"},   {100000, "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(NameAt(doc, c.index), c.name);
    }
    // Both directions are inverse over the whole space.
    std::vector<CBasePoint*> objects = EveryHeldObject(doc);
    ASSERT_EQ(static_cast<int>(objects.size()), doc.GetPointCount());
    for (int i = 0; i < doc.GetPointCount(); ++i) {
        EXPECT_EQ(doc.GetPointIndex(objects[static_cast<size_t>(i)]), i);
        EXPECT_EQ(doc.GetPointByIndex(i), objects[static_cast<size_t>(i)]);
    }
}

TEST(PointIndexTest, BaseAndCountryOperationsStayInTheirRanges) {
    CTamrelDoc doc;
    Fill(doc);
    CBase* mainBase = doc.m_BaseArray.GetAtOrNull(184);
    CBase* usBase = doc.m_UsMainlandBaseArray.GetAtOrNull(1);
    CCountry* country = doc.m_CountryArray.GetAtOrNull(2);
    CTF* fleet = doc.m_TFArray.GetAtOrNull(0);
    CSF* subForce = doc.m_SFArray.GetAtOrNull(1);

    EXPECT_EQ(doc.GetBase(184), mainBase);
    EXPECT_EQ(doc.GetBase(185), nullptr);
    EXPECT_EQ(doc.GetBase(-1), nullptr);
    EXPECT_EQ(doc.GetBaseIndex(mainBase), 184);
    EXPECT_EQ(doc.GetBaseIndex(usBase), -1);
    EXPECT_EQ(doc.GetBaseIndex(country), -1);
    EXPECT_EQ(doc.GetBaseIndex(nullptr), -1);
    EXPECT_EQ(doc.GetUsMainlandBase(1), usBase);
    EXPECT_EQ(doc.GetUsMainlandBase(2), nullptr);
    EXPECT_EQ(doc.GetUsMainlandBase(-1), nullptr);
    EXPECT_EQ(doc.GetUsMainlandBaseIndex(usBase), 1);
    EXPECT_EQ(doc.GetUsMainlandBaseIndex(mainBase), -1);
    EXPECT_EQ(doc.GetPointIndex(usBase), 186);

    struct Case {
        CBasePoint* point;
        int index;
    };
    const Case cases[] = {{mainBase, 184}, {usBase, 186}, {country, 189}, {fleet, -1}, {subForce, -1}, {nullptr, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(doc.GetBaseOrCountryIndex(c.point), c.index);
        if (c.index >= 0) { EXPECT_EQ(doc.GetBaseOrCountryByIndex(c.index), c.point); }
    }
    for (int index : {-1, -2, 190, 191, 100000})
        EXPECT_EQ(doc.GetBaseOrCountryByIndex(index), nullptr) << index;

    CTamrelDoc noUsBases;
    Fill(noUsBases, {.usBases = 0});
    EXPECT_EQ(noUsBases.GetUsMainlandBaseIndex(usBase), -1);
    EXPECT_EQ(noUsBases.GetUsMainlandBase(0), nullptr);
    EXPECT_EQ(NameAt(noUsBases, 185), "C0");
}

TEST(PointIndexTest, ObjectsTheDocumentDoesNotHoldHaveNoIndex) {
    CTamrelDoc doc;
    Fill(doc);
    CBase base;
    CCountry country;
    CTF fleet;
    CSF subForce;
    CBaseFlag flag;
    for (const CBasePoint* point :
         std::initializer_list<const CBasePoint*>{&base, &country, &fleet, &subForce, &flag}) {
        SCOPED_TRACE(point->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(doc.GetPointIndex(point), -1);
        EXPECT_EQ(doc.GetBaseOrCountryIndex(point), -1);
        EXPECT_EQ(doc.GetBaseIndex(point), -1);
        EXPECT_EQ(doc.GetUsMainlandBaseIndex(point), -1);
    }
    EXPECT_EQ(doc.GetPointIndex(nullptr), -1);
}

TEST(PointIndexTest, MainBasesKeepTheirRangeWhateverTheArrayHolds) {
    CTamrelDoc doc;
    Fill(doc, {.mainBases = 3});
    EXPECT_EQ(doc.GetPointCount(), 185 + 2 + 3 + 2 + 2);
    EXPECT_EQ(NameAt(doc, 2), "M2");
    EXPECT_EQ(NameAt(doc, 3), "-");
    EXPECT_EQ(NameAt(doc, 184), "-");
    EXPECT_EQ(NameAt(doc, 185), "U0");
    EXPECT_EQ(doc.GetPointName(100), "なし");

    // A surplus main base would share its number with the first US-mainland base: it has none.
    CTamrelDoc surplus;
    Fill(surplus, {.mainBases = 186});
    CBase* extra = surplus.m_BaseArray.GetAtOrNull(185);
    EXPECT_EQ(surplus.GetBaseIndex(extra), -1);
    EXPECT_EQ(surplus.GetPointIndex(extra), -1);
    EXPECT_EQ(NameAt(surplus, 185), "U0");

    CTamrelDoc empty;
    EXPECT_EQ(empty.GetPointCount(), 185);
    EXPECT_EQ(empty.GetPointByIndex(0), nullptr);
    EXPECT_EQ(empty.GetPointByIndex(185), nullptr);
    EXPECT_EQ(empty.GetPointName(0), "なし");
}

TEST(PointIndexTest, RemovingAForceMovesTheIndicesAfterIt) {
    CTamrelDoc doc;
    Fill(doc);
    CCountry* lastCountry = doc.m_CountryArray.GetAtOrNull(2);
    CTF* secondFleet = doc.m_TFArray.GetAtOrNull(1);
    CSF* firstSubForce = doc.m_SFArray.GetAtOrNull(0);
    EXPECT_EQ(doc.GetPointIndex(secondFleet), 191);
    EXPECT_EQ(doc.GetPointIndex(firstSubForce), 192);

    doc.m_TFArray.RemoveOwnedElementAt(0);
    EXPECT_EQ(doc.GetPointIndex(lastCountry), 189);
    EXPECT_EQ(doc.GetPointIndex(secondFleet), 190);
    EXPECT_EQ(doc.GetPointIndex(firstSubForce), 191);
    EXPECT_EQ(doc.GetPointCount(), 193);

    // A new US-mainland base pushes every later range up.
    AddNamed<CBase>(doc.m_UsMainlandBaseArray, "V", 1);
    EXPECT_EQ(doc.GetPointIndex(lastCountry), 190);
    EXPECT_EQ(doc.GetPointIndex(firstSubForce), 192);
}

// A world whose enemy-name setting hides the Allied forces' names.
class HiddenNamesWorld : public IForceWorld {
public:
    explicit HiddenNamesWorld(CTamrelDoc& doc) : m_doc(doc) { SetForceWorld(this); }
    ~HiddenNamesWorld() { SetForceWorld(nullptr); }
    CShipArray& GetShips() override { return m_doc.m_ShipArray; }
    const CWeather& GetWeather() const override { return m_doc.m_Weather; }
    int GetCurrentTurn() const override { return 0; }
    bool ShowsEnemyNames() const override { return false; }
    int GetCountryIndex(const CBasePoint* point) const override { return m_doc.m_CountryArray.IndexOfObject(point); }
    int CalcTargetValue(CBasePoint*) override { return 0; }
    bool IsSeaSegment(CPoint, CPoint) override { return true; }

private:
    CTamrelDoc& m_doc;
};

TEST(PointIndexTest, NamesAreWhatThePlayerSees) {
    CTamrelDoc doc;
    Fill(doc);
    doc.m_TFArray.GetAtOrNull(1)->m_nSide = kSideAllied;
    doc.m_SFArray.GetAtOrNull(0)->m_nSide = kSideAllied;
    HiddenNamesWorld world(doc);

    struct Case {
        int index;
        const char* name;
    };
    const Case cases[] = {{0, "M0"},   {185, "U0"},  {187, "C0"},  {190, "F0"},   {191, "敵艦隊"}, {192, "敵潜水隊"},
                          {193, "S1"}, {-1, "なし"}, {-2, "なし"}, {194, "なし"}, {1000, "なし"}};
    ASSERT_EQ(doc.GetPointCount(), 194);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(doc.GetPointName(c.index), c.name);
    }
    EXPECT_EQ(doc.GetPointObjectName(doc.m_TFArray.GetAtOrNull(1)), "敵艦隊");
    EXPECT_EQ(doc.GetPointObjectName(doc.m_TFArray.GetAtOrNull(0)), "F0");
    EXPECT_EQ(doc.GetPointObjectName(nullptr), "");
}

// --- a small world saved and loaded through archives whose document is the real one

RecordBytes SaveWorld(CTamrelDoc& doc) {
    return WriteRecord([&](CArchive& ar) {
        ar.m_pDocument = &doc;
        doc.m_BaseArray.SerializeLinks(ar, doc, doc.m_AirArray, doc.m_CorpsArray);
        doc.m_UsMainlandBaseArray.SerializeLinks(ar, doc, doc.m_AirArray, doc.m_CorpsArray);
        for (CObArray* array : std::initializer_list<CObArray*>{&doc.m_CountryArray, &doc.m_TFArray, &doc.m_SFArray})
            CBaseArray::SerializeLinksOf(*array, ar);
        doc.m_AirArray.Serialize(ar);
        doc.m_CorpsArray.Serialize(ar);
        doc.m_BaseArray.Serialize(ar);
        doc.m_UsMainlandBaseArray.Serialize(ar);
        doc.m_CountryArray.Serialize(ar);
        doc.m_TFArray.Serialize(ar);
        doc.m_SFArray.Serialize(ar);
    });
}

void LoadWorld(CTamrelDoc& doc, const RecordBytes& bytes) {
    ReadRecord(bytes, [&](CArchive& ar) {
        ar.m_pDocument = &doc;
        doc.m_AirArray.Serialize(ar);
        doc.m_CorpsArray.Serialize(ar);
        doc.m_BaseArray.Serialize(ar);
        doc.m_UsMainlandBaseArray.Serialize(ar);
        doc.m_CountryArray.Serialize(ar);
        doc.m_TFArray.Serialize(ar);
        doc.m_SFArray.Serialize(ar);
        doc.m_BaseArray.SerializeLinks(ar, doc, doc.m_AirArray, doc.m_CorpsArray);
        doc.m_UsMainlandBaseArray.SerializeLinks(ar, doc, doc.m_AirArray, doc.m_CorpsArray);
        for (CObArray* array : std::initializer_list<CObArray*>{&doc.m_CountryArray, &doc.m_TFArray, &doc.m_SFArray})
            CBaseArray::SerializeLinksOf(*array, ar);
    });
}

// Every reference of the small world, as "holder.field=target" with names, "-" for none.
std::string DescribeLinks(const CTamrelDoc& doc) {
    auto name = [](const CBasePoint* point) { return std::string(point ? point->GetName().GetString() : "-"); };
    auto ends = [&](const CRuteArray& routes) {
        const CRute* route = routes.GetRoute(0);
        return route ? name(route->m_pStart) + ">" + name(route->m_pEnd) : std::string("none");
    };
    const CBase* m0 = doc.GetBase(0);
    const CBase* m1 = doc.GetBase(1);
    const CBase* m2 = doc.GetBase(2);
    const CBase* m3 = doc.GetBase(3);
    const CBase* u0 = doc.GetUsMainlandBase(0);
    const CCountry* c0 = doc.m_CountryArray.GetAtOrNull(0);
    const CCountry* c1 = doc.m_CountryArray.GetAtOrNull(1);
    const CAir* c1Air = c1->m_Air.GetType(0);
    const CCorps* c1Corps = c1->m_Corps.GetType(0);
    const CTF* f0 = doc.m_TFArray.GetAtOrNull(0);
    const CSF* s1 = doc.m_SFArray.GetAtOrNull(1);
    return "M0.neighbour=" + name(m0->m_pNeighbour[0]) + " M1.west=" + name(m1->m_pWestBase) +
           " M2.west=" + name(m2->m_pWestBase) + " M3.route=" + ends(m3->m_SurfaceRutes) +
           " U0.route=" + ends(u0->m_SubmarineRutes) + " C0.route=" + ends(c0->m_SurfaceRoutes) +
           " F0.link=" + name(f0->m_pLink) + " F0.port=" + name(f0->m_pPortBase) +
           " F0.departure=" + name(f0->m_pDeparture) + " F0.target=" + name(f0->m_pTarget) +
           " S1.port=" + name(s1->m_pPortBase) + " S1.destination=" + name(s1->m_pDestination) +
           " C1.air=" + (c1Air ? c1Air->m_strName.GetString() : "-") +
           " C1.corps=" + (c1Corps ? c1Corps->m_strName.GetString() : "-");
}

TEST(PointIndexTest, WorldLinksAndUnlinksThroughTheDocument) {
    CTamrelDoc saved;
    Fill(saved);
    auto base = [&](int i) { return saved.GetBase(i); };
    auto us = [&](int i) { return saved.GetUsMainlandBase(i); };
    auto country = [&](int i) { return saved.m_CountryArray.GetAtOrNull(i); };
    auto addRoute = [](CRuteArray& routes, CBasePoint* start, CBasePoint* end) {
        auto route = std::make_unique<CRute>();
        route->m_pStart = start;
        route->m_pEnd = end;
        route->AddPoint(CPoint(10, 20));
        routes.Add(route.release());
    };
    base(0)->m_pNeighbour[0] = base(184);
    base(1)->m_pWestBase = us(1);
    base(2)->m_pWestBase = country(2);
    addRoute(base(3)->m_SurfaceRutes, base(3), country(1));
    addRoute(us(0)->m_SubmarineRutes, us(0), base(5));
    addRoute(country(0)->m_SurfaceRoutes, country(0), us(1));
    CTF* f0 = saved.m_TFArray.GetAtOrNull(0);
    CSF* s1 = saved.m_SFArray.GetAtOrNull(1);
    f0->m_pLink = saved.m_TFArray.GetAtOrNull(1);
    f0->m_pPortBase = country(2);
    f0->m_pDeparture = us(0);
    f0->m_pTarget = s1;
    s1->m_pPortBase = us(1);
    s1->m_pDestination = base(7);
    // The country's home stocks link against the document's type arrays.
    AddNamed<CAir>(saved.m_AirArray, "A", 2);
    AddNamed<CCorps>(saved.m_CorpsArray, "K", 2);
    country(1)->AddAirStock(saved.m_AirArray.GetAtOrNull(1), 5);
    country(1)->AddCorpsStock(saved.m_CorpsArray.GetAtOrNull(0), 3);
    const std::string links = DescribeLinks(saved);
    EXPECT_EQ(links, "M0.neighbour=M184 M1.west=U1 M2.west=C2 M3.route=M3>C1 U0.route=U0>M5 C0.route=C0>U1 "
                     "F0.link=F1 F0.port=C2 F0.departure=U0 F0.target=S1 S1.port=U1 S1.destination=M7 "
                     "C1.air=A1 C1.corps=K0");

    const RecordBytes bytes = SaveWorld(saved);
    // Unlinked into the document's indices: US-mainland 185-186, countries 187-189, fleets 190-191,
    // submarine forces 192-193.
    EXPECT_EQ(base(1)->m_nWestBaseIndex, 186);
    EXPECT_EQ(base(2)->m_nWestBaseIndex, 189);
    EXPECT_EQ(f0->m_nLinkIndex, 191);
    EXPECT_EQ(f0->m_nPortIndex, 189);
    EXPECT_EQ(f0->m_nDepartureIndex, 185);
    EXPECT_EQ(f0->m_nTargetIndex, 193);
    EXPECT_EQ(s1->m_nPortIndex, 186);

    CTamrelDoc loaded;
    LoadWorld(loaded, bytes);
    ASSERT_EQ(loaded.GetPointCount(), saved.GetPointCount());
    EXPECT_EQ(DescribeLinks(loaded), links);
    // The links lead into the loaded document, never back into the one saved.
    EXPECT_EQ(loaded.m_TFArray.GetAtOrNull(0)->m_pTarget, loaded.m_SFArray.GetAtOrNull(1));
    EXPECT_EQ(loaded.GetBase(1)->m_pWestBase, loaded.GetUsMainlandBase(1));
    EXPECT_EQ(loaded.GetBase(0)->m_pNeighbour[0], loaded.GetBase(184));
    EXPECT_EQ(loaded.m_CountryArray.GetAtOrNull(1)->m_Air.GetType(0), loaded.m_AirArray.GetAtOrNull(1));
}

} // namespace
