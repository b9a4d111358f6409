#pragma once
// How many aircraft may answer a raid (interception) or join a counter-attack from a fleet: a
// level of 1 to 10 turned into a percentage of a base count and a maximum number of aircraft.
// Made by the document's checks for one defender, kept by the raid, never saved.
#include "platform/Object.h"
#include "platform/String.h"

class CResponseLevel : public CObject {
public:
    static constexpr int kKindCounterAttack = 0;
    static constexpr int kKindInterception = 1;
    // The percentage and the maximum that mean "no limit".
    static constexpr int kUnlimitedPercent = 1000;
    static constexpr int kUnlimitedAmount = 4000;
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 10;

    // The percentage of the kind at the level; 0 for a level outside 1-10.
    static int InterceptPercentAt(int level);
    static int CounterPercentAt(int level);

    void SetInterceptPercent() { m_nPercent = InterceptPercentAt(m_nLevel); }
    void CalcInterceptAmount();
    void SetCounterPercent() { m_nPercent = CounterPercentAt(m_nLevel); }
    void CalcCounterAmount();

    // "無制限" for no limit, else the maximum.
    void FormatAmount(CString& text) const;
    // The level with its kind's percentage: "7(60%)"; the level alone when there is no limit.
    void FormatLevel(CString& text) const;

    int m_nKind = kKindInterception;
    int m_nLevel = 0;
    int m_nPercent = 0;
    int m_nMaximum = 0;
    int m_nBaseCount = 0; // aircraft of the raid, or of the fleet for a counter-attack
};
