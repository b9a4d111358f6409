// What the ship-name choice offers without a window: the pool names that suit a class, all names
// but the Allied and reserved ones, the free numbered names, the 12-byte field, and the names that
// need the player's confirmation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "info/ShipNameChoice.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kSubmarineType = 22;
constexpr int kCoastDefenceBase = 12000;

// Index, text and name type of the test's pool.
struct PoolEntry {
    const char* name;
    int type;
};
const PoolEntry kPool[] = {
    {"大和", kShipNameTypeJapaneseBattleship},            // 0
    {"吹雪", kShipNameTypeJapaneseDestroyer},             // 1
    {"白雪", kShipNameTypeJapaneseDestroyer},             // 2  borne by a Japanese ship
    {"ﾌﾞﾙｰｸﾘﾝ", kShipNameTypeAlliedCruiser},              // 3
    {"初雪", kShipNameTypeJapaneseDestroyer},             // 4
    {"赤城", kShipNameTypeJapaneseCarrier},               // 5
    {"あいうえおかきく", kShipNameTypeJapaneseDestroyer}, // 6  16 bytes: too long for the field
    {"ﾊﾝﾄ", kShipNameTypeHunt},                           // 7
    {"予約", kShipNameTypeReserved},                      // 8
    {"深雪", kShipNameTypeJapaneseDestroyer},             // 9  borne by an Allied ship only
    {"宗谷", kShipNameTypeJapaneseOther},                 // 10
    {"ﾄﾗｲﾄﾝ", kShipNameTypeAlliedSubmarine},              // 11
    {"叢雲", kShipNameTypeJapaneseDestroyer},             // 12 its text borne under another id
    {"叢雲", kShipNameTypeJapaneseOther},                 // 13 the same text again
    {"あいうえおか", kShipNameTypeJapaneseDestroyer},     // 14 exactly 12 bytes
};

class ShipNameChoiceTest : public ::testing::Test {
protected:
    // Ships find the text of a pool name in the program's pool, so the test's pool is that one.
    void SetUp() override {
        m_bPoolOwned = pool.m_bOwnsElements;
        pool.m_bOwnsElements = 1;
        pool.DeleteOwnedElements();
        for (const PoolEntry& entry : kPool) {
            auto* name = new CShipName;
            name->m_strName = entry.name;
            name->m_nNameType = entry.type;
            pool.Add(name);
        }
        AddShip(0, 2);
        AddShip(1, 9);
        AddShip(0, 13);
    }
    void TearDown() override {
        pool.DeleteOwnedElements();
        pool.m_bOwnsElements = m_bPoolOwned;
    }

    CShip* AddShip(int allegiance, int nameId) {
        auto ship = std::make_unique<CShip>();
        ship->m_nAllegiance = allegiance;
        ship->m_nNameId = nameId;
        ships.Add(ship.get());
        owned.push_back(std::move(ship));
        return owned.back().get();
    }

    static CClass ClassOfType(int type, int numberedBase = 0) {
        CClass shipClass;
        shipClass.m_nType = type;
        shipClass.m_nBaseShipNameId = numberedBase;
        return shipClass;
    }

    static std::vector<int> Ids(const std::vector<ShipNameRow>& rows) {
        std::vector<int> ids;
        for (const ShipNameRow& row : rows)
            ids.push_back(row.nameId);
        return ids;
    }

    CShipNameArray& pool = GetShipNamePool();
    int m_bPoolOwned = 0;
    CObArray ships;
    std::vector<std::unique_ptr<CShip>> owned;
};

TEST_F(ShipNameChoiceTest, ADestroyerIsOfferedFreeDestroyerNamesAndWithoutTheFilterEveryJapaneseName) {
    const CClass destroyer = ClassOfType(kShipTypeDestroyer);
    EXPECT_EQ(GetShipNameCategory(destroyer), kShipNameTypeJapaneseDestroyer);
    // 2 is borne, 6 too long, 12 borne by text (ship named 13); 9 only by an Allied ship.
    EXPECT_EQ(Ids(ListShipNameChoices(destroyer, 1, pool, ships)), (std::vector<int>{1, 4, 9, 14}));
    // Without the filter: every type but 8-15 (3, 7, 8, 11 go).
    EXPECT_EQ(Ids(ListShipNameChoices(destroyer, 0, pool, ships)), (std::vector<int>{0, 1, 4, 5, 9, 10, 14}));
    const std::vector<ShipNameRow> rows = ListShipNameChoices(destroyer, 1, pool, ships);
    EXPECT_EQ(rows[0].text, "吹雪");
    EXPECT_EQ(rows[3].text, "あいうえおか");
}

