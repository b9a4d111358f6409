/*
 * Keeps a land force's ammunition and two continued-battle flags beside the slots of its base
 * list, and turns unit counts into firepower. Ammunition is one number for the whole force, with
 * -1 standing for unlimited supply, so arithmetic on it has to test for that value first. The
 * basic power methods sum over the occupied slots; the others scale that sum by how the ammunition
 * compares with the unit total, either in coarse steps or through the divisors of a fire mode.
 * Asking for a power spends no ammunition.
 */
#include "model/CorpsListPlus.h"

#include <cstdint>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CCorpsListPlus, CCorpsList, 1)

namespace {

// Record versions: 2 added the Japanese and the Allied continued-battle flags.
constexpr int kVersionContinued = 2;

constexpr int kSupplyTraceFlag = 20;
constexpr int kSupplyTraceChannel = 7;
constexpr int kSupplyTraceIndent = 4;
constexpr const char* kSupplyLevelTexts[] = {"レベル１", "レベル2", "レベル3", "レベル4"};

// Divisors by supply level (rows 1-3) and fire mode (columns 1-4); 1 leaves the power whole.
// Level 4 and the other modes never cut.
constexpr int kModeDivisors[3][4] = {{5, 4, 3, 2}, {4, 3, 2, 1}, {3, 2, 1, 1}};

// Callers add and multiply in 64 bits and narrow only the result, so the int arithmetic itself
// cannot overflow.
int Wrap(long long value) { return static_cast<int>(value); }

} // namespace

void CCorpsListPlus::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CCorpsList::Serialize(ar);
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nAmmo} << std::int32_t{m_bJapanContinued}
           << std::int32_t{m_bAlliedContinued};
        return;
    }
    // The whole record goes into a fresh force first, so a break anywhere changes nothing here.
    CCorpsListPlus t;
    std::int32_t listVersion = 0, version = 0;
    // The list's own version number stands before its slots; it is read to move past it and
    // decides nothing here.
    ar >> listVersion;
    t.ReadSlots(ar);
    ar >> version >> t.m_nAmmo;
    // A version 1 record ends after the ammunition, so the flags keep the 0 that the fresh force
    // started with.
    if (version >= kVersionContinued) ar >> t.m_bJapanContinued >> t.m_bAlliedContinued;
    *this = t;
}

void CCorpsListPlus::Copy(const CCorpsListPlus& other) {
    CCorpsList::Copy(other);
    m_nAmmo = other.m_nAmmo;
}

void CCorpsListPlus::CopyFromList(const CCorpsList& list) {
    CCorpsList::Copy(list);
    // The source list has no ammunition of its own, so the old supply must not outlive the units
    // it belonged to.
    m_nAmmo = 0;
}

void CCorpsListPlus::Merge(const CCorpsListPlus& other) {
    CCorpsList::Merge(other);
    // Unlimited supply has to be passed on as a state. Added as a number, -1 would turn a supply
    // of 10 into 9.
    if (other.m_nAmmo == kUnlimitedAmmo) {
        m_nAmmo = kUnlimitedAmmo;
    } else {
        AddAmmo(other.m_nAmmo);
    }
}

void CCorpsListPlus::MergeList(const CCorpsList& list) { CCorpsList::Merge(list); }

// The continue flags survive this; ClearContinueFlags resets them separately.
void CCorpsListPlus::Clear() {
    CCorpsList::Clear();
    m_nAmmo = 0;
}

void CCorpsListPlus::AddAmmo(int n) {
    if (m_nAmmo != kUnlimitedAmmo) m_nAmmo = Wrap(static_cast<long long>(m_nAmmo) + n);
}

void CCorpsListPlus::UseAmmo(int n) {
    if (m_nAmmo != kUnlimitedAmmo) m_nAmmo = Wrap(static_cast<long long>(m_nAmmo) - n);
}

void CCorpsListPlus::FormatAmmo(CString& text) const {
    if (m_nAmmo == kUnlimitedAmmo) {
        text = "-------";
    } else {
        text.Format("%d", m_nAmmo);
    }
}

void CCorpsListPlus::AddCargo(const CCarryList& cargo) {
    // Units and ammunition are taken in two passes. The loop below skips slots that hold a unit
    // type and counts only the not-moved amount of ammunition.
    AddCargoUnitsIfRoom(cargo);
    for (int slot = 0; slot < CCarryList::kMaxSlots; ++slot)
        if (!cargo.GetCorps(slot) && cargo.GetMaterial(slot) == kMaterialAmmunition)
            AddAmmo(cargo.GetAmount(slot, kNotMoved));
}

