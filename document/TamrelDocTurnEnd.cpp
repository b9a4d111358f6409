// The rules that close a turn, the ones certain phases run at their start or end, and the end of a
// scenario with its conversion into the long campaign.
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "document/ScenarioEnd.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsTables.h"
#include "model/ShipNameArray.h"

namespace {

constexpr int kAirSortChannel = 4;
constexpr int kAirOperationChannel = 21;

// The kind of land unit that rises with the population.
// A base that is neither Japanese nor Allied keeps the morale of an unsure garrison.
constexpr int kNeutralMorale = 3;

// The game is lost when the home industry falls below this, except in the scenario that is about
// the home islands alone.
constexpr int kMinHomeFactoryScale = 5000;
constexpr int kHomeIslandsScenarioId = 5;

// The long campaign runs from the third period of December 1941 to the end of 1947.
constexpr int kCampaignId = 6;
constexpr int kCampaignType = 1;
constexpr int kCampaignFirstTurn = 2;
constexpr int kCampaignLastTurn = 729;

// The ships the Allies would have had by now, had the scenario opened on the first turn of the
// war: (ship-name pool index, class index), made at the second country.
struct CampaignShip {
    int poolIndex;
    int classIndex;
};
constexpr CampaignShip kCampaignShips[] = {
    {445, 161}, {446, 161}, {447, 162}, {579, 203}, {585, 205}, {600, 213}, {601, 213}, {602, 213},
    {723, 238}, {724, 238}, {725, 238}, {726, 238}, {727, 238}, {743, 239}, {744, 239}, {745, 239},
    {746, 239}, {747, 239}, {748, 239}, {761, 240}, {772, 241}, {773, 241},
};
constexpr int kCampaignShipCountry = 1;

bool GetsCampaignShips(int scenarioType) { return scenarioType == 2 || scenarioType == 3; }

template <class Fn> void ForEachBase(const CBaseArray& bases, Fn&& fn) {
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i)) fn(*base);
}

// Takes a random entry out of the list; the list does not own what it holds.
CObject* TakeRandom(CObArray& list) {
    const int index = RandomBelow(static_cast<int>(list.GetSize()));
    CObject* object = list.GetAt(index);
    list.RemoveAt(index);
    return object;
}

} // namespace

// --- turn end

void CTamrelDoc::EndTurn() {
    ScrapObsoleteAircraft();
    RetireHomeTypes();
    ReorderAlliedAirLists();
    EndTurnForBases();
    EndTurnForAlliedShips();
    EndTurnForShips();
    m_SinarioHeader.GrowAircrewSkill();
    ResetTurnFlags();
    m_SinarioHeader.m_bReconDone = 0;
    m_SinarioHeader.AdvanceTurn();
    // The new turn starts with nothing moved or used, whatever the old turn's steps left behind.
    ResetTurnFlags();
}

void CTamrelDoc::ScrapObsoleteAircraft() {
    if (CheckFlags[CFUSAAIRSORT]) {
        CString line;
        line.Format("%*s☆スクラップ", 0, "");
        DebugTrace(kAirSortChannel, line, "航空機戦闘序列変更ﾁｪｯｸ");
    }
    const int turn = m_SinarioHeader.m_nTurn;
    CBaseArray alliedRoute;
    m_BaseArray.CollectAdvanceRouteBases(true, &alliedRoute);
    ForEachBase(alliedRoute, [turn](CBase& base) { base.ScrapObsoleteAircraft(turn); });
    ForEachBase(m_UsMainlandBaseArray, [turn](CBase& base) {
        if (base.m_bWestCoast) base.ScrapObsoleteAircraft(turn);
    });
}

void CTamrelDoc::RetireHomeTypes() {
    if (CCountry* country = m_CountryArray.GetAtOrNull(0))
        country->RetireDatedTypes(m_SinarioHeader.m_nTurn, m_CorpsArray);
}

void CTamrelDoc::ReorderAlliedAirLists() {
    auto reorder = [this](CBase& base) {
        if (base.GetOwner() != kSideJapan) base.SortAlliedAirList(m_AirArray);
    };
    ForEachBase(m_BaseArray, reorder);
    ForEachBase(m_UsMainlandBaseArray, reorder);
}

void CTamrelDoc::EndTurnForBases() {
    ForEachBase(m_BaseArray, [](CBase& base) { base.EndTurn(); });
    ForEachBase(m_UsMainlandBaseArray, [](CBase& base) { base.EndTurn(); });
}

void CTamrelDoc::EndTurnForAlliedShips() { m_ShipArray.ServiceAlliedShips(m_Weather, *this); }

void CTamrelDoc::EndTurnForShips() { m_ShipArray.ResetMovedCounts(); }

