// Fleets: records of every version, the link pass, what the player sees of his own and of enemy
// fleets, the turn's move and the placing before a route's end, aircraft landing, floatplane
// patrols, troops going aboard, the weather where a fleet lies and the predecessor's record.
#include "model/TF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/CountryArray.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/model/TFWorld.h"
#include "tests/support/Printers.h"

namespace {

using fleets::PointList;
using fleets::TestWorld;

constexpr int kTypeCarrier = 1;
constexpr int kTypeBattleship = 4;
constexpr int kTypeDestroyer = 16;
constexpr int kTakeoffCarrier = 0;
constexpr int kTakeoffLand = 1;
constexpr int kTakeoffShipSeaplane = 3;

// Resets the global CFDATAFREE after each test, so that hidden enemy data does not stay visible
// for the tests that follow.
class TFTest : public ::testing::Test {
protected:
    ~TFTest() override { CheckFlags[CFDATAFREE] = 0; }

    TestWorld m_world;
};

// Takes the fleet by non-const reference because Serialize serves both directions. The bytes also
// act as a comparison of whole fleets: two fleets with equal records agree in every field that is
// saved.
RecordBytes Save(CTF& tf) {
    return WriteRecord([&](CArchive& ar) { tf.Serialize(ar); });
}

void Load(CTF& tf, const RecordBytes& bytes) {
    ReadRecord(bytes, [&](CArchive& ar) { tf.Serialize(ar); });
}

// Writes a route of three points, given as a count and then x and y pairs, with the index of its
// end object last.
void WriteRoute(CArchive& ar, std::int32_t endIndex) {
    ar << std::int32_t{1} << std::int32_t{3};
    for (std::int32_t v : {10, 20, 30, 20, 30, 40})
        ar << v;
    ar << std::int32_t{4} << endIndex;
}

// A fleet record of the version with a value per field that tells them apart.
RecordBytes WriteVersion(int version) {
    // The map-object part comes first, with its own side and position that differ from the fleet's
    // copies further on. The sentinel behind the record shows whether a reader stopped exactly at
    // its end.
    return WithSentinel(WriteRecord([&](CArchive& ar) {
        ar << std::int32_t{1} << CString("旧艦隊") << std::int32_t{7} << std::int32_t{8} << std::int32_t{2}
           << std::int32_t{1} << std::int32_t{12};
        ar << std::int32_t{version};
        // The order is the format: number, side, position, move mode, the two command flags,
        // patrol radius, detection, direction, then the indexes of port, departure and target.
        for (std::int32_t v : {4, 1, 150, 160, 9, 1, 1, 13, 1, 5, 21, 22, 23})
            ar << v;
        // From version 3 on, two more integers follow the route, and the segment index is among
        // what they restore. Version 2 has the bare route and version 1 none at all.
        if (version >= 3) {
            WriteRoute(ar, 7);
            ar << std::int32_t{1} << std::int32_t{1};
        } else if (version == 2) {
            WriteRoute(ar, 7);
        }
        // Later versions append to earlier ones, so a version 5 record carries both fields.
        if (version >= 4) ar << std::int32_t{0};
        if (version >= 5) ar << std::int32_t{1};
    }));
}

// Fields missing from an old record take fixed defaults: day battle on, stop short off, segment
// and end index -1. The values written for the newer versions are the opposite of these defaults,
// so a field that was not read shows up.
TEST_F(TFTest, RecordsOfEveryVersionReadWithTheDefaultsOfTheirTime) {
    struct Case {
        int version, points, segment, endIndex, dayBattle, stopShort;
    } cases[] = {
        {1, 0, -1, -1, 1, 0},
        // The old plain route is sailed from its start; its ends do not come along.
        {2, 3, -1, -1, 1, 0},
        {3, 3, 1, 7, 1, 0},
        {4, 3, 1, 7, 0, 0},
        {5, 3, 1, 7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CTF tf;
        // The sentinel has to be read from the same archive, directly after the fleet. If a
        // version read too much or too little, this integer would be wrong.
        ReadRecord(WriteVersion(c.version), [&](CArchive& ar) {
            tf.Serialize(ar);
            EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        });
        EXPECT_EQ(tf.m_strName, "旧艦隊");
        EXPECT_EQ(tf.m_nLinkIndex, 12);
        EXPECT_TRUE(tf.IsScouted());
        // The fleet's own copies of side and position win over the map-object part.
        EXPECT_EQ(tf.GetSide(), kSideAllied);
        EXPECT_EQ(tf.GetPosition(), CPoint(150, 160));
        EXPECT_EQ(tf.m_nNumber, 4);
        EXPECT_EQ(tf.m_nMoveMode, 9);
        EXPECT_EQ(tf.m_bSeaCommandDone, 1);
        EXPECT_EQ(tf.m_bLandCommandDone, 1);
        EXPECT_EQ(tf.m_nPatrolRadius, 13);
        EXPECT_EQ(tf.m_bDetected, 1);
        EXPECT_EQ(tf.m_nDirectionFlag, 5);
        EXPECT_EQ(tf.m_nPortIndex, 21);
        EXPECT_EQ(tf.m_nDepartureIndex, 22);
        EXPECT_EQ(tf.m_nTargetIndex, 23);
        EXPECT_EQ(tf.m_Move.GetCount(), c.points);
        EXPECT_EQ(tf.m_Move.GetSegmentIndex(), c.segment);
        EXPECT_EQ(tf.m_Move.m_nEndIndex, c.endIndex);
        EXPECT_EQ(tf.m_bDayBattle, c.dayBattle);
        EXPECT_EQ(tf.m_bStopShort, c.stopShort);
    }
}

// Saving the loaded fleet again and comparing bytes covers the saved fields that have no check of
// their own. The day battle flag is set to 0 because a fleet read with the default of 1 would
// otherwise go unnoticed.
TEST_F(TFTest, RecordRoundTripsAndWritesTheCurrentVersion) {
    CTF tf;
    tf.m_nSide = kSideAllied;
    tf.m_nNumber = 17;
    tf.BuildName();
    tf.m_ptPosition = CPoint(321, 123);
    tf.m_nMoveMode = kMoveModeAlliedLanding;
    tf.m_bLandCommandDone = 1;
    tf.m_nPatrolRadius = 30;
    tf.m_nDirectionFlag = 2;
    tf.m_nPortIndex = 5;
    tf.m_nTargetIndex = 8;
    tf.m_bDayBattle = 0;
    tf.m_bStopShort = 1;
    tf.m_Move.AddPoint(CPoint(1, 2));
    tf.m_Move.AddPoint(CPoint(3, 4));
    tf.m_Move.SetSegmentIndex(0);
    const RecordBytes bytes = Save(tf);

    CTF loaded;
    Load(loaded, bytes);
    EXPECT_EQ(Save(loaded), bytes);
    EXPECT_EQ(loaded.GetName(), "連合軍第18艦隊");
    EXPECT_EQ(loaded.m_nMoveMode, kMoveModeAlliedLanding);
    EXPECT_EQ(loaded.m_Move.GetSegmentIndex(), 0);
    EXPECT_EQ(loaded.m_bStopShort, 1);
    // Reads the map-object part alone, so that the next integer is the version the fleet has
    // written.
    ReadRecord(bytes, [](CArchive& ar) {
        CBasePoint head;
        head.CBasePoint::Serialize(ar);
        EXPECT_EQ(ReadInt(ar), CTF::kRecordVersion);
    });
}

// Loading must be all or nothing. The cuts fall from near the start to one byte before the end,
// where nearly everything has been read before the exception comes. The target's own record must
// be the same before and after.
TEST_F(TFTest, TruncatedRecordThrowsAndLeavesTheFleetAlone) {
    CTF source;
    source.SetName("切れる艦隊");
    source.m_Move.AddPoint(CPoint(5, 5));
    const RecordBytes bytes = Save(source);

    CTF target;
    target.SetName("残る艦隊");
    target.m_nNumber = 3;
    const RecordBytes before = Save(target);
    for (size_t cut : {size_t{6}, size_t{30}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        const RecordBytes shortRecord(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Load(target, shortRecord), CArchiveException);
        EXPECT_EQ(Save(target), before);
    }
}

// Pointers are saved as positions in the document's list of points, here base 0, country 1, other
// fleet 2 and this fleet 3. Storing fills the index fields from the pointers, and loading turns
// the indexes back into pointers.
TEST_F(TFTest, LinkPassKeepsThePortToBasesAndCountries) {
    CBase base;
    CCountry country;
    CTF other;
    CTF tf;
    PointList points({&base, &country, &other, &tf});
    tf.m_pPortBase = &country;
    tf.m_pDeparture = &base;
    tf.m_pTarget = &other;
    tf.m_Move.m_pEnd = &base;
    WriteRecord([&](CArchive& ar) {
        // The link pass finds the list through the archive's document, so this has to be set
        // before the call.
        ar.m_pDocument = &points;
        tf.SerializeLinks(ar);
    });
    EXPECT_EQ(tf.m_nPortIndex, 1);
    EXPECT_EQ(tf.m_nDepartureIndex, 0);
    EXPECT_EQ(tf.m_nTargetIndex, 2);
    EXPECT_EQ(tf.m_Move.m_nEndIndex, 0);

    // A fleet is no port; any map object can be a departure or a target.
    CTF loaded;
    loaded.m_nPortIndex = 2;
    loaded.m_nDepartureIndex = 3;
    loaded.m_nTargetIndex = 2;
    // An empty record is enough: the link pass reads no bytes and works from the index fields
    // alone. In real use these must therefore have been filled by Serialize first.
    ReadRecord(RecordBytes{}, [&](CArchive& ar) {
        ar.m_pDocument = &points;
        loaded.SerializeLinks(ar);
    });
    EXPECT_EQ(loaded.m_pPortBase, nullptr);
    EXPECT_EQ(loaded.m_pDeparture, &tf);
    EXPECT_EQ(loaded.m_pTarget, &other);

    loaded.m_nPortIndex = 0;
    ReadRecord(RecordBytes{}, [&](CArchive& ar) {
        ar.m_pDocument = &points;
        loaded.SerializeLinks(ar);
    });
    EXPECT_EQ(loaded.m_pPortBase, &base);
}

// The rows pair the same fleet state with different viewers' rights. An enemy in port shows that
// it lies there but still hides its commands and destination, and CFDATAFREE lifts the hiding
// altogether.
TEST_F(TFTest, EnemyFleetsHideTheirStateUnlessDataFree) {
    CBase port;
    port.SetName("ﾄﾗｯｸ");
    struct Case {
        int side, dataFree, inPort;
        const char *mode, *sea, *land, *dayNight, *destination;
    } cases[] = {
        {kSideJapan, 0, 0, "航路航海", "済", "未", "夜戦", "ﾄﾗｯｸ"},
        {kSideJapan, 0, 1, "在泊", "済", "未", "夜戦", "ﾄﾗｯｸ"},
        {kSideAllied, 0, 0, "-", "？", "？", "????", "-"},
        // Lying in port is no secret.
        {kSideAllied, 0, 1, "在泊", "？", "？", "????", "-"},
        {kSideAllied, 1, 0, "航路航海", "済", "未", "夜戦", "ﾄﾗｯｸ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << c.dataFree << c.inPort);
        CheckFlags[CFDATAFREE] = c.dataFree;
        CTF tf;
        tf.m_nSide = c.side;
        tf.m_nMoveMode = kMoveModeRoute;
        tf.m_bSeaCommandDone = 1;
        tf.m_bDayBattle = 0;
        tf.m_pTarget = &port;
        // The port overrides the move mode in the text: the mode stays kMoveModeRoute, yet the
        // fleet is shown as lying in port.
        if (c.inPort) tf.m_pPortBase = &port;
        CString text;
        tf.GetMoveModeText(text);
        EXPECT_EQ(text, c.mode);
        tf.GetSeaCommandText(text);
        EXPECT_EQ(text, c.sea);
        tf.GetLandCommandText(text);
        EXPECT_EQ(text, c.land);
        tf.GetDayNightText(text);
        EXPECT_EQ(text, c.dayNight);
        tf.GetDestinationText(text);
        EXPECT_EQ(text, c.destination);
        // The command summary is never hidden.
        tf.GetCommandText(text);
        EXPECT_EQ(text, "海上:済,陸上:未");
    }
    CTF none;
    CString text;
    none.GetDestinationText(text);
    EXPECT_EQ(text, "なし");
}

// Shown numbers count from 1. The long name treats whatever is not Japanese as Allied, while the
// display name hides Allied fleets alone, so the demilitarised side keeps its name even with names
// switched off.
TEST_F(TFTest, NamesOfFleets) {
    struct Case {
        int side, number, showNames;
        const char *name, *displayName;
    } cases[] = {
        {kSideJapan, 0, 0, "日本軍第1艦隊", "日本軍第1艦隊"},
        {kSideAllied, 1, 1, "連合軍第2艦隊", "連合軍第2艦隊"},
        {kSideAllied, 1, 0, "連合軍第2艦隊", "敵艦隊"},
        {kSideDemilitarised, 4, 0, "連合軍第5艦隊", "連合軍第5艦隊"},
    };
    for (const Case& c : cases) {
        m_world.m_bShowNames = c.showNames != 0;
        CTF tf;
        tf.m_nSide = c.side;
        tf.m_nNumber = c.number;
        tf.BuildName();
        EXPECT_EQ(tf.GetName(), c.name);
        EXPECT_EQ(tf.GetDisplayName(), c.displayName);
    }
    // The number wraps at a hundred: 98 gives 99, and 99 gives 0.
    struct Formatted {
        int number;
        const char* text;
    } formatted[] = {{0, "日本軍第1艦隊"}, {7, "日本軍第8艦隊"}, {98, "日本軍第99艦隊"}, {99, "日本軍第0艦隊"}};
    for (const Formatted& f : formatted) {
        CString text;
        CTF::FormatJapaneseFleetName(f.number, text);
        EXPECT_EQ(text, f.text) << f.number;
    }
}

TEST_F(TFTest, WhereAFleetIsAndItsTotals) {
    CBase port;
    port.SetName("呉");
    port.SetPosition(CPoint(200, 150));
    CTF tf;
    tf.m_ptPosition = CPoint(7, 345);
    CString text;
    tf.GetLocationText(text);
    EXPECT_EQ(text, "X=  7,Y=345");
    EXPECT_EQ(tf.GetDisplayPosition(), CPoint(7, 345));
    // From here on the port's name and position stand in for the fleet's own, which is left at (7,
    // 345).
    tf.SetPortBase(&port);
    tf.GetLocationText(text);
    EXPECT_EQ(text, "呉");
    EXPECT_EQ(tf.GetDisplayPosition(), CPoint(200, 150));

    // The document's recomputation: start high, lower ship by ship.
    tf.m_Totals.m_nBattleSpeed = tf.m_Totals.m_nCruiseSpeed = 10000;
    tf.m_Totals.m_nRange = 100000;
    // Each update keeps the smaller value. Battle speed ends at 18, cruise speed at the smallest
    // of 15, 9 and 12, and range at the smallest of 10, 6 and 8. The 6 range steps are shown as
    // 2400 km, 400 km a step.
    for (int n : {30, 18, 25}) {
        tf.UpdateBattleSpeed(n);
        tf.UpdateCruiseSpeed(n / 2);
        tf.UpdateRange(n / 3);
    }
    tf.GetSpeedText(text);
    EXPECT_EQ(text, "戦闘：18,巡航： 9");
    tf.GetRangeText(text);
    EXPECT_EQ(text, " 2400km");

    CCorps infantry, tank;
    infantry.m_nKind = 0;
    tank.m_nKind = kCorpsKindArmour;
    // Cargo is added up over moved and unmoved amounts, so fuel is 300 + 20 = 320, and 640 after
    // adding the list twice. A null list adds nothing.
    CCarryList cargo;
    cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, 300);
    cargo.AddAmount(cargo.FindOrAddMaterial(kMaterialFuel), CCarryList::kMoved, 20);
    cargo.AddAmount(cargo.FindOrAddCorps(&infantry), CCarryList::kNotMoved, 4);
    cargo.AddAmount(cargo.FindOrAddCorps(&tank), CCarryList::kNotMoved, 2);
    tf.AddCargo(&cargo);
    tf.AddCargo(&cargo);
    tf.AddCargo(nullptr);
    // Indexes below 7 name materials here, 7 is the count of ordinary units and 8 that of armour.
    // An index outside the range gives an empty text, which differs from the "0" of an empty hold.
    struct Total {
        int index;
        const char* text;
    } totals[] = {{kMaterialFuel, "640"}, {kMaterialIron, "0"}, {7, "8"}, {8, "4"}, {9, ""}, {-1, ""}};
    for (const Total& t : totals) {
        tf.GetCargoText(t.index, text);
        EXPECT_EQ(text, t.text) << t.index;
    }
    tf.ClearCargo();
    tf.GetCargoText(kMaterialFuel, text);
    EXPECT_EQ(text, "0");
}

// Both ships stand in the same world, so the fleet has to pick out its own before marking them.
TEST_F(TFTest, SeaCommandMarksOnlyTheFleetsShipsMoved) {
    CClass* destroyer = m_world.MakeClass(kTypeDestroyer);
    CTF tf, other;
    CShip* mine = m_world.AddShip(destroyer, &tf);
    CShip* theirs = m_world.AddShip(destroyer, &other);
    tf.SetSeaCommandDone();
    EXPECT_TRUE(tf.IsSeaCommandDone());
    EXPECT_EQ(mine->m_nState, kShipStateMoved);
    EXPECT_EQ(theirs->m_nState, kShipStateNotMoved);
}

// The slowest ship sets the pace: 3 knots make one range step of 25 cells, which takes the fleet
// from x = 10 to 35. The route is 50 cells long, so it needs two turns.
TEST_F(TFTest, TheTurnsMoveGoesAsFarAsTheSlowestShipAllows) {
    CBase port;
    CTF tf;
    tf.SetPortBase(&port);
    tf.m_ptPosition = CPoint(10, 10);
    tf.m_Move.AddPoint(CPoint(10, 10));
    tf.m_Move.AddPoint(CPoint(60, 10));
    // Cruise speeds 15 and 3 knots: one range step, 25 cells, this turn.
    m_world.AddShip(m_world.MakeClass(kTypeDestroyer, 35), &tf);
    m_world.AddShip(m_world.MakeClass(kTypeDestroyer, 0), &tf);

    tf.BeginMove();
    EXPECT_EQ(CRuteMove::GetMoveAllowance(), 25);
    EXPECT_EQ(tf.m_Move.GetSegmentIndex(), -1); // in port: the route starts from its first point
    std::vector<int> steps;
    CPoint next;
    // The turn is driven by asking for the next point and then stepping, until the point comes
    // back as kNotPlaced. StepMove returns 1 on the last step and on no other, and it takes 26
    // calls to cover the 25 cells.
    for (tf.GetNextStepPoint(next); next.x != kNotPlaced; tf.GetNextStepPoint(next))
        steps.push_back(tf.StepMove());
    // Moving has also taken the fleet out of its port.
    EXPECT_EQ(tf.GetPortBase(), nullptr);
    EXPECT_EQ(tf.GetPosition(), CPoint(35, 10));
    ASSERT_EQ(steps.size(), 26u);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 1), 1);
    EXPECT_EQ(steps.back(), 1);
    EXPECT_FALSE(tf.IsRouteEnd());

    // Next turn from where it stopped, at sea, to the end of the route.
    tf.BeginMove();
    for (tf.GetNextStepPoint(next); next.x != kNotPlaced; tf.GetNextStepPoint(next))
        tf.StepMove();
    EXPECT_EQ(tf.GetPosition(), CPoint(60, 10));
    EXPECT_TRUE(tf.IsRouteEnd());
}

// At sea with segment -1, the move starts from where the fleet lies, (20, 10), and not from the
// route's first point. BeginMove sets the segment to 0, and the next step leads to (21, 10).
TEST_F(TFTest, AFleetAtSeaThatNeverStartedItsRouteGoesOnAlongTheFirstSegment) {
    CTF tf;
    tf.m_ptPosition = CPoint(20, 10);
    tf.m_Move.AddPoint(CPoint(10, 10));
    tf.m_Move.AddPoint(CPoint(60, 10));
    tf.BeginMove();
    // No ships: 10,000 knots.
    EXPECT_EQ(CRuteMove::GetMoveAllowance(), 10000 / 3 * 25);
    EXPECT_EQ(tf.m_Move.GetSegmentIndex(), 0);
    // The allowance and the origin are read without naming a route, so they belong to the move
    // begun last and not to one fleet.
    EXPECT_EQ(CRuteMove::GetMoveOrigin(), CPoint(20, 10));
    CPoint next;
    tf.GetNextStepPoint(next);
    EXPECT_EQ(next, CPoint(21, 10));
}

// At 25 cells a turn, one turn before the end at x = 100 is 75 and two turns are 50. Four turns
// reach the start, and nine stay there, as the fleet cannot be placed before the beginning of its
// route.
TEST_F(TFTest, PlacingBeforeTheRouteEndCountsTurnsOfSailingBack) {
    struct Case {
        int turns;
        CPoint position;
    } cases[] = {{1, {75, 0}}, {2, {50, 0}}, {4, {0, 0}}, {9, {0, 0}}};
    CClass* slow = m_world.MakeClass(kTypeDestroyer, 0); // 25 cells a turn
    for (const Case& c : cases) {
        CTF tf;
        tf.m_Move.AddPoint(CPoint(0, 0));
        tf.m_Move.AddPoint(CPoint(100, 0));
        m_world.AddShip(slow, &tf);
        tf.PlaceBeforeRouteEnd(c.turns);
        EXPECT_EQ(tf.GetPosition(), c.position) << c.turns;
        // The fleet's own route is left as it was.
        EXPECT_EQ(tf.m_Move.GetPoint(0), CPoint(0, 0));
        EXPECT_EQ(tf.m_Move.GetSegmentIndex(), -1);
        // The ships belong to the world and refer to a fleet that ends with this pass, so they are
        // deleted before the next case.
        m_world.m_Ships.DeleteOwnedElements();
    }
}

// Code 0 allows the landing and 24 refuses it. A single pair of a type and a ship that suit each
// other is enough: the land plane does not spoil the landing of the carrier plane beside it.
// Carriers refuse floatplanes here and battleships take them.
TEST_F(TFTest, AircraftLandWhenSomeTypeFindsSomeShip) {
    CClass* carrier = m_world.MakeClass(kTypeCarrier, 30, 4);
    CClass* battleship = m_world.MakeClass(kTypeBattleship, 25, 1);
    CAir carrierPlane, landPlane, floatPlane;
    carrierPlane.m_nTakeoffClass = kTakeoffCarrier;
    landPlane.m_nTakeoffClass = kTakeoffLand;
    floatPlane.m_nTakeoffClass = kTakeoffShipSeaplane;
    // Adds slots without any planes, so the decision rests on the types in the list and not on
    // their numbers.
    auto listOf = [](std::initializer_list<CAir*> types) {
        CAirList list;
        for (CAir* type : types)
            list.FindOrAddSlot(type);
        return list;
    };
    CTF carriers, battleships, empty;
    m_world.AddShip(carrier, &carriers);
    m_world.AddShip(battleship, &battleships);
    struct Case {
        CTF* fleet;
        CAirList list;
        int code;
    } cases[] = {
        {&carriers, listOf({}), 24},
        {&carriers, listOf({&landPlane, &carrierPlane}), 0},
        {&carriers, listOf({&landPlane, &floatPlane}), 24},
        {&battleships, listOf({&carrierPlane, &floatPlane}), 0},
        {&battleships, listOf({&carrierPlane}), 24},
        {&empty, listOf({&carrierPlane}), 24},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].fleet->CheckAirLanding(&cases[i].list), cases[i].code) << i;
    // A null list is answered with the refusal code, like an empty one.
    EXPECT_EQ(carriers.CheckAirLanding(nullptr), 24);
}

