#include "maps/PanelCommandRules.h"
#include "core/TurnSteps.h"

#include "core/Notice.h"
#include "maps/PointPanelRules.h"
#include "model/BasePoint.h"
#include "model/Weather.h"

#include <utility>

namespace {

using enum PanelButton;
constexpr PanelButton kNone = PanelButton::Count;

// The four places of each kind: row 1 left, row 1 right, row 2 left, row 2 right.
constexpr std::array<PanelButton, 4> kBarOfKind[kPanelKindCount] = {
    {Details, Sea, Air, Land},                    // 0 operation
    {Details, Landing, kNone, kNone},             // 1 air move
    {Details, Recon, kNone, kNone},               // 2 reconnaissance
    {Details, Bombing, kNone, kNone},             // 3 bombing
    {CourseChange, EnterPort, StartMove, Filler}, // 4 route plotting
    {Details, Airborne, kNone, kNone},            // 5 airborne
    {Details, Patrol, kNone, kNone},              // 6 patrol phase
    {Details, MaterialMove, kNone, kNone},        // 7 materials phase
    {Details, Construction, kNone, kNone},        // 8 construction phase
    {Details, OrderChange, kNone, kNone},         // 9 maintenance phase
    {Details, CircleLabel, kNone, kNone},         // 10 circle scale
    {Details, StartPoint, kNone, kNone},          // 11 line scale, start
    {Details, EndPoint, kNone, kNone},            // 12 line scale, end
};

// Cell rows of menu2.bmp by button; the plotting buttons read menu4.bmp.
constexpr int kPictureRow[kPanelButtonCount] = {
    0,   // details
    25,  // sea operations
    75,  // air operations
    100, // land operations
    200, // landing at a base (225 on a fleet)
    250, // reconnaissance
    275, // bombing
    0,   // course change (menu4)
    25,  // enter port (menu4)
    50,  // start move (menu4)
    300, // airborne
    150, // patrol
    175, // material move
    50,  // construction duty
    325, // order change
    350, // start point
    375, // end point
    400, // circle-scale label
    75,  // filler (menu4)
};
constexpr int kLandingOnForceRow = 225;

constexpr const char* kCaption[kPanelButtonCount] = {
    "",
    "海上作戦",
    "航空作戦",
    "陸上作戦",
    "航空作戦：移動",
    "航空作戦：偵察",
    "航空作戦：爆撃",
    "移動プロット：針路変更",
    "移動プロット：入港",
    "移動プロット：移動開始",
    "航空作戦：空挺作戦",
    "哨戒",
    "物資移動",
    "設営任務",
    "序列変更",
    "",
    "",
    "",
    "",
};

// Refusal codes of the table of refusal texts.
constexpr int kNotJapaneseBase = 11;         // 日本軍根拠地ではありません
constexpr int kNeutralBase = 12;             // 中立根拠地は不可
constexpr int kNoAircraftAtBase = 5;         // 在地機０のため航空作戦不可
constexpr int kNoShipsInPort = 94;           // 在泊艦なし
constexpr int kRangeUsedUp = 89;             // 航続半径が０になる為…
constexpr int kNoPortNear = 90;              // 半径40km以内に日本軍根拠地はありません
constexpr int kRoutePlotNeedsPort = 91;      // 航路設定時は入港コマンドで…
constexpr int kAirWeather = 124;             // 悪天候により航空作戦不可
constexpr int kLandingWeather = 125;         // 悪天候により着陸不可
constexpr int kDeckLandingWeather = 126;     // 悪天候により着艦不可
constexpr int kMissionOrigin = 127;          // 発進元です
constexpr int kReconWeather = 128;           // 悪天候により偵察不可
constexpr int kBombingWeather = 129;         // 悪天候により爆撃不可
constexpr int kNoRoadNeighbour = 133;        // 隣接する根拠地はありません
constexpr int kDemilitarisedBase = 212;      // 非武装根拠地不可
constexpr int kNoLandOperations = 231;       // 陸上作戦不可
constexpr int kNotJapaneseSubForce = 235;    // 日本軍潜水隊ではありません
constexpr int kPatrolWeather = 236;          // 悪天候のため哨戒不可
constexpr int kAlreadyPatrolled = 237;       // 既に哨戒済みです
constexpr int kFleetInPortNoPatrol = 243;    // 在泊艦隊哨戒不可
constexpr int kNotABase = 244;               // 根拠地ではありません
constexpr int kNotJapaneseFleet = 275;       // 日本軍艦隊ではありません
constexpr int kSubForceInPortNoPatrol = 276; // 在泊潜水隊は哨戒不可
constexpr int kFleetInPort = 278;            // 在泊艦隊不可
constexpr int kSubForceInPort = 279;         // 在泊潜水隊不可
constexpr int kAirborneWeather = 280;        // 悪天候の為、降下不可

// Command pop-up modes of the sea, air and land buttons.
constexpr int kPopupAirBase = 0;
constexpr int kPopupAirForce = 1;
constexpr int kPopupSeaBase = 4;
constexpr int kPopupSeaAtSea = 5;
constexpr int kPopupSeaInPort = 6;
constexpr int kPopupLandBase = 8;
constexpr int kPopupLandForce = 9;

bool IsBaseFacts(const PanelObjectFacts& f) { return f.kind == PanelObjectKind::Base; }
bool IsForceFacts(const PanelObjectFacts& f) {
    return f.kind == PanelObjectKind::Fleet || f.kind == PanelObjectKind::SubForce;
}
bool IsFriendlySide(int side) { return side == kSideJapan || side == kSideDemilitarised; }
bool WorseThan(int weather, int limit) { return !CWeather::IsCodeNoWorseThan(weather, limit); }
int InPortCode(const PanelObjectFacts& f) {
    return f.kind == PanelObjectKind::SubForce ? kSubForceInPort : kFleetInPort;
}

int SeaRefusal(const PanelObjectFacts& f) {
    if (IsBaseFacts(f)) {
        if (!IsFriendlySide(f.side)) return kNotJapaneseBase;
        if (!f.hasAfloatShips) return kNoShipsInPort;
        return 0;
    }
    if (IsForceFacts(f) && f.side != kSideJapan) return kNotJapaneseFleet;
    return 0;
}

int AirRefusal(const PanelObjectFacts& f) {
    if (IsBaseFacts(f)) {
        if (!IsFriendlySide(f.side)) return kNotJapaneseBase;
        // The aircraft come first: an empty airfield says so even in a blizzard.
        if (!f.hasAircraft) return kNoAircraftAtBase;
        if (WorseThan(f.weather, kWeatherSnow)) return kAirWeather;
        return 0;
    }
    if (IsForceFacts(f)) {
        if (f.side != kSideJapan) return kNotJapaneseFleet;
        if (f.inPort) return InPortCode(f);
        if (WorseThan(f.weather, kWeatherCloudy)) return kAirWeather;
    }
    return 0;
}

int LandRefusal(const PanelObjectFacts& f) {
    if (IsBaseFacts(f)) return f.side == kSideNeutral ? kNeutralBase : 0;
    if (f.kind == PanelObjectKind::SubForce) return kNoLandOperations;
    if (f.kind == PanelObjectKind::Fleet) {
        if (f.side != kSideJapan) return kNotJapaneseFleet;
        if (f.inPort) return kFleetInPort;
    }
    return 0;
}

int LandingRefusal(const PanelObjectFacts& f) {
    if (f.listCode != 0) return f.listCode;
    if (f.isMissionOrigin) return kMissionOrigin;
    if (IsBaseFacts(f)) return WorseThan(f.weather, kWeatherSnow) ? kLandingWeather : 0;
    if (IsForceFacts(f)) {
        if (f.inPort) return InPortCode(f);
        // A deck takes aircraft only in weather no worse than cloud.
        if (WorseThan(f.weather, kWeatherCloudy)) return kDeckLandingWeather;
    }
    return 0;
}

// Reconnaissance, bombing and airborne operations: the organiser's code, else rough sea is the
// last weather they still fly in.
int StrikeRefusal(const PanelObjectFacts& f, int weatherCode) {
    if (f.listCode != 0) return f.listCode;
    return WorseThan(f.weather, kWeatherRoughSea) ? weatherCode : 0;
}

int PatrolRefusal(const PanelObjectFacts& f) {
    if (f.kind == PanelObjectKind::SubForce || f.kind == PanelObjectKind::Fleet) {
        const bool sub = f.kind == PanelObjectKind::SubForce;
        if (f.side != kSideJapan) return sub ? kNotJapaneseSubForce : kNotJapaneseFleet;
        if (f.inPort) return sub ? kSubForceInPortNoPatrol : kFleetInPortNoPatrol;
        if (WorseThan(f.weather, kWeatherCloudy)) return kPatrolWeather;
        return f.patrolled ? kAlreadyPatrolled : 0;
    }
    if (IsBaseFacts(f)) {
        if (!IsFriendlySide(f.side)) return kNotJapaneseBase;
        if (WorseThan(f.weather, kWeatherSnow)) return kPatrolWeather;
        return f.patrolled ? kAlreadyPatrolled : 0;
    }
    return 0;
}

int BaseDutyRefusal(PanelButton button, const PanelObjectFacts& f) {
    if (IsForceFacts(f)) return kNotABase;
    if (!IsBaseFacts(f)) return 0;
    switch (button) {
    case MaterialMove:
        if (!IsFriendlySide(f.side)) return kNotJapaneseBase;
        return f.hasRoadNeighbour ? 0 : kNoRoadNeighbour;
    case Construction:
        if (f.side == kSideDemilitarised) return kDemilitarisedBase;
        return f.side != kSideJapan ? kNotJapaneseBase : 0;
    default: // order change
        return IsFriendlySide(f.side) ? 0 : kNotJapaneseBase;
    }
}

} // namespace

