#pragma once
// What the battle history keeps of one land battle: the forces on each side, what each lost and
// whether the base changed hands. Forces count units and vehicles alike.
#include "model/TextLine.h"
#include "platform/Geometry.h"
#include "platform/Object.h"

class CArchive;
class CBasePoint;

class CLandBattleInfo : public CObject {
    DECLARE_SERIAL(CLandBattleInfo)
public:
    static constexpr int kRecordVersion = 1;

    // Outcomes.
    static constexpr int kOutcomeNone = 0;   // held, or broken off
    static constexpr int kOutcomeTaken = 1;  // Japan took the base
    static constexpr int kOutcomeFallen = 2; // the base fell to the Allies

    CLandBattleInfo() = default;
    ~CLandBattleInfo() override = default;

    // A short record throws CArchiveException and leaves the object as it was.
    void Serialize(CArchive& ar) override;

    // Width at least 50, two force lines and the outcome line when there is one.
    void Measure(CSize& size) const;
    // The lines at pos, which moves 16 pixels down after each.
    void DrawForces(TextLines& lines, CPoint& pos) const;
    // Names the base; a missing base leaves the name empty. No line for an outcome without one.
    void DrawOutcome(TextLines& lines, CPoint& pos, CBasePoint* base) const;
    void WriteForces(CArchive& ar) const;
    void WriteOutcome(CArchive& ar, CBasePoint* base) const;

    int m_nOutcome = kOutcomeNone;
    int m_nJapanForces = 0;
    int m_nAlliedForces = 0;
    int m_nJapanLosses = 0;
    int m_nAlliedLosses = 0;

private:
    // Side 0 Japan, 1 the Allies.
    void FormatForces(int side, CString& line) const;
    // False when the outcome has no line.
    bool FormatOutcome(CBasePoint* base, CString& line) const;
};
