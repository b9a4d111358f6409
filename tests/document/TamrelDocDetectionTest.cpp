// Detection at sea, the submarine detection rates, the land mask, the escorts by date, the
// combat-unit factor and the construction phase with the railway work.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/Rute.h"
#include "model/TurnDate.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/BmpFile.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramFolderTest.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

// Trace lines of one channel while a test runs, with the check flag it needs switched on.
class ChannelTrace {
public:
    // The flag stays on for the life of this object. Members are built in declaration order, so
    // the flag is on before capturing starts and is restored after capturing has ended.
    ChannelTrace(int flag, int channel) : m_flag(flag), m_channel(channel) {}

    // Returns the lines as CString so that a whole run can be compared with an expected list in
    // one step.
    std::vector<CString> Lines() const {
        std::vector<CString> lines;
        for (const std::string& line : m_capture.Lines(m_channel))
            lines.emplace_back(line);
        return lines;
    }
    // Lets one test run several worlds and read the lines of each on its own.
    void Clear() { m_capture.Clear(); }

private:
    ScopedCheckFlag m_flag;
    int m_channel;
    TraceCapture m_capture{TraceCapture::Keep::TextLines};
};

// --- detection

enum class Observer { Base, Fleet, SubForce };

// A document with the map objects a detection needs; the document's arrays own them.
struct SeaWorld {
    // The base goes into the document's array at once, so callers may ignore the returned pointer
    // without leaking it.
    CBase* AddBase(int side, CPoint at, int radius) {
        auto* base = new CBase;
        base->m_nSide = side;
        base->m_ptPosition = at;
        base->m_nPatrolRadius = radius;
        doc.m_BaseArray.Add(base);
        return base;
    }
    // Fleets and submarine forces have the same fields here and differ in the array that takes
    // them. A null port leaves the force at sea; a port puts it in harbour, whatever its position
    // says.
    template <class Force> Force* AddForce(int side, CPoint at, int radius, CBasePoint* port = nullptr) {
        auto* force = new Force;
        force->m_nSide = side;
        force->m_ptPosition = at;
        force->m_nPatrolRadius = radius;
        force->m_pPortBase = port;
        // The branch not taken is discarded at compile time, so neither array has to accept the
        // other type.
        if constexpr (std::is_same_v<Force, CTF>)
            doc.m_TFArray.Add(force);
        else
            doc.m_SFArray.Add(force);
        return force;
    }
    CTF* AddFleet(int side, CPoint at, int radius, CBasePoint* port = nullptr) {
        return AddForce<CTF>(side, at, radius, port);
    }
    CSF* AddSubForce(int side, CPoint at, int radius, CBasePoint* port = nullptr) {
        return AddForce<CSF>(side, at, radius, port);
    }
    // Weather is kept per zone, not per cell. Setting it for two cells of one zone leaves the
    // second value for both.
    void SetWeather(CPoint at, int code) { doc.m_Weather.m_anCode[CWeather::GetZone(at)] = code; }

    CTamrelDoc doc;
};

// The fleet stands in zone 0 on its last row of cells; an observer 3 or more cells south of it
// stands in the zone below, under weather of its own.
constexpr CPoint kFleetCell{50, 60};

// The rows cover two ways of seeing. Patrols reach as far as the observer's radius: a base needs
// clear sight at the fleet seen, a fleet needs cloud or better over itself, a submarine force
// needs both. The close rule reaches 6 cells without patrols, but needs snow or better over the
// observer. The four worst weathers over the fleet seen hide it even from a base on the same cell.
TEST(DetectionTest, WhoSeesAFleetByWeatherDistanceAndPatrolRadius) {
    struct Case {
        const char* what;
        int fleetWeather;
        int observerWeather; // the fleet's own when d is below 3
        Observer kind;
        // Cells due south of the fleet, so the distance is exactly this number and no rounding
        // comes in.
        int d;
        int radius;
        bool seen;
    } cases[] = {
        {"heavy rain hides a fleet from a base on its cell", kWeatherHeavyRain, kWeatherHeavyRain, Observer::Base, 0,
         10, false},
        {"so does a blizzard", kWeatherBlizzard, kWeatherBlizzard, Observer::Base, 0, 10, false},
        {"so does fog", kWeatherFog, kWeatherFog, Observer::Base, 0, 10, false},
        {"so does a typhoon", kWeatherTyphoon, kWeatherTyphoon, Observer::Base, 0, 10, false},
        {"rain: a base 4 cells off sees through the close rule", kWeatherRain, kWeatherFine, Observer::Base, 4, 10,
         true},
        {"the close rule needs snow or better at the base", kWeatherRain, kWeatherFog, Observer::Base, 4, 10, false},
        {"snow at both ends is enough", kWeatherSnow, kWeatherSnow, Observer::Base, 4, 10, true},
        {"rain: the patrol radius does not reach in poor sight", kWeatherRain, kWeatherFine, Observer::Base, 8, 10,
         false},
        {"rough sea is still clear sight, whatever the base's weather", kWeatherRoughSea, kWeatherTyphoon,
         Observer::Base, 8, 10, true},
        {"a base without patrols sees its own cell through the close rule", kWeatherFine, kWeatherFine, Observer::Base,
         0, 0, true},
        {"a base without patrols sees nothing beyond 6 cells", kWeatherFine, kWeatherFine, Observer::Base, 7, 0, false},
        {"beyond the base's patrol radius", kWeatherFine, kWeatherFine, Observer::Base, 11, 10, false},
        {"at the edge of the base's patrol radius", kWeatherFine, kWeatherFine, Observer::Base, 10, 10, true},
        {"a fleet's patrols need cloud or better over it", kWeatherFine, kWeatherCloudy, Observer::Fleet, 8, 10, true},
        {"rough sea over the fleet is not enough", kWeatherFine, kWeatherRoughSea, Observer::Fleet, 8, 10, false},
        {"a fleet ignores the poor sight at the fleet seen", kWeatherRain, kWeatherFine, Observer::Fleet, 8, 10, true},
        {"a fleet's close rule in snow", kWeatherFine, kWeatherSnow, Observer::Fleet, 4, 0, true},
        {"no close rule in heavy rain over the fleet", kWeatherFine, kWeatherHeavyRain, Observer::Fleet, 4, 0, false},
        {"a submarine force's patrols in clear sight and cloud", kWeatherRoughSea, kWeatherCloudy, Observer::SubForce,
         8, 10, true},
        {"a submarine force's patrols fail in poor sight", kWeatherRain, kWeatherFine, Observer::SubForce, 8, 10,
         false},
        {"and with rough sea over the force", kWeatherFine, kWeatherRoughSea, Observer::SubForce, 8, 10, false},
        {"a submarine force's close rule in poor sight", kWeatherRain, kWeatherSnow, Observer::SubForce, 4, 0, true},
    };
    for (const Case& c : cases) {
        // A fresh document for each row keeps weather, observers and detection flags from leaking
        // into the next.
        SeaWorld world;
        const CPoint there(kFleetCell.x, kFleetCell.y + c.d);
        world.SetWeather(kFleetCell, c.fleetWeather);
        // Without this test an observer in the fleet's own zone would overwrite the weather just
        // set for the fleet.
        if (CWeather::GetZone(there) != CWeather::GetZone(kFleetCell)) world.SetWeather(there, c.observerWeather);
        // Radius 0 and the other side from the observers: this fleet is here to be seen.
        CTF* fleet = world.AddFleet(kSideJapan, kFleetCell, 0);
        switch (c.kind) {
        case Observer::Base:
            world.AddBase(kSideAllied, there, c.radius);
            break;
        case Observer::Fleet:
            world.AddFleet(kSideAllied, there, c.radius);
            break;
        case Observer::SubForce:
            world.AddSubForce(kSideAllied, there, c.radius);
            break;
        }
        world.doc.UpdateFleetDetection();
        EXPECT_EQ(fleet->m_bDetected, c.seen ? 1 : 0) << c.what;
    }
}

