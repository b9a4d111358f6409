// The import of the predecessor's scenario data, on files the tests write in its layout: the old
// map's points scaled onto the new grid, the old aircraft numbers mapped onto the new array, the
// merchant classes' cargo, the forces that ships lie at, and a file that cannot be read leaving the
// game as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WorldInvariants.h"
#include "document/GameFile.h"
#include "document/PredecessorImport.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Rute.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/document/GameFileWorld.h"
#include "tests/document/PredecessorFile.h"
#include "tests/support/ProgramFolderTest.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes GameBytes(CTamrelDoc& doc) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteGameArchive(doc, ar);
        ar.Close();
    }
    return file.GetData();
}

std::vector<CPoint> PointsOf(const CRute& route) {
    std::vector<CPoint> points;
    for (int i = 0; i < route.GetCount(); ++i)
        points.push_back(route.GetPoint(i));
    return points;
}

class PredecessorImportTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_poolOwned = GetShipNamePool().m_bOwnsElements;
        GetShipNamePool().m_bOwnsElements = 1;
    }
    void TearDown() override {
        GetShipNamePool().DeleteOwnedElements();
        GetShipNamePool().m_bOwnsElements = m_poolOwned;
        ProgramFolderTest::TearDown();
    }
    bool Import(const PredecessorFile& file) {
        Write("sinario1.SNR", file.String());
        return m_doc.ImportOldVersionData((m_folder / "sinario1.SNR").c_str());
    }

    CTamrelDoc m_doc;

private:
    int m_poolOwned = 0;
};

TEST(PredecessorImportRulesTest, OldMapPointsScaleOntoTheNewGrid) {
    struct Case {
        CPoint old;
        CPoint surface;
        CPoint submarine;
    };
    const Case cases[] = {
        {{638, 398}, {798, 498}, {797, 497}},                                 // the old map's last column and row
        {{100, 40}, {125, 50}, {125, 50}},    {{-1, -1}, {-1, -1}, {-1, -1}}, // an empty point stays empty
        {{638, 40}, {798, 50}, {797, 50}},    {{3, 398}, {3, 498}, {3, 497}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.old.x << "," << c.old.y);
        EXPECT_EQ(ScaleOldRoutePoint(c.old), c.surface);
        EXPECT_EQ(ScaleOldSubmarinePoint(c.old), c.submarine);
    }
}

