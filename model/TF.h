#pragma once
// A fleet: the surface ships whose location is the fleet, at anchor in a port (a base or a
// country's home waters) or at sea, sailing along the route in its move a turn's allowance at a
// time. It carries the turn's command state, detection and patrol, the Allied player's intentions
// (mode, departure, target) and totals of its ships that the document recomputes.
#include <cstdint>
#include <span>

#include "model/Force.h"
#include "model/RuteArrayPlus.h"
#include "model/RuteMove.h"

class CBaseArray;
class CCorpsList;
class CCountryArray;

class CTF : public CForce {
    DECLARE_SERIAL(CTF)
public:
    static constexpr int kRecordVersion = 5;
    // The predecessor's fleet record, as far as it is read.
    static constexpr int kOldRecordSize = 16;
    // Fleet codes of the predecessor's data: side × 30 + number.
    static constexpr int kCodeSideFactor = 30;

    CTF();
    ~CTF() override = default;

    void Serialize(CArchive& ar) override;

    // --- the map object's operations
    bool IsDayBattle() const override { return m_bDayBattle != 0; }
    void GetDayNightText(CString& text) override;
    void SetDayBattle(int dayBattle) override { m_bDayBattle = dayBattle; }
    void GetCommandText(CString& text) override;
    int GetCruiseSpeed() const override { return m_Totals.m_nCruiseSpeed; }
    int GetBattleSpeed() const override { return m_Totals.m_nBattleSpeed; }
    CBasePoint* GetDestination() const override { return m_pTarget; }
    void GetDestinationText(CString& text) override { GetForceDestinationText(*this, m_pTarget, text); }
    void GetMoveModeText(CString& text) override;
    bool IsLandCommandDone() const override { return m_bLandCommandDone != 0; }
    void GetLandCommandText(CString& text) override;
    using CForce::SerializeLinks;
    void SerializeLinks(CArchive& ar, const IPointIndex& points) override;
    CString GetDisplayName() override;

    // --- the fleet's own operations
    void BuildName();
    // 99 stands for no fleet and formats as number 0.
    static void FormatJapaneseFleetName(int number, CString& text);
    // A fleet never loses itself as its target.
    void ClearTargetIf(const CBasePoint* object);
    // The predecessor's ports and targets name main bases by index and countries from 185 on.
    void ImportPredecessorRecord(std::span<const std::uint8_t, kOldRecordSize> record, int side, int number,
                                 const CBaseArray& mainBases, const CCountryArray& countries);
    void UpdateSightingReported() { m_bSightingReported = m_bDetected || IsScouted() ? 1 : 0; }
    // n >= 1 turns of sailing before the route's end, or the route's start when it is shorter.
    void PlaceBeforeRouteEnd(int turns);
    bool CanFlyFloatplanePatrol();
    // Puts units of the stack aboard the fleet's transports; the stack itself stays as it is.
    void LoadCorpsOntoShips(const CCorpsList& corps);
    // firstBase: the first main base, to which old routes without ends are tied.
    void NormalizeRoute(CBasePoint* firstBase) { m_Move.Normalize(firstBase); }

    int m_bLandCommandDone = 0; // 上陸実行ステータス
    int m_bDetected = 0;
    int m_bDayBattle = 1;
    int m_nDirectionFlag = 0;           // 方向フラグ, kept for the editor
    CBasePoint* m_pDeparture = nullptr; // 出港根拠地, not owned
    CBasePoint* m_pTarget = nullptr;    // 目標, not owned
    CRuteArrayPlus m_InitialRoutes;     // 初期航路, never saved
    int m_bStopShort = 0;               // ２００KM手前停止
    // The three references as point indices, only around save and load.
    int m_nDepartureIndex = -1;
    int m_nTargetIndex = -1;
    int m_bSightingReported = 0;
};
