/*
 * Keeps a group of aircraft by type and mission row, and tracks what a fight does to each slot.
 * Groups are filled by adding or merging pairs, and combat then moves aircraft from the ready
 * count into the shot-down and repelled tallies. A dogfight first calls DecideInitiative, which
 * gives each fighter slot a firing value, and then TakeNextShooter repeatedly, which uses those
 * values up until it returns null. The per-slot arrays run parallel to the base list's types and
 * counts, so whatever moves or empties a slot has to treat them together.
 */
#include "model/AirListPlus.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/RandomSource.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"

IMPLEMENT_SERIAL(CAirListPlus, CAirList, 1)

namespace {

constexpr int kDogfightCheckFlag = 14;
constexpr int kDogfightChannel = 5;
constexpr int kDogfightIndent = 2;
// One point of mobility weighs as much as 100 points of crew skill: 1000 against 10 per skill
// point.
constexpr int kInitiativeStep = 1000;
constexpr int kSkillWeight = 10;
constexpr int kResultNameWidth = 12;

// SetLoadout stores a row unchecked, so the bounds test keeps a trace line from reading outside
// the name table.
const char* MissionName(int row) { return row >= 0 && row < kMissionCount ? kMissionNames[row] : ""; }

} // namespace

void CAirListPlus::EmptyPlusSlot(int slot) {
    EmptySlot(slot);
    m_nLoadout[slot] = 0;
    m_nShotDown[slot] = 0;
    m_nRepelled[slot] = 0;
    // The reset value is -1 and not 0, because TakeNextShooter still gives a slot at 0 a turn.
    m_nInitiative[slot] = kNoInitiative;
}

void CAirListPlus::Clear() {
    for (int slot = 0; slot < kMaxSlots; ++slot)
        EmptyPlusSlot(slot);
}

// The copy constructor comes through here too, so a newly constructed copy has no firing order
// until DecideInitiative runs on it.
CAirListPlus& CAirListPlus::Copy(const CAirListPlus& other) {
    if (this == &other) return *this;
    CAirList::Copy(other);
    std::copy(std::begin(other.m_nLoadout), std::end(other.m_nLoadout), m_nLoadout);
    std::copy(std::begin(other.m_nShotDown), std::end(other.m_nShotDown), m_nShotDown);
    std::copy(std::begin(other.m_nRepelled), std::end(other.m_nRepelled), m_nRepelled);
    return *this;
}

// The list should have no gaps before this is called: the search ends at the first empty slot, so
// a pair standing behind a gap is not found and gets a second slot.
int CAirListPlus::FindOrAddLoadoutSlot(CAir* type, int loadout) {
    if (!type) return -1;
    const int usable = UsableSlots();
    for (int slot = 0; slot < usable; ++slot) {
        if (m_pAir[slot] == type && m_nLoadout[slot] == loadout) return slot;
        if (!m_pAir[slot]) {
            EmptySlot(slot);
            m_pAir[slot] = type;
            m_nLoadout[slot] = loadout;
            return slot;
        }
    }
    return -1;
}

// Unlike FindOrAddLoadoutSlot, this looks through all nine slots, past gaps and past the capacity.
int CAirListPlus::FindLoadoutSlot(const CAir* type, int loadout) const {
    if (!type) return -1;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (m_pAir[slot] == type && m_nLoadout[slot] == loadout) return slot;
    }
    return -1;
}

void CAirListPlus::AddFromList(const CAirList& src, const int counts[kMaxSlots], const int loadouts[kMaxSlots]) {
    for (int from = 0; from < kMaxSlots; ++from) {
        // Skipping zero counts keeps a type that sends no aircraft from claiming a slot.
        if (counts[from] == 0) continue;
        const int slot = FindOrAddLoadoutSlot(src.GetAir(from), loadouts[from]);
        if (slot >= 0) AddCount(slot, kNotMoved, counts[from]);
    }
}

// Only the counts are merged; src's tallies and firing order are not carried over. Empty slots of
// src and pairs without room give -1 and are passed over.
void CAirListPlus::MergeLoadoutSlots(const CAirListPlus& src) {
    for (int from = 0; from < kMaxSlots; ++from) {
        const int slot = FindOrAddLoadoutSlot(src.m_pAir[from], src.m_nLoadout[from]);
        if (slot < 0) continue;
        AddCount(slot, kNotMoved, src.m_nCount[from][kNotMoved]);
        AddCount(slot, kMoved, src.m_nCount[from][kMoved]);
    }
}

