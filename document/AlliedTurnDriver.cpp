#include "document/AlliedTurnDriver.h"

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/TF.h"
#include "platform/Collections.h"

namespace {

constexpr int kOperationTraceChannel = 20;
constexpr int kMissingPlayerTraceChannel = 0;
constexpr int kSeaSailTraceChannel = 14;

constexpr const char* kActionTraces[] = {
    "%*s陸戦思考", "%*s航空思考", "%*s海上思考", "%*s航空移動・陸上移動思考", "%*s陸上移動・航空移動",
};

int RunAction(IAlliedPlayer& player, int action, CTF* fleet) {
    switch (action) {
    case kActionLand:
        return player.ThinkLandBattle(fleet);
    case kActionAir:
        return player.ThinkAirOperation(fleet);
    case kActionSea:
        return player.ThinkSea(fleet);
    case kActionAirThenLandMove:
        if (player.ThinkAirMove()) return 1;
        return player.ThinkLandMove();
    case kActionLandThenAirMove:
        if (player.ThinkLandMove()) return 1;
        return player.ThinkAirMove();
    default:
        return 0;
    }
}

} // namespace

int DecideBattleArea(IAlliedPlayer* player) {
    if (player) return player->DecideBattleArea();
    DebugTrace(kMissingPlayerTraceChannel, "連合軍のコンピュータープレイヤーがいないため戦区は決まりません");
    return 0;
}

void RunAlliedProduction(IAlliedPlayer* player, CShipArray& completed) {
    if (player) {
        player->RunAlliedProduction(completed);
        return;
    }
    DebugTrace(kMissingPlayerTraceChannel, "連合軍のコンピュータープレイヤーがいないため連合軍は生産しません");
}

void RunAlliedTurnStartProduction(CTamrelDoc& doc, IAlliedPlayer* player, CTamrelDoc::AlliedTurnNews& news) {
    news.previousBattleArea = doc.m_SinarioHeader.m_pBattleArea;
    news.battleAreaDecided = DecideBattleArea(player);
    doc.CompleteAlliedTechnologies(news);
    RunAlliedProduction(player, news.ships);
}

int RunAlliedActions(CTamrelDoc& doc, IAlliedPlayer& player) {
    if (doc.m_SinarioHeader.m_nCommandsLeft == 1 && player.DeployPby()) return 1;
    if (RunAlliedForceActions(doc, player)) return 1;
    return RunAlliedPriorityAction(player, nullptr);
}

int RunAlliedForceActions(CTamrelDoc& doc, IAlliedPlayer& player) {
    CObArray fleets;
    doc.m_TFArray.CollectSpottedAllied(fleets);
    while (fleets.GetSize() > 0) {
        const int pick = RandomBelow(fleets.GetSize());
        auto* fleet = static_cast<CTF*>(fleets.GetAt(pick));
        fleets.RemoveAt(pick);
        FlaggedTrace(CFUSAOPERATION, kOperationTraceChannel, "%*s%sの優先行動", 0, "",
                     fleet->GetDisplayName().GetString());
        if (RunAlliedPriorityAction(player, fleet)) return 1;
    }
    return 0;
}

int RunAlliedPriorityAction(IAlliedPlayer& player, CTF* fleet) {
    const int pattern = RandomBelow(kAlliedPatternCount * 10) / 10;
    FlaggedTrace(CFUSAOPERATION, kOperationTraceChannel, "%*sﾊﾟﾀｰﾝID%d", 0, "", pattern);
    for (const int action : kAlliedActionPatterns[pattern]) {
        // The two move actions are for the whole side only.
        const bool moves = action == kActionAirThenLandMove || action == kActionLandThenAirMove;
        if (moves && fleet) continue;
        FlaggedTrace(CFUSAOPERATION, kOperationTraceChannel, kActionTraces[action], 0, "");
        if (!RunAction(player, action, fleet)) continue;
        if (action == kActionSea && CheckFlags[CFUSASEASAIL]) DebugTraceRefresh(kSeaSailTraceChannel);
        return 1;
    }
    if (fleet) return 0;
    return player.MoveUnmovedRoutes() ? 1 : 0;
}
