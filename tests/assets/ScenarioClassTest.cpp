// The ship-class and hull tables against the rules that find classes by index, name, level or
// flag, the hull table the program carries against its source, and the built scenario files
// against the class table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/scenario/ClassRows.h"
#include "assets/scenario/HullRows.h"
#include "assets/scenario/ScenarioHeaders.h"
#include "assets/scenario/ShipNameRows.h"
#include "assets/scenario/Table.h"
#include "document/TamrelDoc.h"
#include "model/ClassArray.h"
#include "model/HullTable.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"
#include "tests/support/Printers.h"

namespace {

// Scenario 7's ship-class choice indexes the class array up to 59; the campaign and the US
// schedule's substitutes up to 241.
constexpr int kMinClassCount = 242;
constexpr int kFirstHullLowerSteps = 320;
constexpr int kSmallSubmarineNameSeries = 15000;
constexpr int kLstNameSeries = 16000;
constexpr int kSmallSubmarineClass = 152;
constexpr int kSpecialSubmarineFallback = 149;
constexpr int kSubstituteCarrierClass = 190;
// Turns from the opening to the end of the long campaign (1947-12, period 10).
constexpr int kTurnsOfTheLongCampaign = 729;

int RoleCategory(const CClass& shipClass) { return kShipTypes[shipClass.m_nType].roleCategory; }
bool IsJapanese(const CClass& shipClass) { return shipClass.m_nNationality == kClassNationJapan; }

// Every class in array order, owned, as the game holds them after a load.
class ScenarioClassTableTest : public ScenarioPoolTest {
protected:
    ScenarioClassTableTest() : m_previousHulls(SetHullTable(m_hulls.GetSpecs())) {
        m_classes.m_bOwnsElements = 1;
        m_rows.FillArray(m_classes);
    }
    ~ScenarioClassTableTest() override { SetHullTable(m_previousHulls); }

    const CClass& At(int index) const { return *m_classes.GetAtOrNull(index); }

