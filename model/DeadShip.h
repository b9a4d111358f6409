#pragma once
// One ship line of a history entry: a ship lost, or commissioned, during the entry's event. The
// line keeps the ship's name as it was, so it stays readable after the ship is gone.
#include "model/TextLine.h"
#include "platform/Archive.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/String.h"

class CBasePoint;
class CClass;
class CClassArray;

class CDeadShip : public CObject {
    DECLARE_SERIAL(CDeadShip)
public:
    static constexpr int kRecordVersion = 2;
    static constexpr int kCauseCount = 11;
    static constexpr int kCauseCommissioned = 10;

    CDeadShip() = default;

    void Serialize(CArchive& ar) override;
    // Loading: the class from the saved index (none outside the array); storing: the index.
    void FixupPointers(CArchive& ar, const CClassArray& classes);
    // The subject names the dockyard's base of a commissioning; other lines do not use it.
    void FormatLine(CBasePoint* subject, CString& text) const;
    // The line at the point, which moves 16 pixels down.
    void DrawLine(TextLines& lines, CPoint& point, CBasePoint* subject) const;
    void WriteLine(CArchive& ar, CBasePoint* subject) const;

    static const char* GetCauseText(int cause);

    CString m_strShipName;
    int m_nCause = 0;
    CClass* m_pClass = nullptr; // not owned
    int m_nClassIndex = -1;
};
