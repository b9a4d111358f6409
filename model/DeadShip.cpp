/*
 * Keeps a ship's fate as a name, a class and a cause, and turns it into a text line for the screen
 * or for an archive. The class is saved as an index: FixupPointers sets it before Serialize stores
 * it, and finds the pointer after Serialize has loaded it. Drawing and writing share FormatLine,
 * so both give the same wording.
 */
#include "model/DeadShip.h"

#include <cstdint>

#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassArray.h"

IMPLEMENT_SERIAL(CDeadShip, CObject, 1)

namespace {

// The position in this table is the cause number kept in saved records, so the entries must hold
// their places. Entry 10 continues the place name that FormatLine puts before it.
constexpr const char* kCauseTexts[CDeadShip::kCauseCount] = {
    "ﾄﾞｯｸ減少により破壊", "爆撃により沈没", "艦砲射撃中に沈没", "雷撃により沈没",
    "占領により破壊",     "砲撃により沈没", "爆雷により沈没",   "座礁により沈没",
    "蝕雷により沈没",     "潜水艦の雷撃により沈没", "にて竣工",
};

constexpr int kLineHeight = 16;

} // namespace

const char* CDeadShip::GetCauseText(int cause) {
    return cause >= 0 && cause < kCauseCount ? kCauseTexts[cause] : "";
}

void CDeadShip::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << m_strShipName << std::int32_t{m_nClassIndex} << std::int32_t{m_nCause};
        return;
    }
    // Read into locals first: if the archive throws partway, the line keeps its old values.
    std::int32_t version = 0;
    CString name;
    int classIndex = -1;
    int cause = 0;
    ar >> version >> name >> classIndex >> cause;
    m_strShipName = name;
    m_nClassIndex = classIndex;
    m_nCause = cause;
}

void CDeadShip::FixupPointers(CArchive& ar, const CClassArray& classes) {
    if (ar.IsStoring())
        m_nClassIndex = m_pClass ? classes.IndexOfObject(m_pClass) : -1;
    else
        m_pClass = classes.GetAtOrNull(m_nClassIndex);
}

void CDeadShip::FormatLine(CBasePoint* subject, CString& text) const {
    CString typeName;
    if (m_pClass) m_pClass->GetTypeName(typeName);
    if (m_nCause == kCauseCommissioned) {
        const CString place = subject ? subject->GetDisplayName() : CString();
        text.Format("　　　%-10s %-12s %s%s", typeName.GetString(), m_strShipName.GetString(), place.GetString(),
                    GetCauseText(m_nCause));
    } else {
        text.Format("　　　%-10s %-12s %s", typeName.GetString(), m_strShipName.GetString(), GetCauseText(m_nCause));
    }
}

void CDeadShip::DrawLine(TextLines& lines, CPoint& point, CBasePoint* subject) const {
    CString text;
    FormatLine(subject, text);
    lines.push_back({point, text});
    point.y += kLineHeight;
}

void CDeadShip::WriteLine(CArchive& ar, CBasePoint* subject) const {
    CString text;
    FormatLine(subject, text);
    text += "\r\n";
    ar.Write(text.GetString(), static_cast<unsigned int>(text.GetLength()));
}
