/*
 * Exercises the document as a container that owns its elements, as a lookup for bases and as the
 * keeper of data derived from other data. The ownership test fills the arrays with counting
 * elements and destroys the document. The route tests pass an old and a new route to
 * UpdateReturnRoute, then compare a text picture of the lists at the bases and the country, so an
 * unwanted change shows as well as a missing one. The snapshot test changes the originals between
 * two calls to show when the copies follow them.
 */
#include "document/TamrelDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Base.h"
#include "model/BaseFlag.h"
#include "model/Rute.h"
#include "tests/support/Printers.h"

namespace {

// An element that counts its own deletion, to see which arrays free what they hold.
template <class T> class Counted : public T {
public:
    explicit Counted(int& deletions) : m_deletions(deletions) {}
    ~Counted() override { ++m_deletions; }

private:
    // A reference, so the count outlives the element that raises it. The counter must still exist
    // when the element is deleted.
    int& m_deletions;
};

TEST(TamrelDocTest, TemplateMadeDocumentDeletesWhatItsArraysHold) {
    std::unique_ptr<CObject> object(RUNTIME_CLASS(CTamrelDoc)->CreateObject());
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDocument)));
    auto* doc = static_cast<CTamrelDoc*>(object.get());
    EXPECT_EQ(doc->m_nMapMode, kMapModeNone);
    EXPECT_EQ(doc->m_nLargeMapMode, kMapModeNone);
    EXPECT_TRUE(doc->OnNewDocument());

    // Declared after the document's owner, so it would be destroyed first at the end of the scope.
    // The explicit reset below must therefore run while the counter exists; an early return
    // between the two would leave the destructors writing to a dead variable.
    int deletions = 0;
    doc->m_AirArray.Add(new Counted<CAir>(deletions));
    doc->m_BaseArray.Add(new Counted<CBase>(deletions));
    doc->m_UsMainlandBaseArray.Add(new Counted<CBase>(deletions));
    doc->m_CorpsArray.Add(new Counted<CCorps>(deletions));
    doc->m_ClassArray.Add(new Counted<CClass>(deletions));
    doc->m_ShipArray.Add(new Counted<CShip>(deletions));
    doc->m_TFArray.Add(new Counted<CTF>(deletions));
    doc->m_SFArray.Add(new Counted<CSF>(deletions));
    doc->m_CountryArray.Add(new Counted<CCountry>(deletions));
    doc->m_AirSnapshot.Add(new Counted<CAir>(deletions));
    doc->m_CorpsSnapshot.Add(new Counted<CCorps>(deletions));
    doc->m_ClassSnapshot.Add(new Counted<CClass>(deletions));
    // Nine arrays of game data plus three snapshots, one element in each. A further owning array
    // needs its own Add above and a higher number here.
    constexpr int kOwningArrays = 12;
    // The pointer doc dangles from here on; just the counter may be read.
    object.reset();
    EXPECT_EQ(deletions, kOwningArrays);
}

// --- bases by name

TEST(TamrelDocTest, FindBaseByNameSearchesTheMainBasesInOrder) {
    CTamrelDoc doc;
    // The name at index 1 returns at index 3, so the lookup has to stop at the first match.
    const char* const names[] = {"ﾊﾜｲ", "東京", "呉", "東京"};
    for (const char* name : names) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        doc.m_BaseArray.Add(base.release());
    }
    auto usBase = std::make_unique<CBase>();
    usBase->m_strName = "ｻﾝﾌﾗﾝｼｽｺ";
    // This base is in the other array, which the lookup does not search; its case below expects no
    // result.
    doc.m_UsMainlandBaseArray.Add(usBase.release());

    struct Case {
        const char* name;
        int index; // -1: none
    };
    const Case cases[] = {{"東京", 1}, {"ﾊﾜｲ", 0}, {"呉", 2}, {"ｻﾝﾌﾗﾝｼｽｺ", -1}, {"東", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares addresses, not names, so finding the second base of the same name would fail
        // the case.
        EXPECT_EQ(doc.FindBaseByName(c.name), c.index < 0 ? nullptr : doc.m_BaseArray.GetAtOrNull(c.index));
    }
    EXPECT_EQ(CTamrelDoc().FindBaseByName("東京"), nullptr);

    // Only the 185 main bases count, even if the array ever held more.
    for (int i = doc.m_BaseArray.GetSize(); i <= CBase::kMainBaseCount; ++i) {
        auto base = std::make_unique<CBase>();
        // Filling goes on from index 4 up to and including kMainBaseCount, one entry more than the
        // search covers. The searched name sits in that last entry, index 185, just past the
        // limit.
        base->m_strName = i == CBase::kMainBaseCount ? "ｼﾄﾞﾆｰ" : "";
        doc.m_BaseArray.Add(base.release());
    }
    EXPECT_EQ(doc.FindBaseByName("ｼﾄﾞﾆｰ"), nullptr);
}

