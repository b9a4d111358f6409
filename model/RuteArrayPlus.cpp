#include "model/RuteArrayPlus.h"

#include <cstdint>
#include <memory>

IMPLEMENT_SERIAL(CRuteArrayPlus, CRuteArray, 1)

void CRuteArrayPlus::RemoveAll() {
    DeleteOwnedElements();
    m_valuesA.clear();
    m_valuesB.clear();
}

int CRuteArrayPlus::AddRoute(CRute* route, int valueA, int valueB) {
    // Routes added by the base class alone have no values yet; give them zeros so each value
    // stays beside its route.
    m_valuesA.resize(static_cast<size_t>(GetSize()), 0);
    m_valuesB.resize(static_cast<size_t>(GetSize()), 0);
    m_valuesA.push_back(valueA);
    m_valuesB.push_back(valueB);
    return Add(route);
}

void CRuteArrayPlus::GetRouteValues(int index, int& valueA, int& valueB) const {
    const bool held =
        index >= 0 && static_cast<size_t>(index) < m_valuesA.size() && static_cast<size_t>(index) < m_valuesB.size();
    valueA = held ? m_valuesA[static_cast<size_t>(index)] : 0;
    valueB = held ? m_valuesB[static_cast<size_t>(index)] : 0;
}

void CRuteArrayPlus::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << static_cast<std::int32_t>(GetSize());
        for (int i = 0; i < GetSize(); ++i) {
            int valueA = 0, valueB = 0;
            GetRouteValues(i, valueA, valueB);
            if (CRute* route = GetRoute(i)) {
                route->Serialize(ar);
            } else {
                // An empty slot still writes a record, or the count would not match what follows.
                CRute blank;
                blank.Serialize(ar);
            }
            ar << std::int32_t{valueA} << std::int32_t{valueB};
        }
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    const int count = ReadArrayCount(ar);
    RemoveAll();
    SetSize(count);
    m_valuesA.assign(static_cast<size_t>(count), 0);
    m_valuesB.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        // Each route goes into the list as soon as it exists, so a cut record leaves nothing to leak.
        auto route = std::make_unique<CRute>();
        CRute* slot = route.get();
        SetAt(i, route.release());
        slot->Serialize(ar);
        std::int32_t valueA = 0, valueB = 0;
        ar >> valueA >> valueB;
        m_valuesA[static_cast<size_t>(i)] = valueA;
        m_valuesB[static_cast<size_t>(i)] = valueB;
    }
}
