// Submarine forces and their array: records of every version, the link pass, the texts, the
// special missions and their return turns, numbering, sorting and the searches.
#include "model/SF.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/CheckFlags.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/SFArray.h"
#include "model/TFArray.h"
#include "platform/Exceptions.h"
#include "tests/model/RecordBytes.h"
#include "tests/model/TFWorld.h"
#include "tests/support/Printers.h"

namespace {

using fleets::PointList;
using fleets::TestWorld;

// Provides a world, a port and an owning array of submarine forces. Tests compare lists by
// pointer, which checks identity and order together.
class SFTest : public ::testing::Test {
protected:
    SFTest() { m_forces.m_bOwnsElements = 1; }
    // CheckFlags is global and outlives the fixture, so a test that sets CFDATAFREE would
    // otherwise reveal enemy forces in the tests that run after it.
    ~SFTest() override { CheckFlags[CFDATAFREE] = 0; }

    CSF* Add(int side, int number, CPoint at = CPoint(100, 100), CBasePoint* port = nullptr) {
        auto* sf = new CSF;
        sf->m_nSide = side;
        sf->m_nNumber = number;
        // BuildName works from side and number, so both have to be set before it; number 2 on the
        // Japanese side gives 日本軍第3潜水隊.
        sf->BuildName();
        sf->m_ptPosition = at;
        sf->m_pPortBase = port;
        m_forces.Add(sf);
        return sf;
    }
    static std::vector<CObject*> Items(const CObArray& list) { return {list.begin(), list.end()}; }

    TestWorld m_world;
    CBase m_port;
    // Owns the forces made by Add. Being declared last it is destroyed first, so the forces are
    // gone before the port and the world they may point to.
    CSFArray m_forces;
};

RecordBytes Save(CSF& sf) {
    return WriteRecord([&](CArchive& ar) { sf.Serialize(ar); });
}

void Load(CSF& sf, const RecordBytes& bytes) {
    ReadRecord(bytes, [&](CArchive& ar) { sf.Serialize(ar); });
}

RecordBytes WriteVersion(int version) {
    return WithSentinel(WriteRecord([&](CArchive& ar) {
        ar << std::int32_t{1} << CString("旧潜水隊") << std::int32_t{0} << std::int32_t{0} << std::int32_t{0}
           << std::int32_t{0} << std::int32_t{-1};
        ar << std::int32_t{version};
        for (std::int32_t v : {6, 1, 700, 50, 2, 1, 9, 3, 4})
            ar << v;
        ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{1} << std::int32_t{1} << std::int32_t{5}
           << std::int32_t{5} << std::int32_t{8} << std::int32_t{9};
        // This pair sits before the port index 31, not at the end, so a reader that misjudges the
        // version takes wrong values for what follows.
        if (version >= 2) ar << std::int32_t{1} << std::int32_t{0};
        ar << std::int32_t{31};
        if (version >= 3) ar << std::int32_t{2} << std::int32_t{6};
        if (version >= 4) ar << std::int32_t{790} << std::int32_t{140};
        if (version >= 5) ar << std::int32_t{33};
    }));
}

TEST_F(SFTest, RecordsOfEveryVersionReadWithTheDefaultsOfTheirTime) {
    struct Case {
        int version, segment, endIndex, state, turns;
        CPoint returnPoint;
        int destination;
    } cases[] = {
        {1, -1, -1, 0, 0, {400, 300}, -1}, {2, 0, 9, 0, 0, {400, 300}, -1}, {3, 0, 9, 2, 6, {400, 300}, -1},
        {4, 0, 9, 2, 6, {790, 140}, -1},   {5, 0, 9, 2, 6, {790, 140}, 33},
    };
    // Values a record lacks fall back to fixed ones: mission state and turns to 0 before version
    // 3, the return point to (400, 300) before version 4, the destination to -1 before version 5.
    // Version 1 gives -1 for the end index although its record carries 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CSF sf;
        ReadRecord(WriteVersion(c.version), [&](CArchive& ar) {
            sf.Serialize(ar);
            // One field read too many or too few would shift this read, so the sentinel shows that
            // each version takes exactly its own bytes.
            EXPECT_EQ(ReadInt(ar), kRecordSentinel);
        });
        EXPECT_EQ(sf.GetName(), "旧潜水隊");
        EXPECT_EQ(sf.m_nNumber, 6);
        EXPECT_EQ(sf.GetSide(), kSideAllied);
        EXPECT_EQ(sf.GetPosition(), CPoint(700, 50));
        EXPECT_EQ(sf.m_nMoveMode, 2);
        EXPECT_EQ(sf.m_bSeaCommandDone, 1);
        EXPECT_EQ(sf.m_nPatrolRadius, 9);
        EXPECT_EQ(sf.m_nMoveDirection, 3);
        EXPECT_EQ(sf.m_nAmbushCounter, 4);
        EXPECT_EQ(sf.m_Move.GetCount(), 2);
        EXPECT_EQ(sf.m_Move.GetSegmentIndex(), c.segment);
        EXPECT_EQ(sf.m_Move.m_nEndIndex, c.endIndex);
        EXPECT_EQ(sf.m_nPortIndex, 31);
        EXPECT_EQ(sf.m_nMissionState, c.state);
        EXPECT_EQ(sf.m_nMissionTurns, c.turns);
        EXPECT_EQ(sf.m_ptReturn, c.returnPoint);
        EXPECT_EQ(sf.m_nDestinationIndex, c.destination);
    }
}

