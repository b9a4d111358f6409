/*
 * Keeps the table of land-unit types, searches it and moves types along their development status.
 * The lookups share one linear scan, FindFirst, and return pointers to the array's own elements.
 * Status on those elements is the shared state: UpdateForeignDevelopment and ReleaseSecretTypes
 * write it, while the category searches, CollectFinishedJapanese and IsType13Finished read it
 * afresh on each call, so a change shows at once.
 */
#include "model/CorpsArray.h"

#include <memory>

#include "model/AppHelpers.h"
#include "model/ObjectChangedNotice.h"

IMPLEMENT_SERIAL(CCorpsArray, CObArrayOwnerWithValues, 1)

namespace {

// The index of the type whose completion opens the secret-weapon offer.
constexpr int kSecretPrerequisiteIndex = 13;

// The infantry of the predecessor's data: it knew kinds, not types. Firepower in tenths.
struct DefaultKind {
    const char* shortName;
    int antiPersonnel;
    int antiTank;
    int security;
    int antiAir;
    int durability;
    int iron;
    int mobilization;
};
// Row position becomes m_nKind in CreateDefaultKinds, so the order is part of the data: the
// militia sit in row 4, the number CCorpsList tests as kMilitiaKind.
constexpr DefaultKind kDefaultKinds[] = {
    {"攻撃部隊", 3, 2, 4, 2, 20, 200, 10}, {"守備部隊", 5, 2, 3, 3, 20, 500, 10}, {"工兵部隊", 1, 0, 1, 1, 10, 300, 6},
    {"整備部隊", 1, 0, 1, 1, 10, 200, 4},  {"民兵部隊", 1, 0, -1, 0, 10, 0, 0},   {"空挺部隊", 1, 0, 3, 0, 25, 10, 2},
    {"治安部隊", 1, 1, 5, 1, 15, 100, 20},
};

} // namespace

template <class Pred> CCorps* CCorpsArray::FindFirst(Pred pred) const {
    for (int i = 0; i < GetSize(); ++i) {
        // Null entries are passed over, so a predicate can take its type by reference.
        CCorps* type = GetAtOrNull(i);
        if (type && pred(*type)) return type;
    }
    return nullptr;
}

void CCorpsArray::Serialize(CArchive& ar) { SerializeElements(ar); }

void CCorpsArray::SerializeDevelopment(CArchive& ar) { SerializePartialElements(ar, &CCorps::SerializeDevelopment); }

CCorps* CCorpsArray::FindByKind(int kind) const {
    return FindFirst([&](const CCorps& t) { return t.m_nKind == kind; });
}

CCorps* CCorpsArray::FindDevelopedByCategory(int category) const {
    return FindFirst([&](const CCorps& t) {
        // Only new-model status counts here; a type that is merely finished does not match.
        return t.m_nDevelopmentCategory == category && t.m_nDevelopmentStatus == kCorpsStatusNewModel;
    });
}

CCorps* CCorpsArray::FindInDevelopmentByCategory(int category) const {
    return FindFirst([&](const CCorps& t) {
        return t.m_nDevelopmentCategory == category &&
               (t.m_nDevelopmentStatus == kCorpsStatusInDevelopment || t.m_nDevelopmentStatus == kCorpsStatusPrototype);
    });
}

CCorps* CCorpsArray::FindNextDevelopment(const CCorps* type) const {
    if (!type) return nullptr;
    // Orders step by one: from order 2 the search wants order 3 of the same category. A gap in the
    // numbering ends the line with null.
    return FindFirst([&](const CCorps& t) {
        return t.m_nDevelopmentCategory == type->m_nDevelopmentCategory &&
               t.m_nDevelopmentOrder == type->m_nDevelopmentOrder + 1;
    });
}

void CCorpsArray::CollectFinishedJapanese(int category, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CCorps* type = GetAtOrNull(i);
        if (type && type->m_nNationality == kCorpsNationJapan && type->m_nDevelopmentStatus == kCorpsStatusFinished &&
            (category == -1 || type->m_nDevelopmentCategory == category))
            out.Add(type);
    }
}

bool CCorpsArray::IsType13Finished() const {
    const CCorps* type = GetAtOrNull(kSecretPrerequisiteIndex);
    return type && type->m_nDevelopmentStatus == kCorpsStatusFinished;
}

void CCorpsArray::ReleaseSecretTypes() {
    for (int i = 0; i < GetSize(); ++i) {
        CCorps* type = GetAtOrNull(i);
        if (!type || !type->m_bSecret) continue;
        // With the flag cleared, a repeated call passes over this type and leaves its status and
        // category alone.
        type->m_bSecret = 0;
        NotifyObjectChanged(kObjectChangedLandUnits, nullptr, 0);
        type->m_nDevelopmentStatus = kCorpsStatusFinished;
        type->m_nDevelopmentCategory = kCorpsCategoryOther;
    }
}

void CCorpsArray::UpdateForeignDevelopment(CObArray& out, int currentTurn, int contactProbability) {
    for (int i = 0; i < GetSize(); ++i) {
        CCorps* type = GetAtOrNull(i);
        // Due or overdue types qualify: at turn 12, completion turns up to 12. Once in service, a
        // type fails the undeveloped test on later calls.
        if (!type || type->m_nNationality == kCorpsNationJapan ||
            type->m_nDevelopmentStatus != kCorpsStatusUndeveloped || type->m_nCompletionTurn > currentTurn)
            continue;
        type->m_nDevelopmentStatus = kCorpsStatusNewModel;
        // Order 0 opens a line and replaces nothing. When both models are due and the successor
        // has the lower index, its undeveloped predecessor turns old here, and the outer loop then
        // skips it without a roll.
        if (type->m_nDevelopmentOrder != 0) {
            for (int j = 0; j < GetSize(); ++j) {
                CCorps* older = GetAtOrNull(j);
                if (older && older->m_nDevelopmentCategory == type->m_nDevelopmentCategory &&
                    older->m_nDevelopmentOrder == type->m_nDevelopmentOrder - 1)
                    older->m_nDevelopmentStatus = kCorpsStatusOldModel;
            }
        }
        // The roll decides only whether the type is reported; it is in service either way.
        if (RandomBelow(100) < contactProbability) out.Add(type);
    }
}

int CCorpsArray::SetTypeValue(int i, int value) {
    SetValueAt(i, value);
    return i;
}

void CCorpsArray::CreateDefaultKinds() {
    // The old types are destroyed here, so a CCorpsList still pointing at them must be cleared or
    // linked again.
    DeleteOwnedElementsAndValues();
    int kind = 0;
    for (const DefaultKind& entry : kDefaultKinds) {
        auto type = std::make_unique<CCorps>();
        type->m_nKind = kind++;
        type->m_strShortName = entry.shortName;
        type->m_nAntiPersonnelFire = entry.antiPersonnel;
        type->m_nAntiTankFire = entry.antiTank;
        type->m_nSecurityFire = entry.security;
        type->m_nAntiAirFire = entry.antiAir;
        type->m_nDurability = entry.durability;
        type->m_nIron = entry.iron;
        type->m_nMobilization = entry.mobilization;
        Add(type.release());
    }
}