    const CHullRows m_hulls{ReadScenarioTable("hulls.tsv")};
    const std::span<const HullSpec> m_previousHulls;
    const CClassRows m_rows{ReadScenarioTable("classes.tsv"), m_hulls.GetSpecs()};
    CClassArray m_classes;
};

TEST_F(ScenarioClassTableTest, HullTableIsCompleteAndTheProgramCarriesIt) {
    ASSERT_EQ(static_cast<int>(m_hulls.GetSpecs().size()), kHullCount);
    EXPECT_EQ(m_hulls.GetSpecs()[0].lowerSteps, kFirstHullLowerSteps);
    const std::span<const HullSpec> builtIn = GetBuiltInHullTable();
    ASSERT_EQ(builtIn.size(), m_hulls.GetSpecs().size()) << "the program was built from another hull table";
    for (size_t id = 0; id < builtIn.size(); ++id) {
        EXPECT_STRNE(m_hulls.GetSpecs()[id].name, "") << "hull " << id << " has no name";
        EXPECT_STREQ(builtIn[id].name, m_hulls.GetSpecs()[id].name) << "hull " << id;
        EXPECT_EQ(builtIn[id].lowerSteps, m_hulls.GetSpecs()[id].lowerSteps) << "hull " << id;
    }
}

// Scenario 7 completes sixteen ships as one of the classes of their choice box; each box offers
// big-gun classes and a carrier that takes the complement the dialog loads.
struct ChoiceClass {
    int index;
    int roleCategory;
    int minAircraft;
};
constexpr ChoiceClass kScenarioSevenChoices[] = {
    {3, kShipCategoryBattleship, 0},  {4, kShipCategoryBattleship, 0},  {5, kShipCategoryBattleship, 0},
    {15, kShipCategoryBattleship, 0}, {16, kShipCategoryBattleship, 0}, {17, kShipCategoryBattleship, 0},
    {18, kShipCategoryBattleship, 0}, {19, kShipCategoryBattleship, 0}, {20, kShipCategoryBattleship, 0},
    {21, kShipCategoryBattleship, 0}, {22, kShipCategoryBattleship, 0}, {26, kShipCategoryCarrier, 66},
    {27, kShipCategoryCarrier, 75},   {28, kShipCategoryCarrier, 75},   {29, kShipCategoryCarrier, 84},
    {54, kShipCategoryCarrier, 60},   {58, kShipCategoryCarrier, 90},   {59, kShipCategoryCarrier, 108},
};

TEST_F(ScenarioClassTableTest, ScenarioSevenChoicesAreJapaneseBigShips) {
    ASSERT_GE(m_rows.GetCount(), kMinClassCount);
    for (const ChoiceClass& choice : kScenarioSevenChoices) {
        const CClass& shipClass = At(choice.index);
        SCOPED_TRACE(testing::Message() << "class " << choice.index << " " << shipClass.m_strName);
        EXPECT_TRUE(IsJapanese(shipClass));
        EXPECT_EQ(RoleCategory(shipClass), choice.roleCategory);
        EXPECT_GE(shipClass.m_nMaxAircraft, choice.minAircraft);
        if (choice.roleCategory == kShipCategoryCarrier) {
            EXPECT_GE(shipClass.m_nMaxAircraftTypes, 3) << "the complement fills three type slots";
            EXPECT_NE(shipClass.m_nType, kShipTypeEscortCarrier);
        }
    }
}

// Classes the campaign, the US schedule and the turn events name by index.
struct FixedClass {
    int index;
    int nationality;
    int roleCategory;
    const char* why;
};
constexpr FixedClass kFixedClasses[] = {
    {152, kClassNationJapan, kShipCategorySubmarine, "numbered 波 boats after every load"},
    {161, kClassNationUsa, kShipCategoryBattleship, "campaign battleships 445, 446"},
    {162, kClassNationUsa, kShipCategoryBattleship, "campaign battleship 447"},
    {203, kClassNationUsa, kShipCategoryCruiser, "campaign cruiser 579"},
    {205, kClassNationUsa, kShipCategoryCruiser, "campaign cruiser 585"},
    {213, kClassNationUsa, kShipCategoryCruiser, "campaign cruisers 600-602"},
    {238, kClassNationUsa, kShipCategorySmall, "campaign destroyers 723-727"},
    {239, kClassNationUsa, kShipCategorySmall, "campaign destroyers 743-748"},
    {240, kClassNationUsa, kShipCategorySmall, "campaign destroyer 761"},
    {241, kClassNationUsa, kShipCategorySmall, "campaign destroyers 772, 773"},
    {190, kClassNationUsa, kShipCategoryCarrier, "the carrier built while the US lack carriers"},
    {153, kClassNationUsa, kShipCategoryBattleship, "US schedule battleships"},
    {154, kClassNationUsa, kShipCategoryBattleship, "US schedule battleships"},
    {168, kClassNationUsa, kShipCategoryBattleship, "scenario 7's US schedule"},
    {171, kClassNationUsa, kShipCategoryCarrier, "US schedule escort carrier"},
    {231, kClassNationBritain, kShipCategorySubmarine, "British submarine schedule"},
};
// Schedule classes the US replace by destroyers, submarines or a carrier while they lack these.
constexpr int kSpecialScheduleClasses[] = {207, 208, 209, 215, 216, 217};

TEST_F(ScenarioClassTableTest, FixedIndicesHoldFittingClasses) {
    for (const FixedClass& fixed : kFixedClasses) {
        const CClass& shipClass = At(fixed.index);
        SCOPED_TRACE(testing::Message() << "class " << fixed.index << " " << shipClass.m_strName << ": " << fixed.why);
        EXPECT_EQ(shipClass.m_nNationality, fixed.nationality);
        EXPECT_EQ(RoleCategory(shipClass), fixed.roleCategory);
    }
    EXPECT_EQ(At(171).m_nType, kShipTypeEscortCarrier);
    const CClass& substitute = At(kSubstituteCarrierClass);
    EXPECT_NE(substitute.m_nType, kShipTypeEscortCarrier);
    EXPECT_EQ(substitute.m_bLargeEscort, 0) << "a flagged carrier does not count toward the five the US keep";
    for (int index : kSpecialScheduleClasses) {
        EXPECT_EQ(At(index).m_nNationality, kClassNationUsa) << "class " << index;
        EXPECT_LE(RoleCategory(At(index)), kShipCategoryCruiser) << "class " << index << " is a large warship";
    }
    // The loader gives class 152 the 波 series; the table agrees so a new game needs no repair.
    EXPECT_EQ(At(kSmallSubmarineClass).m_nBaseShipNameId, kSmallSubmarineNameSeries);
}

TEST_F(ScenarioClassTableTest, SpecialSubmarineIsTheFirstOfItsCategory) {
    const CClass* special = m_classes.FindByName("呂500");
    ASSERT_NE(special, nullptr) << "the U-boat aid item and its development need the class 呂500";
    EXPECT_EQ(special, &At(kSpecialSubmarineFallback)) << "the index the event falls back to";
    EXPECT_TRUE(IsJapanese(*special));
    EXPECT_EQ(RoleCategory(*special), kShipCategorySubmarine);
    EXPECT_EQ(special->m_bRo500, 1);
    EXPECT_EQ(special->m_nDevelopmentCategory, kClassDevelopmentSpecialSubmarine);
    for (int i = 0; i < m_classes.GetSize(); ++i)
        if (At(i).m_nDevelopmentCategory == kClassDevelopmentSpecialSubmarine) {
            EXPECT_EQ(&At(i), special) << "the event moves the first class of the category into the line";
            break;
        }
}

// Escorts of the Allied convoys, looked up by name by date.
TEST_F(ScenarioClassTableTest, ConvoyEscortClassesExistByName) {
    for (const char* name : {"ﾊﾝﾄ1型", "ﾊﾝﾄ2型", "ﾊﾝﾄ3型"}) {
        const CClass* hunt = m_classes.FindByName(name);
        ASSERT_NE(hunt, nullptr) << name;
        EXPECT_EQ(hunt->m_bHunt, 1) << name << " takes the Hunt names";
        EXPECT_EQ(hunt->m_nNationality, kClassNationBritain) << name;
        EXPECT_EQ(RoleCategory(*hunt), kShipCategorySmall) << name;
    }
    for (const char* name : {"ｸﾚﾑｿﾝ型", "ｸﾚﾑｿﾝ型:対空", "ｴﾊﾞｰﾂ型"}) {
        const CClass* escort = m_classes.FindByName(name);
        ASSERT_NE(escort, nullptr) << name;
        EXPECT_EQ(escort->m_nNationality, kClassNationUsa) << name;
        EXPECT_EQ(RoleCategory(*escort), kShipCategorySmall) << name;
    }
}

TEST_F(ScenarioClassTableTest, AlliedBuildingFindsOneClassForEachKey) {
    for (int level = 0; level <= 2; ++level) {
        const CClass* destroyer = m_classes.FindByDestroyerLevel(level);
        ASSERT_NE(destroyer, nullptr) << "destroyer level " << level;
        EXPECT_EQ(destroyer->m_nNationality, kClassNationUsa);
        EXPECT_EQ(RoleCategory(*destroyer), kShipCategorySmall);
        const CClass* submarine = m_classes.FindBySubmarineLevel(level);
        ASSERT_NE(submarine, nullptr) << "submarine level " << level;
        EXPECT_EQ(submarine->m_nNationality, kClassNationUsa);
        EXPECT_EQ(RoleCategory(*submarine), kShipCategorySubmarine);
    }
    std::map<int, int> destroyerLevels;
    std::map<int, int> submarineLevels;
    for (int i = 0; i < m_classes.GetSize(); ++i) {
        if (At(i).m_nUsDestroyerLevel >= 0) ++destroyerLevels[At(i).m_nUsDestroyerLevel];
        if (At(i).m_nUsSubmarineLevel >= 0) ++submarineLevels[At(i).m_nUsSubmarineLevel];
    }
    EXPECT_EQ(destroyerLevels, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(submarineLevels, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));

    // Convoys take the common Allied hulls; US yards build the first non-Japanese class of a kind,
    // which must be one of them too.
    for (int level = 1; level <= 3; ++level) {
        const CClass* transport = m_classes.FindByTypeAndLevel(kShipTypeTransport, level);
        ASSERT_NE(transport, nullptr) << "transport level " << level;
        EXPECT_EQ(transport->m_nNationality, kClassNationAllied) << "transport level " << level;
    }
    const CClass* tanker = m_classes.FindByTypeAndLevel(kShipTypeTanker, 3);
    ASSERT_NE(tanker, nullptr);
    EXPECT_EQ(tanker->m_nNationality, kClassNationAllied);
    EXPECT_NE(m_classes.FindAlliedTransport(1), nullptr);
    EXPECT_NE(m_classes.FindAlliedTanker(1), nullptr);

    const CClass* lst = m_classes.FindByNationAndCategory(kClassNationUsa, kShipCategoryLargeTransport);
    ASSERT_NE(lst, nullptr);
    EXPECT_EQ(lst->m_nType, kShipTypeLargeTransport) << lst->m_strName;
    EXPECT_EQ(lst->m_nBaseShipNameId, kLstNameSeries);
    EXPECT_EQ(lst->m_bLandingAfterMove, 1);
}

// A refit at the US home turns class i into class i + 1: a refit state ("…改") must follow its
// class, the same hull of the same navy. (The escorts' ":対空" state is found by name instead.)
TEST_F(ScenarioClassTableTest, AlliedRefitStatesFollowTheirClassOnTheSameHull) {
    int refits = 0;
    for (int i = 1; i < m_classes.GetSize(); ++i) {
        const CClass& next = At(i);
        const std::string name = next.m_strName.GetString();
        if (IsJapanese(next) || !name.ends_with("改")) continue;
        ++refits;
        EXPECT_EQ(At(i - 1).m_nHullId, next.m_nHullId) << "class " << i << " " << next.m_strName;
        EXPECT_EQ(At(i - 1).m_nNationality, next.m_nNationality) << "class " << i << " " << next.m_strName;
        const std::string base = name.substr(0, name.size() - std::string("改").size());
        const CClass* original = m_classes.FindByName(base.c_str());
        ASSERT_NE(original, nullptr) << "class " << i << " " << next.m_strName << " refits no class";
        EXPECT_EQ(original->m_nHullId, next.m_nHullId) << "class " << i << " " << next.m_strName;
    }
    EXPECT_GT(refits, 0);
}

// Every Allied class the Allies build by name finds a free name in the pool; merchant hulls and
// the numbered series need none.
TEST_F(ScenarioClassTableTest, AlliedWarshipsFindANameInThePool) {
    const CShipNameRows names(ReadScenarioTable("shipnames.tsv"));
    names.FillPool();
    for (int i = 0; i < m_classes.GetSize(); ++i) {
        const CClass& shipClass = At(i);
        if (IsJapanese(shipClass) || RoleCategory(shipClass) == kShipCategoryMerchant ||
            shipClass.m_nBaseShipNameId != 0)
            continue;
        if (shipClass.m_nNationality == kClassNationUsa && RoleCategory(shipClass) >= kShipCategoryLargeTransport &&
            RoleCategory(shipClass) <= kShipCategoryOther)
            continue; // these categories draw Japanese name types; the US build none of them by name
        EXPECT_GE(GetShipNamePool().PickName(shipClass), 0) << "class " << i << " " << shipClass.m_strName;
    }
}

// An Allied class named after a ship finds that name among the names its ships draw from: a name
// of one navy standing only in another navy's name type (a British destroyer among the US
// destroyer names) or spelt otherwise in the pool is caught here. Classes named by a type or by a
// ship no longer afloat in this war are listed.
TEST_F(ScenarioClassTableTest, AlliedClassesFindTheirNamesakeInTheirNameType) {
    const std::set<std::string> namedOtherwise = {
        // US and British classes named by a type or by a ship of another theatre
        "ｸﾚﾑｿﾝ", "ﾄﾗｲﾊﾞﾙ", "ﾌﾗﾜｰ", "ﾘﾊﾞｰ",
        // Soviet classes whose namesakes served in the west, and a Thai ship sunk in January 1941
        "ｷｰﾛﾌ", "ｸﾞﾈﾌﾇｲ", "ｼﾁｭｰｶ", "ﾚﾆﾈｯﾂ", "ﾄﾝﾌﾞﾘ"};
    const CShipNameRows names(ReadScenarioTable("shipnames.tsv"));
    std::map<std::string, std::set<int>> typesOfName;
    for (int i = 0; i < names.GetCount(); ++i)
        typesOfName[names.GetName(i).GetString()].insert(names.GetType(i));
    int namesakes = 0;
    for (int i = 0; i < m_classes.GetSize(); ++i) {
        const CClass& shipClass = At(i);
        if (IsJapanese(shipClass) || shipClass.m_nBaseShipNameId != 0 || shipClass.m_bHunt) continue;
        if (shipClass.m_nNationality == kClassNationUsa && RoleCategory(shipClass) >= kShipCategoryLargeTransport &&
            RoleCategory(shipClass) <= kShipCategoryOther)
            continue; // these categories draw Japanese name types
        std::string name = shipClass.m_strName.GetString();
        name = name.substr(0, name.find_first_of(":("));
        for (const std::string suffix : {"改", "型"})
            if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
        const auto found = typesOfName.find(name);
        if (found == typesOfName.end()) {
            EXPECT_TRUE(namedOtherwise.contains(name))
                << "class " << i << " " << shipClass.m_strName << ": no pool entry spells its namesake so";
            continue;
        }
        ++namesakes;
        EXPECT_TRUE(found->second.contains(GetNameTypeOfClass(shipClass)))
            << "class " << i << " " << shipClass.m_strName << " draws name type " << GetNameTypeOfClass(shipClass);
    }
    EXPECT_GT(namesakes, 50);
}

TEST_F(ScenarioClassTableTest, ClassesAreConsistentWithTheirType) {
    std::set<std::string> names;
    for (int i = 0; i < m_classes.GetSize(); ++i) {
        const CClass& c = At(i);
        SCOPED_TRACE(testing::Message() << "class " << i << " " << c.m_strName);
        EXPECT_TRUE(names.insert(c.m_strName.GetString()).second) << "a class name the lookups would shadow";
        // Both step counts come from the displacement, the hull's at twice the rate.
        EXPECT_GE(GetHullLowerSteps(c.m_nHullId), c.m_nUpperSteps) << "a hull of another size";
        EXPECT_LE(GetHullLowerSteps(c.m_nHullId), 4 * c.m_nUpperSteps) << "a hull of another size";
        EXPECT_GT(c.GetRangeUnits(), 0) << "a class that cannot leave port";
        const int role = RoleCategory(c);
        EXPECT_EQ(c.m_nDivingDepth >= 0, role == kShipCategorySubmarine);
        // Submarine hunting and detection count the depth charges of the escorting ships.
        if (c.m_nType >= kShipTypeDestroyer && c.m_nType <= kShipTypeEscortDestroyer) {
            bool depthCharges = false;
            for (int slot = 0; slot < CClass::kSlotCount; ++slot)
                depthCharges = depthCharges || c.m_nWeapon[slot] == kWeaponDepthCharge;
            EXPECT_TRUE(depthCharges) << "a destroyer or escort without depth charges";
        }
        if (role == kShipCategoryCarrier) {
            EXPECT_GT(c.m_nMaxAircraft, 0);
            EXPECT_EQ(c.m_nMaxAircraftTypes, 5);
        }
        if (role == kShipCategoryMerchant || c.m_nType == kShipTypeLargeTransport ||
            c.m_nType == kShipTypeSmallTransport || c.m_nType == kShipTypeTransportSubmarine) {
            EXPECT_GT(c.m_nMaxCargoKinds, 0) << "a transport that cannot load";
        }
        EXPECT_EQ(c.m_nTransportLevel > 0, role == kShipCategoryMerchant);
        EXPECT_EQ(c.m_bRo500, &c == m_classes.FindByName("呂500") ? 1 : 0);
        if (!IsJapanese(c)) {
            EXPECT_EQ(c.m_nDevelopmentCategory, kClassDevelopmentNone);
            EXPECT_EQ(c.m_nDevelopmentStatus, kClassStatusFinished);
        }
    }
}

// Japanese lines: orders 0, 1, 2 ... without gaps, so the next class of a line is always found;
// finished classes first, then the one class the screen develops, then the classes still to come,
// at a pace that fits the war; and yards have something to build at the opening.
TEST_F(ScenarioClassTableTest, JapaneseDevelopmentLinesAreUnbroken) {
    // The statuses of each line in order.
    std::map<int, std::map<int, int>> lines;
    std::map<int, int> points;
    for (int i = 0; i < m_classes.GetSize(); ++i) {
        const CClass& c = At(i);
        if (!IsJapanese(c) || c.m_nDevelopmentCategory > kClassDevelopmentSubmarine) continue;
        EXPECT_TRUE(lines[c.m_nDevelopmentCategory].emplace(c.m_nDevelopmentOrder, c.m_nDevelopmentStatus).second)
            << "class " << i << " " << c.m_strName << " repeats an order of its line";
        points[c.m_nDevelopmentCategory] += c.m_nDevelopmentRemaining;
        if (c.m_nDevelopmentStatus != kClassStatusFinished) {
            EXPECT_GT(c.m_nDevelopmentRemaining, 0) << "class " << i << " " << c.m_strName;
        }
    }
    for (int category : {kClassDevelopmentWarship, kClassDevelopmentTransport, kClassDevelopmentSubmarine}) {
        SCOPED_TRACE(kClassDevelopmentCategoryNames[category]);
        const std::map<int, int>& line = lines[category];
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.rbegin()->first, static_cast<int>(line.size()) - 1) << "a gap in the orders";
        std::string statuses;
        for (const auto& [order, status] : line)
            statuses += static_cast<char>('0' + status);
        EXPECT_EQ(statuses.find_first_not_of('3'), statuses.find('1')) << statuses;
        EXPECT_EQ(statuses.find_first_not_of('3', statuses.find('1') + 1), statuses.find('0')) << statuses;
        EXPECT_EQ(statuses.find_first_not_of('0', statuses.find('0')), std::string::npos) << statuses;
        EXPECT_NE(m_classes.FindFirstInDevelopment(category), nullptr) << "the development screen has nothing to develop";
        EXPECT_LE(points[category], kTurnsOfTheLongCampaign) << "the line could not be developed in the war";
    }
    std::unique_ptr<CClassArray> merchants(m_classes.CollectBuildable(0, nullptr));
    std::unique_ptr<CClassArray> warships(m_classes.CollectBuildable(4, nullptr));
    EXPECT_GT(merchants->GetSize(), 0);
    EXPECT_GT(warships->GetSize(), 0);
    for (int i = 0; i < warships->GetSize(); ++i)
        EXPECT_NE(warships->GetAtOrNull(i)->m_nDevelopmentCategory, kClassDevelopmentSpecialSubmarine)
            << "the special submarine is built only after its event";
}

