// The Allied aircraft deployment of every turn start: aircraft leave the home stocks for the bases
// where the Allied air thinking uses them. PBYs and US aircraft go in two hops, to the western base
// of a Pacific emergence base and in a later turn on to the emergence base; Soviet, Chinese and
// British aircraft go straight to their emergence bases. No base takes more than its room.
#include "ai/AlliedAirDeployment.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/TurnDate.h"

namespace {

constexpr int kFlag = kAirDeploymentTrace.flag;
constexpr int kChannel = kAirDeploymentTrace.channel;

// A flying-boat base is stocked with this many PBYs; a western base with half as many.
constexpr int kPbyStocked = 24;
constexpr int kWesternPbyStocked = 12;
constexpr int kPbyAirfieldMinimum = 100;
constexpr int kPbyReachKm = 4200;

// The need of an emergence base for aircraft of one role, lowest first.
constexpr int kNeedNone = 1;        // receives nothing
constexpr int kNeedB36Only = 2;     // Japanese-held: only B36 bombers go to its western base
constexpr int kNeedDoubleQuota = 3; // twice the quota or more
constexpr int kNeedOneAndAHalf = 4; // one and a half times the quota or more
constexpr int kNeedQuota = 5;       // the quota or more
constexpr int kNeedBelowQuota = 6;  // below the quota: the range rule is waived
// An emergence base this close to full for a role receives nothing of it.
constexpr int kNearlyFullMargin = 10;
// The US aircraft go to no more than this many emergence bases a turn.
constexpr int kMostUsDestinations = 5;

// Emergence airfields this small take only seaplanes, or no heavy bombers.
constexpr int kSeaplaneOnlyAirfield = 40;
constexpr int kNoHeavyBomberAirfield = 80;
constexpr int kTakeoffSeaplane = 2; // 水上機

// The Sunderland flies to one base of the Indian Ocean each period, none on the last period.
constexpr const char* kSunderlandRota[] = {"ﾏﾄﾞﾗｽ", "ｺﾛﾝﾎﾞ", "ｱｯｽﾞ"};
constexpr int kNoSunderlandPeriod = 10;

CBase* WestBaseOf(const CBase& base) { return dynamic_cast<CBase*>(base.m_pWestBase); }

CString NameOf(CBasePoint& point) { return point.GetDisplayName(); }

int RoleCount(const CBase& base, int role) {
    return role == kAirRoleFighter ? base.m_AirList.CountFighterRole() : base.m_AirList.CountBomberRole();
}

// Half of the airfield is the room for each role.
int RoomFor(const CBase& base, int role) { return std::max(0, base.m_nAirfield / 2 - RoleCount(base, role)); }

int PbysAt(const CBase& base) { return base.m_AirList.GetPbyCount(CAirList::kBoth); }

bool IsNewModel(const CAir* type) { return type && type->m_nDevelopment == kAirStateNewModel; }

int RangeOf(const CAir& type) { return type.GetMission(kMissionMove).m_nRange; }

// Places k aircraft of the stock entry's type at the base and takes them from the stock. False
// when the base had no slot for the type: nothing moved. gone: the entry ran out and went.
bool PlaceFromStock(CCountryAir& stock, int entry, CBase& base, int k, int indent, bool& gone) {
    gone = false;
    CAir* type = stock.GetType(entry);
    if (!type || k <= 0 || !base.DeployAircraft(type, k, kFlag, kChannel, indent)) return false;
    gone = stock.RemoveStock(type, k) != 0;
    return true;
}

void TraceAirList(CBase& base, int indent, const char* format) {
    if (!CheckFlags[kFlag]) return;
    FlaggedTrace(kFlag, kChannel, format, indent, "", NameOf(base).GetString());
    base.m_AirList.TraceList(kChannel, indent + 1);
}

void TraceStock(const CCountryAir& stock, int indent, const char* heading) {
    if (!CheckFlags[kFlag]) return;
    FlaggedTrace(kFlag, kChannel, "%*s%s", indent, "", heading);
    stock.TraceStock(kChannel, indent + 1);
}

// Removes and returns the base at a random place of the list.
CBase* DrawAndRemove(CBaseArray& bases) {
    const int pick = RandomBelow(bases.GetSize());
    CBase* base = bases.GetAtOrNull(pick);
    bases.RemoveAt(pick);
    return base;
}

// Collects into `ready` the Allied-held emergence bases of the kind that take aircraft this turn:
// in production weather and within their maintenance limit. The trace names each base left out
// with the reason; one not Allied-held only when `traceNotAllied`.
void CollectReceivingBases(CBaseArray& all, int emergence, const CWeather& weather, int turn, bool traceNotAllied,
                           CBaseArray& ready) {
    FlaggedTrace(kFlag, kChannel, "%*s出現根拠地", 2, "");
    for (int i = 0; i < all.GetSize(); ++i) {
        CBase* b = all.GetAtOrNull(i);
        if (!b || b->m_nEmergence != emergence) continue;
        if (!b->IsAllied()) {
            if (traceNotAllied) FlaggedTrace(kFlag, kChannel, "%*s%sは連合領でない", 4, "", NameOf(*b).GetString());
            continue;
        }
        const CString name = NameOf(*b);
        if (!IsProductionWeather(weather, *b))
            FlaggedTrace(kFlag, kChannel, "%*s%sは天候不良", 4, "", name.GetString());
        else if (!b->HasEnoughMaintenance(turn))
            FlaggedTrace(kFlag, kChannel, "%*s%sは整備限界オーバー", 4, "", name.GetString());
        else
            ready.Add(b);
    }
}

struct NeedLevels {
    int fighter = 0;
    int bomber = 0;
};

// The need of one role from the base's count against its quota.
int QuotaNeed(int count, int quota) {
    if (count >= 2 * quota) return kNeedDoubleQuota;
    if (2 * count >= 3 * quota) return kNeedOneAndAHalf;
    if (count >= quota) return kNeedQuota;
    return kNeedBelowQuota;
}

} // namespace

