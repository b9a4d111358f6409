/*
 * Decides and applies the changes behind the turn events, with the document's scenario header as
 * the shared state: flags mark what has already happened, counters and random draws pick the
 * outcome, and text or an item number goes back for display. A statement must be tested with
 * IsUsStatementDue before MakeUsStatement, which checks its index but not whether the statement is
 * due. ReceiveUboat uses up one schedule entry on each call, and the aid number it returns is what
 * UboatAidLine turns into text.
 */
#include "politics/TurnEventRules.h"

#include <array>

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "document/GermanyDispatch.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/TurnDate.h"

namespace TurnEvents {

namespace {

// --- the intelligence rumour

constexpr const char* kSecretOperationText =
    "米軍による極秘作戦発動との情報あり。目下のところ詳細は不明。警戒を厳にされたし。";
constexpr const char* kNoChangeText = "連合軍の戦略方針はいまだ変化の兆候なし。";
constexpr const char* kChangeText = "連合軍の戦略方針に変化の兆候あり。";
// A landing fleet bound for these is close to the home islands' east coast.
constexpr const char* kEastCoastTargets[] = {"銚子", "横須賀"};
// The landing fleet is heard of within this range of the map's east edge, in km (16 km a cell).
constexpr int kSecretRangeKm = 2100;
constexpr int kKmPerCell = 16;
constexpr int kMapEastEdge = 799;

// Without a landing fleet bound for an east-coast target, a false report still comes up 1 time in
// 100. With such a fleet there is no report until it is in range; from then on the chance is 30 in
// 100, or certain with the check flag.
bool ReportsSecretOperation(CTamrelDoc& doc) {
    const CTF* fleet = doc.m_TFArray.FindAlliedLandingFleet();
    const CBasePoint* target = fleet ? fleet->GetDestination() : nullptr;
    bool eastCoast = false;
    if (target)
        for (const char* name : kEastCoastTargets)
            eastCoast = eastCoast || target->GetName() == name;
    if (!eastCoast) return RandomBelow(100) == 99;
    const CPoint at = fleet->GetPosition();
    // The second point shares the fleet's y, so this measures the horizontal gap to the edge: x =
    // 668 gives 131 cells, 2096 km, and can be heard of; x = 667 gives 2112 km and cannot.
    if (PointDistance(at, CPoint(kMapEastEdge, at.y)) * kKmPerCell > kSecretRangeKm) return false;
    return RandomBelow(100) < 30 || CheckFlags[CFINTERSEPTRATE100];
}

// --- the US president's statements

struct UsStatement {
    const char* base; // null: the strategic bombing of the US mainland
    int CSinarioHeader::* made;
    const char* disaster;
};
constexpr std::array<UsStatement, kUsStatementCount> kUsStatements = {{
    {nullptr, &CSinarioHeader::m_bFirstStrategicBombingEvent, "我国の都市が戦略爆撃を受けるに至った"},
    {"ﾊﾜｲ", &CSinarioHeader::m_bHawaiiCaptured, "勇戦虚しくハワイは陥落するに至った"},
    {"ﾀﾞｯﾁﾊｰﾊﾞｰ", &CSinarioHeader::m_bDutchHarborCaptured, "勇戦虚しくダッチハーバーは陥落するに至った"},
    {"ｻﾓｱ", &CSinarioHeader::m_bSamoaCaptured, "勇戦虚しくサモアは陥落するに至った"},
    {"ﾆｭｰｶﾚﾄﾞﾆｱ", &CSinarioHeader::m_bNewCaledoniaCaptured, "勇戦虚しくニューカレドニアは陥落するに至った"},
}};
// The measure taken after as many statements as its index.
constexpr std::array<const char*, kUsStatementCount> kUsMeasures = {
    "ストライキ禁止法の制定", "価格統制法の施行", "物資配給法の制定", "価格統制法の拡大", "物資配給法の拡大"};
constexpr int kStatementOpinionRise = 10;

// --- the European war's dates

constexpr CTurnDate kPresidentLeaves{1945, 4, 5};
constexpr int kPresidentWarWillFall = 20;
constexpr CTurnDate kGermanSurrender{1945, 4, 9};

// The rows must stay in rising order of last, because the search takes the first row that reaches
// the dispatch number.
struct DispatchMaps {
    int last; // the last dispatch of the picture
    int picture;
};
// Dispatches of the first timeline, then those of the second, by the map each shows.
constexpr DispatchMaps kDispatchMaps[] = {
    {19, 1},       {30, 2},       {40, 3},       {46, 4},       {53, 5},       {65, 6},       {78, 7},       {86, 8},
    {87 + 7, 9},   {87 + 14, 10}, {87 + 19, 11}, {87 + 20, 12}, {87 + 23, 13}, {87 + 25, 14}, {87 + 26, 15},
    {87 + 34, 16},
};

// --- the U-boat

// The secret weapon may be offered from 1944 September until 1945 March.
constexpr CTurnDate kSecretOfferFrom{1944, 9, 1};
constexpr CTurnDate kSecretOfferUntil{1945, 3, 1};
struct FixedAid {
    int arrival;
    int item;
};
constexpr FixedAid kFixedAids[] = {{2, kAidIndianLeader}, {5, kAidSubmarine}, {9, kAidInfantryHeat}, {15, kAidTankHeat}};
// After this many synthetic-oil aids every drawn aid is science.
constexpr int kFullSyntheticOil = 5;
constexpr const char* kSubmarineClassName = "呂500";
// The class the submarine takes when no class carries its name.
constexpr int kSubmarineClassIndex = 149;
constexpr int kSubmarineNameId = 14500;
constexpr const char* kSubmarinePort = "呉";

// The end date is exclusive: the turn of 1 March 1945 is already closed. m_bTora2 closes the offer
// once an arrival has met it open.
bool IsSecretOfferOpen(const CTamrelDoc& doc) {
    const CSinarioHeader& h = doc.m_SinarioHeader;
    return doc.m_CorpsArray.IsType13Finished() && IsTurnOnOrAfterDate(h.m_nTurn, kSecretOfferFrom) &&
           !IsTurnOnOrAfterDate(h.m_nTurn, kSecretOfferUntil) && h.m_bTora2 == 0;
}

int FixedAidOf(int arrival) {
    for (const FixedAid& aid : kFixedAids)
        if (aid.arrival == arrival) return aid.item;
    return kAidNone;
}

bool AcceptsSecretWeapon() {
    Notice question;
    question.style = 1;
    question.defaultButton = kNoticeNo;
    question.caption = "シークレットイベント発生";
    question.text = "このイベントは史実を無視したイベントです。\nもし史実を重視されるのでしたら「いいえ」\nを選択してくだ"
                    "さい。\n「はい」を選択するとシークレットイベントが\n発動します。";
    return ShowNotice(question) == kNoticeYes;
}

CClass* SubmarineClass(CTamrelDoc& doc) {
    if (CClass* named = doc.m_ClassArray.FindByName(kSubmarineClassName)) return named;
    return doc.m_ClassArray.GetAtOrNull(kSubmarineClassIndex);
}

void DeliverSubmarine(CTamrelDoc& doc) {
    CClass* shipClass = SubmarineClass(doc);
    // A world without the class has no submarine to give.
    if (!shipClass) return;
    auto* ship = new CShip;
    ship->m_pClass = shipClass;
    ship->m_nNameId = kSubmarineNameId;
    // The class is set before this call and the place and state after it, so the call cannot
    // overwrite them. AddShip then takes the new ship, and nothing here deletes it.
    ship->InitFromClass();
    ship->m_pLocation = doc.FindBaseByName(kSubmarinePort);
    ship->m_nState = kShipStateNotMoved;
    doc.AddShip(ship);
}

void ApplyAid(CTamrelDoc& doc, int item) {
    CSinarioHeader& h = doc.m_SinarioHeader;
    switch (item) {
    case kAidSyntheticOil:
        ++h.m_nSyntheticOilAid;
        break;
    case kAidIndianLeader:
        h.m_bIndianLeaderVisit = 1;
        break;
    case kAidSubmarine:
        DeliverSubmarine(doc);
        break;
    case kAidInfantryHeat:
        h.m_bInfantryHeat = 1;
        break;
    case kAidTankHeat:
        h.m_bTankHeat = 1;
        break;
    case kAidTiger2:
        doc.m_CorpsArray.ReleaseSecretTypes();
        break;
    default: // science: the technology screen reads the last aid item
        break;
    }
}

} // namespace

// A secret report goes first and ends the draw. Otherwise, when the battle area has changed, about
// 57 in 100 calls report it (60 in 100 are heard, 95 in 100 of those are right), 3 report no
// change and 40 stay empty; the check flag makes the rumour certain to be heard.
CString DrawIntelligenceRumour(CTamrelDoc& doc, const CBasePoint* previousArea, int areaDecided) {
    if (ReportsSecretOperation(doc)) return kSecretOperationText;
    if (!areaDecided || !(RandomBelow(100) < 60 || CheckFlags[CFINTERSEPTRATE0])) return CString();
    CBasePoint* area = doc.m_SinarioHeader.m_pBattleArea;
    if (area == previousArea) return RandomBelow(100) < 95 ? kNoChangeText : kChangeText;
    if (RandomBelow(100) >= 95) return kNoChangeText;
    if (area && IsBase(area)) {
        CString text;
        text.Format("連合軍は攻勢正面を%sに転換せしとの情報あり。", static_cast<const char*>(area->GetDisplayName()));
        return text;
    }
    return kChangeText;
}

bool IsUsStatementDue(CTamrelDoc& doc, int statement) {
    if (statement < 0 || statement >= kUsStatementCount) return false;
    const UsStatement& s = kUsStatements[static_cast<size_t>(statement)];
    const CSinarioHeader& h = doc.m_SinarioHeader;
    if (h.*s.made != 0) return false;
    if (!s.base) return h.m_bStrategicBombing != 0;
    const CBase* base = doc.FindBaseByName(s.base);
    return base && base->IsJapaneseHeld();
}

CString MakeUsStatement(CTamrelDoc& doc, int statement) {
    if (statement < 0 || statement >= kUsStatementCount) return CString();
    CSinarioHeader& h = doc.m_SinarioHeader;
    const UsStatement& s = kUsStatements[static_cast<size_t>(statement)];
    // The count is taken before this statement's flag is set, so the first statement gets index 0;
    // the clamp keeps a count of 5 or more on the last measure.
    const int made = h.CountUsDisasters();
    const char* measure = kUsMeasures[static_cast<size_t>(made < kUsStatementCount ? made : kUsStatementCount - 1)];
    h.*s.made = 1;
    h.m_nUsCivicLevel += kStatementOpinionRise;
    CString text = CString("米国大統領声明「米国民諸君、誠に残念だが") + s.disaster +
                   "。これは合衆国にとって大きな災厄である。しかし我々は断固として勝利を目指し戦い続けねばならない。よっ"
                   "て私は更に軍需生産を拡大すべく";
    text += measure;
    text += "を決意するに至った。これにより国民生活に若干、支障がでる事も考えられるが困苦を乗り越え一致団結して受け入れ"
            "ていただきたい。」";
    return text;
}

// Both tests are for equality with the turn, so this must run on that very turn, and once: a
// second call on the first date would take another 20 from the war will.
void ApplyEuropeanWarDates(CTamrelDoc& doc) {
    CSinarioHeader& h = doc.m_SinarioHeader;
    if (h.m_nTurn == kPresidentLeaves.GetTurn()) {
        h.m_bInaugurationPending = 0;
        h.m_nUsWarWill -= kPresidentWarWillFall;
    }
    if (h.m_bGermanSovietPeace == 0 && h.m_nTurn == kGermanSurrender.GetTurn()) EndGermanyDispatch(doc);
}

int EuropeanDispatchMap(int dispatch) {
    // A negative number would otherwise match the first row. Dispatch 45 passes 19, 30 and 40 and
    // stops at 46, map 4; 87 stops at 94, map 9; 122 runs past 121 and gives 0.
    if (dispatch < 0) return 0;
    for (const DispatchMaps& maps : kDispatchMaps)
        if (dispatch <= maps.last) return maps.picture;
    return 0;
}

int ReceiveUboat(CTamrelDoc& doc) {
    CSinarioHeader& h = doc.m_SinarioHeader;
    // Cleared first so that the early returns below leave no aid from an earlier turn in the
    // header.
    h.m_nUboatAid = kAidNone;
    if (h.m_aUboatList.GetSize() == 0) return kAidNone;
    const DWORD arriving = h.m_aUboatList.GetAt(0);
    // The entry goes even when it is 0, so that each call moves the schedule on by one turn.
    h.m_aUboatList.RemoveAt(0);
    if (arriving == 0) return kAidNone;

    const bool offer = IsSecretOfferOpen(doc);
    ++h.m_nUboatArrivals;
    int item = FixedAidOf(h.m_nUboatArrivals);
    if (item == kAidNone) {
        // 30 of 40 draws, 75 in 100, give science and the rest oil, until the oil count stands at
        // 5.
        item = RandomBelow(40) < 30 ? kAidScience : kAidSyntheticOil;
        if (h.m_nSyntheticOilAid == kFullSyntheticOil) item = kAidScience;
        if (offer && AcceptsSecretWeapon()) item = kAidTiger2;
    }
    // An arrival in the open period uses up the offer, even if the player refused or a fixed aid
    // came and no question was asked.
    if (offer) h.m_bTora2 = 1;
    ApplyAid(doc, item);
    h.m_nUboatAid = item;
    return item;
}

const char* UboatAidLine(int item) {
    switch (item) {
    case kAidScience:
        return "　　援助項目：科学技術";
    case kAidSyntheticOil:
        return "　　援助項目：人造石油技術";
    case kAidIndianLeader:
        return "　　インド独立運動の指導者が同乗";
    case kAidSubmarine:
        return "　　援助項目：Ｕ９型";
    case kAidInfantryHeat:
        return "　　援助項目：歩兵用タ弾";
    case kAidTankHeat:
        return "　　援助項目：戦車用タ弾";
    case kAidTiger2:
        return "　　援助項目：虎２型戦車";
    default:
        return "";
    }
}

void OfferSubmarineDevelopment(CTamrelDoc& doc) {
    Notice question;
    question.style = 1;
    question.defaultButton = kNoticeYes;
    question.text = "呂500型の開発に着手しますか？";
    if (ShowNotice(question) != kNoticeYes) return;
    CClass* shipClass = SubmarineClass(doc);
    if (!shipClass) return;
    // The draw adds 0 to 20, so development costs 40 to 60 points; remaining and cost start equal,
    // as no work is done yet.
    const int points = 40 + RandomBelow(21);
    shipClass->m_nDevelopmentRemaining = points;
    shipClass->m_nDevelopmentCost = points;
    doc.m_ClassArray.InsertSpecialSubmarine();
}

} // namespace TurnEvents
