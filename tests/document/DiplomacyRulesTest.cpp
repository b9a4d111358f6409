// The diplomacy phase's rules on the opening scenario's world: the opening and closing events,
// the country menus, the commands, the mediation and the peace talks, each roll scripted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "document/DiplomacyRules.h"
#include "document/EndingChoice.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/CountryArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/SF.h"
#include "model/SFArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/ShipNameArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/TextHelpers.h"
#include "model/TurnDate.h"
#include "tests/support/BuiltFileLinks.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/TempFolder.h"

namespace diplomacy_rules_test {

// Rows of the menus, as the rules lay them out.
constexpr size_t kMediationRow = 1;       // Britain, China, Australia
constexpr size_t kSovietMediationRow = 2; // USSR
constexpr size_t kThaiAllianceRow = 4;

// Everything one chain showed, OK pressed on every page.
struct DiplomacyChainRun {
    std::vector<std::string> texts;
    std::vector<int> scenes;
    DiplomacyResult last; // the result that ended the chain
    bool Shows(const char* text) const {
        for (const std::string& t : texts)
            if (t == text) return true;
        return false;
    }
};

class DiplomacyRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        const char* env = std::getenv("TAMREL_ASSET_GAME_DIR");
        const std::filesystem::path built = env && *env ? std::filesystem::path(env) : m_saved / "game";
        ASSERT_TRUE(LinkBuiltFile(built / "kvrsnr1.snr", std::filesystem::path(m_folder.Path()) / "kvrsnr1.snr"));
        std::filesystem::current_path(m_folder.Path());
        StoreAppFolder();
        // The scenario's ship names go into the program's pool: the test owns them while it runs
        // and empties the pool after, so no later test finds them there.
        m_bPoolOwned = GetShipNamePool().m_bOwnsElements;
        GetShipNamePool().m_bOwnsElements = 1;
        ASSERT_TRUE(LoadOpeningScenario(doc));
    }
    void TearDown() override {
        GetShipNamePool().DeleteOwnedElements();
        GetShipNamePool().m_bOwnsElements = m_bPoolOwned;
        std::filesystem::current_path(m_saved);
        StoreAppFolder();
        EXPECT_EQ(random.Left(), 0u) << "scripted draws left over";
    }

    CSinarioHeader& H() { return doc.m_SinarioHeader; }
    CBase* Base(const char* name) {
        CBase* base = doc.m_BaseArray.FindByName(name);
        EXPECT_NE(base, nullptr) << name;
        return base;
    }
    void SetRegionOwner(int region, int side) {
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i)
            if (CBase* base = doc.m_BaseArray.GetAtOrNull(i); base && base->m_nRegion == region) base->SetOwner(side);
    }
    // The garrisons on the Soviet border are emptied, so the border counts as weak.
    void WeakenSovietBorder() {
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->m_nRegion != kRegionSoviet) continue;
            for (CBase* neighbour : base->m_pNeighbour)
                if (neighbour && neighbour->GetOwner() == kSideJapan) neighbour->m_CorpsList.Clear();
        }
        ASSERT_TRUE(doc.m_BaseArray.IsSovietFrontWeak(H()));
    }
    // Exactly n Allied bases in the four Pacific regions the US acceptance level counts.
    void SetAlliedPacificBases(int n) {
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base) continue;
            const int r = base->m_nRegion;
            if (r != kRegionPacific1 && r != kRegionPacific2 && r != kRegionPhilippines && r != kRegionNewGuinea)
                continue;
            base->SetOwner(n-- > 0 ? kSideAllied : kSideJapan);
        }
        ASSERT_LE(n, 0) << "not enough Pacific bases";
    }
    // Plays a chain from its first result, pressing OK on every page.
    DiplomacyChainRun Play(CDiplomacyRules& rules, DiplomacyResult result) {
        DiplomacyChainRun run;
        for (int guard = 0; result.next == DiplomacyNext::kShowPage && guard < 50; ++guard) {
            run.texts.emplace_back(result.text.GetString());
            run.scenes.push_back(result.scene);
            result = rules.AfterOk(result.scene);
        }
        run.last = result;
        return run;
    }
    // A whole diplomacy phase in which the player does nothing.
    void IdlePhase(DiplomacyChainRun* opening = nullptr, DiplomacyChainRun* closing = nullptr) {
        CDiplomacyRules rules(doc, random);
        const DiplomacyChainRun open = Play(rules, rules.BeginOpening());
        const DiplomacyChainRun close = Play(rules, rules.BeginClosing());
        if (opening) *opening = open;
        if (closing) *closing = close;
    }
    int HistoryCount() { return doc.m_HistoryArray.GetSize(); }
    const CHistory* LastHistory() { return doc.m_HistoryArray.GetAtOrNull(doc.m_HistoryArray.GetSize() - 1); }
    CShip* FirstJapaneseShip() {
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            if (CShip* ship = doc.m_ShipArray.GetAtOrNull(i); ship && ship->m_nAllegiance == kSideJapan) return ship;
        return nullptr;
    }

    const std::filesystem::path m_saved = std::filesystem::current_path();
    int m_bPoolOwned = 0;
    TempFolder m_folder;
    CTamrelDoc doc;
    CScriptedRandomSource random;
};

TEST_F(DiplomacyRulesTest, AQuietOpeningTurnGivesTheMapAtOnceAndEndsThePhaseWithoutAPage) {
    // The first turn of the war: no offer, no request, no declaration is due.
    CDiplomacyRules rules(doc, random);
    const DiplomacyResult opening = rules.BeginOpening();
    EXPECT_EQ(opening.next, DiplomacyNext::kMapActive);
    EXPECT_TRUE(opening.cursorToEndButton);
    EXPECT_FALSE(rules.OpeningEventShown());
    EXPECT_EQ(rules.BeginClosing().next, DiplomacyNext::kPhaseDone);
    // Free India does not exist yet; every other button is usable.
    for (int country = 0; country < 9; ++country)
        EXPECT_EQ(rules.ButtonReason(country), country == kCountryFreeIndia ? DiplomacyReason::kFreeIndiaNotFormed : 0)
            << country;
}

TEST_F(DiplomacyRulesTest, SovietEventsWaitForATurnWithoutEuropeanNews) {
    WeakenSovietBorder();
    struct Case {
        int turn;
        bool entry;
    };
    // 1942 February period 5 brings European news; period 4 does not.
    for (const Case c : {Case{24, false}, Case{23, true}}) {
        H().m_nTurn = c.turn;
        H().m_bSovietTreatyBroken = 0;
        DiplomacyChainRun run;
        IdlePhase(&run);
        EXPECT_EQ(run.Shows("外相\n「ソ連政府が一方的に日ソ中立条約の破棄を通告してきました！」"), c.entry) << c.turn;
        EXPECT_EQ(H().m_bSovietTreatyBroken, c.entry ? 1 : 0) << c.turn;
    }
}