void CAlliedAirDeployment::RunAlliedAirDeployment() {
    if (CheckFlags[kFlag]) {
        CString date;
        m_doc.m_SinarioHeader.FormatCurrentTurn(date);
        CString line;
        line.Format("☆航空機配備 ターン%d %s", m_doc.m_SinarioHeader.m_nTurn, date.GetString());
        DebugTrace(kChannel, line, "連合軍航空機配備");
    }
    DeployPbyToWesternBases();
    DeployPbyToEmergenceBases();
    DeployUsAircraftToWesternBases();
    DeployUsAircraftToEmergenceBases();
    DeploySovietAircraft();
    DeployChineseAircraft();
    DeployBritishAircraft();
}

// --- PBYs

void CAlliedAirDeployment::DeployPbyToWesternBases() {
    FlaggedTrace(kFlag, kChannel, "%*s☆PBY配備", 0, "");
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    CBaseArray relays;
    m_doc.m_BaseArray.CollectPbyRelayBases(&relays);
    FlaggedTrace(kFlag, kChannel, "%*s中継根拠地", 1, "");
    CBaseArray chosen;
    for (int i = 0; i < relays.GetSize(); ++i) {
        CBase& relay = *relays.GetAtOrNull(i);
        const CString name = NameOf(relay);
        FlaggedTrace(kFlag, kChannel, "%*s%sのﾁｪｯｸ", 2, "", name.GetString());
        if (!relay.IsAllied()) {
            FlaggedTrace(kFlag, kChannel, "%*s%s日本軍領", 3, "", name.GetString());
            continue;
        }
        if (PbysAt(relay) >= kPbyStocked) {
            FlaggedTrace(kFlag, kChannel, "%*s%s定数以上", 4, "", name.GetString());
            continue;
        }
        if (!IsProductionWeather(m_doc.m_Weather, relay)) {
            FlaggedTrace(kFlag, kChannel, "%*s%s天候不良", 5, "", name.GetString());
            continue;
        }
        FlaggedTrace(kFlag, kChannel, "%*s%s飛行場能力%d", 6, "", name.GetString(), relay.m_nAirfield);
        if (relay.m_nAirfield < kPbyAirfieldMinimum) continue;
        if (!relay.HasEnoughMaintenance(turn)) {
            FlaggedTrace(kFlag, kChannel, "%*s%s整備力限界オーバー", 7, "", name.GetString());
            continue;
        }
        // The nearest Pacific emergence base not yet chosen whose western base can take PBYs.
        FlaggedTrace(kFlag, kChannel, "%*s選択済を除く連合軍領出現根拠地", 8, "");
        CBaseArray candidates;
        for (int j = 0; j < m_doc.m_BaseArray.GetSize(); ++j) {
            CBase* e = m_doc.m_BaseArray.GetAtOrNull(j);
            if (!e || e->m_nEmergence != kEmergencePacific || !e->IsAllied() || chosen.IndexOfObject(e) >= 0) continue;
            const CBase* west = WestBaseOf(*e);
            if (!west) continue;
            if (!IsProductionWeather(m_doc.m_Weather, *e)) {
                FlaggedTrace(kFlag, kChannel, "%*s%s天候不良除外", 9, "", NameOf(*e).GetString());
                continue;
            }
            if (e->m_nAirfield < kPbyAirfieldMinimum || west->m_nAirfield < kPbyAirfieldMinimum) {
                FlaggedTrace(kFlag, kChannel, "%*s%s飛行場能力%dにより除外", 10, "", NameOf(*e).GetString(),
                             std::min(e->m_nAirfield, west->m_nAirfield));
                continue;
            }
            candidates.Add(e);
        }
        if (CBase* nearest = candidates.FindNearestInRange(relay, kPbyReachKm)) {
            chosen.Add(nearest);
            FlaggedTrace(kFlag, kChannel, "%*s4200km以下近接根拠地%s", 8, "", NameOf(*nearest).GetString());
        } else {
            FlaggedTrace(kFlag, kChannel, "%*s4200km以下近接根拠地なし", 8, "");
        }
    }
    FlaggedTrace(kFlag, kChannel, "%*s配備先個数%d", 1, "", static_cast<int>(chosen.GetSize()));

    if (chosen.GetSize() == 0) {
        FlaggedTrace(kFlag, kChannel, "%*s★第２次配備先リスト作成", 1, "");
        FlaggedTrace(kFlag, kChannel, "%*s出現根拠地", 1, "");
        for (int j = 0; j < m_doc.m_BaseArray.GetSize(); ++j) {
            CBase* e = m_doc.m_BaseArray.GetAtOrNull(j);
            if (!e || e->m_nEmergence != kEmergencePacific || !e->IsAllied()) continue;
            CBase* west = WestBaseOf(*e);
            if (!west || PbysAt(*e) >= kPbyStocked || !IsProductionWeather(m_doc.m_Weather, *e) ||
                e->m_nAirfield < kPbyAirfieldMinimum || !e->HasEnoughMaintenance(turn))
                continue;
            if (PbysAt(*west) >= kWesternPbyStocked || west->m_nAirfield < kPbyAirfieldMinimum ||
                !west->HasEnoughMaintenance(turn))
                continue;
            chosen.Add(e);
        }
    }
    SharePbyOverWesternBases(chosen);
}