// The planes are summed over the fleet: 5 + 3 = 8 is enough and 4 + 3 = 7 is not, though cloudy
// weather alone would allow it. Rough sea forbids the patrol, and so does a patrol radius that is
// already set.
TEST_F(TFTest, FloatplanePatrolNeedsEightReadyPlanesOnBattleshipsAndCruisersAndFairWeather) {
    CClass* battleship = m_world.MakeClass(kTypeBattleship, 25, 1);
    CAir floatPlane;
    floatPlane.m_nTakeoffClass = kTakeoffShipSeaplane;
    struct Case {
        int planesA, planesB, patrol, weather;
        bool patrols;
    } cases[] = {
        {5, 3, 0, kWeatherFine, true},      {4, 3, 0, kWeatherCloudy, false}, {8, 0, 0, kWeatherCloudy, true},
        {8, 0, 0, kWeatherRoughSea, false}, {8, 0, 20, kWeatherFine, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.planesA << " " << c.planesB << " " << c.patrol << " " << c.weather);
        for (int& code : m_world.m_Weather.m_anCode)
            code = c.weather;
        CTF tf;
        tf.m_ptPosition = CPoint(300, 200);
        tf.m_nPatrolRadius = c.patrol;
        for (int planes : {c.planesA, c.planesB}) {
            CShip* ship = m_world.AddShip(battleship, &tf);
            // The planes go into the unmoved count, which is what makes them ready to fly.
            ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(&floatPlane), CAirList::kNotMoved, planes);
        }
        EXPECT_EQ(tf.CanFlyFloatplanePatrol(), c.patrols);
        m_world.m_Ships.DeleteOwnedElements();
    }
}