TEST_F(DiplomacyRulesTest, TheSovietEntryTakesThreePhasesOfAWeakBorder) {
    WeakenSovietBorder();
    H().m_nTurn = 23;
    const char* stages[] = {
        "外相\n「ソ連政府が一方的に日ソ中立条約の破棄を通告してきました！」",
        "外相\n「ソ連政府が突如として国交を断絶してまいりました。」",
        "ソ連大使\n「我国は連合国の１カ国としての義務に基づきこれより貴国に対し宣戦を布告いたします。」",
    };
    const int historyTypes[] = {12, 13, 14};
    for (int phase = 0; phase < 3; ++phase) {
        const int before = HistoryCount();
        DiplomacyChainRun run;
        IdlePhase(&run);
        ASSERT_FALSE(run.texts.empty()) << phase;
        EXPECT_EQ(run.texts.front(), stages[phase]) << phase;
        EXPECT_EQ(run.scenes.front(), kSceneSovietEvent);
        ASSERT_EQ(HistoryCount(), before + 1);
        EXPECT_EQ(LastHistory()->m_nType, historyTypes[phase]);
        EXPECT_EQ(H().m_anCountryState[kCountrySoviet], phase < 2 ? kStateNeutral : kStateAllied);
    }
    EXPECT_EQ(H().m_bSovietWar, 1);
    EXPECT_EQ(Base("ｲﾙｸｰﾂｸ")->GetOwner(), kSideAllied);
    // At war the entry is over; no offer either, since no Siberian base is Japanese.
    DiplomacyChainRun fourth;
    IdlePhase(&fourth);
    EXPECT_TRUE(fourth.texts.empty());
}

TEST_F(DiplomacyRulesTest, AnUnansweredFirstSovietOfferMakesTheGermanSovietPeaceUntilApril1945) {
    struct Case {
        int turn;
        bool germanPeace;
        const char* closing;
    };
    const Case cases[] = {
        // 1945 April period 7 (periods 8 and 9 bring European news).
        {DateToTurn(1945, 4, 7), true,
         "外相\n「大変です！ソ連政府は我国との交渉に失敗した為、あろう事か屈辱的な条件でドイツと講和を結びました。\n"
         "欧州東部戦線に展開するソ連軍が大挙して極東方面へ増援されると思われます。」"},
        {DateToTurn(1945, 4, 10), false, "外相\n「ソ連政府は和平交渉を諦めた模様です。」"},
    };
    for (const Case& c : cases) {
        H().m_nTurn = c.turn;
        H().m_anCountryState[kCountrySoviet] = kStateAllied;
        H().m_bSovietWar = 1;
        H().m_bGermanSovietPeace = 0;
        std::fill(std::begin(H().m_abSovietTalks), std::end(H().m_abSovietTalks), 0);
        Base("ﾁﾀ")->SetOwner(kSideJapan);
        DiplomacyChainRun opening;
        DiplomacyChainRun closing;
        IdlePhase(&opening, &closing);
        EXPECT_TRUE(opening.Shows("外相\n「ソ連政府が和平交渉を求めてきております。」")) << c.turn;
        ASSERT_FALSE(closing.texts.empty()) << c.turn;
        EXPECT_EQ(closing.texts.front(), c.closing) << c.turn;
        EXPECT_EQ(closing.scenes.front(), kSceneSovietLapse);
        EXPECT_EQ(H().m_bGermanSovietPeace, c.germanPeace ? 1 : 0) << c.turn;
        // No further offer comes either way.
        EXPECT_EQ(H().m_abSovietTalks[2], 1) << c.turn;
    }
}

TEST_F(DiplomacyRulesTest, AnAcceptedSovietPeaceDemilitarisesAndSettlesAfterTenPhases) {
    H().m_nTurn = 23;
    H().m_anCountryState[kCountrySoviet] = kStateAllied;
    H().m_bSovietWar = 1;
    Base("ﾁﾀ")->SetOwner(kSideJapan);
    {
        CDiplomacyRules rules(doc, random);
        Play(rules, rules.BeginOpening());
        // The second and third terms need the later offers.
        EXPECT_EQ(rules.MenuReasons(kCountrySoviet),
                  (std::vector<int>{DiplomacyReason::kNotNeutralWar, 0, DiplomacyReason::kMediatorAtWar, 0}));
        const DiplomacyResult answer = rules.PeaceTalks(kCountrySoviet, 0);
        ASSERT_EQ(answer.next, DiplomacyNext::kShowPage);
        EXPECT_EQ(answer.scene, kSceneCommandAnswer);
        EXPECT_EQ(std::string(answer.text.GetString()).rfind("ソ連代表\n「いいでしょう、我々も平和を望みます。」", 0),
                  0u);
        EXPECT_EQ(LastHistory()->m_nType, 15);
        EXPECT_EQ(LastHistory()->m_bTreaty, 1);
        EXPECT_EQ(rules.ButtonReason(kCountrySoviet), DiplomacyReason::kUsed);
        // The end of the phase says nothing of an abandoned offer.
        EXPECT_TRUE(Play(rules, rules.BeginClosing()).texts.empty());
    }
    EXPECT_EQ(H().m_anCountryState[kCountrySoviet], kStateNeutral);
    EXPECT_EQ(H().m_bJapanSovietTreaty, 1);
    EXPECT_EQ(H().m_bGermanSovietPeace, 0);
    EXPECT_EQ(Base("ﾁﾀ")->GetOwner(), kSideDemilitarised);
    EXPECT_EQ(Base("ﾊﾙﾋﾟﾝ")->GetOwner(), kSideDemilitarised);
    for (int phase = 1; phase < 10; ++phase) {
        DiplomacyChainRun run;
        IdlePhase(&run);
        EXPECT_TRUE(run.texts.empty()) << phase;
    }
    DiplomacyChainRun tenth;
    IdlePhase(&tenth);
    ASSERT_EQ(tenth.texts.size(), 1u);
    EXPECT_EQ(tenth.texts.front(),
              "外相\n「日ソ不戦条約に従い現在、非武装化されている全根拠地での撤兵期間が終了しました。\n"
              "よって中立国の領有となる非武装根拠地に残留する日本軍部隊は武装解除され艦艇は接収されます。」");
    // The mildest terms give all of Siberia back; Manchuria returns to Japan.
    EXPECT_EQ(Base("ﾁﾀ")->GetOwner(), kSideNeutral);
    EXPECT_EQ(Base("ﾊﾙﾋﾟﾝ")->GetOwner(), kSideJapan);
}

