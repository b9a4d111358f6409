// Industrial power of a factory type: the factory scales, cut by commerce raiding off the
// American coast and by American public opinion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

constexpr int kShipyard = 2;
constexpr int kTraceFlag = CFUSASHIPPRODUCT;
constexpr int kChannel = 12;

class IndustrialPowerTest : public ::testing::Test {
protected:
    IndustrialPowerTest() {
        for (int scale : {300, 200, 999}) {
            auto* base = new CBase;
            base->SetName("ｼｱﾄﾙ");
            base->m_nFactory = scale == 999 ? kShipyard + 1 : kShipyard;
            base->m_nFactoryScale = scale;
            doc.m_BaseArray.Add(base);
        }
        for (int i = 0; i < 9; ++i)
            doc.m_CountryArray.Add(new CCountry);
        doc.m_SinarioHeader.m_nUsCivicLevel = 50;
        merchantClass = new CClass;
        merchantClass->m_nType = kShipTypeTransport;
        doc.m_ClassArray.Add(merchantClass);
    }
    // A fleet anchored at country 8 with this many merchant ships.
    void AnchorConvoy(int merchants) {
        auto* fleet = new CTF;
        fleet->m_pPortBase = doc.m_CountryArray.GetAtOrNull(8);
        doc.m_TFArray.Add(fleet);
        for (int i = 0; i < merchants; ++i) {
            auto* ship = new CShip;
            ship->m_pClass = merchantClass;
            ship->m_pLocation = fleet;
            ship->m_nState = kShipStateNotMoved;
            doc.m_ShipArray.Add(ship);
        }
    }
    int Power(int divisor) const {
        return doc.m_BaseArray.IndustrialPower(kShipyard, divisor, kTraceFlag, kChannel, 2, doc);
    }

    CTamrelDoc doc;
    CClass* merchantClass;
};

TEST_F(IndustrialPowerTest, CommerceRaidingAndOpinionCutTheSum) {
    // The two shipyards give 300 + 200 = 500; opinion 50 % halves it.
    EXPECT_EQ(Power(1), 250); // no convoy at anchor counts as forty merchants: 40 + 60 = 100 %
    AnchorConvoy(40);
    EXPECT_EQ(Power(1), 250);
    EXPECT_EQ(Power(3), 83); // 250 / 3, rounded down
    doc.m_ShipArray.DeleteOwnedElements();
    EXPECT_EQ(Power(1), 150); // a convoy with no merchants left: 60 % of 500 is 300, halved
    EXPECT_EQ(Power(0), 0);   // no divisor, no power
}

TEST_F(IndustrialPowerTest, StepsAreTracedUnderTheFlag) {
    TraceCapture trace(TraceCapture::Keep::TextLines);
    const std::vector<std::string>& lines = trace.Lines();
    Power(1);
    EXPECT_TRUE(lines.empty());
    {
        const ScopedCheckFlag flag(kTraceFlag);
        Power(1);
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::string(CString("  ｼｱﾄﾙ 工業力 300").GetString()));
    EXPECT_EQ(lines[2], std::string(CString("   工業力合計 500").GetString()));
    EXPECT_EQ(lines[4], std::string(CString("   民度修正後 250").GetString()));
}

} // namespace