// Off the axes, the distance is rounded to whole cells: an observer sees a fleet whose rounded
// distance is within its patrol radius or the close rule's 6 cells, however near it is along
// either axis.
TEST(DetectionTest, AnObserverOffTheAxesSeesByTheRoundedDistance) {
    // Offsets of the observer from the fleet. A row such as (10, 4) lies within 10 cells along
    // both axes and is still out of reach, because its distance rounds to 11.
    struct Case {
        int dx, dy, radius;
        bool seen;
    } cases[] = {
        {6, 8, 10, true},                    // 10 exactly
        {7, 7, 10, true},                    // 9.90 rounds to 10
        {10, 1, 10, true},                   // 10.05 rounds to 10
        {7, 8, 10, false},                   // 10.63 rounds to 11
        {8, 8, 10, false},                   // 11.31
        {10, 4, 10, false},                  // 10.77
        {-7, -7, 10, true},                  // either way round
        {-8, 8, 10, false}, {4, 4, 0, true}, // the close rule: 5.66 rounds to 6
        {5, 4, 0, true},                     // 6.40 rounds to 6
        {6, 2, 0, true},                     // 6.32
        {5, 5, 0, false},                    // 7.07 rounds to 7
        {6, 4, 0, false},                    // 7.21
        {6, 6, 3, false},                    // 8.49: beyond both
    };
    // The same table runs for the three kinds of observer, so they must share one way of measuring
    // distance.
    for (const Observer kind : {Observer::Base, Observer::Fleet, Observer::SubForce}) {
        for (const Case& c : cases) {
            SeaWorld world;
            const CPoint there(kFleetCell.x + c.dx, kFleetCell.y + c.dy);
            // Fine weather at both ends opens both patrols and the close rule, leaving distance to
            // decide. As both values are equal, it does not matter whether the two cells share a
            // zone.
            world.SetWeather(kFleetCell, kWeatherFine);
            world.SetWeather(there, kWeatherFine);
            CTF* fleet = world.AddFleet(kSideJapan, kFleetCell, 0);
            if (kind == Observer::Base)
                world.AddBase(kSideAllied, there, c.radius);
            else if (kind == Observer::Fleet)
                world.AddFleet(kSideAllied, there, c.radius);
            else
                world.AddSubForce(kSideAllied, there, c.radius);
            world.doc.UpdateFleetDetection();
            EXPECT_EQ(fleet->m_bDetected, c.seen ? 1 : 0)
                << "observer " << static_cast<int>(kind) << " at (" << c.dx << ", " << c.dy << "), radius " << c.radius;
        }
    }
}

// Every fleet is judged afresh by the other side's objects at sea and bases; Japan's demilitarised
// bases watch for it, neutral fleets are watched like Allied ones.
TEST(DetectionTest, OnlyTheEnemyAtSeaAndOnTheMapLooksOut) {
    SeaWorld world;
    const CPoint near(kFleetCell.x + 2, kFleetCell.y);
    // A neutral base that serves as harbour for the ships below. It lies two cells from the
    // Japanese fleets, which are still expected to stay unseen.
    CBase* port = world.AddBase(kSideNeutral, near, 0);
    CTF* anchored = world.AddFleet(kSideJapan, kFleetCell, 0, port);
    CTF* japanese = world.AddFleet(kSideJapan, kFleetCell, 50);
    CTF* allied = world.AddFleet(kSideAllied, {300, 300}, 50);
    CTF* neutral = world.AddFleet(kSideNeutral, {600, 300}, 0);
    CTF* nowhere = world.AddFleet(kSideAllied, {kNotPlaced, kNotPlaced}, 50);
    // Observers that cannot look out: in port, or nowhere on the map.
    world.AddFleet(kSideAllied, near, 50, port);
    world.AddSubForce(kSideAllied, near, 50, port);
    world.AddBase(kSideAllied, {kNotPlaced, kNotPlaced}, 50);
    world.AddSubForce(kSideAllied, {kNotPlaced, kNotPlaced}, 50);
    world.AddBase(kSideAllied, {300, 302}, 10);       // its own side
    world.AddBase(kSideDemilitarised, {600, 302}, 0); // watches the neutral fleet through the close rule
    // The flags are set beforehand so that the update has to clear them; a update that only ever
    // set flags would fail here.
    anchored->m_bDetected = 1;
    japanese->m_bDetected = 1;
    nowhere->m_bDetected = 1;

    world.doc.UpdateFleetDetection();
    EXPECT_EQ(anchored->m_bDetected, 0);
    EXPECT_EQ(japanese->m_bDetected, 0);
    EXPECT_EQ(allied->m_bDetected, 0) << "the Japanese fleet is far off; the base beside it is its own";
    EXPECT_EQ(neutral->m_bDetected, 1);
    EXPECT_EQ(nowhere->m_bDetected, 0);

    // Within each other's patrols.
    japanese->m_ptPosition = {300, 340};
    world.doc.UpdateFleetDetection();
    EXPECT_EQ(allied->m_bDetected, 1);
    EXPECT_EQ(japanese->m_bDetected, 1);
    EXPECT_EQ(anchored->m_bDetected, 0);
}

// --- detection rates