TEST_F(DiplomacyRulesTest, AnUnansweredAidRequestCostsTwentyToTwentyFiveAndCanBringTheGovernmentDown) {
    struct Case {
        int country;
        int relation;
        int roll;
        const char* closing; // null: the government falls
    };
    const Case cases[] = {
        {kCountryThailand, 60, 0, "外相\n「援助要請を却下した為、タイの親日度が40に低下した模様です。」"},
        {kCountryThailand, 60, 5, "外相\n「援助要請を却下した為、タイの親日度が35に低下した模様です。」"},
        {kCountryThailand, 22, 2, nullptr},
        {kCountryManchukuo, 55, 5, "外相\n「援助要請を却下した為、満州の親日度が30に低下した模様です。」"},
        {kCountryIndochina, 21, 1, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_anProJapan[c.country] = c.relation;
        if (c.country == kCountryThailand) {
            H().m_anCountryState[kCountryThailand] = 0;
            SetRegionOwner(kRegionThailand, kSideJapan);
            H().m_nTurn = DateToTurn(1942, 1, 2);
        } else if (c.country == kCountryManchukuo) {
            H().m_nTurn = DateToTurn(1942, 2, 6);
        } else {
            H().m_nTurn = DateToTurn(1942, 1, 3);
        }
        random.Push({79, c.roll});
        const int before = HistoryCount();
        DiplomacyChainRun opening;
        DiplomacyChainRun closing;
        IdlePhase(&opening, &closing);
        ASSERT_EQ(opening.texts.size(), 1u) << c.country;
        ASSERT_EQ(closing.texts.size(), 1u) << c.country;
        if (c.closing) {
            EXPECT_EQ(closing.texts.front(), c.closing);
            EXPECT_EQ(H().m_anCountryState[c.country], 0);
            EXPECT_EQ(HistoryCount(), before);
            continue;
        }
        EXPECT_EQ(H().m_anProJapan[c.country], 0);
        EXPECT_EQ(H().m_anCountryState[c.country], kStateAllied) << c.country;
        EXPECT_EQ(closing.texts.front(), c.country == kCountryThailand ? "外相\n「タイの親日政権が失脚致しました。」"
                                                                       : "外相\n「仏印の親日政権が失脚致しました。」");
        ASSERT_EQ(HistoryCount(), before + 1);
        EXPECT_EQ(LastHistory()->m_nType, c.country == kCountryThailand ? 22 : 24);
        EXPECT_FALSE(c.country == kCountryThailand ? doc.m_ShipArray.HasNeutralThaiShips()
                                                   : doc.m_ShipArray.HasNeutralFrenchShips());
    }
}

TEST_F(DiplomacyRulesTest, AnAidRequestComesOnlyWithARollBelowEighty) {
    H().m_nTurn = DateToTurn(1942, 2, 6);
    random.Push({80});
    DiplomacyChainRun opening;
    IdlePhase(&opening);
    EXPECT_TRUE(opening.texts.empty());
}

TEST_F(DiplomacyRulesTest, ThailandStillNeutralAtTheEndOfItsDecemberPhaseJoinsTheAllies) {
    struct Case {
        int period;
        bool joins;
    };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_nTurn = DateToTurn(1941, 12, c.period);
        if (c.period == 4) random.Push({99}); // French Indochina's aid request is due and fails
        CDiplomacyRules rules(doc, random);
        Play(rules, rules.BeginOpening());
        const DiplomacyChainRun closing = Play(rules, rules.BeginClosing());
        EXPECT_EQ(closing.Shows("タイ大使\n「我国はこれより連合国陣営に参加し日本帝国へ宣戦を布告する。」"), c.joins);
        EXPECT_EQ(H().m_anCountryState[kCountryThailand], c.joins ? kStateAllied : kStateNeutral);
        EXPECT_EQ(Base("ﾊﾞﾝｺｸ")->GetOwner(), c.joins ? kSideAllied : kSideNeutral);
        // No alliance after that.
        CDiplomacyRules next(doc, random);
        EXPECT_EQ(next.MenuReasons(kCountryThailand)[kThaiAllianceRow],
                  c.joins ? DiplomacyReason::kNotNeutralAlliance : 0);
    }
}