TEST_F(SFTest, RecordRoundTripsAndATruncatedOneLeavesTheForceAlone) {
    CSF sf;
    sf.m_nSide = kSideJapan;
    sf.m_nNumber = 4;
    sf.BuildName();
    sf.m_nMissionState = kMissionReturn;
    sf.m_nMissionTurns = 2;
    sf.m_ptReturn = CPoint(12, 34);
    sf.m_nDestinationIndex = 40;
    sf.m_nAmbushCounter = 3;
    sf.m_nEncounterChoice = 1; // 退避, not saved
    sf.m_Move.AddPoint(CPoint(7, 8));
    const RecordBytes bytes = Save(sf);
    CSF loaded;
    Load(loaded, bytes);
    EXPECT_EQ(Save(loaded), bytes);
    EXPECT_EQ(loaded.GetName(), "日本軍第5潜水隊");
    EXPECT_EQ(loaded.m_ptReturn, CPoint(12, 34));
    EXPECT_EQ(loaded.m_nEncounterChoice, 0);

    CSF target;
    target.SetName("残る潜水隊");
    const RecordBytes before = Save(target);
    // The cuts fall near the start, in the middle and one byte before the end. The last one
    // demands that Serialize hold back its changes until the final field has been read.
    for (size_t cut : {size_t{8}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(Load(target, RecordBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut))),
                     CArchiveException);
        EXPECT_EQ(Save(target), before);
    }
}

TEST_F(SFTest, LinkPassKeepsPortAndDestinationToBasesAndCountries) {
    CBase base;
    CCountry country;
    CTF fleet;
    CSF sf;
    PointList points({&base, &country, &fleet, &sf});
    sf.m_pPortBase = &base;
    sf.m_pDestination = &fleet; // not a port: saved as none
    WriteRecord([&](CArchive& ar) {
        ar.m_pDocument = &points;
        sf.SerializeLinks(ar);
    });
    EXPECT_EQ(sf.m_nPortIndex, 0);
    EXPECT_EQ(sf.m_nDestinationIndex, -1);

    CSF loaded;
    // Indices follow the order in the point list: 3 is the submarine force and is dropped on
    // loading, while 1 is the country and is kept.
    loaded.m_nPortIndex = 3;
    loaded.m_nDestinationIndex = 1;
    // An empty record suffices because the link pass reads no bytes; it turns the indices into
    // pointers through the document.
    ReadRecord(RecordBytes{}, [&](CArchive& ar) {
        ar.m_pDocument = &points;
        loaded.SerializeLinks(ar);
    });
    EXPECT_EQ(loaded.m_pPortBase, nullptr);
    EXPECT_EQ(loaded.m_pDestination, &country);
}