// Research items by group and item, as bits of a case.
constexpr int kType3Sonar = 1 << 0;    // ３式２型探信儀
constexpr int kType5Sonar = 1 << 1;    // ５式２型探信儀
constexpr int kJapanSnorkel = 1 << 2;  // シュノーケル
constexpr int kQcsSonar = 1 << 3;      // ＱＣＳソナー
constexpr int kQjaSonar = 1 << 4;      // ＱＪＡソナー
constexpr int kQhaSonar = 1 << 5;      // ＱＨＡソナー
// Separate from the Japanese snorkel, because each side keeps its own research table.
constexpr int kAlliedSnorkel = 1 << 6; // シュノーケル

constexpr int kTypeCarrier = 1;
constexpr int kTypeCruiser = 7;
constexpr int kTypeDestroyer = 16;
constexpr int kTypeSubmarine = 22;

// A fleet and a submarine force two cells apart, at sea in zone 0, with the ships a case asks for.
class RateWorld : public SeaWorld {
public:
    // Marks each Japanese item as one step short of done, so that nothing counts as researched
    // until SetResearched says so.
    RateWorld(int fleetSide, int forceSide) {
        for (auto& group : doc.m_Technology.m_Research)
            for (auto& item : group)
                item.m_nRemaining = 1;
        fleet = AddFleet(fleetSide, kFleetCell, 0);
        force = AddSubForce(forceSide, {kFleetCell.x + 2, kFleetCell.y}, 0);
    }
    // The two sides record progress differently: a Japanese item is done when its remaining work
    // is 0, an Allied one when its flag is 1. Items missing from the bits are written back to
    // undone, so a call sets the full state of these seven.
    void SetResearched(int items) {
        CTechnology& t = doc.m_Technology;
        auto japanese = [&](int bit, int group, int item) {
            t.m_Research[group][item].m_nRemaining = items & bit ? 0 : 1;
        };
        auto allied = [&](int bit, int group, int item) { t.m_Allied[group][item].m_bDone = items & bit ? 1 : 0; };
        japanese(kType3Sonar, 1, 2);
        japanese(kType5Sonar, 1, 5);
        japanese(kJapanSnorkel, 2, 0);
        allied(kQcsSonar, 1, 0);
        allied(kQjaSonar, 1, 3);
        allied(kQhaSonar, 1, 6);
        allied(kAlliedSnorkel, 2, 2);
    }
    // Set the remaining class fields before calling AddShips, because ships are initialised from
    // the class there.
    CClass* AddClass(int type) {
        auto* c = new CClass;
        c->m_nType = type;
        c->m_nUpperSteps = 20;
        doc.m_ClassArray.Add(c);
        return c;
    }
    // Ships belong to a fleet or force through their location pointer, so setting it is enough to
    // place them aboard. A count of 0 adds none.
    void AddShips(CClass* c, CBasePoint* at, int n) {
        for (int i = 0; i < n; ++i) {
            auto* ship = new CShip;
            ship->m_pClass = c;
            // Takes no argument, so the class pointer has to be set first.
            ship->InitFromClass();
            ship->m_nState = kShipStateNotMoved;
            ship->m_pLocation = at;
            doc.m_ShipArray.Add(ship);
        }
    }
    void AddEscorts(int n) {
        CClass* escort = AddClass(kTypeDestroyer);
        // The depth charges are what make these destroyers count; the cruisers of the rate table
        // have none and add nothing.
        escort->m_nWeapon[0] = kWeaponDepthCharge;
        escort->m_nCount[0] = 2;
        AddShips(escort, fleet, n);
    }
    void AddSubmarines(int n, bool ro500) {
        CClass* submarine = AddClass(kTypeSubmarine);
        // The mark sits on the class, so it holds for all the submarines added by this call.
        submarine->m_bRo500 = ro500 ? 1 : 0;
        AddShips(submarine, force, n);
    }
    // A carrier with eight bombers ready, enough for an anti-submarine patrol.
    void AddPatrolCarrier() {
        CClass* carrier = AddClass(kTypeCarrier);
        // Must be set before the ship is made: the air list used below comes from initialising the
        // ship with a class that can carry aircraft.
        carrier->m_nMaxAircraftTypes = 1;
        auto* bomber = new CAir;
        bomber->m_nRole = kAirRoleBomber;
        bomber->m_nTakeoffClass = 0;
        doc.m_AirArray.Add(bomber);
        AddShips(carrier, fleet, 1);
        // AddShips returns nothing, so the new carrier is fetched as the last ship in the array.
        CShip* ship = doc.m_ShipArray.GetAtOrNull(doc.m_ShipArray.GetSize() - 1);
        ship->m_pAirList->AddCount(ship->m_pAirList->FindOrAddSlot(bomber), CAirList::kNotMoved, 8);
    }

    CTF* fleet;
    CSF* force;
};