void CAlliedAirDeployment::SharePbyOverWesternBases(CBaseArray& chosen) {
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry);
    CAir* pby = m_doc.m_AirArray.FindPby();
    if (!home || !pby || chosen.GetSize() == 0) return;
    CCountryAir& stock = home->m_Air;
    int left = stock.GetStock(pby);
    int share = left / chosen.GetSize();
    TraceStock(stock, 1, "配備前本土");
    const int rounds = chosen.GetSize();
    for (int round = 0; round < rounds && left > 0; ++round) {
        // A destination that took nothing leaves the next one offered a single PBY.
        if (share == 0) share = 1;
        FlaggedTrace(kFlag, kChannel, "%*s１根拠地配分%d", 2, "", share);
        CBase* e = DrawAndRemove(chosen);
        FlaggedTrace(kFlag, kChannel, "%*s%sを選択", 2, "", NameOf(*e).GetString());
        CBase* west = WestBaseOf(*e);
        if (!west) continue;
        FlaggedTrace(kFlag, kChannel, "%*s西部根拠地%s", 2, "", NameOf(*west).GetString());
        const int room = RoomFor(*west, kAirRoleBomber);
        FlaggedTrace(kFlag, kChannel, "%*sキャパシティ%d 在地機%d 残り%d可", 2, "", west->m_nAirfield / 2,
                     west->m_AirList.CountBomberRole(), room);
        share = std::min(share, room);
        FlaggedTrace(kFlag, kChannel, "%*s配備機数%d", 2, "", share);
        if (share <= 0 || west->m_AirList.FindSlotOrEmpty(pby) < 0) continue;
        west->DeployAircraft(pby, share, kFlag, kChannel, 3);
        stock.RemoveStock(pby, share);
        left -= share;
        if (chosen.GetSize() > 0) share = left / chosen.GetSize();
        TraceStock(stock, 1, "配備後本土");
        TraceAirList(*west, 1, "%*s配備後根拠地%s");
    }
}

