#pragma once
// The totals of one air raid, air battle or sea battle as the battle history keeps them: aircraft
// on each side, what the raided base lost, and the ships that took part. A history entry owns it
// and saves it with its own record; the battle views fill it, the history window shows it and
// exports it as text.
#include "model/TextLine.h"
#include "platform/Geometry.h"
#include "platform/Object.h"

class CArchive;
class CShipTypeCount;

class CAirBombingInfo : public CObject {
    DECLARE_SERIAL(CAirBombingInfo)
public:
    static constexpr int kRecordVersion = 1;
    static constexpr int kSideCount = 2;
    // Battleships, carriers, cruisers, small ships, submarines, seaplane tenders, large
    // transports, transports, tankers, others: the order of the saved record and of the report.
    static constexpr int kShipKindCount = 10;

    CAirBombingInfo() = default;
    ~CAirBombingInfo() override = default;

    // A short record throws CArchiveException and leaves the object as it was.
    void Serialize(CArchive& ar) override;

    // The strike group hands over its side and the not-moved total of its air group (or of the
    // survivors it collected); side 1 counts as Allied, every other side as Japanese, the
    // demilitarised side included.
    void AddEngagedAircraft(int side, int formationTotal);
    void AddSurvivingAircraft(int side, int survivorTotal);
    // Side 0 or 1; any other side changes nothing.
    void SetShipCounts(int side, const CShipTypeCount& tally);
    bool HasShipCounts() const;

    // Grows size by the lines PaintReport would draw.
    void MeasureReport(CSize& size) const;
    // The lines at pos, which moves 16 pixels down after each. factoryKind is the raided base's;
    // it names the factory in the production line.
    void PaintReport(TextLines& lines, CPoint& pos, int factoryKind) const;
    void WriteReport(CArchive& ar, int factoryKind) const;

    int m_nJapanEngaged = 0;
    int m_nJapanRemaining = 0;
    int m_nAlliedEngaged = 0;
    int m_nAlliedRemaining = 0;
    int m_nProductionDrop = 0;
    int m_nUnitsDestroyed = 0;
    int m_nParkedDestroyed = 0;
    int m_nShipCounts[kSideCount][kShipKindCount] = {};

private:
    template <class Emit> void ForEachReportLine(int factoryKind, Emit&& emit) const;
    bool HasShipCounts(int side) const;
};
