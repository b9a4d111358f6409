#pragma once
// One entry of the battle and event history: a battle, a diplomatic event or a production run,
// with what it engaged, lost or produced. Entries are opened and closed by CHistoryArray; the
// three presentations (window, page size, text file) follow the header's display mode.
#include <memory>

#include "model/TextLine.h"
#include "platform/Archive.h"
#include "platform/Geometry.h"
#include "platform/Object.h"

class CAirArray;
class CAirBombingInfo;
class CAirList;
class CBasePoint;
class CClassArray;
class CCorpsArray;
class CCorpsList;
class CDeadShipArray;
class CLandBattleInfo;
class CShip;
class CSinarioHeader;
class IPointIndex;

class CHistory : public CObject {
    DECLARE_SERIAL(CHistory)
public:
    static constexpr int kRecordVersion = 3;
    static constexpr int kLineHeight = 16;

    // Entry types.
    static constexpr int kLandAttack = 0;
    static constexpr int kLandDefence = 1;
    static constexpr int kUprising = 2;
    static constexpr int kSeaBattle = 3;
    static constexpr int kSubmarineBattle = 4;
    static constexpr int kRaidOnBase = 5;
    static constexpr int kAlliedRaidOnBase = 6;
    static constexpr int kRaidOnFleet = 7;
    static constexpr int kAlliedRaidOnFleet = 8;
    static constexpr int kBombardment = 9;
    static constexpr int kCommissioning = 10;
    static constexpr int kNavyAircraftProduction = 28;
    static constexpr int kTankProduction = 29;
    static constexpr int kMobilisation = 30;
    static constexpr int kArmyAircraftProduction = 31;
    static constexpr int kTypeCount = 32;

    CHistory();
    ~CHistory() override;

    void Serialize(CArchive& ar) override;
    // The lists' link passes, then the subject by its point index (bases and countries only).
    void FixupPointers(CArchive& ar, const IPointIndex& points, const CClassArray& classes, const CAirArray& airTypes,
                       const CCorpsArray& corpsTypes);

    // One ship line; the sunk-ship setting may leave it out, but never a commissioning (cause 10).
    void AddSunkShip(const CShip& ship, int cause);
    // Created empty on first use.
    CAirList* GetAircraftList();
    CCorpsList* GetTankList();
    CCorpsList* GetUnitList();

    // Width in Shift-JIS bytes, height in pixels.
    void MeasureEntry(CSize& size) const;
    // The entry's lines from the point down, 16 pixels apart, each at the point's x; the point
    // ends below the entry.
    void DrawEntry(TextLines& lines, CPoint& point) const;
    void WriteEntryText(CArchive& ar) const;

    bool HasSunkShips() const;
    bool IsProduction() const;

    int m_nTurn = 0;
    CBasePoint* m_pSubject = nullptr; // not owned
    int m_nType = 0;
    int m_nOrdinal = 0;
    int m_bFirstOfTurn = 0;
    std::unique_ptr<CDeadShipArray> m_pDeadShips;
    std::unique_ptr<CLandBattleInfo> m_pLandBattle;
    std::unique_ptr<CAirBombingInfo> m_pAirBombing;
    int m_bTreaty = 0;
    std::unique_ptr<CAirList> m_pAirList;
    std::unique_ptr<CCorpsList> m_pTankList;
    std::unique_ptr<CCorpsList> m_pUnitList;
    int m_nSubjectIndex = -1;

    // Working state, not saved: the header whose settings and display mode the entry follows.
    // Null reads as recording everything in mode 0.
    const CSinarioHeader* m_pHeader = nullptr;

private:
    int GetDisplayMode() const;
    // The title and what follows it by type (display modes 0 and 3); the detail objects lay out
    // or write their own lines.
    bool FormatTitle(CString& title) const;
    int GetFactoryKind() const;
};
