// The bases and aircraft types the rules know by name: the west-coast ports among the US-mainland
// bases and Tokyo among the main bases by their display names, the key aircraft types by their short
// names, found after every load, and none when the game lacks them.
#include <gtest/gtest.h>

#include <memory>

#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ShipNameArray.h"
#include "tests/document/GameFileWorld.h"
#include "tests/model/RecordBytes.h"

namespace {

struct KeyBaseGame {
    KeyBaseGame() { pool.m_bOwnsElements = 1; }
    CTamrelDoc doc;
    CShipNameArray pool;
};

void AddKeyBaseCandidate(CTamrelDoc& doc, const char* name) {
    auto base = std::make_unique<CBase>();
    base->m_strName = name;
    doc.m_UsMainlandBaseArray.Add(base.release());
}

TEST(TamrelDocKeyBasesTest, ALoadFindsTheWestCoastPortsByName) {
    KeyBaseGame saved;
    BuildGameWorld(saved.doc, saved.pool, GameWorldSize{});
    for (const char* name : {"ｼｱﾄﾙ", "ｻﾝﾌﾗﾝｼｽｺ", "ﾛｻﾝｾﾞﾙｽ", "ｻﾝﾃﾞｨｴｺﾞ"})
        AddKeyBaseCandidate(saved.doc, name);
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { WriteGameArchive(saved.doc, saved.pool, ar); });

    KeyBaseGame loaded;
    EXPECT_EQ(loaded.doc.GetKeyBase(KeyBase::SanDiego), nullptr) << "nothing before a load";
    bool ok = false;
    ReadRecord(bytes, [&](CArchive& ar) { ok = ReadGameArchive(loaded.doc, loaded.pool, ar, nullptr); });
    ASSERT_TRUE(ok);
    // The four follow the world's own US bases: San Francisco second of them, San Diego last.
    const int count = loaded.doc.m_UsMainlandBaseArray.GetSize();
    ASSERT_GE(count, 4);
    EXPECT_EQ(loaded.doc.GetKeyBase(KeyBase::SanFrancisco), loaded.doc.m_UsMainlandBaseArray.GetAtOrNull(count - 3));
    EXPECT_EQ(loaded.doc.GetKeyBase(KeyBase::SanDiego), loaded.doc.m_UsMainlandBaseArray.GetAtOrNull(count - 1));
}

TEST(TamrelDocKeyBasesTest, AGameWithoutThePortsHasNoKeyBase) {
    CTamrelDoc doc;
    AddKeyBaseCandidate(doc, "ｻﾝﾃﾞｨｴｺﾞ");
    doc.ResolveKeyBases();
    ASSERT_NE(doc.GetKeyBase(KeyBase::SanDiego), nullptr);
    // A main base of the same name does not count, and a changed game is looked at anew.
    auto mainBase = std::make_unique<CBase>();
    mainBase->m_strName = "ｻﾝﾌﾗﾝｼｽｺ";
    doc.m_BaseArray.Add(mainBase.release());
    doc.m_UsMainlandBaseArray.DeleteOwnedElements();
    doc.ResolveKeyBases();
    EXPECT_EQ(doc.GetKeyBase(KeyBase::SanDiego), nullptr);
    EXPECT_EQ(doc.GetKeyBase(KeyBase::SanFrancisco), nullptr);
}

TEST(TamrelDocKeyBasesTest, ALoadFindsTokyoAndTheKeyTypesAndAMissingTypeGivesNone) {
    KeyBaseGame saved;
    BuildGameWorld(saved.doc, saved.pool, GameWorldSize{});
    saved.doc.m_BaseArray.GetAtOrNull(7)->m_strName = "東京";
    // The game has no "ﾌﾞﾚﾆﾑ軽爆"; a type whose full name is a key's short name is no key type.
    const char* shortNames[] = {"零戦", "B29重爆", "B17重爆", "ﾓｽｷｰﾄ4軽爆", "ﾌﾞﾚﾆﾑ", "ﾓｽｷｰﾄ6軽爆"};
    ASSERT_EQ(saved.doc.m_AirArray.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        saved.doc.m_AirArray.GetAtOrNull(i)->m_strShortName = shortNames[i];
    saved.doc.m_AirArray.GetAtOrNull(2)->m_strName = "ﾌﾞﾚﾆﾑ軽爆";
    const RecordBytes bytes = WriteRecord([&](CArchive& ar) { WriteGameArchive(saved.doc, saved.pool, ar); });

    KeyBaseGame loaded;
    EXPECT_EQ(loaded.doc.GetKeyBase(KeyBase::Tokyo), nullptr) << "nothing before a load";
    EXPECT_EQ(loaded.doc.GetKeyAir(KeyAir::B29), nullptr) << "nothing before a load";
    bool ok = false;
    ReadRecord(bytes, [&](CArchive& ar) { ok = ReadGameArchive(loaded.doc, loaded.pool, ar, nullptr); });
    ASSERT_TRUE(ok);
    const CAirArray& types = loaded.doc.m_AirArray;
    EXPECT_EQ(loaded.doc.GetKeyBase(KeyBase::Tokyo), loaded.doc.m_BaseArray.GetAtOrNull(7));
    EXPECT_EQ(loaded.doc.GetKeyAir(KeyAir::B29), types.GetAtOrNull(1));
    EXPECT_EQ(loaded.doc.GetKeyAir(KeyAir::Blenheim), nullptr);
    EXPECT_EQ(loaded.doc.GetKeyAir(KeyAir::Mosquito4), types.GetAtOrNull(3));
    EXPECT_EQ(loaded.doc.GetKeyAir(KeyAir::Mosquito6), types.GetAtOrNull(5));

    // What the bombing organisation is handed: the missing type weighs no type down.
    const BomberKeyTypes keys = loaded.doc.GetBomberKeyTypes();
    EXPECT_TRUE(keys.IsLongRangeHeavy(types.GetAtOrNull(1)));
    EXPECT_FALSE(keys.IsLongRangeHeavy(types.GetAtOrNull(2)));
    const bool halfWeight[] = {false, false, false, true, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(keys.IsHalfWeight(types.GetAtOrNull(i)), halfWeight[i]) << shortNames[i];
    EXPECT_FALSE(keys.IsHalfWeight(nullptr));
    EXPECT_FALSE(keys.IsLongRangeHeavy(nullptr));
}

TEST(TamrelDocKeyBasesTest, TokyoIsLookedForAmongTheMainBasesOnly) {
    CTamrelDoc doc;
    AddKeyBaseCandidate(doc, "東京");
    doc.ResolveKeyBases();
    EXPECT_EQ(doc.GetKeyBase(KeyBase::Tokyo), nullptr);
    EXPECT_EQ(doc.GetKeyAir(KeyAir::Mosquito6), nullptr) << "a game without aircraft types";
    EXPECT_FALSE(doc.GetBomberKeyTypes().IsHalfWeight(nullptr));
}

} // namespace