namespace PanelCommandRules {

std::array<PanelButton, 4> ButtonsOfKind(int kind) {
    if (kind < 0 || kind >= kPanelKindCount) kind = kPanelKindOperation;
    return kBarOfKind[kind];
}

int RowCount(int kind) { return ButtonsOfKind(kind)[2] == kNone ? 1 : 2; }

int PictureRow(PanelButton button, bool landingOnForce) {
    if (button == Landing && landingOnForce) return kLandingOnForceRow;
    const int index = static_cast<int>(button);
    return index >= 0 && index < kPanelButtonCount ? kPictureRow[index] : 0;
}

int Refusal(PanelButton button, const PanelObjectFacts& f) {
    switch (button) {
    case Sea:
        return SeaRefusal(f);
    case Air:
        return AirRefusal(f);
    case Land:
        return LandRefusal(f);
    case Landing:
        return LandingRefusal(f);
    case Recon:
        return StrikeRefusal(f, kReconWeather);
    case Bombing:
        return StrikeRefusal(f, kBombingWeather);
    case Airborne:
        return StrikeRefusal(f, kAirborneWeather);
    case CourseChange:
        // Only operation voyages are held to a range.
        return f.moveMode == kMoveModeOperation && f.remainingRange <= 0 ? kRangeUsedUp : 0;
    case EnterPort:
        return f.portNearClickedPoint ? 0 : kNoPortNear;
    case StartMove:
        return f.moveMode == kMoveModeRoute ? kRoutePlotNeedsPort : 0;
    case Patrol:
        return PatrolRefusal(f);
    case MaterialMove:
    case Construction:
    case OrderChange:
        return BaseDutyRefusal(button, f);
    default:
        return 0;
    }
}

int BuildBar(int kind, const PanelObjectFacts& facts, PanelButtonBar& bar) {
    for (auto& state : bar)
        state = PanelButtonState{};
    const auto places = ButtonsOfKind(kind);
    for (int place = 0; place < 4; ++place) {
        const PanelButton button = places[static_cast<size_t>(place)];
        if (button == kNone) continue;
        const int x = place % 2 == 0 ? 2 : 96;
        const int y = kPanelPageHeight + kPanelButtonHeight * (place / 2);
        PanelButtonState& state = bar[static_cast<size_t>(button)];
        state.rect = CRect(x, y, x + kPanelButtonWidth, y + kPanelButtonHeight);
        state.refusal = Refusal(button, facts);
        state.pictureRow = PictureRow(button, facts.kind != PanelObjectKind::Base);
    }
    return kPanelPageHeight + kPanelButtonHeight * RowCount(kind);
}

const char* Caption(PanelButton button) {
    const int index = static_cast<int>(button);
    return index >= 0 && index < kPanelButtonCount ? kCaption[index] : "";
}

std::optional<TurnStep> StepOf(PanelButton button) {
    switch (button) {
    case Patrol:
        return TurnStep::PanelPatrol;
    case MaterialMove:
        return TurnStep::PanelMaterialMove;
    case Construction:
        return TurnStep::PanelConstruction;
    case OrderChange:
        return TurnStep::PanelOrderChange;
    case StartPoint:
        return TurnStep::ScaleStart;
    case EndPoint:
        return TurnStep::ScaleEnd;
    case Landing:
    case Recon:
    case Bombing:
    case Airborne:
        return TurnStep::AirTarget;
    case CourseChange:
        return TurnStep::AddLeg;
    case StartMove:
        return TurnStep::StartMove;
    default:
        return std::nullopt;
    }
}

int PopupMode(PanelButton button, const PanelObjectFacts& f) {
    const bool base = IsBaseFacts(f);
    switch (button) {
    case Sea:
        return base ? kPopupSeaBase : (f.inPort ? kPopupSeaInPort : kPopupSeaAtSea);
    case Air:
        return base ? kPopupAirBase : kPopupAirForce;
    case Land:
        return base ? kPopupLandBase : kPopupLandForce;
    default:
        return -1;
    }
}

PanelButton ButtonForKey(unsigned key, const PanelButtonBar& bar) {
    auto shown = [&](PanelButton b) { return !bar[static_cast<size_t>(b)].rect.IsRectEmpty(); };
    PanelButton candidates[2] = {kNone, kNone};
    switch (key) {
    case 'A':
    case 'a':
        candidates[0] = Air;
        break;
    case 'B':
    case 'b':
        candidates[0] = Bombing;
        break;
    case 'I':
    case 'i':
        candidates[0] = Details;
        break;
    case 'L':
    case 'l':
        candidates[0] = Landing;
        candidates[1] = Land;
        break;
    case 'S':
    case 's':
        candidates[0] = Recon;
        candidates[1] = Sea;
        break;
    default:
        break;
    }
    for (PanelButton b : candidates) {
        if (b != kNone && shown(b)) return b;
    }
    return kNone;
}

bool AskLandingWarnings(const LandingWarnings& warnings) {
    const std::pair<bool, const char*> asks[] = {
        {warnings.aircraftOverflow,
         "機数制限により余剰分の航空機が破棄される\n可能性があります。\n移動を開始しますか？"},
        {warnings.unitKindOverflow,
         "部隊種類数制限により余剰分の部隊が破棄される\n可能性があります。\n移動を開始しますか？"},
        {warnings.unitStackOverflow,
         "スタック制限により余剰分の部隊が破棄される\n可能性があります。\n移動を開始しますか？"},
        {warnings.materialOverflow,
         "スタック制限により余剰分の物資が破棄される\n可能性があります。\n移動を開始しますか？"},
    };
    for (const auto& [applies, text] : asks) {
        if (!applies) continue;
        Notice notice;
        notice.style = 1;
        notice.caption = "着陸";
        notice.text = text;
        if (ShowNotice(notice) != kNoticeYes) return false;
    }
    return true;
}

} // namespace PanelCommandRules