void CAlliedAirDeployment::DeployPbyToEmergenceBases() {
    FlaggedTrace(kFlag, kChannel, "%*s☆西部ー＞出現PBY配備", 0, "");
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* e = m_doc.m_BaseArray.GetAtOrNull(i);
        if (e && e->m_nEmergence == kEmergencePacific && e->IsAllied()) MovePbyToEmergenceBase(*e);
    }
}

void CAlliedAirDeployment::MovePbyToEmergenceBase(CBase& emergence) {
    CBase* west = WestBaseOf(emergence);
    if (!west) return;
    const CString name = NameOf(emergence);
    FlaggedTrace(kFlag, kChannel, "%*s%s->%s配備", 2, "", NameOf(*west).GetString(), name.GetString());
    if (!IsProductionWeather(m_doc.m_Weather, emergence)) {
        FlaggedTrace(kFlag, kChannel, "%*s%s天候不良配備なし", 4, "", name.GetString());
        return;
    }
    const int room = RoomFor(emergence, kAirRoleBomber);
    TraceAirList(emergence, 4, "%*s%s在地機");
    FlaggedTrace(kFlag, kChannel, "%*s%sキャパ%d 爆撃機%d 空き%d", 4, "", name.GetString(), emergence.m_nAirfield / 2,
                 emergence.m_AirList.CountBomberRole(), room);
    CAirList& westAir = west->m_AirList;
    const int slot = westAir.FindPbySlot();
    if (slot < 0) {
        FlaggedTrace(kFlag, kChannel, "%*sPBY在機なし", 4, "");
        return;
    }
    const int k = std::min(westAir.GetCount(slot, CAirList::kNotMoved), room);
    if (k <= 0) {
        FlaggedTrace(kFlag, kChannel, "%*s配備可能機数０", 4, "");
        return;
    }
    if (!emergence.DeployAircraft(westAir.GetAir(slot), k, kFlag, kChannel, 4)) return;
    westAir.SubtractCount(slot, CAirList::kNotMoved, k);
    westAir.Compact();
    TraceAirList(*west, 4, "%*s配備後%s");
    TraceAirList(emergence, 4, "%*s配備後%s");
}

// --- US aircraft