// --- return copies of edited routes

CRute MakeRoute(CBasePoint* start, CBasePoint* end, std::vector<CPoint> points) {
    // The route keeps plain pointers to its ends, so the bases, country or flag passed in must
    // outlive it. Points are given in travel order from start to end.
    CRute route;
    route.m_pStart = start;
    route.m_pEnd = end;
    for (CPoint p : points)
        route.AddPoint(p);
    return route;
}

// "start>end:x,y x,y|..." for every route of the list.
std::string Describe(const CRuteArray& list) {
    // A missing end is written as "-", and an empty list gives an empty text. A route from B to A
    // through (3,4) and (1,2) reads "B>A:3,4 1,2".
    std::string text;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CRute* route = list.GetRoute(i);
        if (i > 0) text += "|";
        // The first operand is made a std::string because two plain character pointers cannot be
        // joined with +.
        text += std::string(route->m_pStart ? route->m_pStart->GetName().GetString() : "-") + ">" +
                (route->m_pEnd ? route->m_pEnd->GetName().GetString() : "-") + ":";
        for (int p = 0; p < route->GetCount(); ++p)
            text +=
                (p > 0 ? " " : "") + std::to_string(route->GetPoint(p).x) + "," + std::to_string(route->GetPoint(p).y);
    }
    return text;
}

// Gives each test a new document with bases A, B and C at indexes 0 to 2 and country K, all
// without routes. The flag F can end a route but belongs to the fixture, not to the document.
class ReturnRouteTest : public ::testing::Test {
protected:
    ReturnRouteTest() {
        for (const char* name : {"A", "B", "C"}) {
            auto base = std::make_unique<CBase>();
            base->m_strName = name;
            m_doc.m_BaseArray.Add(base.release());
        }
        auto country = std::make_unique<CCountry>();
        country->m_strName = "K";
        m_doc.m_CountryArray.Add(country.release());
        m_flag.m_strName = "F";
    }
    CBase* Base(int i) { return m_doc.GetBase(i); }
    CCountry* Country() { return m_doc.m_CountryArray.GetAtOrNull(0); }
    // Every list of every place, so a test sees what else changed.
    std::string All() {
        // Each place reads "name[surface/submarine]", so the side of the slash shows which list a
        // route landed in.
        std::string text;
        for (int i = 0; i < 3; ++i)
            text += Base(i)->m_strName.GetString() + std::string("[") + Describe(Base(i)->m_SurfaceRutes) + "/" +
                    Describe(Base(i)->m_SubmarineRutes) + "]";
        return text + "K[" + Describe(Country()->m_SurfaceRoutes) + "/" + Describe(Country()->m_SubmarineRoutes) + "]";
    }
    // Puts a heap copy straight into a list, bypassing UpdateReturnRoute, to set up lists with
    // chosen contents and order.
    static void Hold(CRuteArray& list, const CRute& route) { list.Add(std::make_unique<CRute>(route).release()); }

    CTamrelDoc m_doc;
    CBaseFlag m_flag;
    // Stands for "no route": as the old route it makes the update an addition, as the new one a
    // deletion.
    const CRute m_empty;
};

