#include "document/EndingChoice.h"

#include <initializer_list>

#include "document/ScenarioEnd.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

static_assert(EndingKind::kTokyoLost == ScenarioEnd::kTokyoLost);
static_assert(EndingKind::kIndustryBroken == ScenarioEnd::kIndustryBroken);
static_assert(EndingKind::kLastTurn == ScenarioEnd::kLastTurn);

namespace {

// A surrender or a defeat is dated against the July of 1945, 1946 and 1947, period 9.
constexpr CTurnDate kDefeatDates[] = {{1945, 7, 9}, {1946, 7, 9}, {1947, 7, 9}};
constexpr int kFirstDefeatEnding = 17;

// The home region must keep more than this many Japanese bases in the last stand.
constexpr int kHomeBasesToHold = 16;
constexpr int kSinkingsToWinTheSouth = 7;

bool Holds(const CBaseArray& bases, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const CBase* base = bases.FindByName(name);
        if (!base || base->GetOwner() != kSideJapan) return false;
    }
    return true;
}

bool HoldsMoreThanAtStart(const CSinarioHeader& header, const CBaseArray& bases, int more) {
    return bases.CountJapaneseBases() >= header.m_nEndingBaseReference + more;
}

// 17 to 20 by the first date the turn is before (a surrender also on that date).
int DefeatEnding(int turn, bool onTheDateCounts) {
    int ending = kFirstDefeatEnding;
    for (const CTurnDate& date : kDefeatDates) {
        if (onTheDateCounts ? IsTurnOnOrBeforeDate(turn, date) : IsTurnBeforeDate(turn, date)) return ending;
        ++ending;
    }
    return ending;
}

EndingChoice ScenarioOver(bool won, int wonEnding) {
    return won ? EndingChoice{wonEnding, EndingPicture::kWon} : EndingChoice{wonEnding + 1, EndingPicture::kLost};
}

EndingChoice LastTurnEnding(const CSinarioHeader& header, const CBaseArray& bases) {
    switch (header.m_nSinarioNumber) {
    case 1:
    case 8:
        return ScenarioOver(IsScenario1Won(header, bases), 1);
    case 2:
        return ScenarioOver(IsScenario2Won(header, bases), 3);
    case 3:
        return ScenarioOver(IsScenario3Won(header, bases), 5);
    case 4:
    case 10:
        return ScenarioOver(IsScenario4Won(header, bases), 7);
    case 5:
        return ScenarioOver(IsScenario5Won(bases), 9);
    default:
        // 6, 7 and 9 run to the end of the war; an unknown scenario ends the same way.
        return {kScenarioOverEnding, EndingPicture::kWarOver};
    }
}

} // namespace

bool IsScenario1Won(const CSinarioHeader& header, const CBaseArray& bases) {
    return HoldsMoreThanAtStart(header, bases, 45) && header.m_nSinkCounter >= kSinkingsToWinTheSouth &&
           Holds(bases, {"ﾊﾟﾚﾝﾊﾞﾝ", "ｼﾝｶﾞﾎﾟｰﾙ", "ﾏﾆﾗ", "ﾗﾊﾞｳﾙ"});
}

bool IsScenario2Won(const CSinarioHeader& header, const CBaseArray& bases) {
    return HoldsMoreThanAtStart(header, bases, 10) && Holds(bases, {"ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", "ﾐｯﾄﾞｳｪｰ", "ｷｽｶ", "ﾐｲﾄｷｰﾅ", "ｶﾞﾀﾞﾙｶﾅﾙ"});
}

bool IsScenario3Won(const CSinarioHeader& header, const CBaseArray& bases) {
    return HoldsMoreThanAtStart(header, bases, 0) && Holds(bases, {"ｶﾞﾀﾞﾙｶﾅﾙ", "ﾆｭｰｼﾞｮｰｼﾞｱ", "ﾌﾞｰｹﾞﾝﾋﾞﾙ"});
}

bool IsScenario4Won(const CSinarioHeader& header, const CBaseArray& bases) {
    return HoldsMoreThanAtStart(header, bases, 0) && Holds(bases, {"ｻｲﾊﾟﾝ", "ｸﾞｧﾑ", "ﾄﾗｯｸ", "ｳﾙｼｰ", "ｳｪｰｸ"});
}

bool IsScenario5Won(const CBaseArray& bases) { return bases.CountJapaneseHome() > kHomeBasesToHold; }

EndingChoice ChooseEnding(const CSinarioHeader& header, const CBaseArray& bases, int kind) {
    EndingChoice choice{kScenarioOverEnding, EndingPicture::kWarOver};
    switch (kind) {
    case EndingKind::kPeace:
        // A peace type outside 1-5 has no treaty of its own: the war's end stands in.
        if (header.m_nJapanUsValue >= 1 && header.m_nJapanUsValue <= 5)
            choice = {kFirstPeaceEnding + header.m_nJapanUsValue - 1, EndingPicture::kPeace};
        break;
    case EndingKind::kSurrender:
        choice = {DefeatEnding(header.m_nTurn, true), EndingPicture::kDefeat};
        break;
    case EndingKind::kTokyoLost:
    case EndingKind::kIndustryBroken:
        choice = {DefeatEnding(header.m_nTurn, false), EndingPicture::kDefeat};
        break;
    case EndingKind::kLastTurn:
        choice = LastTurnEnding(header, bases);
        break;
    default:
        break;
    }
    if (header.m_bEditorUsed) choice.ending = kEditedEnding;
    return choice;
}