void CAlliedAirDeployment::DeployUsAircraftToWesternBases() {
    FlaggedTrace(kFlag, kChannel, "%*s☆米軍機配備", 0, "");
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry);
    if (!home) return;
    CCountryAir& stock = home->m_Air;
    // Old models are not shipped out; they are scrapped at home.
    stock.RemoveNonNewTypes();

    // Every Pacific emergence base whoever holds it, shortest required range first. One without a
    // western base has nowhere to stage and takes no part.
    CBaseArray bases;
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* e = m_doc.m_BaseArray.GetAtOrNull(i);
        if (e && e->m_nEmergence == kEmergencePacific && WestBaseOf(*e)) bases.Add(e);
    }
    bases.SortByRequiredRange();

    // The need of every base for fighters and bombers.
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    std::vector<std::pair<CBase*, NeedLevels>> needs;
    FlaggedTrace(kFlag, kChannel, "%*s充足度レベル", 1, "");
    for (int i = 0; i < bases.GetSize(); ++i) {
        CBase* e = bases.GetAtOrNull(i);
        NeedLevels need;
        if (e->IsJapaneseHeld()) {
            FlaggedTrace(kFlag, kChannel, "%*s%sは日本領", 2, "", NameOf(*e).GetString());
            need = {kNeedB36Only, kNeedB36Only};
        } else if (!e->HasEnoughMaintenance(turn)) {
            FlaggedTrace(kFlag, kChannel, "%*s%sは整備限界オーバー", 2, "", NameOf(*e).GetString());
            need = {kNeedNone, kNeedNone};
        }
        const int full = e->m_nAirfield / 2 - kNearlyFullMargin;
        for (int role : {kAirRoleFighter, kAirRoleBomber}) {
            int& level = role == kAirRoleFighter ? need.fighter : need.bomber;
            if (level != 0) continue;
            const int count = RoleCount(*e, role);
            level = count >= full ? kNeedNone : QuotaNeed(count, e->m_nAirEstablishment[role]);
        }
        FlaggedTrace(kFlag, kChannel, "%*s%13s 戦%d 爆%d", 2, "", NameOf(*e).GetString(), need.fighter, need.bomber);
        needs.emplace_back(e, need);
    }

    for (int role : {kAirRoleBomber, kAirRoleFighter}) {
        const bool bombers = role == kAirRoleBomber;
        FlaggedTrace(kFlag, kChannel, "%*s%s", 3, "", bombers ? "爆撃機配備" : "戦闘機配備");
        std::vector<std::pair<CBase*, int>> chosen;
        for (const auto& [e, need] : needs) {
            const int level = bombers ? need.bomber : need.fighter;
            if (level != kNeedNone) chosen.emplace_back(e, level);
        }
        // Down to five: one of the least needy bases at a time, drawn at random.
        while (static_cast<int>(chosen.size()) > kMostUsDestinations) {
            int lowest = kNeedBelowQuota + 1;
            for (const auto& entry : chosen)
                lowest = std::min(lowest, entry.second);
            int ties = 0;
            for (const auto& entry : chosen)
                ties += entry.second == lowest ? 1 : 0;
            int pick = RandomBelow(ties);
            FlaggedTrace(kFlag, kChannel, "%*s乱数%d", 4, "", pick);
            for (auto it = chosen.begin(); it != chosen.end(); ++it) {
                if (it->second != lowest || pick-- != 0) continue;
                FlaggedTrace(kFlag, kChannel, "%*s%sを除外", 4, "", NameOf(*it->first).GetString());
                chosen.erase(it);
                break;
            }
        }
        if (chosen.empty()) continue;

        stock.SortByMoveRange();
        TraceStock(stock, 4, "本土航空機");
        const int total = bombers ? stock.GetNewBomberStock() : stock.GetNewFighterStock();
        const int allotment = total / static_cast<int>(chosen.size());
        FlaggedTrace(kFlag, kChannel, bombers ? "%*s爆撃機総数%d １根拠地当り%d" : "%*s戦闘機総数%d １根拠地当り%d", 4,
                     "", total, allotment);

        for (const auto& [e, level] : chosen) {
            CBase& west = *WestBaseOf(*e);
            FlaggedTrace(kFlag, kChannel, "%*s根拠地%s", 4, "", NameOf(*e).GetString());
            FlaggedTrace(kFlag, kChannel, "%*s西部根拠地%s", 4, "", NameOf(west).GetString());
            int left = allotment;
            for (int i = 0; i < stock.GetSize();) {
                const CAir* type = stock.GetType(i);
                if (!type || type->m_nRole != role || type->m_bPby) {
                    ++i;
                    continue;
                }
                if (!IsNewModel(type)) {
                    FlaggedTrace(kFlag, kChannel, "%*s%sは新型機ではない", 6, "", type->m_strShortName.GetString());
                    ++i;
                    continue;
                }
                const int room = RoomFor(west, role);
                FlaggedTrace(kFlag, kChannel, "%*sキャパ%d 計%d 空き%d", 6, "", west.m_nAirfield / 2,
                             RoleCount(west, role), room);
                if (room == 0) {
                    FlaggedTrace(kFlag, kChannel, "%*s空きなし", 6, "");
                    break;
                }
                int k = std::min(left, room);
                FlaggedTrace(kFlag, kChannel, "%*s最短航空機%s 航続%d 必要%d", 6, "", type->m_strShortName.GetString(),
                             RangeOf(*type), west.m_nRequiredRange);
                if (RangeOf(*type) < west.m_nRequiredRange && level != kNeedBelowQuota) {
                    FlaggedTrace(kFlag, kChannel, "%*s航続不足により除外", 6, "");
                    ++i;
                    continue;
                }
                if (bombers && !type->m_bB36 && level == kNeedB36Only) {
                    FlaggedTrace(kFlag, kChannel, "%*sB36以外は充足度２では除外", 6, "");
                    ++i;
                    continue;
                }
                k = std::min(k, stock.GetCount(i));
                FlaggedTrace(kFlag, kChannel, "%*s本土残機数%d 配備機数%d", 6, "", stock.GetCount(i), k);
                // Bombers go in flights of two or more; fighters one by one too. Nothing is
                // shipped for an allotment of none.
                if (k <= 0 || (bombers && k <= 1)) {
                    ++i;
                    continue;
                }
                bool gone = false;
                if (!PlaceFromStock(stock, i, west, k, 6, gone)) {
                    ++i;
                    continue;
                }
                // When the entry went, the next one moved into its place.
                if (!gone) ++i;
                left -= k;
                if (left <= 0) {
                    FlaggedTrace(kFlag, kChannel, "%*s割り当て分配備終了", 6, "");
                    break;
                }
            }
        }
    }
}

