// The player's statistics record of a turn and the bases of the mining and processing screens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Materials.h"
#include "model/Report.h"

namespace {

// Checks two results the document derives from its bases: the per-turn record of the player's
// stocks, and the base lists for mines and factories. Each test fills m_doc through AddBase and
// then calls the document. The defaults of AddBase give a base with neither mine nor factory, so a
// test names just what matters to it.
class TamrelDocProductionTest : public ::testing::Test {
protected:
    CBase* AddBase(const char* name, int side, int resource = kMaterialNone, int factory = -1) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nResource = resource;
        base->m_nFactory = factory;
        // The array gets the pointer before the unique_ptr lets go of it, so the base is still
        // freed if Add throws.
        m_doc.m_BaseArray.Add(base.get());
        return base.release();
    }
    std::vector<CString> Names(const CBaseArray& bases) const {
        std::vector<CString> names;
        for (int i = 0; i < bases.GetSize(); ++i)
            names.push_back(bases.GetAtOrNull(i)->m_strName);
        return names;
    }
    CTamrelDoc m_doc;
};

// Each turn adds its totals; the twelfth pushes the first out.
TEST_F(TamrelDocProductionTest, EachTurnRecordsItsTotalsAndTheTwelfthDropsTheOldest) {
    CBase* home = AddBase("呉", kSideJapan);
    // Allied stock must stay out of the player's totals: counted in, it would make the iron of
    // turn 1 5655 instead of 100.
    AddBase("ﾏﾆﾗ", kSideAllied)->AddStock(kMaterialIron, CBase::kNotMoved, 5555);
    int records[CReport::kTableSize];
    for (int turn = 1; turn <= 12; ++turn) {
        home->m_nStock[kMaterialIron][CBase::kNotMoved] = turn * 100;
        // Iron lies in the unmoved part of the stock and fuel in the moved part, so the record
        // shows that both parts are counted.
        home->m_nStock[kMaterialFuel][CBase::kMoved] = turn;
        m_doc.RecordTurnStatistics();
        m_doc.m_Report.GetRecords(records);
        if (turn == 1) {
            const int first[CReport::kValueCount] = {0, 0, 0, 100, 0, 1, 0};
            for (int k = 0; k < CReport::kValueCount; ++k)
                EXPECT_EQ(records[k], first[k]) << k;
            EXPECT_EQ(records[CReport::kValueCount], CReport::kEmpty) << "one record after one turn";
        }
    }
    EXPECT_EQ(records[kMaterialIron], 200) << "the oldest is now turn 2";
    // Eleven records are kept, so index 10 is the newest. After turn 12 it holds 12 * 100 = 1200
    // iron, while index 0 has moved on to turn 2.
    EXPECT_EQ(records[10 * CReport::kValueCount + kMaterialIron], 1200);
    EXPECT_EQ(records[10 * CReport::kValueCount + kMaterialFuel], 12);
}

TEST_F(TamrelDocProductionTest, MiningAndFactoryBasesAreJapaneseOnesInBaseOrder) {
    AddBase("鉱山A", kSideJapan, kMaterialIronOre);
    AddBase("連合軍鉱山", kSideAllied, kMaterialCrudeOil, 0);
    AddBase("製鉄所", kSideJapan, kMaterialNone, 0);
    AddBase("造船所", kSideJapan, kMaterialNone, 3);
    // This base has both a resource and a factory, so it must turn up in both lists.
    AddBase("鉱山B", kSideJapan, kMaterialCrudeOil, 7);
    AddBase("弾薬", kSideJapan, kMaterialNone, 6);
    AddBase("戦車", kSideJapan, kMaterialNone, 8);
    AddBase("精油所", kSideJapan, kMaterialNone, 2);
    AddBase("精錬所", kSideJapan, kMaterialNone, 1);
    AddBase("航空機", kSideJapan, kMaterialNone, 5);

    // Given null, the call makes a list of its own, which the caller has to free; given a list, as
    // below, it fills that one and returns it.
    std::unique_ptr<CBaseArray> mines(m_doc.CollectMiningBases(nullptr));
    ASSERT_NE(mines, nullptr);
    EXPECT_EQ(Names(*mines), (std::vector<CString>{"鉱山A", "鉱山B"}));

    CBaseArray factories;
    EXPECT_EQ(m_doc.CollectFactoryBases(&factories), &factories);
    // Factory values 0, 7, 6, 2 and 1 are taken, in base order and not by value; 3, 8, 5 and the
    // default -1 are left out.
    EXPECT_EQ(Names(factories), (std::vector<CString>{"製鉄所", "鉱山B", "弾薬", "精油所", "精錬所"}));
}

TEST_F(TamrelDocProductionTest, AWorldWithoutMinesOrFactoriesGivesEmptyLists) {
    AddBase("呉", kSideJapan);
    AddBase("ﾏﾆﾗ", kSideAllied, kMaterialCrudeOil, 0);
    CBaseArray mines, factories;
    m_doc.CollectMiningBases(&mines);
    m_doc.CollectFactoryBases(&factories);
    EXPECT_EQ(mines.GetSize(), 0);
    EXPECT_EQ(factories.GetSize(), 0);
}

} // namespace
