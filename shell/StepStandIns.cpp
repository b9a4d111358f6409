// The table of the steps that stand in for pieces of the game not built yet.
#include "shell/StepStandIns.h"

#include "core/Notice.h"

namespace {

const std::vector<StepStandInRow> kRows = {
    {StepStandIn::ScenarioEditorScreens, "38-43", "シナリオエディター画面"},
    {StepStandIn::TurnEventScreen, "11", "ターンイベント画面"},
    {StepStandIn::DiplomacyScreen, "12", "外交画面"},
    {StepStandIn::TechnologyScreen, "13", "技術開発画面"},
    {StepStandIn::AirDevelopmentScreen, "15, 16", "航空機開発画面"},
    {StepStandIn::TankDevelopmentScreen, "17", "戦車開発画面"},
    {StepStandIn::ClassDevelopmentScreen, "18", "艦型開発画面"},
    {StepStandIn::TurnStatistics, "19", "ターン統計"},
    {StepStandIn::MiningScreen, "19", "採掘画面"},
    {StepStandIn::ProcessingScreen, "25", "加工画面"},
    {StepStandIn::MobilisationScreen, "26", "動員画面"},
    {StepStandIn::ShipyardScreen, "20", "造船画面"},
    {StepStandIn::AirProductionScreen, "21, 22", "航空機生産画面"},
    {StepStandIn::TankProductionScreen, "23", "戦車生産画面"},
    {StepStandIn::PatrolFlight, "91, 92", "哨戒飛行"},
    {StepStandIn::AlliedOperations, "27, 55", "連合軍の作戦行動"},
    {StepStandIn::EndingScreen, "48", "エンディング画面"},
    {StepStandIn::BaseOrders, "49-54", "基地命令"},
    {StepStandIn::AlliedRouteFleets, "29", "連合軍艦隊の航路移動"},
    {StepStandIn::AttackOrderDialog, "-", "攻撃命令"},
    {StepStandIn::EncounterAirStrike, "-", "遭遇時の航空攻撃"},
    {StepStandIn::AirMissionSteps, "56, 57, 62, 65-69, 73, 74", "航空作戦"},
    {StepStandIn::BattleAfterWork, "80, 82, 83", "戦闘の後処理"},
    {StepStandIn::AlliedActionSteps, "84, 85, 88, 90", "連合軍の攻撃"},
    {StepStandIn::OperationOrders, "127, 130", "作戦命令"},
    {StepStandIn::UnitDataFrames, "-", "情報画面"},
    {StepStandIn::BaseSelectModes, "-", "根拠地選択の判定"},
};

std::vector<StepStandIn> s_run;

} // namespace

const std::vector<StepStandInRow>& GetStepStandInTable() { return kRows; }

const StepStandInRow& GetStepStandInRow(StepStandIn id) { return kRows[static_cast<size_t>(id)]; }

void RunStepStandIn(StepStandIn id) {
    s_run.push_back(id);
    CString text;
    text.Format("%sは未実装です", GetStepStandInRow(id).piece);
    ShowNotice("お知らせ", text);
}

const std::vector<StepStandIn>& GetRunStepStandIns() { return s_run; }

void ClearRunStepStandIns() { s_run.clear(); }