// A Japanese line with a class to come develops exactly one at a time, its first by order: the
// screen starts nothing in a line that has none.
TEST_F(ScenarioClassTableTest, EveryJapaneseLineWithAClassToComeDevelopsExactlyItsFirst) {
    std::map<int, std::map<int, int>> toCome; // line -> order -> status
    for (int i = 0; i < m_classes.GetSize(); ++i) {
        const CClass& c = At(i);
        if (!IsJapanese(c) || c.m_nDevelopmentCategory > kClassDevelopmentSubmarine) continue;
        if (c.m_nDevelopmentStatus == kClassStatusFinished || c.m_nDevelopmentStatus == kClassStatusCancelled) continue;
        toCome[c.m_nDevelopmentCategory][c.m_nDevelopmentOrder] = c.m_nDevelopmentStatus;
    }
    EXPECT_FALSE(toCome.empty());
    for (const auto& [line, statuses] : toCome) {
        SCOPED_TRACE(kClassDevelopmentCategoryNames[line]);
        int developing = 0;
        for (const auto& [order, status] : statuses)
            developing += status == kClassStatusInDevelopment || status == kClassStatusPrototype;
        EXPECT_EQ(developing, 1);
        EXPECT_NE(statuses.begin()->second, kClassStatusUndeveloped) << "the first class to come waits";
    }
}

