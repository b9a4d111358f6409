#pragma once
// The base arrays of the Allied rules' tests: a searched array of bases the fixture owns, PBY, C47
// and fighter types, the weather and the rules' traces (tests/model/BaseRulesFixture.h); and the
// air advance network of five bases.
#include <gtest/gtest.h>

#include "model/AppHelpers.h"
#include "model/BaseArray.h"
#include "model/BaseOwnerServices.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/support/Printers.h"
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class BaseArrayAlliedTest : public ::testing::Test, public BaseRulesFixture {
protected:
    BaseArrayAlliedTest() {
        pby = MakeAir("PBY", kAirRoleBomber);
        pby->m_bPby = 1;
        c47 = MakeAir("C47", kAirRoleBomber);
        c47->m_bC47 = 1;
        fighter = MakeAir("F4F", kAirRoleFighter);
    }

    // A base of the searched array; the fixture owns it.
    CBase* Add(const char* name, int side, CPoint at = CPoint(10, 10)) { return AddTo(bases, name, side, at); }
    CBase* AddTo(CBaseArray& array, const char* name, int side, CPoint at = CPoint(10, 10)) {
        CBase* base = MakeBase(name, side);
        base->m_ptPosition = at;
        array.Add(base);
        return base;
    }

    static void AddUnits(CBase& base, CCorps* type, int notMoved, int moved = 0) {
        Load(base.m_CorpsList, {{type, notMoved, moved}});
    }
    void SetWeatherAt(const CBase& base, int code) { m_weather.m_anCode[CWeather::GetZoneOfObject(base)] = code; }

    static std::string Names(const CBaseArray& list) {
        std::string names;
        for (int i = 0; i < list.GetSize(); ++i) {
            CBase* base = list.GetAtOrNull(i);
            names += std::string(i ? "," : "") + (base ? base->GetName().GetString() : "-");
        }
        return names;
    }
    // The owners of the searched array in order, one digit a base.
    std::string Owners() const {
        std::string owners;
        for (int i = 0; i < bases.GetSize(); ++i)
            owners += static_cast<char>('0' + bases.GetAtOrNull(i)->GetOwner());
        return owners;
    }
    std::vector<std::string> Tail(size_t n) const {
        const std::vector<std::string>& all = Traced();
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
    }

    CBaseArray bases;
    CAir* pby;
    CAir* c47;
    CAir* fighter;
};

class BaseArrayAlliedNetworkTest : public BaseArrayAlliedTest {
protected:
    // e1 -> a -> b -> e1 (a ring); e1's list stops at its empty second entry, before c; d -> c.
    BaseArrayAlliedNetworkTest() {
        e1->m_nEmergence = 1;
        d->m_nEmergence = 2;
        e1->m_pAirAdvance[0] = a;
        e1->m_pAirAdvance[2] = c;
        a->m_pAirAdvance[0] = b;
        b->m_pAirAdvance[0] = e1;
        d->m_pAirAdvance[0] = c;
    }
    CBase* e1 = Add("E1", kSideAllied);
    CBase* a = Add("A", kSideAllied);
    CBase* b = Add("B", kSideAllied);
    CBase* c = Add("C", kSideAllied);
    CBase* d = Add("D", kSideAllied);
};