// The expected numbers fit this sequence: 30 to start, times 1.2 for each sonar, 0.7 for the
// enemy's snorkel, 0.6 in bad weather and 1.2 for careless crews; evasion is 30% of the result.
// Both are rounded, then gain one for each depth-charge escort and each submarine. Three sonars,
// snorkel and careless crews give 43.55, so 44 + 1 = 45, and 13.06, so 13 + 1 = 14.
TEST(DetectionRateTest, RatesByResearchWeatherCrewsAndShips) {
    struct Case {
        const char* what;
        // Side 0 is Japan and side 1 the Allies. The fleet's side decides whose sonars count, the
        // force's side whose snorkel does.
        int fleetSide, forceSide, weather, researched;
        // Careless crews need the scenario setting and a Japanese force, and a class without the
        // ro500 mark.
        bool detectionSetting, ro500;
        // The others are cruisers, which must leave the rates unchanged.
        int escorts, others, submarines;
        bool patrolCarrier;
        int attack, evade;
    } cases[] = {
        {"fine, nothing researched, one submarine", 0, 1, kWeatherFine, 0, false, false, 0, 1, 1, false, 31, 10},
        {"rain", 0, 1, kWeatherRain, 0, false, false, 0, 1, 1, false, 19, 6},
        {"rough sea", 0, 1, kWeatherRoughSea, 0, false, false, 0, 1, 1, false, 19, 6},
        {"snow spoils nothing", 0, 1, kWeatherSnow, 0, false, false, 0, 1, 1, false, 31, 10},
        {"cloud and an anti-submarine patrol", 0, 1, kWeatherCloudy, 0, false, false, 0, 0, 1, true, 100, 100},
        {"no patrol flies in rain", 0, 1, kWeatherRain, 0, false, false, 0, 0, 1, true, 19, 6},
        {"each escort with depth charges and each submarine adds one", 0, 1, kWeatherFine, 0, false, false, 3, 2, 2,
         false, 35, 14},
        {"Type 3 sonar", 0, 1, kWeatherFine, kType3Sonar, false, false, 0, 0, 1, false, 37, 12},
        {"Type 5 sonar on top", 0, 1, kWeatherFine, kType3Sonar | kType5Sonar, false, false, 0, 0, 1, false, 44, 14},
        {"Type 5 sonar alone", 0, 1, kWeatherFine, kType5Sonar, false, false, 0, 0, 1, false, 37, 12},
        {"the Allied snorkel", 0, 1, kWeatherFine, kType3Sonar | kType5Sonar | kAlliedSnorkel, false, false, 0, 0, 1,
         false, 31, 10},
        {"Allied sonars, the Japanese snorkel and careless crews", 1, 0, kWeatherFine,
         kQcsSonar | kQjaSonar | kQhaSonar | kJapanSnorkel, true, false, 0, 0, 1, false, 45, 14},
        {"the 呂500 crews are careful", 1, 0, kWeatherFine, kQcsSonar | kQjaSonar | kQhaSonar | kJapanSnorkel, true,
         true, 0, 0, 1, false, 37, 12},
        {"no careless crews without the setting", 1, 0, kWeatherFine, kQcsSonar | kQjaSonar | kQhaSonar | kJapanSnorkel,
         false, false, 0, 0, 1, false, 37, 12},
        {"Japanese sonars do nothing for an Allied fleet", 1, 0, kWeatherFine,
         kType3Sonar | kType5Sonar | kAlliedSnorkel, false, false, 0, 0, 1, false, 31, 10},
        {"a force of Allied submarines is never careless", 0, 1, kWeatherFine, 0, true, false, 0, 0, 1, false, 31, 10},
        {"sums above 100 are cut", 0, 1, kWeatherFine, 0, false, false, 80, 0, 1, false, 100, 90},
    };
    for (const Case& c : cases) {
        RateWorld world(c.fleetSide, c.forceSide);
        world.SetResearched(c.researched);
        world.SetWeather(kFleetCell, c.weather);
        world.doc.m_SinarioHeader.m_bDetection = c.detectionSetting ? 1 : 0;
        world.AddEscorts(c.escorts);
        world.AddShips(world.AddClass(kTypeCruiser), world.fleet, c.others);
        world.AddSubmarines(c.submarines, c.ro500);
        if (c.patrolCarrier) world.AddPatrolCarrier();
        // Both results come back through reference parameters. Starting at -1, a value no row
        // expects, shows up a result that was not written.
        int attack = -1, evade = -1;
        world.doc.CalcDetectionRates(*world.fleet, *world.force, attack, evade);
        EXPECT_EQ(attack, c.attack) << c.what;
        EXPECT_EQ(evade, c.evade) << c.what;
    }
}

TEST(DetectionRateTest, AFleetInPortTakesTheWeatherOfItsAnchorage) {
    RateWorld world(kSideJapan, kSideAllied);
    // Ten cells south puts the harbour in another zone than the fleet's own position, which stays
    // at kFleetCell. The rain set here can therefore reach the rates only through the port.
    const CPoint harbour(kFleetCell.x, kFleetCell.y + 10);
    world.SetWeather(harbour, kWeatherRain);
    world.fleet->m_pPortBase = world.AddBase(kSideJapan, harbour, 0);
    world.AddSubmarines(1, false);
    int attack = 0, evade = 0;
    world.doc.CalcDetectionRates(*world.fleet, *world.force, attack, evade);
    // The same 19 and 6 as the rain row of the rate table; fine weather would give 31 and 10.
    EXPECT_EQ(attack, 19);
    EXPECT_EQ(evade, 6);
}

TEST(DetectionRateTest, TheDeveloperTraceFollowsEveryStep) {
    ChannelTrace trace(CFSSBATTLE, 15);
    {
        RateWorld world(kSideAllied, kSideJapan);
        // With enemy names hidden the trace calls the Allied fleet just 敵艦隊, while the Japanese
        // force appears by its name.
        world.doc.m_SinarioHeader.m_bShowEnemyNames = 0;
        world.doc.m_SinarioHeader.m_bDetection = 1;
        world.force->m_strName = "日本軍第1潜水隊";
        world.SetResearched(kQcsSonar);
        world.SetWeather(kFleetCell, kWeatherRain);
        world.AddSubmarines(1, false);
        int attack = 0, evade = 0;
        world.doc.CalcDetectionRates(*world.fleet, *world.force, attack, evade);
        // 30 x 1.2 = 36 for the sonar, x 0.6 = 21.6 for rain, x 1.2 = 25.92 for careless crews,
        // and 30% of that is 7.776. Rounded to 26 and 8, plus one for the submarine, this gives 27
        // and 9. The comparison also fixes the order of the steps and the number of decimals.
        const std::vector<CString> expected = {
            "敵艦隊と日本軍第1潜水隊の発見率算定",
            "基本30%",
            "科学技術後36.000",
            "天候修正後21.600",
            "呂５００修正後25.920",
            " 攻撃 25.920 退避 7.776",
            " 駆逐艦・潜水艦加算後 攻撃 27 退避 9",
            " 最終発見率 攻撃 27 退避 9",
        };
        EXPECT_EQ(trace.Lines(), expected);
    }
    // The sums are traced before the cut; the patrol's line comes only when it flies.
    {
        trace.Clear();
        RateWorld world(kSideJapan, kSideAllied);
        // 80 escorts and one submarine add 81 to both rates: 30 + 81 = 111, which is cut to 100,
        // and 9 + 81 = 90, which stands.
        world.AddEscorts(80);
        world.AddSubmarines(1, false);
        int attack = 0, evade = 0;
        world.doc.CalcDetectionRates(*world.fleet, *world.force, attack, evade);
        const std::vector<CString> lines = trace.Lines();
        // Guards the indexing from the end, which would run out of bounds on a shorter trace.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], " 駆逐艦・潜水艦加算後 攻撃 111 退避 90");
        EXPECT_EQ(lines.back(), " 最終発見率 攻撃 100 退避 90");
    }
    {
        trace.Clear();
        RateWorld world(kSideJapan, kSideAllied);
        world.AddPatrolCarrier();
        world.AddSubmarines(1, false);
        int attack = 0, evade = 0;
        world.doc.CalcDetectionRates(*world.fleet, *world.force, attack, evade);
        const std::vector<CString> lines = trace.Lines();
        ASSERT_GE(lines.size(), 2u);
        // The patrol's line stands directly before the final one, so it is the last correction
        // applied.
        EXPECT_EQ(lines[lines.size() - 2], " 対潜哨戒修正後 攻撃 100 退避 100");
        EXPECT_EQ(lines.back(), " 最終発見率 攻撃 100 退避 100");
    }
}

