// The bases the rules know by name: found among the US-mainland bases after every load, by their
// display names, and none when the game lacks them.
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

} // namespace