// Slots are matched by position, so src must still have our slot order or the loads kept here
// would belong to other types. Types and counts are replaced but tallies are added: src's tallies
// must cover this fight alone, since a copy still carrying 2 shot down from before would have
// those 2 counted twice.
void CAirListPlus::TakeCombatResult(const CAirListPlus& src) {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        m_pAir[slot] = src.m_pAir[slot];
        m_nCount[slot][kNotMoved] = src.m_nCount[slot][kNotMoved];
        m_nCount[slot][kMoved] = src.m_nCount[slot][kMoved];
        m_nShotDown[slot] += src.m_nShotDown[slot];
        m_nRepelled[slot] += src.m_nRepelled[slot];
    }
}

// There is no floor, unlike SubtractCount: taking 5 from a ready count of 3 leaves -2. Slots
// behind the first empty one are not reached.
void CAirListPlus::SubtractLoadoutCount(const CAir* type, int loadout, int n) {
    const int used = GetTypeCount();
    for (int slot = 0; slot < used; ++slot) {
        if (m_pAir[slot] == type && m_nLoadout[slot] == loadout) m_nCount[slot][kNotMoved] -= n;
    }
}

int CAirListPlus::GetMobility(int slot, bool highAltitude) const {
    const CAir* t = GetAir(slot);
    if (!t) return 0;
    return highAltitude ? t->GetHighAltitudeMobility(m_nLoadout[slot]) : t->GetMission(m_nLoadout[slot]).m_nMobility;
}

int CAirListPlus::FindSlotOfNth(int n) const {
    // Without this test a negative n would be below the running total at once and pick the first
    // used slot.
    if (n < 0) return -1;
    int passed = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot]) continue;
        // With ready counts 3, 0 and 2 the running total goes 3, 3, 5, so n = 3 passes the first
        // two slots and lands in slot 2.
        passed += m_nCount[slot][kNotMoved];
        if (n < passed) return slot;
    }
    return -1;
}

void CAirListPlus::ShootDown(int slot) {
    if (!IsSlot(slot)) return;
    --m_nCount[slot][kNotMoved];
    ++m_nShotDown[slot];
}

void CAirListPlus::Repel(int slot) { RepelAircraft(slot, 1); }

void CAirListPlus::RepelAircraft(int slot, int n) {
    if (!IsSlot(slot)) return;
    // The -1 must be turned into the real count before the subtraction, which would otherwise add
    // an aircraft.
    if (n == -1) n = m_nCount[slot][kNotMoved];
    m_nCount[slot][kNotMoved] -= n;
    m_nRepelled[slot] += n;
}

void CAirListPlus::LoseSlot(int slot) {
    if (!IsSlot(slot)) return;
    // With 4 ready, 2 repelled and 1 already shot down the tally becomes 7. Both sources are
    // zeroed afterwards so that no aircraft is counted twice.
    m_nShotDown[slot] += m_nCount[slot][kNotMoved] + m_nRepelled[slot];
    m_nCount[slot][kNotMoved] = 0;
    m_nRepelled[slot] = 0;
}

void CAirListPlus::ClearCombatTallies() {
    std::fill(std::begin(m_nShotDown), std::end(m_nShotDown), 0);
    std::fill(std::begin(m_nRepelled), std::end(m_nRepelled), 0);
}

// The worst single slot, not the group's total: slots with 2 + 3 and 4 + 0 casualties give 5.
int CAirListPlus::GetMaxCasualties() const {
    int most = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        most = std::max(most, m_nShotDown[slot] + m_nRepelled[slot]);
    return most;
}

bool CAirListPlus::HasArmedAircraft() const {
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        // The slot's own mission row decides, so a bomber flying a row without bombs does not
        // count, nor does a slot with no ready aircraft.
        if (t && m_nCount[slot][kNotMoved] > 0 && t->GetMission(m_nLoadout[slot]).m_nBombType != kBombNone) return true;
    }
    return false;
}

int CAirListPlus::GetAverageAircrewSkill(const CSinarioHeader& header) const {
    long long weighted = 0;
    int aircraft = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot]) continue;
        // Weighted by ready aircraft: 10 at skill 60 and 5 at skill 90 give 1050 / 15 = 70. The
        // product is widened before multiplying so that large counts cannot overflow.
        weighted += static_cast<long long>(m_nCount[slot][kNotMoved]) * header.GetAircrewSkill(*m_pAir[slot]);
        aircraft += m_nCount[slot][kNotMoved];
    }
    // Negative counts can stand in a list mid-fight; only a positive total is a divisor.
    return aircraft > 0 ? static_cast<int>(weighted / aircraft) : 0;
}

