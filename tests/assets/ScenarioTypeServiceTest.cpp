// The foreign types in service on a scenario's first turn: a file that opens later holds the new
// models of every completion up to its first turn, each retiring the one before it in its line.
#include <gtest/gtest.h>

#include <memory>

#include "assets/scenario/TypeService.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsTables.h"

namespace {

// A US fighter line of three (the model of the opening, one of 1942-5-1, turn 50, and one of
// 1943-1-1, turn 130) and a US tank line of two (the opening's and one of 1942-3-1, turn 30), with a
// Japanese tank of 1942-3-1 that its own development brings.
constexpr int kUsCorpsNation = 1; // 米国

struct ServiceTypeLines {
    ServiceTypeLines() {
        m_fighters[0] = AddAir(0, kAirStateNewModel, 0);
        m_fighters[1] = AddAir(1, kAirStateUndeveloped, 50);
        m_fighters[2] = AddAir(2, kAirStateUndeveloped, 130);
        m_tanks[0] = AddCorps(kUsCorpsNation, 0, kCorpsStatusNewModel, 0);
        m_tanks[1] = AddCorps(kUsCorpsNation, 1, kCorpsStatusUndeveloped, 30);
        m_japaneseTank = AddCorps(kCorpsNationJapan, 1, kCorpsStatusUndeveloped, 30);
    }

    CAir* AddAir(int order, int state, int completion) {
        auto type = std::make_unique<CAir>();
        type->m_nDevelopmentCategory = kAirFirstAlliedCategory;
        type->m_nDevelopmentOrder = order;
        type->m_nDevelopment = state;
        type->m_nCompletionTurn = completion;
        CAir* added = type.get();
        m_doc.m_AirArray.Add(type.release());
        return added;
    }
    CCorps* AddCorps(int nation, int order, int status, int completion) {
        auto type = std::make_unique<CCorps>();
        type->m_nNationality = nation;
        type->m_nDevelopmentCategory = nation == kCorpsNationJapan ? 0 : kCorpsCategoryUsTank;
        type->m_nDevelopmentOrder = order;
        type->m_nDevelopmentStatus = status;
        type->m_nCompletionTurn = completion;
        CCorps* added = type.get();
        m_doc.m_CorpsArray.Add(type.release());
        return added;
    }

    CTamrelDoc m_doc;
    CAir* m_fighters[3] = {};
    CCorps* m_tanks[2] = {};
    CCorps* m_japaneseTank = nullptr;
};

TEST(ScenarioTypeServiceTest, EachFirstTurnHoldsTheModelsCompletedByThen) {
    struct Case {
        int firstTurn;
        int fighters[3];
        int tanks[2];
    };
    constexpr int kOld = kAirStateOldModel;
    constexpr int kNew = kAirStateNewModel;
    constexpr int kNone = kAirStateUndeveloped;
    const Case cases[] = {
        {0, {kNew, kNone, kNone}, {kCorpsStatusNewModel, kCorpsStatusUndeveloped}},
        {29, {kNew, kNone, kNone}, {kCorpsStatusNewModel, kCorpsStatusUndeveloped}},
        {30, {kNew, kNone, kNone}, {kCorpsStatusOldModel, kCorpsStatusNewModel}},
        {50, {kOld, kNew, kNone}, {kCorpsStatusOldModel, kCorpsStatusNewModel}},
        {298, {kOld, kOld, kNew}, {kCorpsStatusOldModel, kCorpsStatusNewModel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("first turn " + std::to_string(c.firstTurn));
        ServiceTypeLines fresh;
        BringTypesIntoService(fresh.m_doc.m_AirArray, fresh.m_doc.m_CorpsArray, c.firstTurn);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fresh.m_fighters[i]->m_nDevelopment, c.fighters[i]) << "fighter " << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(fresh.m_tanks[i]->m_nDevelopmentStatus, c.tanks[i]) << "tank " << i;
        EXPECT_EQ(fresh.m_japaneseTank->m_nDevelopmentStatus, kCorpsStatusUndeveloped);
    }
}

} // namespace