void CAlliedAirDeployment::DeployUsAircraftToEmergenceBases() {
    FlaggedTrace(kFlag, kChannel, "%*s☆米出現根拠地への配備", 0, "");
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* e = m_doc.m_BaseArray.GetAtOrNull(i);
        if (!e || e->m_nEmergence != kEmergencePacific || !e->IsAllied()) continue;
        CBase* west = WestBaseOf(*e);
        if (!west) continue;
        const CString name = NameOf(*e);
        FlaggedTrace(kFlag, kChannel, "%*s☆出現根拠地%s", 2, "", name.GetString());
        if (!IsProductionWeather(m_doc.m_Weather, *e)) {
            FlaggedTrace(kFlag, kChannel, "%*s天候不良配備なし", 4, "");
            continue;
        }
        if (!e->HasEnoughMaintenance(turn)) {
            FlaggedTrace(kFlag, kChannel, "%*s整備限界オーバー配備なし", 4, "");
            continue;
        }
        CAirList& westAir = west->m_AirList;
        FlaggedTrace(kFlag, kChannel, "%*s西部根拠地%s", 4, "", NameOf(*west).GetString());
        FlaggedTrace(kFlag, kChannel, "%*s西部根拠地機数 戦%3d 爆%3d", 4, "", westAir.CountFighterRole(),
                     westAir.CountBomberRole());

        // Fighters beyond their half of the airfield crowd out bombers, and bombers beyond
        // theirs crowd out fighters. PBYs do not count against the bombers here.
        const int airfield = e->m_nAirfield;
        int fighterRoom = airfield / 2 - e->m_AirList.CountFighterRole();
        int bomberRoom = airfield / 2;
        FlaggedTrace(kFlag, kChannel, "%*s%s飛行場能力%d 戦闘機空き%d 爆撃機空き%d", 4, "", name.GetString(), airfield,
                     fighterRoom, bomberRoom);
        if (fighterRoom < 0) {
            bomberRoom += fighterRoom;
            fighterRoom = 0;
        }
        bomberRoom -= e->m_AirList.CountBombersExceptPby();
        if (bomberRoom < 0) {
            fighterRoom = std::max(0, fighterRoom + bomberRoom);
            bomberRoom = 0;
        }
        FlaggedTrace(kFlag, kChannel, "%*s修正後%s飛行場能力%d 戦闘機空き%d 爆撃機空き%d", 4, "", name.GetString(),
                     airfield, fighterRoom, bomberRoom);
        if (fighterRoom == 0 && bomberRoom == 0) continue;

        // The western base keeps its own quota; only the surplus moves on.
        int fighterSurplus = std::max(0, westAir.CountFighterRole() - west->m_nAirEstablishment[kAirRoleFighter]);
        int b36Surplus = std::max(0, westAir.GetB36Count(CAirList::kBoth) - west->m_nAirEstablishment[kAirRoleBomber]);
        FlaggedTrace(kFlag, kChannel, "%*s%s 余剰戦闘機%d 余剰爆撃機(B36)%d", 4, "", NameOf(*west).GetString(),
                     fighterSurplus, b36Surplus);

        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            CAir* type = westAir.GetAir(slot);
            if (!type || type->m_bPby || !IsNewModel(type)) continue;
            if ((airfield < kSeaplaneOnlyAirfield && type->m_nTakeoffClass != kTakeoffSeaplane) ||
                (airfield < kNoHeavyBomberAirfield && type->m_nKind == kAirKindHeavyBomber)) {
                FlaggedTrace(kFlag, kChannel, "%*s飛行場能力不足(%d)で配備不可", 6, "", airfield);
                continue;
            }
            int k = westAir.GetCount(slot, CAirList::kNotMoved);
            const bool fighter = type->m_nRole == kAirRoleFighter;
            if (fighter) {
                k = std::min({k, fighterSurplus, fighterRoom});
            } else {
                if (type->m_bB36) k = std::min(k, b36Surplus);
                k = std::min(k, bomberRoom);
            }
            if (k <= 0 || !e->DeployAircraft(type, k, kFlag, kChannel, 6)) continue;
            westAir.SubtractCount(slot, CAirList::kNotMoved, k);
            if (fighter) {
                fighterSurplus -= k;
                fighterRoom -= k;
            } else {
                bomberRoom -= k;
                if (type->m_bB36) b36Surplus -= k;
            }
        }
        westAir.Compact();
        TraceAirList(*west, 4, "%*s配備後%s");
        TraceAirList(*e, 4, "%*s配備後%s");
    }
}