// The research items the rates read are the ones of these names.
TEST(DetectionRateTest, SonarAndSnorkelItemsAreTheNamedOnes) {
    // The rates find these items by number, and SetResearched uses the same numbers. If the name
    // tables were reordered, the rate tests could still pass while reading the wrong items; this
    // test would fail.
    EXPECT_STREQ(CTechnology::GetJapaneseItemName(1, 2), "３式２型探信儀");
    EXPECT_STREQ(CTechnology::GetJapaneseItemName(1, 5), "５式２型探信儀");
    EXPECT_STREQ(CTechnology::GetJapaneseItemName(2, 0), "シュノーケル");
    EXPECT_STREQ(CTechnology::GetAlliedItemName(1, 0), "ＱＣＳソナー");
    EXPECT_STREQ(CTechnology::GetAlliedItemName(1, 3), "ＱＪＡソナー");
    EXPECT_STREQ(CTechnology::GetAlliedItemName(1, 6), "ＱＨＡソナー");
    EXPECT_STREQ(CTechnology::GetAlliedItemName(2, 2), "シュノーケル");
}

// --- land mask

class LandMaskTest : public ProgramFolderTest {
protected:
    CTamrelDoc m_doc;
};

// Map row y is the y-th row the file stores, whatever way up the picture would be viewed: a wall of
// land on map row 1 in both kinds of mask.
TEST_F(LandMaskTest, MapRowsFollowTheStoredRows) {
    // The cells from the start, exclusive, to the end, inclusive, are tested for land. A segment
    // that ends where it starts therefore counts as sea, even though nothing was looked at.
    struct Case {
        CPoint from, to;
        bool sea;
    } cases[] = {
        {{2, 0}, {2, 3}, false},                         // crosses the wall
        {{2, 4}, {2, 7}, true},                          // where a picture seen upright would have it
        {{0, 6}, {7, 6}, true},  {{3, 1}, {3, 3}, true}, // the start cell is never tested
        {{3, 3}, {3, 1}, false},                         // the end cell is
        {{5, 5}, {5, 5}, true},                          // no cell to test
    };
    // The picture functions count y from the top. In a picture of 8 rows stored bottom-up, y = 6
    // is stored as row 8 - 1 - 6 = 1, which is the map row with the wall. One mask marks land by a
    // non-zero palette index, the other by a non-zero colour.
    const std::string masks[] = {
        // Both store the picture bottom-up: its lowest row but one is stored second.
        MakeBmp8(8, 8, [](int, int y) { return y == 6 ? 7 : 0; }),
        MakeBmp24(8, 8, [](int, int y) { return y == 6 ? 0x00A000 : 0; }),
    };
    for (const std::string& mask : masks) {
        // Nothing here loads a mask explicitly, so IsSeaSegment has to load it on demand. A mask
        // kept from the first format would hide a fault in reading the second.
        m_doc.FreeLandMask();
        Write("mapbase1.bmp", mask);
        for (const Case& c : cases)
            EXPECT_EQ(m_doc.IsSeaSegment(c.from, c.to), c.sea)
                << c.from.x << "," << c.from.y << " > " << c.to.x << "," << c.to.y << " in " << mask.size() << " bytes";
    }
}

TEST_F(LandMaskTest, EveryRouteLoadsTheMaskAgainAndFreesIt) {
    Write("mapbase1.bmp", MakeBmp8(8, 8, [](int, int y) { return y == 6 ? 1 : 0; }));
    CRute route;
    route.AddPoint(CPoint(0, 0));
    // A route of one point has no leg to test and counts as sea. The mask must be gone afterwards
    // even so.
    EXPECT_TRUE(m_doc.IsSeaRoute(route));
    EXPECT_EQ(m_doc.m_LandMaskPicture.Header(), nullptr);
    EXPECT_EQ(m_doc.m_LandMaskPicture.Bits(), nullptr);
    route.AddPoint(CPoint(6, 0));
    // The first leg runs along map row 0 and stays at sea; the second goes down from row 0 to row
    // 5 and crosses the land on row 1. The false result also proves that the mask was loaded again
    // after being freed.
    route.AddPoint(CPoint(6, 5));
    EXPECT_FALSE(m_doc.IsSeaRoute(route));
    // The mask is freed on the failing path as well.
    EXPECT_EQ(m_doc.m_LandMaskPicture.Header(), nullptr);
    EXPECT_EQ(m_doc.m_LandMaskPicture.Bits(), nullptr);
}

// --- escorts and the combat-unit factor

TEST(EscortClassTest, TheEscortsChangeWithTheDate) {
    CTamrelDoc doc;
    // The six classes are present from the start, so the date alone decides which one is returned.
    for (const char* name : {"ﾊﾝﾄ1型", "ﾊﾝﾄ2型", "ﾊﾝﾄ3型", "ｸﾚﾑｿﾝ型", "ｸﾚﾑｿﾝ型:対空", "ｴﾊﾞｰﾂ型"}) {
        auto* c = new CClass;
        c->m_strName = name;
        doc.m_ClassArray.Add(c);
    }
    struct Case {
        // The last number is how many turns to step back from the date: 1 gives the last turn
        // before a change, 0 the first turn after it. Both nations are checked at each boundary,
        // so a change for one must not move the other.
        int year, month, period, before;
        const char* uk;
        const char* us;
    } cases[] = {
        {1941, 12, 1, 0, "ﾊﾝﾄ1型", "ｸﾚﾑｿﾝ型"},     {1942, 3, 1, 1, "ﾊﾝﾄ1型", "ｸﾚﾑｿﾝ型"},
        {1942, 3, 1, 0, "ﾊﾝﾄ1型", "ｸﾚﾑｿﾝ型:対空"}, {1942, 6, 1, 1, "ﾊﾝﾄ1型", "ｸﾚﾑｿﾝ型:対空"},
        {1942, 6, 1, 0, "ﾊﾝﾄ2型", "ｸﾚﾑｿﾝ型:対空"}, {1942, 9, 1, 1, "ﾊﾝﾄ2型", "ｸﾚﾑｿﾝ型:対空"},
        {1942, 9, 1, 0, "ﾊﾝﾄ3型", "ｸﾚﾑｿﾝ型:対空"}, {1943, 1, 1, 1, "ﾊﾝﾄ3型", "ｸﾚﾑｿﾝ型:対空"},
        {1943, 1, 1, 0, "ﾊﾝﾄ3型", "ｴﾊﾞｰﾂ型"},      {1945, 8, 10, 0, "ﾊﾝﾄ3型", "ｴﾊﾞｰﾂ型"},
    };
    for (const Case& c : cases) {
        doc.m_SinarioHeader.m_nTurn = DateToTurn(c.year, c.month, c.period) - c.before;
        CClass* uk = doc.GetUkEscortClass();
        CClass* us = doc.GetUsEscortClass();
        ASSERT_NE(uk, nullptr);
        ASSERT_NE(us, nullptr);
        EXPECT_EQ(uk->m_strName, c.uk) << c.year << "/" << c.month << " - " << c.before;
        EXPECT_EQ(us->m_strName, c.us) << c.year << "/" << c.month << " - " << c.before;
    }
    // A scenario without the class of the moment has no escort.
    doc.m_ClassArray.RemoveOwnedElementAt(doc.m_ClassArray.IndexOfObject(doc.m_ClassArray.FindByName("ｴﾊﾞｰﾂ型")));
    EXPECT_EQ(doc.GetUsEscortClass(), nullptr);
    EXPECT_NE(doc.GetUkEscortClass(), nullptr);
}