TEST_F(ReturnRouteTest, AdditionsAndDeletionsReachTheFarEndOfTheirKind) {
    const CRute toB = MakeRoute(Base(0), Base(1), {{1, 2}, {3, 4}});
    // Kind 0 is the surface list and kind 1 the submarine list. The copy goes to the end point B,
    // with its ends swapped and its points reversed: 1,2 3,4 becomes 3,4 1,2.
    m_doc.UpdateReturnRoute(m_empty, toB, 0);
    EXPECT_EQ(All(), "A[/]B[B>A:3,4 1,2/]C[/]K[/]");
    m_doc.UpdateReturnRoute(m_empty, MakeRoute(Base(2), Country(), {{5, 6}}), 1);
    EXPECT_EQ(All(), "A[/]B[B>A:3,4 1,2/]C[/]K[/K>C:5,6]");

    m_doc.UpdateReturnRoute(toB, m_empty, 0);
    EXPECT_EQ(All(), "A[/]B[/]C[/]K[/K>C:5,6]");
    // The kind decides the list: a submarine deletion leaves a surface copy alone.
    m_doc.UpdateReturnRoute(m_empty, toB, 0);
    // B's submarine list is empty, so there is nothing to remove, although the same route has a
    // copy in the surface list.
    m_doc.UpdateReturnRoute(toB, m_empty, 1);
    EXPECT_EQ(All(), "A[/]B[B>A:3,4 1,2/]C[/]K[/K>C:5,6]");
}

TEST_F(ReturnRouteTest, EditThatMovesTheEndMovesTheCopy) {
    const CRute before = MakeRoute(Base(0), Base(1), {{1, 1}});
    // An unrelated route in the same list, which must survive when the copy leaves B.
    Hold(Base(1)->m_SurfaceRutes, MakeRoute(Base(1), Base(2), {{9, 9}}));
    m_doc.UpdateReturnRoute(m_empty, before, 0);
    // The old route locates the copy to remove at B; the new one decides where the next goes and
    // what it holds, here K with 7,8 before 1,1.
    m_doc.UpdateReturnRoute(before, MakeRoute(Base(0), Country(), {{1, 1}, {7, 8}}), 0);
    EXPECT_EQ(All(), "A[/]B[B>C:9,9/]C[/]K[K>A:7,8 1,1/]");
}

TEST_F(ReturnRouteTest, EditThatKeepsTheEndReplacesTheCopyInPlace) {
    const CRute before = MakeRoute(Base(0), Base(1), {{1, 1}, {2, 2}});
    CRuteArray& list = Base(1)->m_SubmarineRutes;
    Hold(list, MakeRoute(Base(1), Base(2), {{9, 9}}));
    Hold(list, MakeRoute(Base(1), Base(0), {{2, 2}, {1, 1}}));
    // Same ends as the real copy, so matching on the ends alone could not tell the two apart; the
    // points have to match in reversed order.
    Hold(list, MakeRoute(Base(1), Base(0), {{1, 1}, {2, 2}})); // the same points, not reversed
    // The copy at index 1 changes from 2,2 1,1 to 5,5 4,4 and keeps its index, with its neighbours
    // untouched.
    m_doc.UpdateReturnRoute(before, MakeRoute(Base(0), Base(1), {{4, 4}, {5, 5}}), 1);
    EXPECT_EQ(Describe(list), "B>C:9,9|B>A:5,5 4,4|B>A:1,1 2,2");

    // A list without the old copy keeps what it has.
    m_doc.UpdateReturnRoute(before, MakeRoute(Base(0), Base(1), {{6, 6}}), 1);
    // The copy of the old route was replaced by the previous edit, so the search finds nothing and
    // the route through 6,6 is not added either.
    EXPECT_EQ(Describe(list), "B>C:9,9|B>A:5,5 4,4|B>A:1,1 2,2");
    EXPECT_EQ(Describe(Base(1)->m_SurfaceRutes), "");
}

