/*
 * Turns an air group's losses into lower aircrew skill and words several air results as text.
 * LowerCrewSkill sums the aircraft shot down by force and role, lowers the skill in the scenario
 * header and returns the drops, which FormatCrewSkillDrops puts into a notice. Both use the same
 * force and role numbers, so the name tables must keep the order of those numbers. The remaining
 * functions stand alone and keep no state between calls.
 */
#include "air/AirReturnRules.h"

#include <iterator>

#include "model/Air.h"
#include "model/AirList.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/CorpsList.h"
#include "model/SinarioHeader.h"

namespace {

// The air forces as the crew-skill notice names them.
constexpr const char* kCrewForceNames[] = {"日本海軍", "日本陸軍", "米国", "英国", "ソ連", "オランダﾞ"};
constexpr int kCrewForces = static_cast<int>(std::size(kCrewForceNames));
constexpr int kCrewRoles = 2;
constexpr const char* kCrewRoleNames[kCrewRoles] = {"戦闘機", "爆撃機"};
// Aircraft shot down per point of aircrew skill.
constexpr int kLossesPerSkillPoint = 10;

// The width of a type's name in the breakdown list, in bytes.
constexpr int kBreakdownNameWidth = 12;
constexpr int kBreakdownsPerLine = 2;

constexpr const char* kLandingLossTexts[] = {
    "",
    "艦隊全滅のため、迎撃編隊不時着せり",
    "根拠地占領のため、迎撃編隊不時着せり",
    "艦隊全滅のため、迎撃編隊不時着せり",
};

} // namespace

// Each full ten losses of one force and role cost a point: 27 cost 2 and 9 cost none. The
// remainder is not carried over to another call. The header changes at once, so a group must be
// passed only once.
std::vector<CrewSkillDrop> LowerCrewSkill(const CAirListPlus& group, CSinarioHeader& header) {
    int losses[kCrewForces][kCrewRoles] = {};
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        const CAir* type = group.GetAir(slot);
        if (!type) continue;
        const int force = type->m_nNationality;
        const int role = type->m_nRole;
        // Keeps types with an unknown force or role from writing outside the loss table.
        if (force < 0 || force >= kCrewForces || role < 0 || role >= kCrewRoles) continue;
        losses[force][role] += group.GetShotDown(slot);
    }
    std::vector<CrewSkillDrop> drops;
    for (int force = 0; force < kCrewForces; ++force) {
        for (int role = 0; role < kCrewRoles; ++role) {
            const int points = losses[force][role] / kLossesPerSkillPoint;
            if (points == 0) continue;
            const int drop = header.ReduceAircrewSkill(force, role, points);
            if (drop != 0) drops.push_back({force, role, drop});
        }
    }
    return drops;
}

CString FormatCrewSkillDrops(const std::vector<CrewSkillDrop>& drops) {
    if (drops.empty()) return {};
    CString text = "航空機の損害により";
    for (const CrewSkillDrop& d : drops) {
        if (d.force < 0 || d.force >= kCrewForces || d.role < 0 || d.role >= kCrewRoles) continue;
        CString line;
        line.Format("\n%s%s搭乗員練度が%d低下", kCrewForceNames[d.force], kCrewRoleNames[d.role], d.drop);
        text += line;
    }
    return text;
}

CString FormatBreakdowns(const CAirList& breakdowns) {
    CString text;
    int onLine = 0;
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        const CAir* type = breakdowns.GetAir(slot);
        const int count = breakdowns.GetCount(slot, CAirList::kBoth);
        if (!type || count == 0) continue;
        // The line breaks only when another entry follows, so the text never ends in a newline.
        // Five types give lines of two, two and one.
        if (onLine == kBreakdownsPerLine) {
            text += "\n";
            onLine = 0;
        }
        CString entry;
        entry.Format(onLine == 0 ? "%-*s %3d機" : "   %-*s %3d機", kBreakdownNameWidth, type->m_strName.GetString(),
                     count);
        text += entry;
        ++onLine;
    }
    return text;
}

const char* GetAirLandingLossText(AirLandingLoss loss) {
    const int index = static_cast<int>(loss);
    if (index < 0 || index >= static_cast<int>(std::size(kLandingLossTexts))) return "";
    return kLandingLossTexts[index];
}

// Shifts the first slot's unmoved count to its moved count, leaving their sum unchanged. The
// number is read first because SubCount lowers it.
int ReboardLandedTroops(CCorpsList& troops) {
    const int landed = troops.GetCount(0, CCorpsList::kNotMoved);
    troops.SubCount(0, CCorpsList::kNotMoved, landed);
    troops.AddCount(0, CCorpsList::kMoved, landed);
    return landed;
}