// With the land factor turn at 5, types 2 and 3 go from 60 to 30 on turn 5 and to 20 on turn 10,
// twice that number. Type 1 keeps 30 until turn 15, three times the number. Type 5 starts at 30
// and drops to 20 on turn 5. Other types leave the factor as it is.
TEST(CombatUnitFactorTest, TheFactorFallsAsTheScenarioGoesOn) {
    struct Case {
        int type, elapsed, factor;
    } cases[] = {
        {2, 1, 60},  {2, 4, 60},  {2, 5, 30},  {2, 9, 30}, {2, 10, 20}, {2, 40, 20},
        {3, 4, 60},  {3, 9, 30},  {3, 10, 20}, {1, 4, 60}, {1, 5, 30},  {1, 14, 30},
        {1, 15, 20}, {5, 1, 30},  {5, 4, 30},  {5, 5, 20}, {2, 0, 30}, // a turn before the first is not early
        {4, 1, 45},  {4, 40, 45}, {0, 1, 45},  {7, 1, 45},
    };
    for (const Case& c : cases) {
        CTamrelDoc doc;
        doc.m_SinarioHeader.m_nSinarioType = c.type;
        doc.m_SinarioHeader.m_nFirstTurn = 100;
        // Elapsed turns count from 1, so the first turn, 100, is turn 1 and a value of 0 means
        // turn 99.
        doc.m_SinarioHeader.m_nTurn = 100 + c.elapsed - 1;
        doc.m_SinarioHeader.m_nLandFactorTurn = 5;
        // A start value that no rule produces, so a factor left untouched can be told from one
        // that was set.
        doc.m_SinarioHeader.m_nCombatQuotaFactor = 45;
        doc.UpdateCombatUnitFactor();
        EXPECT_EQ(doc.m_SinarioHeader.m_nCombatQuotaFactor, c.factor) << "type " << c.type << " turn " << c.elapsed;
    }
}

// --- construction phase and railway work

// Two Japanese bases laying the line 牡丹江 - 東安, in zones of their own; the garrisons hold
// infantry in their first slot so that the engineers have to be looked for.
struct RailWorld {
    RailWorld(int grade, bool neighbours) {
        // The corps types have to exist before the bases, because AddBase puts infantry into each
        // garrison.
        engineers = AddCorps(2);
        infantry = AddCorps(0);
        first = AddBase("牡丹江", {150, 30});
        second = AddBase("東安", {250, 30});
        if (neighbours) {
            // Each base stores its own link and road grade, so both directions are filled in.
            // Without neighbours the grade passed in is not used at all.
            first->m_pNeighbour[0] = second;
            first->m_nRoadGrade[0] = grade;
            second->m_pNeighbour[0] = first;
            second->m_nRoadGrade[0] = grade;
        }
        doc.m_TrainArray.StartConstruction(first, second);
    }
    CCorps* AddCorps(int kind) {
        auto* type = new CCorps;
        type->m_nKind = kind;
        doc.m_CorpsArray.Add(type);
        return type;
    }
    CBase* AddBase(const char* name, CPoint at) {
        auto* base = new CBase;
        base->SetName(name);
        base->m_nSide = kSideJapan;
        base->m_ptPosition = at;
        // The lowest order at which work goes on; the rows with 89 stop it.
        base->m_nPublicOrder = 90;
        base->m_CorpsList.AddCount(base->m_CorpsList.FindOrAdd(infantry), CCorpsList::kNotMoved, 5);
        doc.m_BaseArray.Add(base);
        return base;
    }
    // Meant to be called once for each base: the engineers are added to those already there, while
    // the stocks are overwritten.
    void Prepare(CBase* base, int weather, int order, int engineerCount, int steel) {
        doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(*base)] = weather;
        base->m_nPublicOrder = order;
        base->m_CorpsList.AddCount(base->m_CorpsList.FindOrAdd(engineers), CCorpsList::kNotMoved, engineerCount);
        base->m_nStock[kMaterialIron][CBase::kNotMoved] = steel;
        // Steel that has already moved may not be used for building. The tests check that these
        // 500 are still there.
        base->m_nStock[kMaterialIron][CBase::kMoved] = 500;
    }
    // Engineers that took part count as moved afterwards, so this tells how many turned out.
    int Moved(const CBase* base) const {
        return base->m_CorpsList.GetCount(base->m_CorpsList.FindType(engineers), CCorpsList::kMoved);
    }
    int NotMovedSteel(const CBase* base) const { return base->GetStock(kMaterialIron, CBase::kNotMoved); }

    CTamrelDoc doc;
    CCorps* engineers = nullptr;
    CCorps* infantry = nullptr;
    CBase* first = nullptr;
    CBase* second = nullptr;
};

// The completion message is recorded; any other notice fails the count.
class ConstructionPhaseTest : public ::testing::Test {
protected:
    NoticeRecorder m_told;
};