TEST_F(ReturnRouteTest, EmptyRoutesAndEndsThatKeepNoListsChangeNothing) {
    const std::string before = All();
    struct Case {
        CRute from;
        CRute to;
    };
    // The pairs cover no route at all, routes that start and end at the same base, and a flag as
    // the far end in an addition, an edit and a deletion.
    const Case cases[] = {
        {m_empty, m_empty},
        {MakeRoute(Base(0), Base(0), {{1, 1}}), MakeRoute(Base(1), Base(1), {{2, 2}})},
        {m_empty, MakeRoute(Base(0), &m_flag, {{3, 3}})},
        {MakeRoute(Base(0), &m_flag, {{3, 3}}), MakeRoute(Base(0), &m_flag, {{4, 4}})},
        {MakeRoute(Base(0), &m_flag, {{3, 3}}), m_empty},
    };
    for (const Case& c : cases) {
        m_doc.UpdateReturnRoute(c.from, c.to, 0);
        m_doc.UpdateReturnRoute(c.from, c.to, 1);
    }
    // One comparison after the loop is enough, because the document is shared by the cases and a
    // stray copy would still be there.
    EXPECT_EQ(All(), before);
}

// --- the scenario editor's reference copies

TEST(TamrelDocTest, SnapshotCopiesTheTypesIndexForIndex) {
    CTamrelDoc doc;
    for (int i = 0; i < 3; ++i) {
        auto air = std::make_unique<CAir>();
        air->m_strName = "零戦";
        // The name is the same in all three types, so the number identifies the index: entry 1
        // must come back with 11.
        air->m_nFuel = 10 + i;
        doc.m_AirArray.Add(air.release());
        auto corps = std::make_unique<CCorps>();
        corps->m_nIron = 20 + i;
        doc.m_CorpsArray.Add(corps.release());
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = "大和";
        shipClass->m_nMaxFuel = 30 + i;
        doc.m_ClassArray.Add(shipClass.release());
    }
    doc.SnapshotMasterData();
    ASSERT_EQ(doc.m_AirSnapshot.GetSize(), 3);
    ASSERT_EQ(doc.m_CorpsSnapshot.GetSize(), 3);
    ASSERT_EQ(doc.m_ClassSnapshot.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Different addresses matter beyond the values: both arrays delete what they hold, so a
        // shared element would be deleted twice.
        EXPECT_NE(doc.m_AirSnapshot.GetAtOrNull(i), doc.m_AirArray.GetAtOrNull(i));
        EXPECT_EQ(doc.m_AirSnapshot.GetAtOrNull(i)->m_nFuel, 10 + i);
        EXPECT_NE(doc.m_CorpsSnapshot.GetAtOrNull(i), doc.m_CorpsArray.GetAtOrNull(i));
        EXPECT_EQ(doc.m_CorpsSnapshot.GetAtOrNull(i)->m_nIron, 20 + i);
        EXPECT_NE(doc.m_ClassSnapshot.GetAtOrNull(i), doc.m_ClassArray.GetAtOrNull(i));
        EXPECT_EQ(doc.m_ClassSnapshot.GetAtOrNull(i)->m_nMaxFuel, 30 + i);
        EXPECT_EQ(doc.m_ClassSnapshot.GetAtOrNull(i)->m_strName, "大和");
    }

    // Later changes stay out of the copies; the next entry takes fresh ones of the new sizes.
    doc.m_AirArray.GetAtOrNull(0)->m_nFuel = 99;
    EXPECT_EQ(doc.m_AirSnapshot.GetAtOrNull(0)->m_nFuel, 10);
    doc.m_AirArray.RemoveOwnedElementAt(2);
    doc.m_ClassArray.DeleteOwnedElements();
    // The second call must replace the old copies, not append to them: the sizes become 2, 3 and
    // 0, where appending would give 5, 6 and 3.
    doc.SnapshotMasterData();
    ASSERT_EQ(doc.m_AirSnapshot.GetSize(), 2);
    EXPECT_EQ(doc.m_AirSnapshot.GetAtOrNull(0)->m_nFuel, 99);
    EXPECT_EQ(doc.m_CorpsSnapshot.GetSize(), 3);
    EXPECT_EQ(doc.m_ClassSnapshot.GetSize(), 0);
}

} // namespace