void CCorpsListPlus::ClearContinueFlags() {
    m_bJapanContinued = 0;
    m_bAlliedContinued = 0;
}

void CCorpsListPlus::TraceContents(int channel, int indent) const {
    CCorpsList::TraceContents(channel, indent);
    CString line;
    // An empty string padded to the indent width makes the margin. Unlimited supply shows as -1
    // here, not as the dashes of FormatAmmo.
    line.Format("%*s弾薬 %d", indent, "", m_nAmmo);
    DebugTrace(channel, line);
}

int CCorpsListPlus::GetAntiPersonnelPower(int k) const {
    long long power = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot]) power += static_cast<long long>(CountOf(slot, k)) * m_pCorps[slot]->m_nAntiPersonnelFire;
    // Tenths are cut once, after the sum: two slots of 15 tenths give 30 / 10 = 3, where cutting
    // each slot would give 2.
    return Wrap(power / 10);
}

int CCorpsListPlus::GetAntiTankPower(int k, int a, int b, int c) const {
    long long power = 0;
    for (int slot = 0; slot < kMaxSlots; ++slot)
        if (m_pCorps[slot])
            power += static_cast<long long>(CountOf(slot, k)) * m_pCorps[slot]->GetAntiTankFire(a, b, c);
    return Wrap(power / 10);
}

// With 9 units, 9 rounds or more give 4, 4 to 8 give 2 and fewer give 1, since 9 / 2 is cut to 4.
// A force without units gets 4 even with no ammunition, because 0 >= 0.
int CCorpsListPlus::AmmoFactor(int k) const {
    const int total = GetTotal(k);
    if (m_nAmmo == kUnlimitedAmmo || m_nAmmo >= total) return 4;
    return m_nAmmo >= total / 2 ? 2 : 1;
}

int CCorpsListPlus::GetAntiPersonnelPowerWithAmmo(int k) const {
    return Wrap(static_cast<long long>(GetAntiPersonnelPower(k)) * AmmoFactor(k));
}

int CCorpsListPlus::GetAntiTankPowerWithAmmo(int k, int a, int b, int c) const {
    return Wrap(static_cast<long long>(GetAntiTankPower(k, a, b, c)) * AmmoFactor(k));
}

// The quarter and the half are cut to whole numbers. With 10 units, a supply below 2 is level 1, 2
// to 4 is level 2, 5 to 9 is level 3 and 10 or more is level 4.
int CCorpsListPlus::SupplyLevel(int k) const {
    if (m_nAmmo == kUnlimitedAmmo) return 0;
    const int total = GetTotal(k);
    if (m_nAmmo < total / 4) return 1;
    if (m_nAmmo < total / 2) return 2;
    return m_nAmmo < total ? 3 : 4;
}

int CCorpsListPlus::ApplyMode(int power, int level, int mode) const {
    // Besides level 4 this lets through level 0, unlimited supply, which would otherwise index the
    // table at -1. Level 2 in mode 3 divides by 2, so a power of 100 becomes 50.
    if (level < 1 || level > 3 || mode < 1 || mode > 4) return power;
    return power / kModeDivisors[level - 1][mode - 1];
}

int CCorpsListPlus::GetAntiPersonnelPowerForMode(int k, int mode) const {
    // Four times is the full-supply factor of AmmoFactor; the mode divisor then takes the place of
    // its lower steps. The tenths are already gone by now, so 15 tenths give 4 and not 6.
    const int power = Wrap(4LL * GetAntiPersonnelPower(k));
    const int level = SupplyLevel(k);
    // Leaving here also keeps the trace below from reading the level texts at index -1.
    if (level == 0) return power;
    if (CheckFlags[kSupplyTraceFlag]) {
        CString line;
        line.Format("%*s 弾%d 総数%d", kSupplyTraceIndent, "", m_nAmmo, GetTotal(k));
        DebugTrace(kSupplyTraceChannel, line);
        DebugTrace(kSupplyTraceChannel, kSupplyLevelTexts[level - 1]);
    }
    return ApplyMode(power, level, mode);
}

int CCorpsListPlus::GetAntiTankPowerForMode(int k, int a, int b, int c, int mode) const {
    return ApplyMode(Wrap(4LL * GetAntiTankPower(k, a, b, c)), SupplyLevel(k), mode);
}