TEST_F(SFTest, TextsOfOwnAndEnemyForces) {
    CBase port;
    port.SetName("ｸｪｾﾞﾘﾝ");
    // Two switches act apart. With names shown but CFDATAFREE at 0, an allied force gives its real
    // name while mode, sea command and destination stay hidden; with CFDATAFREE at 1 those appear
    // as well.
    struct Case {
        int side, dataFree, showNames;
        const char *mode, *sea, *destination, *displayName;
    } cases[] = {
        // Even in port the mode is shown, not "在泊".
        {kSideJapan, 0, 0, "経路航海", "済", "ｸｪｾﾞﾘﾝ", "日本軍第3潜水隊"},
        {kSideAllied, 0, 0, "-", "？", "-", "敵潜水隊"},
        {kSideAllied, 0, 1, "-", "？", "-", "連合軍第3潜水隊"},
        {kSideAllied, 1, 1, "経路航海", "済", "ｸｪｾﾞﾘﾝ", "連合軍第3潜水隊"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << c.dataFree << c.showNames);
        CheckFlags[CFDATAFREE] = c.dataFree;
        m_world.m_bShowNames = c.showNames != 0;
        CSF sf;
        sf.m_nSide = c.side;
        sf.m_nNumber = 2;
        sf.BuildName();
        sf.m_nMoveMode = kMoveModeWaypoints;
        sf.m_bSeaCommandDone = 1;
        sf.m_pPortBase = &port;
        sf.m_pDestination = &port;
        CString text;
        sf.GetMoveModeText(text);
        EXPECT_EQ(text, c.mode);
        sf.GetSeaCommandText(text);
        EXPECT_EQ(text, c.sea);
        sf.GetDestinationText(text);
        EXPECT_EQ(text, c.destination);
        EXPECT_EQ(sf.GetDisplayName(), c.displayName);
        sf.GetLandCommandText(text);
        EXPECT_EQ(text, "－");
        // The same text is expected in all four rows: unlike GetSeaCommandText, GetCommandText
        // does not hide the state of an enemy force.
        sf.GetCommandText(text);
        EXPECT_EQ(text, "海上:済");
        // No battle time of its own.
        EXPECT_TRUE(sf.IsDayBattle());
    }
    // The number shown is one higher than the one stored and has two digits at most: 98 gives 99,
    // but 99 wraps round to 0.
    struct Formatted {
        int number;
        const char* text;
    } formatted[] = {{0, "日本軍第1潜水隊"}, {98, "日本軍第99潜水隊"}, {99, "日本軍第0潜水隊"}};
    for (const Formatted& f : formatted) {
        CString text;
        CSF::FormatJapaneseForceName(f.number, text);
        EXPECT_EQ(text, f.text) << f.number;
    }
    // The position in this array is the mission state itself; 4 is past the last named state and
    // yields an empty text.
    const char* states[] = {"非任務", "往路", "遂行", "復路", ""};
    for (int state = 0; state < 5; ++state) {
        CSF sf;
        sf.m_nMissionState = state;
        CString text;
        sf.GetMissionStateText(text);
        EXPECT_EQ(text, states[state]) << state;
    }
}