TEST_F(DiplomacyRulesTest, TheThaiAllianceOnTheFirstDecemberDaysHangsOnARoll) {
    struct Case {
        int period;
        std::vector<int> rolls;
        bool allied;
    };
    const Case cases[] = {{3, {60}, false}, {3, {59}, true}, {5, {}, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_nTurn = DateToTurn(1941, 12, c.period);
        for (int roll : c.rolls)
            random.Push({roll});
        CDiplomacyRules rules(doc, random);
        const DiplomacyResult answer = rules.Command(kCountryThailand, DiplomacyCommand::kAlliance);
        ASSERT_EQ(answer.next, DiplomacyNext::kShowPage);
        EXPECT_EQ(answer.text, c.allied
                                   ? "タイ大使\n「我国としても望むところです。是非、同盟を結びましょう。」"
                                   : "タイ大使\n「本国からの指示がないので私の一存ではなんともご返答できかねます。」");
        EXPECT_EQ(H().m_anCountryState[kCountryThailand], c.allied ? 0 : kStateNeutral);
        EXPECT_EQ(Base("ﾊﾞﾝｺｸ")->GetOwner(), c.allied ? kSideJapan : kSideNeutral);
        EXPECT_EQ(rules.ButtonReason(kCountryThailand), DiplomacyReason::kUsed);
    }
}

TEST_F(DiplomacyRulesTest, TheBritishOfferNeedsFreeIndiaInPlaceAndDelhiHeld) {
    struct Case {
        int freeIndia;
        int delhiOwner;
        bool offer;
    };
    const Case cases[] = {{0, kSideJapan, true}, {5, kSideJapan, false}, {0, kSideAllied, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_anCountryState[kCountryFreeIndia] = c.freeIndia;
        Base("ｼﾝｶﾞﾎﾟｰﾙ")->SetOwner(kSideJapan);
        Base("ﾃﾞﾘｰ")->SetOwner(c.delhiOwner);
        CDiplomacyRules rules(doc, random);
        const DiplomacyChainRun opening = Play(rules, rules.BeginOpening());
        EXPECT_EQ(opening.Shows("外相\n「英国政府が和平交渉を求めてきております。」"), c.offer);
        EXPECT_EQ(rules.MenuReasons(kCountryBritain).front(), c.offer ? 0 : DiplomacyReason::kNoPeaceOffer);
        const DiplomacyChainRun closing = Play(rules, rules.BeginClosing());
        EXPECT_EQ(closing.Shows("外相\n「英国政府は和平交渉を諦めた模様です。」"), c.offer);
    }
}

TEST_F(DiplomacyRulesTest, BritainAcceptsOnlyTheMildestTerms) {
    struct Case {
        int terms;
        bool accepted;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_anCountryState[kCountryFreeIndia] = 0;
        Base("ｼﾝｶﾞﾎﾟｰﾙ")->SetOwner(kSideJapan);
        Base("ﾃﾞﾘｰ")->SetOwner(kSideJapan);
        CDiplomacyRules rules(doc, random);
        Play(rules, rules.BeginOpening());
        const DiplomacyResult answer = rules.PeaceTalks(kCountryBritain, c.terms);
        const std::string text = answer.text.GetString();
        EXPECT_EQ(text.rfind(c.accepted ? "英国代表\n「いいでしょう、我々も平和を望みます。」"
                                        : "英国代表\n「冗談ではない！そのような条件は受け入れかねますな。」",
                             0),
                  0u);
        EXPECT_EQ(LastHistory()->m_nType, 17);
        EXPECT_EQ(LastHistory()->m_bTreaty, c.accepted ? 1 : 0);
        EXPECT_EQ(H().m_anCountryState[kCountryBritain], c.accepted ? kStateNeutral : kStateAllied);
        EXPECT_EQ(H().m_bJapanBritainTreaty, c.accepted ? 1 : 0);
        EXPECT_EQ(Base("ﾃﾞﾘｰ")->GetOwner(), c.accepted ? kSideDemilitarised : kSideJapan);
        // Either way the offer does not lapse at the end: it was answered.
        EXPECT_FALSE(Play(rules, rules.BeginClosing()).Shows("外相\n「英国政府は和平交渉を諦めた模様です。」"));
    }
}

TEST_F(DiplomacyRulesTest, TheMediationChanceFollowsTheTreatiesJapanHolds) {
    struct Case {
        bool soviet, britain, china, australia, noAlliedBase;
        int ussr, uk, prc, aus;
    };
    const Case cases[] = {
        {false, false, false, false, false, 10, 30, 10, 10},    {true, false, false, false, false, 30, 60, 20, 20},
        {false, true, false, false, false, 30, 30, 20, 20},     {true, true, true, true, false, 90, 100, 40, 40},
        {false, false, false, false, true, 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_bJapanSovietTreaty = c.soviet;
        H().m_bJapanBritainTreaty = c.britain;
        H().m_bJapanChinaTreaty = c.china;
        H().m_bJapanAustraliaTreaty = c.australia;
        if (c.noAlliedBase)
            for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i)
                if (CBase* base = doc.m_BaseArray.GetAtOrNull(i); base && base->GetOwner() == kSideAllied)
                    base->SetOwner(kSideJapan);
        CDiplomacyRules rules(doc, random);
        EXPECT_EQ(rules.MediationChance(kCountrySoviet), c.ussr);
        EXPECT_EQ(rules.MediationChance(kCountryBritain), c.uk);
        EXPECT_EQ(rules.MediationChance(kCountryChina), c.prc);
        EXPECT_EQ(rules.MediationChance(kCountryAustralia), c.aus);
    }
}

TEST_F(DiplomacyRulesTest, TheUsAcceptanceLevelFollowsTheWarWillAndThePacificBases) {
    struct Case {
        int will;
        int pacific;
        int level;
    };
    const Case cases[] = {{50, 0, 5}, {59, 4, 1}, {60, 0, 4}, {85, 1, 1}, {95, 0, 1}, {95, 1, 0}, {20, 5, 0}};
    for (const Case& c : cases) {
        H().m_nUsWarWill = c.will;
        SetAlliedPacificBases(c.pacific);
        CDiplomacyRules rules(doc, random);
        EXPECT_EQ(rules.UsAcceptanceLevel(), c.level) << c.will << " " << c.pacific;
    }
}

TEST_F(DiplomacyRulesTest, TheForeignMinisterWarnsAtLevelZero) {
    // The opening scenario's Pacific is Allied: level 0, and the Soviet chance is 10 %.
    CDiplomacyRules rules(doc, random);
    ASSERT_EQ(rules.UsAcceptanceLevel(), 0);
    CString expected =
        "外相\n「仲介国がソ連の場合、米国が交渉に応じる可能性は10％に過ぎませんし、米国との講和が成立する可能性"
        "は殆どありません。よって現在はまだ時期尚早と思われます。」\n\n仲介依頼をしますか？";
    WrapJapaneseText(expected, 40, FALSE);
    EXPECT_EQ(rules.MediationQuestion(kCountrySoviet), expected);
    // At level 1 or 2 the doubled phrase is not there.
    SetAlliedPacificBases(3);
    CDiplomacyRules later(doc, random);
    ASSERT_EQ(later.UsAcceptanceLevel(), 2);
    CString question = later.MediationQuestion(kCountrySoviet);
    question.Replace("\n", "");
    EXPECT_GE(question.Find("米国との講和はなんとか成立するかと思われます"), 0);
}

TEST_F(DiplomacyRulesTest, TheUnitedStatesAcceptsTermsUpToItsLevelAndNeverTheSixth) {
    struct Case {
        int pacific; // level 5 - this at war will 50
        int terms;
        bool accepted;
    };
    const Case cases[] = {{0, 6, false}, {0, 5, true}, {4, 1, true}, {4, 2, false}, {5, 1, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        SetAlliedPacificBases(c.pacific);
        H().m_bJapanUsPeace = 1;
        H().m_nMediatingCountry = kCountryBritain;
        CDiplomacyRules rules(doc, random);
        EXPECT_EQ(rules.MenuReasons(kCountryUsa).front(), DiplomacyReason::kNoPeaceOffer);
        const DiplomacyChainRun opening = Play(rules, rules.BeginOpening());
        ASSERT_TRUE(opening.Shows("外相\n「遂に米国が和平交渉に応じてまいりました。」"));
        EXPECT_EQ(H().m_bJapanUsPeace, 0);
        EXPECT_EQ(rules.MenuReasons(kCountryUsa), (std::vector<int>{0, 0, 0}));
        // Mediation is closed while the talks are on.
        EXPECT_EQ(rules.MenuReasons(kCountrySoviet)[kSovietMediationRow], DiplomacyReason::kMediationPending);
        const DiplomacyResult answer = rules.PeaceTalks(kCountryUsa, c.terms);
        if (c.accepted) {
            EXPECT_EQ(answer.next, DiplomacyNext::kUsPeace);
            EXPECT_EQ(H().m_nJapanUsValue, c.terms);
            EXPECT_EQ(ChooseEnding(H(), doc.m_BaseArray, EndingKind::kPeace).ending, 10 + c.terms);
            continue;
        }
        ASSERT_EQ(answer.next, DiplomacyNext::kShowPage);
        EXPECT_EQ(answer.text, "米国代表\n「冗談ではない！そのような条件は受け入れかねますな。」");
        EXPECT_EQ(rules.ButtonReason(kCountryUsa), DiplomacyReason::kUsed);
        EXPECT_EQ(H().m_nJapanUsValue, 0);
        // Rejected talks are not abandoned ones.
        EXPECT_TRUE(Play(rules, rules.BeginClosing()).texts.empty());
        EXPECT_EQ(H().m_bJapanUsStoodUp, 0);
    }
}

TEST_F(DiplomacyRulesTest, UsTalksLeftUntakenCloseEveryMediation) {
    H().m_bJapanUsPeace = 1;
    DiplomacyChainRun closing;
    IdlePhase(nullptr, &closing);
    ASSERT_EQ(closing.texts.size(), 1u);
    EXPECT_EQ(closing.texts.front(), "外相\n「もはやどの国も米国との和平の仲介をしてはくれないでしょう。」");
    EXPECT_EQ(H().m_bJapanUsStoodUp, 1);
    CDiplomacyRules rules(doc, random);
    const DiplomacyResult refusal = rules.RequestMediation(kCountrySoviet);
    EXPECT_EQ(refusal.text, "ソ連大使\n「その様な依頼は到底、御受け致しかねますな。」");
    // A refusal leaves the button usable.
    EXPECT_EQ(rules.ButtonReason(kCountrySoviet), 0);
}

TEST_F(DiplomacyRulesTest, ASecondMediationOnTheSameScreenIsRefusedWith264) {
    struct Case {
        int roll;
        const char* nextPhase;
    };
    const Case cases[] = {{9, "外相\n「遂に米国が和平交渉に応じてまいりました。」"},
                          {10, "外相\n「ソ連による対米和平交渉の仲介は失敗に終わったようです。」"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        random.Push({c.roll});
        {
            CDiplomacyRules rules(doc, random);
            const DiplomacyResult answer = rules.RequestMediation(kCountrySoviet);
            EXPECT_EQ(answer.text, "ソ連大使\n「どの様な結果になるか判りませんがとりあえず御引受けしましょう。」");
            EXPECT_EQ(rules.ButtonReason(kCountrySoviet), DiplomacyReason::kUsed);
            EXPECT_EQ(H().m_nMediatingCountry, kCountrySoviet);
            for (int country : {kCountryBritain, kCountryChina, kCountryAustralia})
                EXPECT_EQ(rules.MenuReasons(country)[kMediationRow], DiplomacyReason::kMediationPending) << country;
            EXPECT_EQ(rules.MenuReasons(kCountrySoviet)[kSovietMediationRow], DiplomacyReason::kMediationPending);
            EXPECT_EQ(rules.RequestMediation(kCountryBritain).next, DiplomacyNext::kUnchanged);
            Play(rules, rules.BeginClosing());
        }
        DiplomacyChainRun opening;
        CDiplomacyRules next(doc, random);
        opening = Play(next, next.BeginOpening());
        EXPECT_TRUE(opening.Shows(c.nextPhase)) << c.roll;
        // One request per mediator and game.
        EXPECT_EQ(next.MenuReasons(kCountrySoviet)[kSovietMediationRow],
                  c.roll < 10 ? DiplomacyReason::kMediationPending : DiplomacyReason::kMediationAskedBefore);
        EXPECT_EQ(H().m_nMediatingCountry, c.roll < 10 ? kCountrySoviet : 0);
    }
}

TEST_F(DiplomacyRulesTest, TakingIndochinasShipsAtRelationTwentyOrLessBringsTheGovernmentDown) {
    struct Case {
        int relation;
        const char* answer; // null: the government falls
    };
    const Case cases[] = {{30, "外相\n「仏印の親日度が10に低下した模様です。」"}, {20, nullptr}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_anProJapan[kCountryIndochina] = c.relation;
        random.Push({0});
        CDiplomacyRules rules(doc, random);
        ASSERT_EQ(rules.MenuReasons(kCountryIndochina), (std::vector<int>{0, DiplomacyReason::kNoAidRequest, 0, 0}));
        const DiplomacyResult taken = rules.Command(kCountryIndochina, DiplomacyCommand::kTakeOverShips);
        EXPECT_EQ(taken.text, "サンジャック在泊の仏印海軍艦艇が日本海軍へ編入されました");
        ASSERT_EQ(taken.scene, kSceneIndochinaShipsTaken);
        EXPECT_FALSE(doc.m_ShipArray.HasNeutralFrenchShips());
        const DiplomacyResult fall = rules.AfterOk(taken.scene);
        EXPECT_EQ(fall.scene, kSceneCommandAnswer);
        EXPECT_EQ(fall.text, c.answer ? c.answer : "外相\n「仏印の親日政権が失脚致しました。」");
        EXPECT_EQ(H().m_anCountryState[kCountryIndochina], c.answer ? 0 : kStateAllied);
        EXPECT_EQ(rules.AfterOk(fall.scene).next, DiplomacyNext::kMapActive);
        EXPECT_EQ(rules.ButtonReason(kCountryIndochina), DiplomacyReason::kUsed);
    }
}

TEST_F(DiplomacyRulesTest, EachCountryTakesOneCommandAPhase) {
    CDiplomacyRules rules(doc, random);
    // Closing the menu, declining the ship choice: nothing is used up.
    EXPECT_EQ(rules.Command(kCountryManchukuo, DiplomacyCommand::kCancel).next, DiplomacyNext::kUnchanged);
    EXPECT_EQ(rules.ButtonReason(kCountryManchukuo), 0);
    const DiplomacyResult annexed = rules.Command(kCountryManchukuo, DiplomacyCommand::kAnnex);
    EXPECT_EQ(annexed.text, "外相\n「満州を併合したことにより、米国民の戦意が高揚したとの報告を受けました。」");
    EXPECT_EQ(H().m_anCountryState[kCountryManchukuo], 3);
    EXPECT_EQ(H().m_nUsWarWill, 60);
    EXPECT_EQ(LastHistory()->m_nType, 20);
    EXPECT_EQ(rules.ButtonReason(kCountryManchukuo), DiplomacyReason::kUsed);
    // A second command of the same country does nothing.
    EXPECT_EQ(rules.Command(kCountryManchukuo, DiplomacyCommand::kAnnex).next, DiplomacyNext::kUnchanged);
    EXPECT_EQ(H().m_nUsWarWill, 60);
    // A refused row does nothing either and leaves the button usable.
    EXPECT_EQ(rules.Command(kCountryThailand, DiplomacyCommand::kAnnex).next, DiplomacyNext::kUnchanged);
    EXPECT_EQ(rules.ButtonReason(kCountryThailand), 0);
    // A cancelled peace dialog uses the command up.
    rules.CancelPeaceTalks(kCountryChina);
    EXPECT_EQ(rules.ButtonReason(kCountryChina), DiplomacyReason::kUsed);
}

TEST_F(DiplomacyRulesTest, AidHandsThePickedShipOverAndAnswersTheRequest) {
    H().m_anCountryState[kCountryThailand] = 0;
    SetRegionOwner(kRegionThailand, kSideJapan);
    H().m_nTurn = DateToTurn(1942, 1, 2);
    random.Push({0});
    CDiplomacyRules rules(doc, random);
    Play(rules, rules.BeginOpening());
    CShip* ship = FirstJapaneseShip();
    ASSERT_NE(ship, nullptr);
    const int ships = doc.m_ShipArray.GetSize();
    EXPECT_EQ(rules.GiveAid(kCountryThailand, nullptr).next, DiplomacyNext::kUnchanged);
    EXPECT_EQ(rules.ButtonReason(kCountryThailand), 0);
    EXPECT_EQ(rules.GiveAid(kCountryThailand, ship).next, DiplomacyNext::kMapActive);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), ships - 1);
    EXPECT_EQ(rules.ButtonReason(kCountryThailand), DiplomacyReason::kUsed);
    // The request is answered: no relation falls at the end.
    EXPECT_TRUE(Play(rules, rules.BeginClosing()).texts.empty());
    EXPECT_EQ(H().m_anProJapan[kCountryThailand], 70);
}

TEST_F(DiplomacyRulesTest, AShipRemovedAfterItWasPickedChangesNothing) {
    H().m_anCountryState[kCountryThailand] = 0;
    SetRegionOwner(kRegionThailand, kSideJapan);
    H().m_nTurn = DateToTurn(1942, 1, 2);
    random.Push({0, 0});
    CDiplomacyRules rules(doc, random);
    Play(rules, rules.BeginOpening());
    CShip* picked = FirstJapaneseShip();
    ASSERT_NE(picked, nullptr);
    doc.RemoveShip(picked); // sunk or scrapped between the pick and the transfer
    const int ships = doc.m_ShipArray.GetSize();
    EXPECT_EQ(rules.GiveAid(kCountryThailand, picked).next, DiplomacyNext::kUnchanged);
    EXPECT_EQ(doc.m_ShipArray.GetSize(), ships);
    EXPECT_EQ(rules.ButtonReason(kCountryThailand), 0);
    // The request still stands unanswered.
    EXPECT_TRUE(Play(rules, rules.BeginClosing())
                    .Shows("外相\n「援助要請を却下した為、タイの親日度が50に低下した模様です。」"));
}

TEST_F(DiplomacyRulesTest, FreeIndiaAsksForRecognitionOnceTheLeaderHasComeAndSingaporeIsHeld) {
    struct Case {
        bool recognise;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_bIndianLeaderVisit = 1;
        Base("ｼﾝｶﾞﾎﾟｰﾙ")->SetOwner(kSideJapan);
        CDiplomacyRules rules(doc, random);
        const DiplomacyChainRun opening = Play(rules, rules.BeginOpening());
        EXPECT_TRUE(opening.Shows("外相\n「インド独立運動の志士が仮政府樹立の承認を要請しております。」"));
        EXPECT_FALSE(opening.last.cursorToEndButton);
        EXPECT_EQ(rules.ButtonReason(kCountryFreeIndia), 0);
        if (c.recognise) {
            EXPECT_EQ(rules.Command(kCountryFreeIndia, DiplomacyCommand::kRecognise).next, DiplomacyNext::kMapActive);
            EXPECT_EQ(LastHistory()->m_nType, 26);
        }
        const DiplomacyChainRun closing = Play(rules, rules.BeginClosing());
        EXPECT_EQ(closing.Shows("外相\n「我国が承認しなかった為自由インド仮政府の樹立は失敗した模様です。」"),
                  !c.recognise);
        EXPECT_EQ(H().m_anCountryState[kCountryFreeIndia], c.recognise ? 0 : 5);
        EXPECT_EQ(H().m_bIndianLeaderVisit, 0);
    }
}

TEST_F(DiplomacyRulesTest, BombingTheUsMainlandAngersFirstAndDespairsWhenTheWestIsInRuins) {
    H().m_bStrategicBombing = 1;
    DiplomacyChainRun closing;
    IdlePhase(nullptr, &closing);
    ASSERT_EQ(closing.scenes, std::vector<int>{kSceneBombingAnger});
    EXPECT_EQ(H().m_nUsWarWill, 60);
    for (int i = 0; i < doc.m_UsMainlandBaseArray.GetSize(); ++i)
        if (CBase* base = doc.m_UsMainlandBaseArray.GetAtOrNull(i)) base->m_nFactoryScale = 0;
    IdlePhase(nullptr, &closing);
    ASSERT_EQ(closing.scenes, std::vector<int>{kSceneBombingDespair});
    EXPECT_EQ(closing.texts.front(),
              "外相\n「我軍による徹底的な米本土戦略爆撃によって米国民の戦意は大幅に低下した模様です。」");
    EXPECT_EQ(H().m_nUsWarWill, 20);
    EXPECT_EQ(closing.last.next, DiplomacyNext::kPhaseDone);
    IdlePhase(nullptr, &closing);
    EXPECT_TRUE(closing.texts.empty());
}

TEST_F(DiplomacyRulesTest, OpeningEventsFollowTheBasesHeldAndTheDate) {
    struct Case {
        const char* what;
        void (*setUp)(DiplomacyRulesTest&);
        const char* text; // null: no page
        int scene;
    };
    const Case cases[] = {
        {"China with Chongqing", [](DiplomacyRulesTest& t) { t.Base("重慶")->SetOwner(kSideJapan); },
         "外相\n「中国政府が和平交渉を求めてきております。」", kSceneChineseEvent},
        {"China's second offer with Chengdu",
         [](DiplomacyRulesTest& t) {
             t.Base("成都")->SetOwner(kSideJapan);
             t.H().m_abChinaTalks[0] = 1;
         },
         "外相\n「中国政府が和平交渉を求めてきております。」", kSceneChineseEvent},
        {"Australia with the islands and the British treaty",
         [](DiplomacyRulesTest& t) {
             t.H().m_bJapanBritainTreaty = 1;
             for (const char* name : {"ﾆｭｰｶﾚﾄﾞﾆｱ", "ﾌｨｼﾞｰ", "ｻﾓｱ"})
                 t.Base(name)->SetOwner(kSideJapan);
         },
         "外相\n「濠州政府が和平交渉を求めてきております。」", kSceneAustralianEvent},
        {"Australia without the British treaty",
         [](DiplomacyRulesTest& t) {
             for (const char* name : {"ﾆｭｰｶﾚﾄﾞﾆｱ", "ﾌｨｼﾞｰ", "ｻﾓｱ"})
                 t.Base(name)->SetOwner(kSideJapan);
         },
         nullptr, 0},
        {"Manchuria lost", [](DiplomacyRulesTest& t) { t.SetRegionOwner(kRegionManchuria, kSideAllied); },
         "外相\n「満州の親日政権が失脚致しました。」", kSceneManchukuoEvent},
        {"Manchuria demilitarised",
         [](DiplomacyRulesTest& t) { t.SetRegionOwner(kRegionManchuria, kSideDemilitarised); }, nullptr, 0},
        {"the Potsdam declaration", [](DiplomacyRulesTest& t) { t.H().m_nTurn = DateToTurn(1945, 7, 10); },
         "外相\n「連合国がポツダム宣言を発表いたしました。\n宣言によれば降伏した場合でも国家の存続は認めるとあります。"
         "」",
         kSceneAlliedDeclaration},
        {"a failed mediation", [](DiplomacyRulesTest& t) { t.H().m_nMediatingCountry = kCountryAustralia; },
         "外相\n「濠州による対米和平交渉の仲介は失敗に終わったようです。」", kSceneUsOffer},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        c.setUp(*this);
        CDiplomacyRules rules(doc, random);
        const DiplomacyChainRun run = Play(rules, rules.BeginOpening());
        if (!c.text) {
            EXPECT_TRUE(run.texts.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(run.texts.size(), 1u) << c.what;
        EXPECT_EQ(run.texts.front(), c.text) << c.what;
        EXPECT_EQ(run.scenes.front(), c.scene) << c.what;
        EXPECT_EQ(run.last.next, DiplomacyNext::kMapActive);
        EXPECT_FALSE(run.last.cursorToEndButton) << c.what;
    }
    // The fallen government's button tells why it is closed on the next screen.
    EXPECT_EQ(H().m_anCountryState[kCountryManchukuo], 0);
    SetRegionOwner(kRegionManchuria, kSideAllied);
    IdlePhase();
    EXPECT_EQ(LastHistory()->m_nType, 23);
    CDiplomacyRules next(doc, random);
    EXPECT_EQ(next.ButtonReason(kCountryManchukuo), DiplomacyReason::kManchukuoFallen);
}

TEST_F(DiplomacyRulesTest, TheBritishPeaceEmptiesTheBritishTheatreFleetsAndCallsTheIndianOceanBoatsHome) {
    H().m_anCountryState[kCountryFreeIndia] = 0;
    Base("ｼﾝｶﾞﾎﾟｰﾙ")->SetOwner(kSideJapan);
    Base("ﾃﾞﾘｰ")->SetOwner(kSideJapan);
    CCountry* indianOcean = doc.m_CountryArray.FindById(DiplomacyTheatre::kIndianOceanIndex);
    CCountry* germany = doc.m_CountryArray.FindById(DiplomacyTheatre::kGermanyIndex);
    ASSERT_NE(indianOcean, nullptr);
    ASSERT_NE(germany, nullptr);
    const CClass* usClass = nullptr;
    for (int i = 0; i < doc.m_ClassArray.GetSize() && !usClass; ++i)
        if (const CClass* c = doc.m_ClassArray.GetAtOrNull(i); c && c->m_nNationality == kClassNationUsa) usClass = c;
    ASSERT_NE(usClass, nullptr);
    // An American ship in each named fleet goes with it; one in a fleet of another name stays.
    auto fleetWithShip = [&](CCountry* port, const char* name) {
        auto* fleet = new CTF;
        fleet->m_strName = name;
        fleet->m_pPortBase = port;
        doc.m_TFArray.Add(fleet);
        auto* ship = new CShip;
        ship->m_pClass = const_cast<CClass*>(usClass);
        ship->InitFromClass();
        ship->m_nAllegiance = kSideAllied;
        ship->m_pLocation = fleet;
        ship->m_nState = kShipStateNotMoved;
        doc.AddShip(ship);
        return ship;
    };
    fleetWithShip(indianOcean, "インド洋英船団");
    fleetWithShip(germany, "英大西洋哨戒隊");
    CShip* kept = fleetWithShip(germany, "米大西洋哨戒隊");
    struct Boats {
        int state, turns, returnTurns;
    };
    const Boats boats[] = {{kMissionOutbound, 1, 3}, {kMissionAction, 5, 1}, {kMissionReturn, 2, 2}};
    std::vector<CSF*> forces;
    for (const Boats& b : boats) {
        auto* force = new CSF;
        force->m_pPortBase = indianOcean;
        force->m_nMissionState = b.state;
        force->m_nMissionTurns = b.turns;
        doc.m_SFArray.Add(force);
        forces.push_back(force);
        // A boat aboard, so the force is not an empty one that the peace's clean-up deletes.
        auto* boat = new CShip;
        boat->m_pClass = const_cast<CClass*>(usClass);
        boat->InitFromClass();
        boat->m_nAllegiance = kSideAllied;
        boat->m_pLocation = force;
        boat->m_nState = kShipStateNotMoved;
        doc.AddShip(boat);
    }
    const int ships = doc.m_ShipArray.GetSize();
    CDiplomacyRules rules(doc, random);
    Play(rules, rules.BeginOpening());
    ASSERT_EQ(rules.PeaceTalks(kCountryBritain, 0).scene, kSceneCommandAnswer);
    EXPECT_LT(doc.m_ShipArray.GetSize(), ships - 1);
    bool keptThere = false;
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        const CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
        keptThere |= ship == kept;
        EXPECT_TRUE(
            ship == kept || !ship || ship->m_pClass != usClass || ship->m_pLocation == nullptr ||
            (ship->m_pLocation->GetName() != "インド洋英船団" && ship->m_pLocation->GetName() != "英大西洋哨戒隊"));
        if (ship && ship->m_pClass) { EXPECT_NE(ship->m_pClass->m_nNationality, kClassNationBritain); }
    }
    EXPECT_TRUE(keptThere);
    for (size_t i = 0; i < forces.size(); ++i) {
        bool present = false;
        for (int j = 0; j < doc.m_SFArray.GetSize(); ++j)
            present |= doc.m_SFArray.GetAtOrNull(j) == forces[i];
        ASSERT_TRUE(present) << i;
        EXPECT_EQ(forces[i]->m_nMissionState, kMissionReturn) << i;
        EXPECT_EQ(forces[i]->m_nMissionTurns, boats[i].returnTurns) << i;
    }
}

TEST_F(DiplomacyRulesTest, ManchukuoAsksForAidFromARelationOfFifty) {
    struct Case {
        int relation;
        bool asks;
    };
    for (const Case c : {Case{50, true}, Case{49, false}}) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_anProJapan[kCountryManchukuo] = c.relation;
        H().m_nTurn = DateToTurn(1942, 2, 6);
        if (c.asks) random.Push({79, 0});
        DiplomacyChainRun opening;
        DiplomacyChainRun closing;
        IdlePhase(&opening, &closing);
        EXPECT_EQ(opening.Shows("外相\n「満州大使が援助を要請してきております。」"), c.asks) << c.relation;
        EXPECT_EQ(closing.Shows("外相\n「援助要請を却下した為、満州の親日度が30に低下した模様です。」"), c.asks)
            << c.relation;
        EXPECT_EQ(random.Left(), 0u) << c.relation;
    }
}

TEST_F(DiplomacyRulesTest, ThailandAsksForAidInPeriodTwoOfMonthsOneFourSevenTenAndPeriodSevenOfTwoFiveEightEleven) {
    struct Case {
        int month, period;
        bool asks;
    };
    const Case cases[] = {{1, 2, true}, {4, 2, true},  {2, 2, false}, {2, 7, true},  {5, 7, true},
                          {8, 7, true}, {11, 7, true}, {3, 7, false}, {4, 7, false}, {5, 2, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_anCountryState[kCountryThailand] = 0;
        H().m_anProJapan[kCountryThailand] = 60;
        SetRegionOwner(kRegionThailand, kSideJapan);
        H().m_nTurn = DateToTurn(1942, c.month, c.period);
        if (c.asks) random.Push({79, 0});
        DiplomacyChainRun opening;
        DiplomacyChainRun closing;
        IdlePhase(&opening, &closing);
        EXPECT_EQ(opening.Shows("外相\n「タイ大使が援助を要請してきております。」"), c.asks)
            << "month " << c.month << " period " << c.period;
        EXPECT_EQ(closing.Shows("外相\n「援助要請を却下した為、タイの親日度が40に低下した模様です。」"), c.asks)
            << "month " << c.month << " period " << c.period;
    }
}

TEST_F(DiplomacyRulesTest, AWesternProductionOfAThousandLeavesTheUsUndaunted) {
    CBase* west = nullptr;
    for (int i = 0; i < doc.m_UsMainlandBaseArray.GetSize(); ++i) {
        CBase* base = doc.m_UsMainlandBaseArray.GetAtOrNull(i);
        if (!base) continue;
        base->m_nFactoryScale = 0;
        if (!west && base->m_bWestCoast) west = base;
    }
    ASSERT_NE(west, nullptr);
    struct Case {
        int scale;
        bool despair;
    };
    for (const Case c : {Case{1000, false}, Case{999, true}}) {
        H().m_bStrategicBombing = 1;
        H().m_bStrategicBombingDiplomacy = 1; // the anger came before
        H().m_bWestUsProductionEvent = 0;
        H().m_nUsWarWill = 60;
        west->m_nFactoryScale = c.scale;
        DiplomacyChainRun closing;
        IdlePhase(nullptr, &closing);
        EXPECT_EQ(closing.scenes, c.despair ? std::vector<int>{kSceneBombingDespair} : std::vector<int>{}) << c.scale;
        EXPECT_EQ(H().m_nUsWarWill, c.despair ? 20 : 60) << c.scale;
        EXPECT_EQ(H().m_bWestUsProductionEvent, c.despair ? 1 : 0) << c.scale;
    }
}

// Terms the USSR turns down after its first offer leave the offer open: the German-Soviet peace
// still comes at the end of the phase, and the second offer can follow once ｲﾙｸｰﾂｸ is taken.
TEST_F(DiplomacyRulesTest, RejectedSovietTermsKeepTheFirstOfferOpenAndTheGermanSovietPeaceFollows) {
    H().m_nTurn = 23;
    H().m_anCountryState[kCountrySoviet] = kStateAllied;
    H().m_bSovietWar = 1;
    Base("ﾁﾀ")->SetOwner(kSideJapan);
    {
        CDiplomacyRules rules(doc, random);
        EXPECT_TRUE(Play(rules, rules.BeginOpening()).Shows("外相\n「ソ連政府が和平交渉を求めてきております。」"));
        const DiplomacyResult answer = rules.PeaceTalks(kCountrySoviet, 1);
        EXPECT_EQ(answer.text, "ソ連代表\n「冗談ではない！そのような条件は受け入れかねますな。」");
        const DiplomacyChainRun closing = Play(rules, rules.BeginClosing());
        ASSERT_EQ(closing.texts.size(), 1u);
        EXPECT_EQ(closing.scenes.front(), kSceneSovietLapse);
        EXPECT_EQ(closing.texts.front(),
                  "外相\n「大変です！ソ連政府は我国との交渉に失敗した為、あろう事か屈辱的な条件でドイツと講和を結びまし"
                  "た。\n欧州東部戦線に展開するソ連軍が大挙して極東方面へ増援されると思われます。」");
    }
    EXPECT_EQ(H().m_bGermanSovietPeace, 1);
    EXPECT_EQ(std::vector<int>(std::begin(H().m_abSovietTalks), std::end(H().m_abSovietTalks)),
              (std::vector<int>{1, 0, 0}));
    Base("ｲﾙｸｰﾂｸ")->SetOwner(kSideJapan);
    DiplomacyChainRun next;
    IdlePhase(&next);
    EXPECT_TRUE(next.Shows("外相\n「ソ連政府が和平交渉を求めてきております。」"));
    EXPECT_EQ(H().m_abSovietTalks[1], 1);
}

TEST_F(DiplomacyRulesTest, TheSecondSovietOfferNeedsHarbinAndIrkutsk) {
    struct Case {
        const char* held;
        bool harbin;
        bool offer;
    };
    const Case cases[] = {
        {"ﾁﾀ", true, false}, {"ｳﾗﾝｳﾃﾞ", true, false}, {"ｲﾙｸｰﾂｸ", true, true}, {"ｲﾙｸｰﾂｸ", false, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_nTurn = 23;
        H().m_anCountryState[kCountrySoviet] = kStateAllied;
        H().m_bSovietWar = 1;
        H().m_abSovietTalks[0] = 1;
        Base(c.held)->SetOwner(kSideJapan);
        if (!c.harbin) Base("ﾊﾙﾋﾟﾝ")->SetOwner(kSideAllied);
        ASSERT_EQ(Base("ﾊﾙﾋﾟﾝ")->GetOwner() == kSideJapan, c.harbin);
        CDiplomacyRules rules(doc, random);
        const DiplomacyChainRun opening = Play(rules, rules.BeginOpening());
        EXPECT_EQ(opening.Shows("外相\n「ソ連政府が和平交渉を求めてきております。」"), c.offer) << c.held;
        EXPECT_EQ(H().m_abSovietTalks[1], c.offer ? 1 : 0) << c.held << (c.harbin ? "" : " without ﾊﾙﾋﾟﾝ");
    }
}

TEST_F(DiplomacyRulesTest, TheUssrRefusesToMediateWhileRelationsAreBrokenWithoutWar) {
    struct Case {
        bool relationsBroken;
        bool accepted;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_bSovietTreatyBroken = 1;
        H().m_bSovietRelationsBroken = c.relationsBroken ? 1 : 0;
        if (c.accepted) random.Push({99});
        CDiplomacyRules rules(doc, random);
        const DiplomacyResult answer = rules.RequestMediation(kCountrySoviet);
        EXPECT_EQ(answer.text, c.accepted
                                   ? "ソ連大使\n「どの様な結果になるか判りませんがとりあえず御引受けしましょう。」"
                                   : "ソ連大使\n「その様な依頼は到底、御受け致しかねますな。」");
        EXPECT_EQ(H().m_bMediationSoviet, c.accepted ? 1 : 0);
        EXPECT_EQ(H().m_nMediatingCountry, c.accepted ? kCountrySoviet : 0);
    }
}

TEST_F(DiplomacyRulesTest, FreeIndiaLastsWhileSingaporeIsJapaneseOrDemilitarised) {
    struct Case {
        int owner;
        bool dissolved;
    };
    for (const Case c : {Case{kSideDemilitarised, false}, Case{kSideJapan, false}, Case{kSideAllied, true}}) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        H().m_nTurn = 23; // no aid request is due
        H().m_anCountryState[kCountryFreeIndia] = 0;
        Base("ｼﾝｶﾞﾎﾟｰﾙ")->SetOwner(c.owner);
        DiplomacyChainRun opening;
        IdlePhase(&opening);
        EXPECT_EQ(opening.Shows("外相\n「自由インド仮政府が解散するに至りました。」"), c.dissolved) << c.owner;
        EXPECT_EQ(H().m_anCountryState[kCountryFreeIndia], c.dissolved ? 4 : 0) << c.owner;
    }
}

TEST_F(DiplomacyRulesTest, TheBritishPeaceDemilitarisesIndiaTheIndianOceanMalayaAndBurma) {
    H().m_anCountryState[kCountryFreeIndia] = 0;
    Base("ｼﾝｶﾞﾎﾟｰﾙ")->SetOwner(kSideJapan);
    Base("ﾃﾞﾘｰ")->SetOwner(kSideJapan);
    const int thaiOwner = Base("ﾊﾞﾝｺｸ")->GetOwner();
    CDiplomacyRules rules(doc, random);
    Play(rules, rules.BeginOpening());
    ASSERT_EQ(rules.PeaceTalks(kCountryBritain, 0).scene, kSceneCommandAnswer);
    for (int region : {kRegionIndia, kRegionIndianOcean, kRegionMalaya, kRegionBurma}) {
        int bases = 0;
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->m_nRegion != region) continue;
            ++bases;
            EXPECT_EQ(base->GetOwner(), kSideDemilitarised) << base->GetDisplayName().GetString();
        }
        EXPECT_GT(bases, 0) << "region " << region;
    }
    EXPECT_EQ(Base("ﾊﾞﾝｺｸ")->GetOwner(), thaiOwner) << "Thailand is not the British theatre";
}

// China takes the first terms only after its second offer, the second terms only after its third.
TEST_F(DiplomacyRulesTest, ChinaAcceptsHarderTermsOnlyAfterItsLaterOffers) {
    struct Case {
        int offer; // the offer of this phase: 1, 2 or 3
        int terms;
        bool accepted;
    };
    const Case cases[] = {{1, 0, true},  {1, 1, false}, {1, 2, false}, {2, 1, true},
                          {2, 2, false}, {3, 2, true},  {3, 1, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOpeningScenario(doc));
        int* offers = H().m_abChinaTalks;
        if (c.offer == 1) {
            Base("重慶")->SetOwner(kSideJapan);
        } else if (c.offer == 2) {
            offers[0] = 1;
            Base("成都")->SetOwner(kSideJapan);
        } else {
            offers[0] = offers[1] = 1;
            SetRegionOwner(kRegionChina, kSideJapan);
        }
        CDiplomacyRules rules(doc, random);
        ASSERT_TRUE(Play(rules, rules.BeginOpening()).Shows("外相\n「中国政府が和平交渉を求めてきております。」"))
            << "offer " << c.offer;
        ASSERT_EQ(offers[c.offer - 1], 1);
        const std::string text = rules.PeaceTalks(kCountryChina, c.terms).text.GetString();
        EXPECT_EQ(text.rfind(c.accepted ? "中国代表\n「いいでしょう、我々も平和を望みます。」"
                                        : "中国代表\n「冗談ではない！そのような条件は受け入れかねますな。」",
                             0),
                  0u)
            << "offer " << c.offer << ", terms " << c.terms;
        EXPECT_EQ(H().m_bJapanChinaTreaty, c.accepted ? 1 : 0) << "offer " << c.offer << ", terms " << c.terms;
    }
}

TEST_F(DiplomacyRulesTest, MenusOfTheOpeningScenario) {
    CDiplomacyRules rules(doc, random);
    using namespace DiplomacyReason;
    EXPECT_EQ(rules.MenuReasons(kCountryThailand), (std::vector<int>{kNotAlly, kNoAidRequest, kNotAlly, 0, 0, 0}));
    EXPECT_EQ(rules.MenuReasons(kCountrySoviet), (std::vector<int>{0, kNoPeaceOffer, 0, 0}));
    EXPECT_EQ(rules.MenuReasons(kCountryBritain), (std::vector<int>{kNoPeaceOffer, kMediatorAtWar, 0}));
    EXPECT_EQ(rules.MenuReasons(kCountryFreeIndia), (std::vector<int>{kNoAidRequest, kNoRecognitionRequest, 0}));
    EXPECT_EQ(CDiplomacyRules::MenuCommand(kCountryThailand, 5), DiplomacyCommand::kCancel);
    EXPECT_EQ(CDiplomacyRules::MenuCommand(kCountryThailand, 3), DiplomacyCommand::kDeclareWar);
    EXPECT_EQ(CDiplomacyRules::MenuCommand(kCountryUsa, 1), DiplomacyCommand::kSurrender);
    // The war on Thailand has its wider window.
    const DiplomacyResult war = rules.Command(kCountryThailand, DiplomacyCommand::kDeclareWar);
    EXPECT_EQ(war.text, "外相\n「日本帝国政府はタイ国政府に対し宣戦を布告する」");
    EXPECT_EQ(war.wrapWidth, 48);
    EXPECT_EQ(war.windowWidth, 385);
    EXPECT_EQ(H().m_anCountryState[kCountryThailand], kStateAllied);
    EXPECT_EQ(rules.Command(kCountryUsa, DiplomacyCommand::kSurrender).next, DiplomacyNext::kSurrender);
}

} // namespace diplomacy_rules_test
