#pragma once
// A submarine force: the submarines whose location is the force, at anchor or at sea, moving along
// its route like a fleet. It has no land command and no battle time, but Japanese forces can be
// sent on long special missions to four sea areas at the edges of the map; meanwhile the force
// lies at anchor in the country of the area and counts the turns of each leg.
#include <cstdint>
#include <span>

#include "model/Force.h"
#include "model/RuteMove.h"

// Mission states.
constexpr int kMissionNone = 0;
constexpr int kMissionOutbound = 1;
constexpr int kMissionAction = 2;
constexpr int kMissionReturn = 3;

// A special-mission area: cells from left and top up to, not including, right and bottom, tied to
// the country numbered 6 + area, with the turns of its three legs.
struct SpecialMissionArea {
    int left, top, right, bottom;
    int country;
    int outboundTurns, actionTurns, returnTurns;
};
constexpr int kSpecialMissionAreaCount = 4;
constexpr int kFirstMissionCountry = 6;
constexpr SpecialMissionArea kSpecialMissionAreas[kSpecialMissionAreaCount] = {
    {1, 379, 7, 411, 6, 3, 4, 3},
    {1, 465, 7, 497, 7, 30, 10, 30},
    {791, 136, 799, 168, 8, 8, 4, 8},
    {791, 326, 799, 358, 9, 10, 0, 10},
};

class CSF : public CForce {
    DECLARE_SERIAL(CSF)
public:
    static constexpr int kRecordVersion = 5;
    static constexpr int kOldRecordSize = 12;
    // Force codes of the predecessor's data: side × 20 + number.
    static constexpr int kCodeSideFactor = 20;

    CSF();
    ~CSF() override = default;

    void Serialize(CArchive& ar) override;

    // --- the map object's operations
    void GetCommandText(CString& text) override { text.Format("海上:%s", GetDoneText(m_bSeaCommandDone)); }
    CBasePoint* GetDestination() const override { return m_pDestination; }
    void GetDestinationText(CString& text) override { GetForceDestinationText(*this, m_pDestination, text); }
    // Unlike a fleet's, also shown in port.
    void GetMoveModeText(CString& text) override;
    void GetLandCommandText(CString& text) override { text = "－"; }
    using CForce::SerializeLinks;
    void SerializeLinks(CArchive& ar, const IPointIndex& points) override;
    CString GetDisplayName() override;

    // --- the force's own operations
    void BuildName();
    // 99 stands for no force and formats as number 0.
    static void FormatJapaneseForceName(int number, CString& text);
    void ImportPredecessorRecord(std::span<const std::uint8_t, kOldRecordSize> record, int side, int number);
    // "" for a state outside 0-3.
    void GetMissionStateText(CString& text) const;
    // The turn the mission ends; 0 without a mission or away from the four mission countries.
    int GetMissionReturnTurn() const;

    int m_nMissionState = kMissionNone;
    int m_nMissionTurns = 0;              // spent in the current stage
    CPoint m_ptReturn{0, 0};              // 帰投座標
    CBasePoint* m_pDestination = nullptr; // 入港先, not owned
    int m_nMoveDirection = 0;             // 移動方向, kept for the submarine operations
    int m_nAmbushCounter = 0;             // 待ち伏せカウンタ, likewise
    // The references as point indices, only around save and load.
    int m_nDestinationIndex = -1;
};