TEST_F(SFTest, MissionReturnTurnCountsTheLegsStillToGo) {
    m_world.MakeCountries(12);
    // The result adds to this turn the turns left in the present leg, the length of the legs after
    // it, and one more if the sea command is done. On the return leg nothing follows, so 100 + 5 +
    // 1 = 106. In the first row 100 + 4 + 1 leaves 32 for the later legs, and without the move the
    // result is 136.
    m_world.m_nTurn = 100;
    struct Case {
        int country, state, turns, moved, returnTurn;
    } cases[] = {
        {7, kMissionAction, 4, 1, 137},
        {7, kMissionAction, 4, 0, 136},
        {6, kMissionOutbound, 0, 0, 110},
        {8, kMissionOutbound, 3, 0, 117},
        {9, kMissionAction, 0, 0, 110},
        {9, kMissionReturn, 5, 1, 106},
        {6, kMissionNone, 3, 1, 0},
        // Away from the four mission countries there is no table to read.
        {3, kMissionAction, 0, 0, 0},
        {10, kMissionReturn, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CSF sf;
        sf.m_pPortBase = m_world.Country(c.country);
        sf.m_nMissionState = c.state;
        sf.m_nMissionTurns = c.turns;
        sf.m_bSeaCommandDone = c.moved;
        EXPECT_EQ(sf.GetMissionReturnTurn(), c.returnTurn) << c.country << " " << c.state << " " << c.turns;
    }
    CBase base;
    CSF atBase;
    atBase.m_pPortBase = &base;
    atBase.m_nMissionState = kMissionOutbound;
    EXPECT_EQ(atBase.GetMissionReturnTurn(), 0);
}

TEST_F(SFTest, ThePredecessorsRecord) {
    std::array<std::uint8_t, CSF::kOldRecordSize> record{};
    // Coordinates are signed 16-bit values with the low byte first: 2C 01 is 0x012C = 300, and FE
    // FF is 0xFFFE = -2.
    record[0] = 0x2C; // x = 300
    record[1] = 0x01;
    record[2] = 0xFE; // y = -2
    record[3] = 0xFF;
    record[4] = 1;
    record[8] = 1;
    record[9] = 6;
    record[10] = 2;
    CBase port;
    CSF sf;
    sf.m_pPortBase = &port;
    // Side and number come from the arguments, not from the record, and the port set beforehand
    // must be cleared by the import.
    sf.ImportPredecessorRecord(record, kSideAllied, 11);
    EXPECT_EQ(sf.GetSide(), kSideAllied);
    EXPECT_EQ(sf.m_nNumber, 11);
    EXPECT_EQ(sf.GetPosition(), CPoint(300, -2));
    EXPECT_EQ(sf.m_nMoveMode, 1);
    EXPECT_EQ(sf.m_bSeaCommandDone, 1);
    EXPECT_EQ(sf.m_nMoveDirection, 6);
    EXPECT_EQ(sf.m_nAmbushCounter, 2);
    EXPECT_EQ(sf.m_pPortBase, nullptr);
}

TEST_F(SFTest, FindByCodeAndRemoval) {
    CSF* japanese1 = Add(kSideJapan, 1);
    CSF* allied1 = Add(kSideAllied, 1);
    CSF* allied0 = Add(kSideAllied, 0);
    // In these lookups the code is the number itself for a Japanese force and 20 plus the number
    // for an allied one, so 21 finds allied number 1.
    EXPECT_EQ(m_forces.FindByCode(21), allied1);
    EXPECT_EQ(m_forces.FindByCode(21)->GetName(), "連合軍第2潜水隊");
    EXPECT_EQ(m_forces.FindByCode(20), allied0);
    EXPECT_EQ(m_forces.FindByCode(1), japanese1);
    EXPECT_EQ(m_forces.FindByCode(2), nullptr);

    CSF stranger;
    // This object lives on the stack and is not in the array, so RemoveAndDelete must find an
    // element before deleting it.
    m_forces.RemoveAndDelete(&stranger);
    EXPECT_EQ(m_forces.GetSize(), 3);
    m_forces.RemoveAndDelete(allied1);
    EXPECT_EQ(Items(m_forces), (std::vector<CObject*>{japanese1, allied0}));

    // A working list only lets go.
    CSFArray list;
    list.Add(japanese1);
    list.RemoveAndDelete(japanese1);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(m_forces.FindByCode(1), japanese1);
}

TEST_F(SFTest, NumbersFreeAndTaken) {
    Add(kSideJapan, 0);
    Add(kSideJapan, 2);
    Add(kSideJapan, -1);
    Add(kSideAllied, 1);
    CDWordArray numbers;
    numbers.Add(500);
    // Numbers run from 0 to 98. Taking away 0 and 2 leaves 97, so the last entry, index 96, is 98.
    // The force numbered -1 and the allied one take nothing away, and the 500 put in before is
    // cleared.
    m_forces.ListFreeJapaneseNumbers(numbers);
    ASSERT_EQ(numbers.GetSize(), 97);
    EXPECT_EQ(numbers[0], 1u);
    EXPECT_EQ(numbers[1], 3u);
    EXPECT_EQ(numbers[96], 98u);

    // Allied numbers are taken in port too.
    for (int n = 0; n < kForceNumberCount; ++n)
        if (n != 1 && n != 40) Add(kSideAllied, n, CPoint(5, 5), n % 2 ? &m_port : nullptr);
    Add(kSideAllied, 40, CPoint(5, 5), &m_port);
    Add(kSideJapan, 1);
    // Several seeds are tried because the pick is random: with all numbers taken each must give
    // -1, and below, with 40 as the single gap, each must find it.
    for (unsigned seed : {3u, 30u, 300u}) {
        SeedRandom(seed);
        EXPECT_EQ(m_forces.PickFreeAlliedNumber(), -1) << seed;
    }
    for (int i = 0; i < m_forces.GetSize(); ++i) {
        CSF* sf = m_forces.GetAtOrNull(i);
        if (sf->GetOwner() == kSideAllied && sf->m_nNumber == 40) {
            m_forces.RemoveAndDelete(sf);
            // The loop has to end here, as sf is deleted and the elements behind it have moved
            // down.
            break;
        }
    }
    for (unsigned seed : {3u, 30u, 300u}) {
        SeedRandom(seed);
        EXPECT_EQ(m_forces.PickFreeAlliedNumber(), 40) << seed;
    }
}

TEST_F(SFTest, SortingPutsJapaneseForcesFirstEachSideByNumber) {
    CSF* a = Add(kSideAllied, 3);
    CSF* b = Add(kSideJapan, 7);
    CSF* c = Add(kSideAllied, 0);
    CSF* d = Add(kSideJapan, 2);
    CSF* e = Add(kSideJapan, 7);
    m_forces.SortByNumber();
    // The forces b and e share number 7 and keep the order in which they were added, so the sort
    // has to be stable.
    EXPECT_EQ(Items(m_forces), (std::vector<CObject*>{d, b, e, c, a}));

    // The fleet array is sorted the same way.
    CTFArray fleets;
    fleets.m_bOwnsElements = 1;
    std::vector<CObject*> made;
    for (auto [side, number] : {std::pair{1, 0}, std::pair{0, 29}, std::pair{0, 3}}) {
        auto* tf = new CTF;
        tf->m_nSide = side;
        tf->m_nNumber = number;
        fleets.Add(tf);
        made.push_back(tf);
    }
    SortForcesByNumber(fleets);
    EXPECT_EQ(Items(fleets), (std::vector<CObject*>{made[2], made[1], made[0]}));
}

TEST_F(SFTest, MissionAreasAndPorts) {
    m_world.MakeCountries(12);
    CBase base;
    Add(kSideJapan, 0, CPoint(1, 1), m_world.Country(6));
    Add(kSideJapan, 1, CPoint(1, 1), m_world.Country(9));
    Add(kSideJapan, 2, CPoint(1, 1), m_world.Country(9));
    Add(kSideAllied, 0, CPoint(1, 1), m_world.Country(7));
    Add(kSideJapan, 3, CPoint(1, 1), m_world.Country(5));
    Add(kSideJapan, 4, CPoint(1, 1), &base);
    CSF* atSea = Add(kSideJapan, 5);
    atSea->m_nMissionState = kMissionAction;
    CSF* anchored = m_forces.GetAtOrNull(1);
    anchored->m_nMissionState = kMissionAction;

    // Countries 6 to 9 map to slots 0 to 3. The allied force at 7, the force at country 5 and the
    // one in a base do not count. Starting from 9s shows that old values in the slots are
    // replaced, not added to.
    int counts[kSpecialMissionAreaCount] = {9, 9, 9, 9};
    m_forces.CountJapaneseInMissionAreas(counts);
    EXPECT_EQ(std::vector<int>(counts, counts + 4), (std::vector<int>{1, 0, 0, 2}));

    CObArray out;
    m_forces.CollectAtPort(m_world.Country(9), out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{m_forces.GetAt(1), m_forces.GetAt(2)}));

    // Having no port is what makes a force count as at sea, so the mission of the one anchored at
    // country 9 survives.
    m_forces.ClearMissionsAtSea();
    EXPECT_EQ(atSea->m_nMissionState, kMissionNone);
    EXPECT_EQ(anchored->m_nMissionState, kMissionAction);
}