// Each ship holds a weight of 100. The empty transport takes three infantry units (90), and the
// one with 50 of iron aboard takes one more (80). The large transport takes two tanks (80), and a
// third would need 120. The destroyer has the same room but carries no troops, being of the wrong
// type.
TEST_F(TFTest, TroopsBoardTransportsAndVehiclesTheLargeTransports) {
    CClass* transport = m_world.MakeClass(kShipTypeTransport, 12, 0, 2, 100);
    CClass* largeTransport = m_world.MakeClass(kShipTypeLargeTransport, 15, 0, 2, 100);
    CClass* destroyer = m_world.MakeClass(kTypeDestroyer, 35, 0, 2, 100);
    CCorps infantry, tank;
    infantry.m_nKind = 0;
    infantry.m_nWeight = 30;
    tank.m_nKind = kCorpsKindArmour;
    tank.m_nWeight = 40;
    CTF tf;
    CShip* escort = m_world.AddShip(destroyer, &tf);
    CShip* first = m_world.AddShip(transport, &tf);
    CShip* ramp = m_world.AddShip(largeTransport, &tf);
    CShip* second = m_world.AddShip(transport, &tf);
    // Already half full of iron: room for one more unit.
    second->m_pCargo->AddAmount(second->m_pCargo->FindOrAddMaterial(kMaterialIron), CCarryList::kNotMoved, 50);

    CCorpsList stack;
    stack.AddCount(stack.FindOrAdd(&infantry), CCorpsList::kNotMoved, 5);
    stack.AddCount(stack.FindOrAdd(&tank), CCorpsList::kNotMoved, 3);
    stack.AddCount(stack.FindOrAdd(&tank), CCorpsList::kMoved, 9); // moved units stay ashore
    tf.LoadCorpsOntoShips(stack);

    // A type that has no slot in the cargo counts as 0, because FindCorps reports it with a
    // negative index.
    auto aboard = [](const CShip* ship, const CCorps* type) {
        const int slot = ship->m_pCargo->FindCorps(type);
        return slot < 0 ? 0 : ship->m_pCargo->GetAmount(slot, CCarryList::kNotMoved);
    };
    EXPECT_EQ(aboard(escort, &infantry) + aboard(escort, &tank), 0);
    EXPECT_EQ(aboard(first, &infantry), 3);
    EXPECT_EQ(aboard(second, &infantry), 1);
    EXPECT_EQ(aboard(first, &tank) + aboard(second, &tank), 0);
    EXPECT_EQ(aboard(ramp, &tank), 2);
    EXPECT_EQ(aboard(ramp, &infantry), 0);
    // Loading does not take the units out of the stack: the five infantry units are still counted
    // there, so removing what went aboard is left to the caller.
    EXPECT_EQ(stack.GetCount(stack.FindSlot(&infantry), CCorpsList::kNotMoved), 5);
}