// --- Soviet, Chinese and British aircraft

void CAlliedAirDeployment::DeploySovietAircraft() {
    FlaggedTrace(kFlag, kChannel, "%*s☆ソ連出現根拠地への配備", 0, "");
    CBase* base = nullptr;
    for (int i = 0; i < m_doc.m_BaseArray.GetSize() && !base; ++i) {
        CBase* b = m_doc.m_BaseArray.GetAtOrNull(i);
        if (b && b->m_nEmergence == kEmergenceSoviet) base = b;
    }
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kSovietHomeCountry);
    if (!base || !home) return;
    FlaggedTrace(kFlag, kChannel, "%*s出現根拠地%s", 2, "", NameOf(*base).GetString());
    if (!IsProductionWeather(m_doc.m_Weather, *base)) {
        FlaggedTrace(kFlag, kChannel, "%*s天候不良配備なし", 2, "");
        return;
    }
    if (!base->IsAllied()) {
        FlaggedTrace(kFlag, kChannel, "%*s連合軍領でない", 2, "");
        return;
    }
    if (!base->HasEnoughMaintenance(m_doc.m_SinarioHeader.m_nTurn)) {
        FlaggedTrace(kFlag, kChannel, "%*s整備限界オーバー配備なし", 2, "");
        return;
    }
    CCountryAir& stock = home->m_Air;
    TraceStock(stock, 2, "ソ連本土航空機");
    TraceAirList(*base, 2, "%*s%s航空機");
    for (int role : {kAirRoleBomber, kAirRoleFighter}) {
        FlaggedTrace(kFlag, kChannel, "%*s%s", 2, "", role == kAirRoleBomber ? "爆撃機配備" : "戦闘機配備");
        for (int i = 0; i < stock.GetSize();) {
            const CAir* type = stock.GetType(i);
            if (!type || type->m_nRole != role) {
                ++i;
                continue;
            }
            const int room = RoomFor(*base, role);
            FlaggedTrace(kFlag, kChannel, "%*sキャパ%d 在地機%d 空き%d", 4, "", base->m_nAirfield / 2,
                         RoleCount(*base, role), room);
            if (room == 0) {
                FlaggedTrace(kFlag, kChannel, "%*s配備終了", 4, "");
                break;
            }
            const int k = std::min(room, stock.GetCount(i));
            FlaggedTrace(kFlag, kChannel, "%*s%s ｽﾄｯｸ%d %d機配備", 4, "", type->m_strShortName.GetString(),
                         stock.GetCount(i), k);
            bool gone = false;
            if (!PlaceFromStock(stock, i, *base, k, 4, gone) || !gone) ++i;
        }
    }
}