TEST_F(SFTest, SearchesTheRoutePhaseAndTheMapRunOver) {
    CSF* mover = Add(kSideJapan, 0, CPoint(200, 200));
    mover->m_nMoveMode = kMoveModeRoute;
    mover->m_nPatrolRadius = 9;
    // An offset of (2, 2) is still near the fleet at (200, 200). The force at (201, 200) is
    // closer, but it is marked as encountered and left out.
    CSF* nearEnemy = Add(kSideAllied, 0, CPoint(202, 202));
    nearEnemy->m_nMoveMode = kMoveModeAlliedIntercept;
    Add(kSideAllied, 1, CPoint(202, 203))->m_nMoveMode = kMoveModeRoute;
    Add(kSideAllied, 2, CPoint(201, 200))->SetEncountered(1);
    CSF* inPort = Add(kSideJapan, 1, CPoint(500, 400), &m_port);
    inPort->m_nMoveMode = kMoveModeWaypoints;

    CTF fleet;
    fleet.m_ptPosition = CPoint(200, 200);
    CObArray out;
    m_forces.CollectEnemiesNear(fleet, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{nearEnemy}));

    out.RemoveAll();
    m_forces.CollectRouteMovers(kSideJapan, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{mover}));
    out.RemoveAll();
    m_forces.CollectRouteMovers(kSideAllied, out);
    EXPECT_EQ(Items(out), (std::vector<CObject*>{m_forces.GetAt(2)}));

    out.RemoveAll();
    m_forces.CollectVisibleAllied(out);
    EXPECT_TRUE(out.IsEmpty());
    CheckFlags[CFDATAFREE] = 1;
    m_forces.CollectVisibleAllied(out);
    EXPECT_EQ(out.GetSize(), 3);

    // A force in port covers its surroundings too.
    EXPECT_TRUE(m_forces.IsJapaneseForceCovering(CPoint(506, 400), 1));
    // With 0 as second argument the mover's patrol radius of 9 just reaches this cell. With 1 the
    // same cell is not covered, though one 6 cells from the force in port is.
    EXPECT_TRUE(m_forces.IsJapaneseForceCovering(CPoint(209, 200), 0));
    EXPECT_FALSE(m_forces.IsJapaneseForceCovering(CPoint(209, 200), 1));

    mover->m_bSeaCommandDone = 1;
    // The return value equals the number of forces. The reset also clears the patrol radius, so it
    // has to come after the coverage checks above.
    EXPECT_EQ(m_forces.ResetTurnFlags(), 5);
    EXPECT_FALSE(mover->IsSeaCommandDone());
    EXPECT_EQ(mover->m_nPatrolRadius, 0);
}

TEST_F(SFTest, ShipStepsAndTalliesAreClearedOverAnyArrayOfMapObjects) {
    CSF* sf = Add(kSideJapan, 0);
    sf->m_nShipSteps = 12;
    CClass submarine;
    submarine.m_nType = 22;
    sf->AddShipToTally(&submarine);
    CBase base;
    base.m_nShipSteps = 4;
    CObArray mixed;
    mixed.Add(sf);
    mixed.Add(nullptr);
    mixed.Add(&base);
    ClearShipStepsAll(mixed);
    EXPECT_EQ(sf->GetShipSteps(), 0);
    EXPECT_EQ(base.GetShipSteps(), 0);
    // Steps and tally are cleared apart: the tally still holds the one ship of type 22 until
    // ClearShipTallyAll runs.
    EXPECT_EQ(sf->GetShipTypeCount(22), 1);
    ClearShipTallyAll(mixed);
    EXPECT_EQ(sf->GetShipTypeCount(22), 0);
}

} // namespace