class ScenarioClassFilesTest : public ScenarioPoolTest {};

std::vector<int> ClassFields(const CClass& c) {
    std::vector<int> fields = {c.m_nNationality,   c.m_nType,           c.m_nHullId,
                               c.m_nUpperSteps,    c.m_nSpeed,          c.m_nMaxFuel,
                               c.m_nFuelConsumption, c.m_nDeckArmour,   c.m_nSideArmour,
                               c.m_nMaxAircraft,   c.m_nMaxCargo,       c.m_nPicture,
                               c.m_nMiniPicture,   c.m_nDivingDepth,    c.m_nUsDestroyerLevel,
                               c.m_nUsSubmarineLevel, c.m_nMaxAircraftTypes, c.m_nMaxCargoKinds,
                               c.m_nBaseShipNameId, c.m_bLandingAfterMove, c.m_nHistorical,
                               c.m_nModelPicture,  c.m_nTransportLevel, c.m_bRo500,
                               c.m_bHunt,          c.m_nDevelopmentCategory, c.m_nDevelopmentOrder,
                               c.m_nDevelopmentRemaining, c.m_nDevelopmentCost, c.m_nDevelopmentStatus,
                               c.m_bLargeEscort};
    for (int slot = 0; slot < CClass::kSlotCount; ++slot)
        fields.insert(fields.end(), {c.m_nWeapon[slot], c.m_nCount[slot], c.m_nUses[slot]});
    return fields;
}