TEST_F(ShipNameChoiceTest, ATypeWithoutACategoryIsOfferedEveryJapaneseNameEvenWithTheFilterOn) {
    const CClass submarine = ClassOfType(kSubmarineType);
    EXPECT_EQ(GetShipNameCategory(submarine), -1);
    const std::vector<int> all{0, 1, 4, 5, 9, 10, 14};
    EXPECT_EQ(Ids(ListShipNameChoices(submarine, 1, pool, ships)), all);
    EXPECT_EQ(Ids(ListShipNameChoices(submarine, 0, pool, ships)), all);
}

TEST_F(ShipNameChoiceTest, EveryShipTypeFiltersOnItsOwnCategory) {
    // The category of each of the 29 ship types, in type order.
    const int kCategories[kShipTypeCount] = {1, 1, 1, 1, 0,  2,  0,  2,  3,  2,  3,  -1, 16, 16, 5,
                                             5, 4, 7, 6, -1, -1, -1, -1, -1, -1, -1, -1, 16, 16};
    for (int type = 0; type < kShipTypeCount; ++type)
        EXPECT_EQ(GetShipNameCategory(ClassOfType(type)), kCategories[type]) << "type " << type;
    // A carrier (type 1) is offered the carrier name, an auxiliary carrier (27) the other names.
    EXPECT_EQ(Ids(ListShipNameChoices(ClassOfType(1), 1, pool, ships)), (std::vector<int>{5}));
    EXPECT_EQ(Ids(ListShipNameChoices(ClassOfType(27), 1, pool, ships)), (std::vector<int>{10}));
}

TEST_F(ShipNameChoiceTest, NumberedNamesAreTheHundredLowestFreeNumbersWhateverTheFilter) {
    AddShip(0, kCoastDefenceBase + 1);
    AddShip(0, kCoastDefenceBase + 3);
    AddShip(1, kCoastDefenceBase + 2); // an Allied ship's number stays free
    const CClass escort = ClassOfType(17, kCoastDefenceBase);
    for (int filter : {0, 1}) {
        const std::vector<ShipNameRow> rows = ListShipNameChoices(escort, filter, pool, ships);
        ASSERT_EQ(rows.size(), 100u);
        EXPECT_EQ(rows[0].nameId, 12002);
        EXPECT_EQ(rows[0].text, "海防艦2号");
        EXPECT_EQ(rows[1].nameId, 12004);
        EXPECT_EQ(rows[99].nameId, 12102);
        EXPECT_EQ(rows[99].text, "海防艦102号");
    }
}

TEST_F(ShipNameChoiceTest, NumberedNamesRunOutAt999) {
    for (int k = 1; k <= 950; ++k)
        AddShip(0, kCoastDefenceBase + k);
    const std::vector<ShipNameRow> rows = ListNumberedNames(kCoastDefenceBase, ships);
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(rows.front().nameId, 12951);
    EXPECT_EQ(rows.back().nameId, 12999);
    EXPECT_EQ(rows.back().text, "海防艦999号");
    for (const ShipNameRow& row : rows)
        EXPECT_LE(row.text.GetLength(), kShipNameFieldBytes);
}

TEST_F(ShipNameChoiceTest, NamesBorneByJapaneseShipsNeedConfirmation) {
    EXPECT_TRUE(IsChosenNameInUse(ships, 2));
    EXPECT_TRUE(IsChosenNameInUse(ships, 12)) << "the text of 13 is borne";
    EXPECT_FALSE(IsChosenNameInUse(ships, 9)) << "only an Allied ship bears it";
    EXPECT_FALSE(IsChosenNameInUse(ships, 1));
    EXPECT_TRUE(IsTypedNameInUse(ships, "白雪"));
    EXPECT_FALSE(IsTypedNameInUse(ships, "深雪"));
    EXPECT_FALSE(IsTypedNameInUse(ships, "信濃"));
}

TEST(ShipNameFieldTest, ATypedNameIsCutToTwelveBytesBetweenCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case kCases[] = {
        {"あいうえおかきく", "あいうえおか"},
        {"aあいうえおか", "aあいうえお"},  // 13 bytes: the last character would be split
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽ", "ｱｲｳｴｵｶｷｸｹｺｻｼ"}, // half-width katakana are one byte each
        {"大和", "大和"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(FitTypedShipName(c.typed), c.kept) << c.typed;
}

} // namespace
