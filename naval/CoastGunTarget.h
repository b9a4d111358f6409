#pragma once
// The coastal guns' aim when an Allied fleet shells a Japanese base: the type of ship they fire at
// and among how many ships of it the guns are spread. "任意" leaves the aim to the bombardment's
// own plan, and the number is then not asked. A type the fleet has no ship of is refused on
// confirming with its text.
#include <array>

#include "platform/String.h"

class CShipArray;

class CCoastGunTarget {
public:
    static constexpr int kBattleships = 0;
    static constexpr int kCruisers = 1;
    static constexpr int kSmallShips = 2;
    static constexpr int kUnspecified = 3;
    static constexpr int kAny = 4;
    static constexpr int kTypeCount = 5;
    // The field's request for the largest number.
    static constexpr int kMaximumRequest = -1;

    // The type entries with the fleet's counts; "任意" chosen and 1 target. attackLimit is the
    // scenario's most targets a group may name.
    void Build(const CShipArray& ships, int guns, int attackLimit);

    const CString& GetTypeText(int type) const;
    // The refusal code of the message table, 0 when the type may be chosen.
    int GetRefusal(int type) const;

    // Works out the limits again for the type.
    void SelectType(int type);
    int GetSelectedType() const { return m_nSelected; }
    int GetMaxCount() const { return m_nMaxCount; }
    int GetTargetCount() const { return m_nTargetCount; }
    // "%d～%d", "------" while "任意" is chosen, "不可" when no target may be named.
    const CString& GetRangeText() const { return m_strRange; }
    bool IsCountEnabled() const { return m_bCountEnabled; }
    // What the number field shows: the number, or "任意".
    CString GetCountText() const;

    // -1 or above the largest gives the largest, 0 (or less) gives 1. A value while the field is
    // disabled changes nothing. Returns the number now held.
    int SetCount(int value);

    // The refusal of the chosen type (0: the aim stands).
    int Confirm() const { return GetRefusal(m_nSelected); }

    // The weapon's name with full-width digits ("３０cm砲"), empty for no weapon of the table.
    static CString FullWidthWeaponName(int weapon);

private:
    void UpdateLimits();

    std::array<CString, kTypeCount> m_texts;
    std::array<int, kTypeCount> m_refusals = {};
    int m_nShips = 0;
    int m_nGuns = 0;
    int m_nLimit = 0;
    int m_nSelected = kAny;
    int m_nMaxCount = 0;
    int m_nTargetCount = 1;
    CString m_strRange;
    bool m_bCountEnabled = false;
};