TEST(PredecessorImportRulesTest, OldAircraftNumbersMapOntoTheNewArray) {
    const int cases[][2] = {{0, 0},    {70, 70}, {71, 166},  {72, 71},   {79, 78},   {80, 167},  {81, 79},
                            {82, 168}, {83, 80}, {145, 142}, {146, 169}, {147, 143}, {169, 165}, {255, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(MapOldAircraftIndex(c[0]), c[1]) << c[0];
}

TEST_F(PredecessorImportTest, SurfaceRoutesAreScaledAndReturnReversed) {
    PredecessorFile file;
    file.Text(PredecessorFile::BaseRecord(10), "横須賀");
    file.Text(PredecessorFile::BaseRecord(31), "ﾄﾗｯｸ");
    file.Text(PredecessorFile::BaseRecord(38), "ｳｪｰｸ");
    ASSERT_TRUE(Import(file));
    CBase* yokosuka = m_doc.FindBaseByName("横須賀");
    CBase* truk = m_doc.FindBaseByName("ﾄﾗｯｸ");
    CBase* wake = m_doc.FindBaseByName("ｳｪｰｸ");
    ASSERT_TRUE(yokosuka && truk && wake);
    // The table's route from 横須賀 to ｻｲﾊﾟﾝ, a base this file lacks, is left out.
    ASSERT_EQ(yokosuka->m_SurfaceRutes.GetSize(), 1);
    const CRute& there = *yokosuka->m_SurfaceRutes.GetRoute(0);
    EXPECT_EQ(there.m_pStart, yokosuka);
    EXPECT_EQ(there.m_pEnd, truk);
    // (456, 180), (470, 160), (500, 120); the two empty points are left out.
    const std::vector<CPoint> out = {{570, 225}, {587, 200}, {625, 150}};
    EXPECT_EQ(PointsOf(there), out);
    const CRute& back = *truk->m_SurfaceRutes.GetRoute(0);
    EXPECT_EQ(back.m_pStart, truk);
    EXPECT_EQ(back.m_pEnd, yokosuka);
    EXPECT_EQ(PointsOf(back), std::vector<CPoint>(out.rbegin(), out.rend()));
    // The route to country 0 reaches the old map's edge: column 638 is the new 798.
    ASSERT_EQ(wake->m_SurfaceRutes.GetSize(), 1);
    const CRute& home = *wake->m_SurfaceRutes.GetRoute(0);
    EXPECT_EQ(home.m_pEnd, m_doc.m_CountryArray.GetAtOrNull(0));
    EXPECT_EQ(PointsOf(home).back(), CPoint(798, 212));
    // Country 0's three patrols, each with its reverse; scaled without the edge rule, so the old
    // column 638 is the new 797.
    const CCountry& country = *m_doc.m_CountryArray.GetAtOrNull(0);
    ASSERT_EQ(country.m_SubmarineRoutes.GetSize(), 6);
    const std::vector<CPoint> patrol = PointsOf(*country.m_SubmarineRoutes.GetRoute(0));
    const std::vector<CPoint> expected = {{797, 212}, {750, 200}, {700, 187}, {650, 175}};
    EXPECT_EQ(patrol, expected);
    EXPECT_EQ(PointsOf(*country.m_SubmarineRoutes.GetRoute(1)),
              std::vector<CPoint>(expected.rbegin(), expected.rend()));
    EXPECT_EQ(country.m_SubmarineRoutes.GetRoute(0)->m_pStart, &country);
}

TEST_F(PredecessorImportTest, DevelopmentWordsGoToTheMappedTypes) {
    PredecessorFile file;
    for (int j = 0; j < predecessor::kAirRecords; ++j)
        file.NameAir(j, "機" + std::to_string(j));
    file.Word(PredecessorFile::kFirstDevelopment + 2 * 71, 1234);
    file.Word(PredecessorFile::kFirstDevelopment + 2 * 72, 56);
    ASSERT_TRUE(Import(file));
    ASSERT_EQ(m_doc.m_AirArray.GetSize(), predecessor::kAirRecords);
    // Number 71 is the last of the eighth line (57 to 71), 72 the first of the ninth.
    const CAir& last = *m_doc.m_AirArray.GetAtOrNull(166);
    EXPECT_EQ(last.m_nDevelopmentCategory, 7);
    EXPECT_EQ(last.m_nDevelopmentOrder, 14);
    EXPECT_EQ(last.m_nDevelopment, 1234);
    EXPECT_EQ(last.m_nDevelopmentPoints, 1234);
    const CAir& next = *m_doc.m_AirArray.GetAtOrNull(71);
    EXPECT_EQ(next.m_nDevelopmentCategory, 8);
    EXPECT_EQ(next.m_nDevelopmentOrder, 0);
    EXPECT_EQ(next.m_nDevelopment, 56);
    // The PBY flag and the picture numbers of the old records.
    EXPECT_EQ(m_doc.m_AirArray.GetAtOrNull(128)->m_bPby, 1);
    EXPECT_EQ(m_doc.m_AirArray.GetAtOrNull(40)->m_nPicture, 40);
    EXPECT_EQ(m_doc.m_AirArray.GetAtOrNull(106)->m_nPriorityDeletion, 1);
    EXPECT_EQ(m_doc.m_AirArray.GetAtOrNull(108)->m_nPriorityDeletion, 9);
}

TEST_F(PredecessorImportTest, MerchantClassesCarryBySizeAroundTheirSeriesCentre) {
    PredecessorFile file;
    struct Case {
        int c;
        int cargo;
        int nameBase;
    };
    // h = c - 135 up to class 140, c - 237 after it; the cargo is (h % 3 + 2) × 5000, the
    // remainder keeping h's sign.
    const Case cases[] = {{134, 5000, 10000},  {135, 10000, 10000}, {136, 15000, 10000},
                          {137, 20000, 10000}, {238, 15000, 11000}, {236, 5000, 11000}};
    for (const Case& c : cases)
        file.NameClass(c.c, "商" + std::to_string(c.c), 17);
    file.NameClass(120, "潜120", 15);
    file.NameClass(10, "駆10", 3);
    ASSERT_TRUE(Import(file));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        const CClass* shipClass = m_doc.m_ClassArray.FindByName(("商" + std::to_string(c.c)).c_str());
        ASSERT_NE(shipClass, nullptr);
        EXPECT_EQ(shipClass->m_nMaxCargo, c.cargo);
        EXPECT_EQ(shipClass->m_nBaseShipNameId, c.nameBase);
        EXPECT_EQ(shipClass->m_nDivingDepth, -1);
    }
    // The depth table's entry c - 116.
    const CClass* submarine = m_doc.m_ClassArray.FindByName("潜120");
    ASSERT_NE(submarine, nullptr);
    EXPECT_EQ(submarine->m_nDivingDepth, 5);
    EXPECT_EQ(submarine->m_nBaseShipNameId, 13000);
    // The picture number is the index in the class array.
    EXPECT_EQ(m_doc.m_ClassArray.FindByName("駆10")->m_nPicture, 0);
    EXPECT_EQ(m_doc.m_ClassArray.GetSize(), 8);
}

TEST_F(PredecessorImportTest, ShipsAtLocation201MakeOneFleetOfSide0Number1) {
    PredecessorFile file;
    file.NameClass(0, "駆逐艦", 3);
    file.PlaceShip(0, 201, 0, 130);
    file.PlaceShip(1, 201, 0, 131);
    file.PlaceShip(2, 5, 0, 132);
    ASSERT_TRUE(Import(file));
    ASSERT_EQ(m_doc.m_TFArray.GetSize(), 1);
    CTF* fleet = m_doc.m_TFArray.GetAtOrNull(0);
    EXPECT_EQ(fleet->GetOwner(), 0);
    EXPECT_EQ(fleet->m_nNumber, 1);
    ASSERT_EQ(m_doc.m_ShipArray.GetSize(), 3);
    EXPECT_EQ(m_doc.m_ShipArray.GetAtOrNull(0)->m_pLocation, fleet);
    EXPECT_EQ(m_doc.m_ShipArray.GetAtOrNull(1)->m_pLocation, fleet);
    EXPECT_EQ(m_doc.m_ShipArray.GetAtOrNull(2)->m_pLocation, m_doc.m_BaseArray.GetAtOrNull(5));
}

TEST_F(PredecessorImportTest, ImportBuildsAWholeGame) {
    PredecessorFile file;
    for (int j = 0; j < predecessor::kAirRecords; ++j)
        file.NameAir(j, "機" + std::to_string(j));
    for (int c = 0; c < predecessor::kClassRecords; ++c)
        file.NameClass(c, "艦" + std::to_string(c), c % 20);
    file.PlaceShip(0, 230, 3, 5); // a fleet of side 1, number 0
    file.PlaceShip(1, 261, 120, 6);
    file.Word(PredecessorFile::kTurn, 17);
    file.Word(PredecessorFile::kScenarioId, 9);
    file.Word(PredecessorFile::kFirstTurn, 41);
    file.Word(PredecessorFile::kFirstTurn + 2, 12);
    file.Word(PredecessorFile::kFirstTurn + 4, 1);
    file.Text(PredecessorFile::kScenarioName, "旧シナリオ");
    ASSERT_TRUE(Import(file));
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    EXPECT_EQ(header.m_nTurn, 17);
    EXPECT_EQ(header.m_nPhase, 0);
    EXPECT_EQ(header.m_nSinarioNumber, 9);
    EXPECT_EQ(header.m_nSinarioType, 6);
    EXPECT_EQ(header.m_nFirstTurn, DateToTurn(1941, 12, 1));
    EXPECT_EQ(header.m_strSinarioName, CString("旧シナリオ"));
    EXPECT_EQ(m_doc.m_BaseArray.GetSize(), CBase::kMainBaseCount);
    EXPECT_EQ(m_doc.m_UsMainlandBaseArray.GetSize(), 23);
    EXPECT_EQ(m_doc.m_UsMainlandBaseArray.GetAtOrNull(0)->m_nFactoryScale, 500);
    EXPECT_EQ(m_doc.m_UsMainlandBaseArray.GetAtOrNull(6)->m_bWestCoast, 1);
    EXPECT_EQ(m_doc.m_UsMainlandBaseArray.GetAtOrNull(7)->m_bWestCoast, 0);
    EXPECT_EQ(m_doc.m_CountryArray.GetSize(), 12);
    EXPECT_EQ(m_doc.m_ClassArray.GetSize(), predecessor::kClassRecords);
    EXPECT_EQ(m_doc.m_ClassArray.GetAtOrNull(214)->m_nUsDestroyerLevel, 1);
    EXPECT_EQ(m_doc.m_ClassArray.GetAtOrNull(134)->m_nBaseShipNameId, 12000);
    ASSERT_EQ(m_doc.m_TFArray.GetSize(), 1);
    EXPECT_EQ(m_doc.m_TFArray.GetAtOrNull(0)->GetOwner(), 1);
    ASSERT_EQ(m_doc.m_SFArray.GetSize(), 1);
    EXPECT_EQ(m_doc.m_SFArray.GetAtOrNull(0)->m_nNumber, 1);
    EXPECT_EQ(m_doc.m_ShipArray.GetAtOrNull(1)->m_pLocation, m_doc.m_SFArray.GetAtOrNull(0));
    // The ship-name pool holds the built-in names again.
    EXPECT_EQ(GetShipNamePool().GetSize(), kBuiltInShipNameCount);
    std::vector<WorldBreak> breaks;
    CheckReferences(m_doc, breaks);
    EXPECT_TRUE(breaks.empty()) << DescribeBreaks(breaks);
    // Saved as a scenario it loads, with the repairs every load runs, and is then a game like any.
    ASSERT_TRUE(m_doc.SaveScenarioFile((m_folder / "kvrsnr20.snr").c_str()));
    CTamrelDoc loaded;
    ASSERT_EQ(loaded.LoadScenarioFile((m_folder / "kvrsnr20.snr").c_str()), 1);
    EXPECT_EQ(loaded.m_ShipArray.GetSize(), 2);
    breaks.clear();
    CheckReferences(loaded, breaks);
    CheckSaveRoundTrip(loaded, breaks);
    EXPECT_TRUE(breaks.empty()) << DescribeBreaks(breaks);
}

TEST_F(PredecessorImportTest, AFileThatCannotBeReadLeavesTheGameAsItWas) {
    CShipNameArray& pool = GetShipNamePool();
    BuildGameWorld(m_doc, pool, GameWorldSize{});
    const Bytes before = GameBytes(m_doc);
    PredecessorFile file;
    Write("short.SNR", file.String().substr(0, predecessor::kFileSize - 1));
    EXPECT_FALSE(m_doc.ImportOldVersionData((m_folder / "short.SNR").c_str()));
    EXPECT_FALSE(m_doc.ImportOldVersionData((m_folder / "missing.SNR").c_str()));
    Write("empty.SNR", "");
    EXPECT_FALSE(m_doc.ImportOldVersionData((m_folder / "empty.SNR").c_str()));
    // A base's aircraft count the game holds out of range: the import stops before it changes a thing.
    PredecessorFile damaged;
    damaged.Word(PredecessorFile::BaseRecord(100) + 96, -10000);
    Write("damaged.SNR", damaged.String());
    EXPECT_FALSE(m_doc.ImportOldVersionData((m_folder / "damaged.SNR").c_str()));
    EXPECT_EQ(GameBytes(m_doc), before);
    EXPECT_EQ(GetShipNamePool().GetSize(), GameWorldSize{}.poolNames);
    // Bytes after the blocks are not read.
    Write("long.SNR", file.String() + "rest");
    EXPECT_TRUE(m_doc.ImportOldVersionData((m_folder / "long.SNR").c_str()));
    EXPECT_EQ(m_doc.m_BaseArray.GetSize(), CBase::kMainBaseCount);
}

} // namespace
