#include "model/ShipName.h"

#include <cstdint>

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CShipName, CObject, 1)

void CShipName::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << m_strName << std::int32_t{m_nNameType} << std::int32_t{m_nUseCount};
        return;
    }
    // Read whole before anything changes, so a record that breaks off leaves the entry as it was.
    std::int32_t version = 0;
    CString name;
    std::int32_t nameType = 0;
    std::int32_t useCount = 0;
    ar >> version >> name >> nameType >> useCount;
    m_strName = name;
    m_nNameType = nameType;
    m_nUseCount = useCount;
}
