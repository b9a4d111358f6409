// The Allied battle area: about every ten turns the computer player looks at the sectors of the
// map and picks the first one that is contested, or falls back to its home country. A move from
// one sector to another passes one period at home.
#include "ai/AlliedBattleArea.h"

#include <algorithm>
#include <vector>

#include "ai/AlliedBaseQueries.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/LandingWeakness.h"
#include "model/TurnDate.h"

namespace {

// The period of the month of the first decision, by scenario number; 0: never decided.
int FirstDecisionPeriod(int scenario) {
    switch (scenario) {
    case 1:
        return 8;
    case 2:
    case 3:
        return 1;
    case 4:
        return 9;
    default:
        return 0;
    }
}

constexpr int kPeriodsPerMonth = 10;
// The next decision comes 9 to 11 turns later.
constexpr int kDecisionInterval = 9;
constexpr int kDecisionSpreadDraw = 30;

// A sector's ownership (state 1) and mobility (state 2).
constexpr int kSectorStable = 0;    // 安定状態: nothing of it is Japanese
constexpr int kSectorContested = 1; // 激戦戦区: a member is Japanese
constexpr int kSectorHostile = 2;   // 敵性戦区: the centre is Japanese
constexpr const char* kOwnershipNames[] = {"安定状態", "激戦戦区", "敵性戦区"};
constexpr int kSectorFixed = 0; // 固定状態
constexpr int kSectorFluid = 1; // 流動状態: a member not Allied is weakly held
constexpr const char* kMobilityNames[] = {"固定状態", "流動状態"};

constexpr int kFlag = kBattleAreaTrace.flag;
constexpr int kChannel = kBattleAreaTrace.channel;

struct Sector {
    CBase* centre;
    int ownership;
    int mobility;
};

CString NameOf(CBasePoint* point) { return point ? point->GetDisplayName() : CString("なし"); }

Sector JudgeSector(CBase& centre, const CBaseArray& bases) {
    FlaggedTrace(kFlag, kChannel, "%*s%s エリア%d", 2, "", centre.GetDisplayName().GetString(),
                 centre.m_nBattleAreaNumber);
    CBaseArray members;
    CollectSectorMembers(bases, centre.m_nBattleAreaNumber, &members);
    FlaggedTrace(kFlag, kChannel, "%*s所属根拠地", 4, "");
    Sector sector{&centre, kSectorStable, kSectorFixed};
    bool japaneseMember = false;
    for (int i = 0; i < members.GetSize(); ++i) {
        CBase* member = members.GetAtOrNull(i);
        if (!member) continue;
        FlaggedTrace(kFlag, kChannel, "%*s%s", 4, "", member->GetDisplayName().GetString());
        if (member->IsJapanese()) japaneseMember = true;
        if (sector.mobility == kSectorFixed && !member->IsAllied() && IsWeaklyHeldAgainstLanding(*member))
            sector.mobility = kSectorFluid;
    }
    sector.ownership = centre.IsJapanese() ? kSectorHostile : japaneseMember ? kSectorContested : kSectorStable;
    return sector;
}

} // namespace

int CAlliedBattleArea::DecideBattleArea() {
    CSinarioHeader& header = m_doc.m_SinarioHeader;
    const int turn = header.m_nTurn;
    if (CheckFlags[kFlag]) {
        CString date;
        header.FormatCurrentTurn(date);
        DebugTrace(kChannel, nullptr, "戦区決定チェック");
        FlaggedTrace(kFlag, kChannel, "%*s☆現在戦区%s 現在ターン%s(%d) 戦区決定ターン%d", 0, "",
                     NameOf(header.m_pBattleArea).GetString(), date.GetString(), turn, header.m_nBattleAreaTurn);
    }

    if (header.m_nBattleAreaTurn == 0) {
        const int period = FirstDecisionPeriod(header.m_nSinarioNumber);
        if (period == 0) return 0;
        CTurnDate date;
        date.SetTurn(turn);
        date.m_nPeriod = period;
        int first = date.GetTurn();
        if (first <= turn) first += kPeriodsPerMonth;
        header.m_nBattleAreaTurn = first;
        return 0;
    }
    if (header.m_nBattleAreaTurn != turn) return 0;

    header.m_nBattleAreaTurn = turn + kDecisionInterval + RandomBelow(kDecisionSpreadDraw) / 10;
    FlaggedTrace(kFlag, kChannel, "%*s次回ターン%d", 2, "", header.m_nBattleAreaTurn);

    CBaseArray centres;
    CollectSectorCentres(m_doc.m_BaseArray, &centres);
    std::vector<CBase*> ordered;
    for (int i = 0; i < centres.GetSize(); ++i)
        if (CBase* centre = centres.GetAtOrNull(i)) ordered.push_back(centre);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CBase* a, const CBase* b) { return a->m_nBattleAreaNumber < b->m_nBattleAreaNumber; });

    std::vector<Sector> sectors;
    for (CBase* centre : ordered)
        sectors.push_back(JudgeSector(*centre, m_doc.m_BaseArray));
    for (const Sector& sector : sectors)
        FlaggedTrace(kFlag, kChannel, "%*s中心点%-12s 状態１：%s 状態２：%s", 2, "",
                     sector.centre->GetDisplayName().GetString(), kOwnershipNames[sector.ownership],
                     kMobilityNames[sector.mobility]);

    auto first = [&](bool fluidOnly) -> CBase* {
        for (const Sector& sector : sectors)
            if (sector.ownership == kSectorContested && (!fluidOnly || sector.mobility == kSectorFluid))
                return sector.centre;
        return nullptr;
    };
    CBase* candidate = first(true);
    if (!candidate) candidate = first(false);

    CBasePoint* home = m_doc.m_CountryArray.GetAtOrNull(0);
    CBasePoint*& area = header.m_pBattleArea;
    if (!candidate) {
        area = home;
        FlaggedTrace(kFlag, kChannel, "%*s新戦区%s", 2, "", NameOf(area).GetString());
        return 1;
    }
    // The fleets leave the old sector for one period before they turn to the new one.
    area = area && IsBase(area) && area != candidate ? home : candidate;
    FlaggedTrace(kFlag, kChannel, "%*s新戦区%s 予定戦区%s", 2, "", NameOf(area).GetString(),
                 candidate->GetDisplayName().GetString());
    return 1;
}