TEST_F(ScenarioClassFilesTest, EveryFileCarriesTheClasses) {
    const CHullRows hulls(ReadScenarioTable("hulls.tsv"));
    const CClassRows rows(ReadScenarioTable("classes.tsv"), hulls.GetSpecs());
    ForEachScenarioFile(ReadScenarioTable("scenarios.tsv"), [&](CTamrelDoc& doc, int) {
        ASSERT_EQ(doc.m_ClassArray.GetSize(), rows.GetCount());
        for (int i = 0; i < rows.GetCount(); ++i) {
            const CClass* shipClass = doc.m_ClassArray.GetAtOrNull(i);
            ASSERT_NE(shipClass, nullptr) << i;
            EXPECT_EQ(shipClass->m_strName, rows.GetClass(i).m_strName) << "class " << i;
            EXPECT_EQ(ClassFields(*shipClass), ClassFields(rows.GetClass(i))) << "class " << i;
        }
    });
}

TEST(ScenarioClassRowsTest, RefusesRowsTheGameCannotUse) {
    const CHullRows hulls(ReadScenarioTable("hulls.tsv"));
    const std::string header =
        "index\tname\tnation\ttype\thull\tupper_steps\tspeed\tmax_fuel\tconsumption\tdeck_armour\tside_armour\t"
        "w1\tn1\tu1\tw2\tn2\tu2\tw3\tn3\tu3\tw4\tn4\tu4\tmax_aircraft\taircraft_types\tmax_cargo\tcargo_kinds\t"
        "diving_depth\tdestroyer_level\tsubmarine_level\tname_id\tlanding_after_move\ttransport_level\tro500\t"
        "hunt\tlarge_escort\tcategory\torder\tdev_remaining\tdev_cost\tstatus\tdesign\n";
    // A destroyer that loads: 10 cells of hull and figures, 12 of armament, the rest.
    const std::string good = Utf8(u8"0\t吹雪\t0\t16\t0\t5\t38\t500\t40\t0\t0\t14\t6\t3\t-1\t0\t0\t25\t9\t2\t24\t2\t1\t"
                             "0\t0\t0\t0\t-1\t-1\t-1\t0\t0\t0\t0\t0\t0\t3\t0\t0\t0\t3\t吹雪\n");
    ASSERT_NO_THROW(CClassRows(CTable::Parse(header + good, "good.tsv"), hulls.GetSpecs()));
    struct Case {
        const char* what;
        const char8_t* from;
        const char8_t* to;
        const char* column;
    };
    const Case cases[] = {
        {"index out of order", u8"0\t吹雪", u8"1\t吹雪", "index"},
        {"name too long", u8"吹雪", u8"ﾌﾌﾌﾌﾌﾌﾌﾌﾌﾌﾌﾌﾌ", "name"},
        {"hull outside the table", u8"\t16\t0\t5\t", u8"\t16\t177\t5\t", "hull"},
        {"no consumption", u8"\t500\t40\t", u8"\t500\t0\t", "consumption"},
        {"mounts without a weapon", u8"\t-1\t0\t0\t25", u8"\t-1\t2\t0\t25", "n2"},
        {"aircraft without slots", u8"\t1\t0\t0\t0\t0\t-1\t-1", u8"\t1\t4\t0\t0\t0\t-1\t-1", "aircraft_types"},
        {"a name series that is none", u8"\t-1\t-1\t0\t0\t0\t0", u8"\t-1\t-1\t12345\t0\t0\t0", "name_id"},
        {"a design line that names no class", u8"\t3\t吹雪\n", u8"\t3\t白雪\n", "design"},
    };
    for (const Case& c : cases) {
        std::string row = good;
        const std::string from = Utf8(c.from);
        const size_t at = row.find(from);
        ASSERT_NE(at, std::string::npos) << c.what;
        row.replace(at, from.size(), Utf8(c.to));
        try {
            CClassRows rows(CTable::Parse(header + row, "bad.tsv"), hulls.GetSpecs());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const CTableError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("'") + c.column + "'"), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

// A hull holds one design line and its refits: two battleships of different designs on the
// Pennsylvania's hull, or a refit state on another hull than its class, are refused at the row that
// breaks the line.
TEST(ScenarioClassRowsTest, RefusesTwoDesignLinesOnOneHull) {
    const CHullRows hulls(ReadScenarioTable("hulls.tsv"));
    std::string header;
    for (const char* column : {"index",
                               "name",
                               "nation",
                               "type",
                               "hull",
                               "design",
                               "upper_steps",
                               "speed",
                               "max_fuel",
                               "consumption",
                               "deck_armour",
                               "side_armour",
                               "w1",
                               "n1",
                               "u1",
                               "w2",
                               "n2",
                               "u2",
                               "w3",
                               "n3",
                               "u3",
                               "w4",
                               "n4",
                               "u4",
                               "max_aircraft",
                               "aircraft_types",
                               "max_cargo",
                               "cargo_kinds",
                               "diving_depth",
                               "destroyer_level",
                               "submarine_level",
                               "name_id",
                               "landing_after_move",
                               "transport_level",
                               "ro500",
                               "hunt",
                               "large_escort",
                               "category",
                               "order",
                               "dev_remaining",
                               "dev_cost",
                               "status"})
        header += std::string(header.empty() ? "" : "\t") + column;
    header += "\n";
    // A battleship row: index, name, hull and design line are the cells that vary.
    const auto row = [](int index, const char8_t* name, int hull, const char8_t* design) {
        return std::to_string(index) + "\t" + Utf8(name) + "\t1\t4\t" + std::to_string(hull) + "\t" + Utf8(design) +
               "\t83\t21\t4000\t100\t9\t34\t2\t12\t3\t5\t12\t3\t-1\t0\t0\t24\t8\t1\t3\t1\t0\t0\t-1\t-1\t-1\t"
               "0\t0\t0\t0\t0\t0\t3\t0\t0\t0\t3\n";
    };
    const std::string pennsylvania = row(0, u8"ﾍﾟﾝｼﾙﾍﾞﾆｱ", 99, u8"ﾍﾟﾝｼﾙﾍﾞﾆｱ");
    ASSERT_NO_THROW(
        CClassRows(CTable::Parse(header + pennsylvania + row(1, u8"ﾍﾟﾝｼﾙﾍﾞﾆｱ改", 99, u8"ﾍﾟﾝｼﾙﾍﾞﾆｱ"), "good.tsv"),
                   hulls.GetSpecs()));
    ASSERT_NO_THROW(CClassRows(CTable::Parse(header + pennsylvania + row(1, u8"ﾈﾊﾞﾀﾞ", 173, u8"ﾈﾊﾞﾀﾞ"), "good.tsv"),
                               hulls.GetSpecs()));
    struct Case {
        const char* what;
        std::string second;
        const char* message;
    };
    const Case cases[] = {
        {"another design on the hull", row(1, u8"ﾈﾊﾞﾀﾞ", 99, u8"ﾈﾊﾞﾀﾞ"), "bad.tsv:3: column 'design'"},
        {"a line whose class is on another hull", row(1, u8"ﾈﾊﾞﾀﾞ", 173, u8"ﾍﾟﾝｼﾙﾍﾞﾆｱ"), "bad.tsv:3: column 'design'"},
        {"a refit state on another hull", row(1, u8"ﾍﾟﾝｼﾙﾍﾞﾆｱ改", 173, u8"ﾍﾟﾝｼﾙﾍﾞﾆｱ改"), "bad.tsv:3: column 'hull'"},
    };
    for (const Case& c : cases) {
        try {
            CClassRows rows(CTable::Parse(header + pennsylvania + c.second, "bad.tsv"), hulls.GetSpecs());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const CTableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

} // namespace
