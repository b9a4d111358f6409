/*
 * Holds one planned ship, whose class is a pointer in play and an array index in the record.
 * FixupClass converts between the two, so it runs before storing and after loading.
 */
#include "industry/UsaShipProduct.h"

#include <cstdint>

#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/HullTable.h"

IMPLEMENT_SERIAL(CUsaShipProduct, CObject, 1)

void CUsaShipProduct::ReadOrWrite(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nShipNameIndex} << std::int32_t{m_nClassIndex}
           << std::int32_t{m_nTurn} << std::int32_t{m_bBuilt};
        return;
    }
    std::int32_t version = 0;
    // Reading into locals keeps the entry unchanged if the archive throws partway.
    int name = -1;
    int classIndex = -1;
    int turn = 0;
    int built = 0;
    ar >> version >> name >> classIndex >> turn >> built;
    m_nShipNameIndex = name;
    m_nClassIndex = classIndex;
    m_nTurn = turn;
    m_bBuilt = built;
}

void CUsaShipProduct::FixupClass(CArchive& ar, const CClassArray& classes) {
    if (ar.IsStoring())
        m_nClassIndex = m_pClass ? classes.IndexOfObject(m_pClass) : -1;
    else
        m_pClass = classes.GetAtOrNull(m_nClassIndex);
}

// Clears the pointer only; the entry stays in its schedule, and GetFullSteps then gives 0.
void CUsaShipProduct::ForgetClass(const CClass* type) {
    if (m_pClass == type) m_pClass = nullptr;
}

int CUsaShipProduct::GetFullSteps() const {
    return m_pClass ? GetHullLowerSteps(m_pClass->m_nHullId) + m_pClass->m_nUpperSteps : 0;
}
