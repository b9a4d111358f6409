#include "platform/Object.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Collections.h"

namespace object_test {

class CVessel : public CObject {
    DECLARE_DYNAMIC(CVessel)
public:
    CVessel() = default;
};

class CWarship : public CVessel {
    DECLARE_DYNCREATE(CWarship)
public:
    int m_guns = 4;
};

class CCarrier : public CWarship {
    DECLARE_SERIAL(CCarrier)
public:
    int m_planes = 60;
};

class CHarbour : public CObject {
    DECLARE_DYNCREATE(CHarbour)
};

IMPLEMENT_DYNAMIC(CVessel, CObject)
IMPLEMENT_DYNCREATE(CWarship, CVessel)
IMPLEMENT_SERIAL(CCarrier, CWarship, 2)
IMPLEMENT_DYNCREATE(CHarbour, CObject)

} // namespace object_test

namespace {

using namespace object_test;

TEST(ObjectTest, RuntimeClassRecords) {
    const struct {
        const CRuntimeClass* cls;
        const char* name;
        int size;
        unsigned int schema;
        const CRuntimeClass* base;
    } cases[] = {
        {RUNTIME_CLASS(CObject), "CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr},
        {RUNTIME_CLASS(CVessel), "CVessel", static_cast<int>(sizeof(CVessel)), 0xFFFF, RUNTIME_CLASS(CObject)},
        {RUNTIME_CLASS(CWarship), "CWarship", static_cast<int>(sizeof(CWarship)), 0xFFFF, RUNTIME_CLASS(CVessel)},
        {RUNTIME_CLASS(CCarrier), "CCarrier", static_cast<int>(sizeof(CCarrier)), 2, RUNTIME_CLASS(CWarship)},
        {RUNTIME_CLASS(CObArray), "CObArray", static_cast<int>(sizeof(CObArray)), 0xFFFF, RUNTIME_CLASS(CObject)},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.cls->m_lpszClassName, c.name);
        EXPECT_EQ(c.cls->m_nObjectSize, c.size) << c.name;
        EXPECT_EQ(c.cls->m_wSchema, c.schema) << c.name;
        EXPECT_EQ(c.cls->m_pBaseClass, c.base) << c.name;
    }
}

TEST(ObjectTest, IsKindOfWalksTheBaseChain) {
    CVessel vessel;
    CWarship warship;
    CCarrier carrier;
    CHarbour harbour;
    const CObject* objects[] = {&vessel, &warship, &carrier, &harbour};
    const CRuntimeClass* classes[] = {RUNTIME_CLASS(CObject), RUNTIME_CLASS(CVessel), RUNTIME_CLASS(CWarship),
                                      RUNTIME_CLASS(CCarrier), RUNTIME_CLASS(CHarbour)};
    // Row: the object; column: the class asked about.
    const bool expected[4][5] = {
        {true, true, false, false, false},
        {true, true, true, false, false},
        {true, true, true, true, false},
        {true, false, false, false, true},
    };
    for (int o = 0; o < 4; ++o) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(objects[o]->IsKindOf(classes[c]), expected[o][c])
                << objects[o]->GetRuntimeClass()->m_lpszClassName << " kind of " << classes[c]->m_lpszClassName;
        }
        EXPECT_FALSE(objects[o]->IsKindOf(nullptr));
    }
    // Through a base pointer the object still knows its own class.
    const CObject& asObject = carrier;
    EXPECT_EQ(asObject.GetRuntimeClass(), RUNTIME_CLASS(CCarrier));
    EXPECT_TRUE(RUNTIME_CLASS(CCarrier)->IsDerivedFrom(RUNTIME_CLASS(CVessel)));
    EXPECT_FALSE(RUNTIME_CLASS(CVessel)->IsDerivedFrom(RUNTIME_CLASS(CCarrier)));
}

TEST(ObjectTest, OnlyClassesWithASchemaAreSerializable) {
    EXPECT_FALSE(CVessel().IsSerializable());
    EXPECT_FALSE(CWarship().IsSerializable());
    EXPECT_TRUE(CCarrier().IsSerializable());
    EXPECT_FALSE(CObArray().IsSerializable());
}

TEST(ObjectTest, FromNameFindsRegisteredClassesByExactName) {
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    EXPECT_EQ(CRuntimeClass::FromName("CVessel"), RUNTIME_CLASS(CVessel));
    EXPECT_EQ(CRuntimeClass::FromName("CWarship"), RUNTIME_CLASS(CWarship));
    EXPECT_EQ(CRuntimeClass::FromName("CCarrier"), RUNTIME_CLASS(CCarrier));
    EXPECT_EQ(CRuntimeClass::FromName("CStringArray"), RUNTIME_CLASS(CStringArray));
    EXPECT_EQ(CRuntimeClass::FromName("ccarrier"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CCarrie"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(""), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(ObjectTest, CreateObjectMakesANewObjectOfTheClass) {
    std::unique_ptr<CObject> first(RUNTIME_CLASS(CCarrier)->CreateObject());
    std::unique_ptr<CObject> second(CRuntimeClass::FromName("CCarrier")->CreateObject());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetRuntimeClass(), RUNTIME_CLASS(CCarrier));
    auto* carrier = dynamic_cast<CCarrier*>(first.get());
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->m_planes, 60);
    EXPECT_EQ(carrier->m_guns, 4);

    std::unique_ptr<CObject> warship(RUNTIME_CLASS(CWarship)->CreateObject());
    ASSERT_NE(warship, nullptr);
    EXPECT_EQ(warship->GetRuntimeClass(), RUNTIME_CLASS(CWarship));

    EXPECT_EQ(RUNTIME_CLASS(CVessel)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObArray)->CreateObject(), nullptr);
}

TEST(ObjectTest, ArraysAreObjects) {
    CObArray obs;
    CStringArray strings;
    CByteArray bytes;
    const CObject* arrays[] = {&obs, &strings, &bytes};
    const CRuntimeClass* classes[] = {RUNTIME_CLASS(CObArray), RUNTIME_CLASS(CStringArray), RUNTIME_CLASS(CByteArray)};
    for (int a = 0; a < 3; ++a) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(arrays[a]->IsKindOf(classes[c]), a == c);
        EXPECT_TRUE(arrays[a]->IsKindOf(RUNTIME_CLASS(CObject)));
    }
    EXPECT_STREQ(CPtrArray().GetRuntimeClass()->m_lpszClassName, "CPtrArray");
    EXPECT_STREQ(CDWordArray().GetRuntimeClass()->m_lpszClassName, "CDWordArray");
    EXPECT_STREQ(CWordArray().GetRuntimeClass()->m_lpszClassName, "CWordArray");
}

} // namespace