// Each end yields the smallest of engineers over engineers per point, steel over 60, and what is
// missing to 100, in whole numbers. On grade 1 in fine weather 25 / 10 gives 2 points and uses 120
// steel at each end, so the line gains 4. The 5 engineers left over are marked as moved too.
TEST_F(ConstructionPhaseTest, RailwayWorkByGradeWeatherEngineersAndSteel) {
    // State of one end of the line. Poor order at either end stops both, while bad weather stops
    // only the end it is at.
    struct End {
        int weather, order, engineers, steel;
    };
    struct Case {
        const char* what;
        int grade;
        bool neighbours;
        End a, b;
        int progress;
        // Steel is in units, 60 for a point; the moved numbers count engineers, including those
        // whose work gave no full point.
        int progressAfter, steelUsedA, steelUsedB, movedA, movedB;
    } cases[] = {
        {"grade 1 in fine weather: 10 engineers a point",
         1,
         true,
         {0, 90, 25, 10000},
         {0, 90, 25, 10000},
         0,
         4,
         120,
         120,
         25,
         25},
        {"the steel at hand limits the work", 1, true, {0, 90, 25, 119}, {0, 90, 0, 10000}, 0, 1, 60, 0, 25, 0},
        {"rain on a grade-3 road: 30 a point, and every engineer turns out",
         3,
         true,
         {2, 90, 59, 10000},
         {2, 90, 60, 10000},
         10,
         13,
         60,
         120,
         59,
         60},
        {"rough sea weather works like fine", 2, true, {7, 90, 30, 10000}, {1, 90, 30, 10000}, 0, 4, 120, 120, 30, 30},
        {"unrest at the first end stops the whole line",
         1,
         true,
         {0, 89, 25, 10000},
         {0, 90, 25, 10000},
         50,
         50,
         0,
         0,
         0,
         0},
        {"unrest at the second end too", 1, true, {0, 100, 25, 10000}, {0, 89, 25, 10000}, 50, 50, 0, 0, 0, 0},
        {"nobody lays rails on a grade-5 road", 5, true, {0, 90, 25, 10000}, {0, 90, 25, 10000}, 50, 50, 0, 0, 0, 0},
        {"heavy rain and typhoon at the ends", 1, true, {3, 90, 25, 10000}, {8, 90, 25, 10000}, 50, 50, 0, 0, 0, 0},
        {"blizzard and fog at the ends", 1, true, {5, 90, 25, 10000}, {6, 90, 25, 10000}, 50, 50, 0, 0, 0, 0},
        {"heavy rain at one end: the other works",
         1,
         true,
         {3, 90, 25, 10000},
         {0, 90, 25, 10000},
         50,
         52,
         0,
         120,
         0,
         25},
        {"ends that are not neighbours count as grade 1",
         4,
         false,
         {0, 90, 25, 10000},
         {0, 90, 25, 10000},
         0,
         4,
         120,
         120,
         25,
         25},
    };
    for (const Case& c : cases) {
        RailWorld world(c.grade, c.neighbours);
        world.Prepare(world.first, c.a.weather, c.a.order, c.a.engineers, c.a.steel);
        world.Prepare(world.second, c.b.weather, c.b.order, c.b.engineers, c.b.steel);
        // Set after the constructor has started the line, so that the case's own progress stands.
        world.doc.m_TrainArray.m_nBuildProgress = c.progress;
        world.doc.AdvanceRailwayConstruction();
        EXPECT_EQ(world.doc.m_TrainArray.m_nBuildProgress, c.progressAfter) << c.what;
        EXPECT_EQ(c.a.steel - world.NotMovedSteel(world.first), c.steelUsedA) << c.what;
        EXPECT_EQ(c.b.steel - world.NotMovedSteel(world.second), c.steelUsedB) << c.what;
        EXPECT_EQ(world.Moved(world.first), c.movedA) << c.what;
        EXPECT_EQ(world.Moved(world.second), c.movedB) << c.what;
        // The steel that had already moved is untouched.
        EXPECT_EQ(world.first->GetStock(kMaterialIron, CBase::kMoved), 500) << c.what;
        // The line is still under construction and no railway has been added yet.
        EXPECT_EQ(world.doc.m_TrainArray.m_pBuildBase1, world.first) << c.what;
        EXPECT_EQ(world.doc.m_TrainArray.GetSize(), 0) << c.what;
    }
    EXPECT_EQ(m_told.Count(), 0u) << "told of a line that was not finished";
}

// In the second row the first end has 10 engineers where 15 are needed for a point, so it gives
// none and uses no steel, but its engineers are spent. The second end then has 45 / 15 = 3 points,
// just enough.
TEST_F(ConstructionPhaseTest, AFinishedLineIsLaidAndAnnounced) {
    struct Case {
        const char* what;
        int engineersA, engineersB;
        int steelUsedA, steelUsedB, movedA, movedB;
    } cases[] = {
        // 60 / 15, 10000 / 60 and 100 - 97: three points, 180 steel.
        {"finished at the first end: the second end's engineers stand by", 60, 40, 180, 0, 60, 40},
        {"finished at the second end", 10, 45, 0, 180, 10, 45},
    };
    for (const Case& c : cases) {
        RailWorld world(2, true);
        world.Prepare(world.first, kWeatherFine, 90, c.engineersA, 10000);
        world.Prepare(world.second, kWeatherFine, 95, c.engineersB, 10000);
        world.doc.m_TrainArray.m_nBuildProgress = 97;
        // The recorder lives as long as the test, so notices of the previous row have to be
        // dropped.
        m_told.Clear();
        world.doc.AdvanceRailwayConstruction();
        // Stops here if there is no notice, because the next lines read the first one.
        ASSERT_EQ(m_told.Count(), 1u) << c.what;
        EXPECT_EQ(m_told.Notices()[0].caption, "鉄道完成");
        EXPECT_EQ(m_told.Notices()[0].text, "牡丹江＜＝＞東安間の鉄道が完成しました");
        EXPECT_EQ(10000 - world.NotMovedSteel(world.first), c.steelUsedA) << c.what;
        EXPECT_EQ(10000 - world.NotMovedSteel(world.second), c.steelUsedB) << c.what;
        EXPECT_EQ(world.Moved(world.first), c.movedA) << c.what;
        EXPECT_EQ(world.Moved(world.second), c.movedB) << c.what;
        EXPECT_TRUE(world.doc.m_TrainArray.HasRailway(world.first, world.second)) << c.what;
        // Finishing clears both ends and the progress, which leaves the array ready for another
        // line.
        EXPECT_EQ(world.doc.m_TrainArray.m_pBuildBase1, nullptr) << c.what;
        EXPECT_EQ(world.doc.m_TrainArray.m_pBuildBase2, nullptr) << c.what;
        EXPECT_EQ(world.doc.m_TrainArray.m_nBuildProgress, 0) << c.what;
        EXPECT_EQ(world.first->m_nConstruction, 0) << c.what;
        EXPECT_EQ(world.second->m_nConstruction, 0) << c.what;
        // Nothing more to build.
        world.doc.AdvanceRailwayConstruction();
        EXPECT_EQ(world.doc.m_TrainArray.GetSize(), 1) << c.what;
        EXPECT_EQ(m_told.Count(), 1u) << c.what;
    }
}