void CTamrelDoc::ResetTurnFlags() {
    m_TFArray.ResetTurnFlags();
    m_SFArray.ResetTurnFlags();
    ForEachBase(m_BaseArray, [](CBase& base) { base.ResetTurnFlags(); });
    m_ShipArray.ResetMoved();
}

// --- phase steps

void CTamrelDoc::UpdateBaseMorale() {
    const int japanese = m_SinarioHeader.GetBaseMorale(kSideJapan);
    const int allied = m_SinarioHeader.GetBaseMorale(kSideAllied);
    ForEachBase(m_BaseArray, [&](CBase& base) {
        if (base.GetSide() == kSideJapan)
            base.m_nMorale = japanese;
        else if (base.GetOwner() == kSideAllied)
            base.m_nMorale = allied;
        else
            base.m_nMorale = kNeutralMorale;
    });
}

int CTamrelDoc::LaunchAlliedPatrol() {
    CBaseArray bases;
    m_BaseArray.CollectBySide(kSideAllied, &bases);
    while (bases.GetSize() > 0) {
        auto* base = static_cast<CBase*>(TakeRandom(bases));
        if (!base || !base->CanFlyPatrol(m_Weather)) continue;
        FlaggedTrace(CFUSAAIROPERATION, kAirOperationChannel, "%*s%s哨戒", 0, "", base->GetDisplayName().GetString());
        if (m_pAlliedTurnServices && m_pAlliedTurnServices->LaunchBasePatrol(*base)) return 1;
    }

    CObArray fleets;
    m_TFArray.CollectBySide(kSideAllied, fleets);
    while (fleets.GetSize() > 0) {
        auto* fleet = static_cast<CTF*>(TakeRandom(fleets));
        if (!fleet || !fleet->IsAtSea() || !fleet->CanFlyFloatplanePatrol()) continue;
        if (m_pAlliedTurnServices && m_pAlliedTurnServices->LaunchFleetPatrol(*fleet)) return 1;
    }
    return 0;
}

void CTamrelDoc::RunScheduledTransports() { m_MoveStockArray.ExecuteAll(); }

void CTamrelDoc::RaiseUprising(CBase& base) {
    const int strength = base.GetUprisingStrength();
    // Risings take the place as it stands: no factory or airfield is wrecked in the fighting.
    base.Capture(kSideAllied, false, true, true, *this);
    CCorps* militia = m_CorpsArray.FindByKind(kCorpsKindMilitia);
    if (!militia) return;
    const int slot = base.m_CorpsList.FindOrAdd(militia);
    if (slot >= 0) base.m_CorpsList.AddCount(slot, CCorpsList::kMoved, strength);
}

// --- end of scenario

int CTamrelDoc::CheckScenarioEnd() {
    // A scenario without Tokyo cannot lose it.
    const CBase* tokyo = FindBaseByName("東京");
    if (tokyo && tokyo->GetOwner() != kSideJapan) return ScenarioEnd::kTokyoLost;
    if (m_SinarioHeader.m_nSinarioNumber != kHomeIslandsScenarioId &&
        m_BaseArray.SumHomeFactoryScale() < kMinHomeFactoryScale)
        return ScenarioEnd::kIndustryBroken;
    return m_SinarioHeader.m_nTurn == m_SinarioHeader.m_nLastTurn ? ScenarioEnd::kLastTurn : ScenarioEnd::kGoesOn;
}

void CTamrelDoc::ConvertToCampaign() {
    CSinarioHeader& header = m_SinarioHeader;
    header.m_bCampaignCapable = 0;
    header.m_nPreCampaignId = header.m_nSinarioNumber;
    header.m_nPreCampaignType = header.m_nSinarioType;
    header.m_nSinarioNumber = kCampaignId;
    header.m_nSinarioType = kCampaignType;
    header.m_nFirstTurn = kCampaignFirstTurn;
    header.m_nLastTurn = kCampaignLastTurn;
    header.m_strSinarioName = "大東亜戦争(標準)";
    header.m_nBattleAreaTurn = header.m_nTurn + 1;

    if (GetsCampaignShips(header.m_nPreCampaignType)) {
        ClearShipNameUse();
        CCountry* country = m_CountryArray.GetAtOrNull(kCampaignShipCountry);
        for (const CampaignShip& entry : kCampaignShips) {
            // A class list shorter than the standard one cannot build the later ships.
            CClass* shipClass = m_ClassArray.GetAtOrNull(entry.classIndex);
            if (country && shipClass) CreateAlliedShipAt(entry.poolIndex, shipClass, country);
        }
    }
    header.m_nLandFactorTurn = RandomBelow(110) / 10 + 30;
}