// The fleet lies in the fog zone in every case, so a different result shows that the port decides
// before the position does. A base is looked up by the zone of its own position.
TEST_F(TFTest, WeatherWhereAFleetLies) {
    m_world.MakeCountries(8);
    CBase base;
    base.SetPosition(CPoint(50, 40)); // zone 0
    const int seaZone = CWeather::GetZone(CPoint(450, 300));
    m_world.m_Weather.m_anCode[0] = kWeatherRain;
    m_world.m_Weather.m_anCode[seaZone] = kWeatherFog;
    m_world.m_Weather.m_anCode[20] = kWeatherTyphoon; // the theatre of country 7
    // The limit is inclusive: rain is no worse than rain, while fog is worse.
    struct Case {
        CBasePoint* port;
        int weather;
        bool noWorseThanRain;
    } cases[] = {
        {nullptr, kWeatherFog, false},
        {&base, kWeatherRain, true},
        // A country reads its theatre's zone, but the severity test finds every country fair.
        {m_world.Country(7), kWeatherTyphoon, true},
        {m_world.Country(2), kWeatherFine, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CTF tf;
        tf.m_ptPosition = CPoint(450, 300);
        tf.SetPortBase(cases[i].port);
        EXPECT_EQ(GetForceWeather(tf), cases[i].weather) << i;
        EXPECT_EQ(IsForceWeatherNoWorseThan(tf, kWeatherRain), cases[i].noWorseThanRain) << i;
    }
}

// Departure and target share one numbering. Low codes are indexes into the main bases; 186 and 187
// give countries 1 and 2, so a country's index is the code less 185. Code 200 would be country 15,
// which does not exist among four, and gives null. For a Japanese fleet both pointers end up null.
TEST_F(TFTest, ThePredecessorsRecordNamesPortsAndTargetsByIndex) {
    std::vector<std::unique_ptr<CBase>> bases;
    CBaseArray mainBases;
    for (int i = 0; i < 6; ++i) {
        bases.push_back(std::make_unique<CBase>());
        mainBases.Add(bases.back().get());
    }
    m_world.MakeCountries(4);
    const CCountryArray& countries = m_world.m_Countries;
    CBase previous;
    struct Case {
        int side, departure, target;
        CBasePoint *expectDeparture, *expectTarget;
    } cases[] = {
        {kSideJapan, 3, 5, nullptr, nullptr},
        {kSideAllied, 3, 5, bases[3].get(), bases[5].get()},
        {kSideAllied, 255, -1, nullptr, nullptr},
        {kSideAllied, 186, 187, countries.GetAtOrNull(1), countries.GetAtOrNull(2)},
        {kSideAllied, 0, 200, bases[0].get(), nullptr},
        // From 260 on the target is left as it was.
        {kSideAllied, 0, 300, bases[0].get(), &previous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.departure << " " << c.target);
        // Starts out as zeros, so the bytes not set below are known. Numbers of two bytes have the
        // low byte first.
        std::array<std::uint8_t, CTF::kOldRecordSize> record{};
        record[0] = 0xFB; // x = -5
        record[1] = 0xFF;
        record[2] = 44;
        record[4] = 9;
        record[8] = 1;
        record[9] = 1;
        record[11] = 3;
        record[12] = static_cast<std::uint8_t>(c.departure);
        // Split over two bytes, so 300 becomes 44 and 1, and -1 becomes two bytes of 0xFF, which
        // has to be read as no target.
        record[14] = static_cast<std::uint8_t>(c.target & 0xFF);
        record[15] = static_cast<std::uint8_t>((c.target >> 8) & 0xFF);
        CTF tf;
        // Both pointers are set beforehand, to tell a field that is cleared from one that is left
        // alone: the port must always end as null, the target keeps this value for code 300.
        tf.m_pTarget = &previous;
        tf.m_pPortBase = bases[1].get();
        tf.ImportPredecessorRecord(record, c.side, 7, mainBases, countries);
        EXPECT_EQ(tf.GetPosition(), CPoint(-5, 44));
        EXPECT_EQ(tf.GetSide(), c.side);
        // Number and side come from the arguments, not from the record.
        EXPECT_EQ(tf.m_nNumber, 7);
        EXPECT_EQ(tf.m_nMoveMode, 9);
        EXPECT_EQ(tf.m_bSeaCommandDone, 1);
        EXPECT_EQ(tf.m_bLandCommandDone, 1);
        EXPECT_EQ(tf.m_nDirectionFlag, 3);
        EXPECT_EQ(tf.m_pPortBase, nullptr);
        EXPECT_EQ(tf.m_pDeparture, c.expectDeparture);
        EXPECT_EQ(tf.m_pTarget, c.expectTarget);
    }
}

// The call made with the fleet itself changes nothing, even when the fleet is its own target.
// Another object is cleared if it is the current target.
TEST_F(TFTest, ClearingATargetSparesTheFleetItself) {
    CTF tf, other;
    tf.m_pTarget = &other;
    tf.ClearTargetIf(&tf);
    EXPECT_EQ(tf.m_pTarget, &other);
    tf.ClearTargetIf(&other);
    EXPECT_EQ(tf.m_pTarget, nullptr);
    tf.m_pTarget = &tf;
    tf.ClearTargetIf(&tf);
    EXPECT_EQ(tf.m_pTarget, &tf);

    // The sighting flag is worked out anew at each update: scouting alone sets it without
    // detection, and it falls back to 0 at the next update after scouting ends.
    tf.m_bDetected = 0;
    tf.SetScouted(1);
    tf.UpdateSightingReported();
    EXPECT_EQ(tf.m_bSightingReported, 1);
    tf.SetScouted(0);
    tf.UpdateSightingReported();
    EXPECT_EQ(tf.m_bSightingReported, 0);
}

} // namespace
