#pragma once
// Land-weapon types and stack helpers shared by the land-unit stack tests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/CorpsList.h"

// One slot as the tests see it.
struct CorpsSlot {
    const CCorps* corps;
    int notMoved;
    int moved;
    bool operator==(const CorpsSlot&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const CorpsSlot& s) {
    return os << "{" << (s.corps ? s.corps->m_nPicture : -1) << ": " << s.notMoved << ", " << s.moved << "}";
}

class CorpsListFixture {
public:
    CorpsListFixture() {
        m_types.m_bOwnsElements = 1;
        attack = Make("歩兵", 0);
        attack2 = Make("砲兵", 0);
        guard = Make("守備", 1);
        engineer = Make("工兵", 2);
        maintenance = Make("整備", 3);
        militia = Make("民兵", 4);
        airborne = Make("空挺", 5);
        security = Make("治安", 6);
        tankA = Make("チハ", 7, 10);
        tankB = Make("チヘ", 7, 20);
        tankC = Make("チト", 7, 30);
        tankD = Make("チヌ", 7, 10);
        tankFar = Make("チリ", 7, 1000000);
        militia->m_nSecurityFire = -1;
        security->m_nSecurityFire = 4;
    }

    // A new type in the array; the picture number tells types apart in failure messages.
    CCorps* Make(const char* name, int kind, int completion = 0) {
        auto* type = new CCorps;
        type->m_strShortName = name;
        type->m_nKind = kind;
        type->m_nTankKind = kind == kCorpsKindArmour ? 0 : 4;
        type->m_nCompletionTurn = completion;
        type->m_nPicture = m_types.GetSize();
        m_types.Add(type);
        return type;
    }

    // Fills the stack from the front through its own operations.
    static void Load(CCorpsList& list, const std::vector<CorpsSlot>& slots) {
        for (const CorpsSlot& s : slots) {
            const int slot = list.FindOrAdd(const_cast<CCorps*>(s.corps));
            ASSERT_GE(slot, 0);
            list.AddCount(slot, CCorpsList::kNotMoved, s.notMoved);
            list.AddCount(slot, CCorpsList::kMoved, s.moved);
        }
    }
    static CCorpsList Stack(const std::vector<CorpsSlot>& slots) {
        CCorpsList list;
        Load(list, slots);
        return list;
    }

    // Every slot up to the last one that holds anything.
    static std::vector<CorpsSlot> Contents(const CCorpsList& list) {
        std::vector<CorpsSlot> out;
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            out.push_back({list.GetCorps(slot), list.GetCount(slot, 0), list.GetCount(slot, 1)});
        while (!out.empty() && out.back() == CorpsSlot{nullptr, 0, 0})
            out.pop_back();
        return out;
    }

    CCorpsArray m_types;
    CCorps *attack, *attack2, *guard, *engineer, *maintenance, *militia, *airborne, *security;
    CCorps *tankA, *tankB, *tankC, *tankD, *tankFar;
};