bool CAirListPlus::WriteCombatResults(CStringArrayPlus& lines) const {
    bool added = false;
    CString line;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot] || (m_nShotDown[slot] == 0 && m_nRepelled[slot] == 0)) continue;
        line.Format("  %-*s撃墜:%3d機 撃退:%3d機", kResultNameWidth, m_pAir[slot]->m_strShortName.GetString(),
                    m_nShotDown[slot], m_nRepelled[slot]);
        lines.AddLine(line);
        added = true;
    }
    return added;
}

void CAirListPlus::TraceCombat(int channel, int indent) const {
    CString line;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot]) continue;
        line.Format("%*s%12s 未%3d 済%3d 墜%3d 退%3d INI%3d operation %s", indent, "",
                    m_pAir[slot]->m_strShortName.GetString(), m_nCount[slot][kNotMoved], m_nCount[slot][kMoved],
                    m_nShotDown[slot], m_nRepelled[slot], m_nInitiative[slot], MissionName(m_nLoadout[slot]));
        DebugTrace(channel, line);
    }
}

void CAirListPlus::DecideInitiative(bool highAltitude, const CSinarioHeader& header, IRandomSource& random) {
    const bool trace = CheckFlags[kDogfightCheckFlag] != 0;
    if (trace) DebugTrace(kDogfightChannel, "☆イニシアティブ決定");
    // Every slot is reset first, so bombers and empty slots stay at -1 and nothing remains of an
    // earlier order.
    std::fill(std::begin(m_nInitiative), std::end(m_nInitiative), kNoInitiative);
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const CAir* t = m_pAir[slot];
        if (!t || t->m_nRole != kAirRoleFighter) continue;
        int value = GetMobility(slot, highAltitude) * kInitiativeStep + kSkillWeight * header.GetAircrewSkill(*t);
        if (header.m_bInitiativePenalty) {
            // A quarter of the draws lowers the value by one mobility point, a quarter raises it
            // and half leave it alone. Mobility 7 with skill 60 gives 7600, which a draw of 10
            // turns into 6600.
            const int d = random.Below(100);
            if (d < 25) {
                value -= kInitiativeStep;
            } else if (d < 50) {
                value += kInitiativeStep;
            }
        }
        // One point is less than the 10 a single skill point is worth, so it only separates
        // otherwise equal values.
        if (t->m_nNationality == kAirNationNavy || t->m_nNationality == kAirNationArmy) ++value;
        m_nInitiative[slot] = value;
    }
    if (!trace) return;
    CString line;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot]) continue;
        line.Format("%*s%12s %d", kDogfightIndent, "", m_pAir[slot]->m_strShortName.GetString(), m_nInitiative[slot]);
        DebugTrace(kDogfightChannel, line);
    }
}

CAir* CAirListPlus::TakeNextShooter(IRandomSource& random) {
    int highest = kNoInitiative, tied = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        // A fighter swung below 0 has no turn, like one that has shot.
        if (!m_pAir[slot] || m_nInitiative[slot] < 0) continue;
        if (tied == 0 || m_nInitiative[slot] > highest) {
            highest = m_nInitiative[slot];
            tied = 1;
        } else if (m_nInitiative[slot] == highest) {
            ++tied;
        }
    }
    if (tied == 0) return nullptr;
    // The draw covers ten numbers per tied slot: with three tied, 17 / 10 = 1 picks the second of
    // them. A draw is made even when a single slot leads, so each successful call uses one random
    // number.
    int pick = random.Below(10 * tied) / 10;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!m_pAir[slot] || m_nInitiative[slot] != highest) continue;
        if (pick-- == 0) {
            m_nInitiative[slot] = kNoInitiative;
            return m_pAir[slot];
        }
    }
    return nullptr;
}

// A slot whose aircraft were all shot down or repelled has counts of 0 and is dropped along with
// its tallies, so WriteCombatResults and GetMaxCasualties have to be called before this.
void CAirListPlus::Compact() {
    int kept = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        if (!IsKeptByCompact(slot)) continue;
        // kept never runs ahead of slot, so the move in place overwrites only slots already dealt
        // with. If slots 0, 2 and 3 are kept, 2 moves to 1 and 3 to 2, and slots 3 to 8 are
        // emptied below.
        if (slot != kept) {
            m_pAir[kept] = m_pAir[slot];
            m_nCount[kept][kNotMoved] = m_nCount[slot][kNotMoved];
            m_nCount[kept][kMoved] = m_nCount[slot][kMoved];
            m_nLoadout[kept] = m_nLoadout[slot];
            m_nShotDown[kept] = m_nShotDown[slot];
            m_nRepelled[kept] = m_nRepelled[slot];
            m_nInitiative[kept] = m_nInitiative[slot];
        }
        ++kept;
    }
    for (int slot = kept; slot < kMaxSlots; ++slot)
        EmptyPlusSlot(slot);
}