// A line between two bases that no section of the map joins (牡丹江 - ﾗﾊﾞｳﾙ) is finished all the
// same: the railway has no section, keeps its two ends through a save and load, and joins them.
TEST_F(ConstructionPhaseTest, AFinishedLineWithoutASectionIsLaidAndKeptThroughASave) {
    RailWorld world(1, true);
    // Renamed after construction began. The message below carries the new name, so names are read
    // when the line is finished.
    world.second->SetName("ﾗﾊﾞｳﾙ");
    world.Prepare(world.first, kWeatherFine, 90, 50, 10000);
    world.Prepare(world.second, kWeatherFine, 90, 50, 10000);
    // 50 engineers on grade 1 give 5 points, so the first end alone takes the line from 95 to 100.
    world.doc.m_TrainArray.m_nBuildProgress = 95;
    world.doc.AdvanceRailwayConstruction();
    ASSERT_EQ(m_told.Count(), 1u);
    EXPECT_EQ(m_told.Notices()[0].text, "牡丹江＜＝＞ﾗﾊﾞｳﾙ間の鉄道が完成しました");
    ASSERT_EQ(world.doc.m_TrainArray.GetSize(), 1);
    // -1 stands for a railway that no section of the map matches.
    EXPECT_EQ(world.doc.m_TrainArray.GetAtOrNull(0)->m_nSection, -1);

    const RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        // When writing, FixupPointers runs before Serialize; when reading, it runs after, since
        // the railways must be in the array before their ends can be looked up in the document.
        world.doc.m_TrainArray.FixupPointers(ar, world.doc);
        world.doc.m_TrainArray.Serialize(ar);
    });
    CTrainArray back;
    // Makes the array delete the railways it reads, which nobody else holds.
    back.m_bOwnsElements = 1;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, world.doc);
    });
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetAtOrNull(0)->m_nSection, -1);
    // Asked with the ends the other way round: a railway joins its bases in both directions.
    EXPECT_TRUE(back.HasRailway(world.second, world.first));
    EXPECT_EQ(back.m_pBuildBase1, nullptr);
}

// A stock in debt gives no work: the line never goes back and no steel comes out of it.
TEST_F(ConstructionPhaseTest, AStockInDebtBuildsNothing) {
    RailWorld world(1, true);
    // -120 / 60 would be -2 points, enough to cancel the other end's work and to put steel back
    // into the stock. The work has to be held at 0 instead.
    world.Prepare(world.first, kWeatherFine, 90, 25, -120);
    world.Prepare(world.second, kWeatherFine, 90, 25, 10000);
    world.doc.m_TrainArray.m_nBuildProgress = 50;
    world.doc.AdvanceRailwayConstruction();
    // 50 plus the 2 points of the second end.
    EXPECT_EQ(world.doc.m_TrainArray.m_nBuildProgress, 52);
    EXPECT_EQ(world.first->GetStock(kMaterialIron, CBase::kBoth), 500 - 120);
    // The engineers are spent even though there was no steel for them.
    EXPECT_EQ(world.Moved(world.first), 25);
    EXPECT_EQ(m_told.Count(), 0u);
}

// A progress far below 0 (a damaged file; the railway record keeps any int) leaves room for all
// the work the engineers and the steel allow, and nothing overflows.
TEST_F(ConstructionPhaseTest, AProgressFarBelowZeroTakesTheWorkThatIsThere) {
    RailWorld world(1, true);
    world.Prepare(world.first, kWeatherFine, 90, 25, 10000);
    world.Prepare(world.second, kWeatherFine, 90, 25, 10000);
    // 100 - INT_MIN does not fit into an int, so the room left on the line cannot be worked out by
    // plain int subtraction.
    world.doc.m_TrainArray.m_nBuildProgress = INT_MIN;
    world.doc.AdvanceRailwayConstruction();
    // The progress must have risen, but by fewer than 100 points, which is what the few engineers
    // here can account for.
    EXPECT_GT(world.doc.m_TrainArray.m_nBuildProgress, INT_MIN);
    EXPECT_LT(world.doc.m_TrainArray.m_nBuildProgress, INT_MIN + 100);
    EXPECT_EQ(world.doc.m_TrainArray.GetSize(), 0);
    EXPECT_EQ(m_told.Count(), 0u);
}

// Japan's engineers and the railway first, then the Allied main bases decide, then the west coast.
TEST_F(ConstructionPhaseTest, ThePhaseEndRunsJapaneseWorkThenAlliedDecisions) {
    RailWorld world(1, true);
    world.Prepare(world.first, kWeatherFine, 90, 25, 10000);
    world.Prepare(world.second, kWeatherFine, 90, 25, 10000);
    CBase* airfield = world.AddBase("ﾗﾊﾞｳﾙ", {450, 30});
    // Work in hand at a base away from the railway, so its 12 engineers are expected to be used in
    // the same phase.
    airfield->m_nConstruction = 1;
    airfield->m_CorpsList.AddCount(airfield->m_CorpsList.FindOrAdd(world.engineers), CCorpsList::kNotMoved, 12);
    CBase* allied = world.AddBase("ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", {450, 300});
    // AddBase makes Japanese bases, so the side is changed afterwards.
    allied->m_nSide = kSideAllied;
    // The American mainland bases are kept in an array of their own. One lies on the west coast
    // and one does not, and just the first is expected to decide.
    for (auto [name, westCoast] : {std::pair{"ｻﾝﾃﾞｨｴｺﾞ", 1}, std::pair{"ﾃﾞﾝﾊﾞｰ", 0}}) {
        auto* base = new CBase;
        base->SetName(name);
        base->m_nSide = kSideAllied;
        base->m_bWestCoast = westCoast;
        world.doc.m_UsMainlandBaseArray.Add(base);
    }
    // Has to exist before the phase ends, because the decisions are read from the trace.
    ChannelTrace trace(CFUSASETTING, 19);
    world.doc.EndConstructionPhase();
    EXPECT_EQ(world.Moved(airfield), 12);
    // The same 4 points as 25 engineers at each end give when the railway work is called directly.
    EXPECT_EQ(world.doc.m_TrainArray.m_nBuildProgress, 4);
    // Each base that takes a construction decision says so first.
    const std::string heading = CString("☆").GetString();
    const std::string decision = CString("設営").GetString();
    std::vector<CString> decisions;
    for (const CString& line : trace.Lines()) {
        const std::string text = line.GetString();
        // Other lines of the channel are left out, so the list holds one heading for each base
        // that decided, in the order they did.
        if (text.starts_with(heading) && text.ends_with(decision)) decisions.push_back(line);
    }
    const std::vector<CString> expected = {"☆ﾎﾟｰﾄﾓﾚｽﾋﾞｰ設営", "☆ｻﾝﾃﾞｨｴｺﾞ設営"};
    EXPECT_EQ(decisions, expected);
    // At 4 points the line is far from finished, so there is nothing to announce.
    EXPECT_EQ(m_told.Count(), 0u);
}

} // namespace