void CAlliedAirDeployment::DeployChineseAircraft() {
    FlaggedTrace(kFlag, kChannel, "%*s☆中国出現根拠地への配備", 0, "");
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kChineseHomeCountry);
    if (!home) return;
    CBaseArray bases;
    CollectReceivingBases(m_doc.m_BaseArray, kEmergenceChina, m_doc.m_Weather, m_doc.m_SinarioHeader.m_nTurn, true,
                          bases);
    CCountryAir& stock = home->m_Air;
    while (bases.GetSize() > 0) {
        // What is left is shared over the bases still to come.
        const int c = bases.GetSize();
        CBase& base = *DrawAndRemove(bases);
        TraceAirList(base, 2, "%*s%s配備  在地機");
        TraceStock(stock, 2, "本土航空機");
        for (int i = 0; i < stock.GetSize();) {
            // Chinese airfields take everything as fighters.
            const int room = RoomFor(base, kAirRoleFighter);
            FlaggedTrace(kFlag, kChannel, "%*sキャパ%d 在地機%d 空き%d", 4, "", base.m_nAirfield / 2,
                         base.m_AirList.CountFighterRole(), room);
            if (room == 0) {
                FlaggedTrace(kFlag, kChannel, "%*s空きなし配備終了", 4, "");
                break;
            }
            const int share = stock.GetCount(i) / c;
            const int k = std::min(share, room);
            const CAir* type = stock.GetType(i);
            FlaggedTrace(kFlag, kChannel, "%*s%s ｽﾄｯｸ%d 割り当て%d 配備機数%d", 4, "",
                         type ? type->m_strShortName.GetString() : "", stock.GetCount(i), share, k);
            bool gone = false;
            if (!PlaceFromStock(stock, i, base, k, 4, gone) || !gone) ++i;
        }
        TraceAirList(base, 2, "%*s配備後%s");
        TraceStock(stock, 2, "配備後本土");
    }
}

void CAlliedAirDeployment::DeployBritishAircraft() {
    FlaggedTrace(kFlag, kChannel, "%*s☆英国出現根拠地への配備", 0, "");
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kBritishHomeCountry);
    if (!home) return;
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    CBaseArray bases;
    CollectReceivingBases(m_doc.m_BaseArray, kEmergenceBritish, m_doc.m_Weather, turn, false, bases);
    CTurnDate date;
    date.SetTurn(turn);
    const char* sunderlandBase = date.m_nPeriod >= 1 && date.m_nPeriod < kNoSunderlandPeriod
                                     ? kSunderlandRota[(date.m_nPeriod - 1) % 3]
                                     : nullptr;

    CCountryAir& stock = home->m_Air;
    while (bases.GetSize() > 0) {
        const int c = bases.GetSize();
        CBase& base = *DrawAndRemove(bases);
        const CString name = NameOf(base);
        TraceAirList(base, 2, "%*s%sへ配備 在地機");
        TraceStock(stock, 2, "本土航空機");
        const bool sunderlandHere = sunderlandBase && name == sunderlandBase;
        for (int i = 0; i < stock.GetSize();) {
            const CAir* type = stock.GetType(i);
            if (!type) {
                ++i;
                continue;
            }
            FlaggedTrace(kFlag, kChannel, "%*s%s", 4, "", type->m_strShortName.GetString());
            if (type->m_bSunderland && !sunderlandHere) {
                FlaggedTrace(kFlag, kChannel, "%*sｻﾝﾀﾞｰﾗﾝﾄﾞはスキップ", 4, "");
                ++i;
                continue;
            }
            const int role = type->m_nRole == kAirRoleFighter ? kAirRoleFighter : kAirRoleBomber;
            const int room = RoomFor(base, role);
            FlaggedTrace(kFlag, kChannel, "%*sキャパ %d 在地機%d 空き%d", 4, "", base.m_nAirfield / 2,
                         RoleCount(base, role), room);
            if (room == 0) {
                FlaggedTrace(kFlag, kChannel, "%*s空きなしスキップ", 4, "");
                ++i;
                continue;
            }
            const int k = std::min(type->m_bSunderland ? 1 : stock.GetCount(i) / c, room);
            FlaggedTrace(kFlag, kChannel, "%*sｽﾄｯｸ%d 配備%d機", 4, "", stock.GetCount(i), k);
            bool gone = false;
            if (!PlaceFromStock(stock, i, base, k, 4, gone) || !gone) ++i;
        }
        TraceAirList(base, 2, "%*s配備後%s");
        TraceStock(stock, 2, "配備後本土");
    }
}
