/*
 * Keeps three groups of research on two different clocks. Japanese items count down points through
 * SpendPoints and are finished at 0, while Allied items switch on when the scenario's turn equals
 * their own turn. The radar counts and the name lookups read the same two tables by group and
 * item. State arrives either through Serialize or through the Import functions, which unpack older
 * byte records into the same members.
 */
#include "industry/Technology.h"

#include <cstdint>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/AppHelpers.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

IMPLEMENT_SERIAL(CTechnology, CObject, 1)

namespace {

constexpr int kRadarTraceChannel = 5;

// The position in this table is the lookup key, so a name inserted or moved shifts every name
// after it. Allied group 2, item 5 is found at 18 + 2 * 8 + 5 = 39.
constexpr const char* kItemNames[42] = {
    "乙型電波警戒機", "２１号電波探信儀", "タ号電波標定機", "１３号電波探信儀", "ウルツブルグレーダー", "２５号電波探信儀",
    "３式１型探信儀", "３式爆雷", "３式２型探信儀", "５式１型探信儀", "５式爆雷", "５式２型探信儀",
    "シュノーケル", "２２号電波探信儀", "逆探", "イ号誘導弾", "誘導魚雷", "２４号電波探信儀",
    "ＣＸＡＭレーダー", "ＳＣＲ２７０レーダー", "ＳＣレーダー", "ＶＴヒューズ", "ＳＣＲ５２５レーダー", "ＳＬレーダー",
    "ＳＣＲ５８４レーダー", "ＳＲレーダー",
    "ＱＣＳソナー", "ＱＧＢソナー", "Ｍｋ９爆雷", "ＱＪＡソナー", "ＱＪＢソナー", "Ｍｋ１４爆雷", "ＱＨＡソナー", "ＱＨＢソナー",
    "Ｍｋ４小型レーダー", "Ｍｋ８大型レーダー", "シュノーケル", "Ｍｋ１２レーダー", "Ｍｋ３大型レーダー", "誘導魚雷",
    "Ｍｋ１３大型レーダー", "Ｍｋ２２小型レーダー",
};

// Joins low byte and high byte, then goes through a signed 16-bit type so that negative values
// survive: the bytes FF FF give -1, not 65535.
int ReadInt16(const unsigned char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

// The stored marker means "not done", so it is inverted here: 0 becomes done, anything else
// becomes pending. The date after it is turned into a turn number, the form
// CompleteAlliedTechnologies compares with.
CTechnology::AlliedItem ImportAlliedItem(const unsigned char* p) {
    CTechnology::AlliedItem item;
    item.m_bDone = ReadInt16(p) == 0 ? 1 : 0;
    item.m_nTurn = DateToTurn(ReadInt16(p + 2), ReadInt16(p + 4), ReadInt16(p + 6));
    return item;
}

void TraceCounted(const char* name) { FlaggedTrace(CFDOGFIGHT, kRadarTraceChannel, "%*s%sで＋１", 2, "", name); }

} // namespace

const char* CTechnology::GetItemName(int index) {
    return index >= 0 && index < 42 ? kItemNames[index] : "";
}

void CTechnology::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion};
        // Each group writes its 6 research items and then its 8 Allied items before the next group
        // starts. The loading loops below must keep this order, because the values carry no tags.
        for (int g = 0; g < kGroupCount; ++g) {
            for (const ResearchItem& item : m_Research[g])
                ar << std::int32_t{item.m_nRemaining} << std::int32_t{item.m_nDevelopment};
            for (const AlliedItem& item : m_Allied[g])
                ar << std::int32_t{item.m_bDone} << std::int32_t{item.m_nTurn};
        }
        ar << std::int32_t{m_AtomicBomb.m_bDone} << std::int32_t{m_AtomicBomb.m_nTurn};
        return;
    }
    // Read whole before anything changes, so a cut record leaves the state as it was.
    CTechnology read;
    std::int32_t version = 0;
    ar >> version;
    for (int g = 0; g < kGroupCount; ++g) {
        for (ResearchItem& item : read.m_Research[g])
            ar >> item.m_nRemaining >> item.m_nDevelopment;
        for (AlliedItem& item : read.m_Allied[g])
            ar >> item.m_bDone >> item.m_nTurn;
    }
    ar >> read.m_AtomicBomb.m_bDone >> read.m_AtomicBomb.m_nTurn;
    for (int g = 0; g < kGroupCount; ++g) {
        for (int i = 0; i < kJapaneseItemCount; ++i)
            m_Research[g][i] = read.m_Research[g][i];
        for (int i = 0; i < kAlliedItemCount; ++i)
            m_Allied[g][i] = read.m_Allied[g][i];
    }
    m_AtomicBomb = read.m_AtomicBomb;
}

// Tests for "not 0", which works because SpendPoints never leaves a negative remainder. A group
// out of range gives the same answer as a finished group.
int CTechnology::FindCurrentItem(int group) const {
    if (group < 0 || group >= kGroupCount) return kJapaneseItemCount;
    for (int i = 0; i < kJapaneseItemCount; ++i)
        if (m_Research[group][i].m_nRemaining != 0) return i;
    return kJapaneseItemCount;
}

// With 30 points remaining, spending 50 brings the item to -20, which is stored as 0, and 20 come
// back for use elsewhere. A finished item or an invalid index returns the points unspent.
int CTechnology::SpendPoints(int group, int item, int points) {
    if (group < 0 || group >= kGroupCount || item < 0 || item >= kJapaneseItemCount) return points;
    int& remaining = m_Research[group][item].m_nRemaining;
    remaining -= points;
    if (remaining >= 0) return 0;
    const int surplus = -remaining;
    remaining = 0;
    return surplus;
}

void CTechnology::CompleteAlliedTechnologies(const CSinarioHeader& header, CDWordArray& groups, CDWordArray& items) {
    const int turn = header.m_nTurn;
    const int rate = header.m_nIntelligenceRate;
    for (int g = 0; g < kGroupCount; ++g) {
        for (int i = 0; i < kAlliedItemCount; ++i) {
            AlliedItem& item = m_Allied[g][i];
            // Only an exact match counts, so an item whose turn was passed without this call is
            // not caught up later.
            if (item.m_nTurn != turn) continue;
            item.m_bDone = 1;
            // The draw decides only whether the item is reported; it is in service either way.
            // Both arrays grow together, so equal positions form one pair, and earlier contents
            // are kept.
            if (RandomBelow(100) < rate) {
                groups.Add(static_cast<DWORD>(g));
                items.Add(static_cast<DWORD>(i));
            }
        }
    }
}

// Looks only at group 0 and does not check the indices, so a list must hold values from 0 to 5.
// Each hit is also traced by name.
int CTechnology::CountResearched(const int (&list)[3]) const {
    int n = 0;
    for (int i : list) {
        if (m_Research[0][i].m_nRemaining != 0) continue;
        ++n;
        TraceCounted(GetJapaneseItemName(0, i));
    }
    return n;
}

int CTechnology::CountAllied(const int (&list)[3]) const {
    int n = 0;
    for (int i : list) {
        if (!m_Allied[0][i].m_bDone) continue;
        ++n;
        TraceCounted(GetAlliedItemName(0, i));
    }
    return n;
}

// The lists are item numbers within group 0. The two Japanese lists share out all six items; the
// Allied lists leave out item 3, which HasVtFuse reads.
int CTechnology::CountJapaneseLandRadars() const { return CountResearched({0, 2, 4}); }
int CTechnology::CountJapaneseShipRadars() const { return CountResearched({1, 3, 5}); }
int CTechnology::CountLandRadars() const { return CountAllied({1, 4, 6}); }
int CTechnology::CountShipRadars() const { return CountAllied({0, 2, 5}); }

void CTechnology::ImportResearchPoints(const unsigned char entries[kGroupCount * kJapaneseItemCount * 4]) {
    for (int k = 0; k < kGroupCount * kJapaneseItemCount; ++k) {
        // Division gives the group and the remainder the item: k = 8 is group 1, item 2, read from
        // byte 32.
        ResearchItem& item = m_Research[k / kJapaneseItemCount][k % kJapaneseItemCount];
        item.m_nRemaining = ReadInt16(entries + 4 * k);
        item.m_nDevelopment = ReadInt16(entries + 4 * k + 2);
    }
}

// The same flat walk with 8 items a group and 8 bytes an entry: k = 13 is group 1, item 5, at byte
// 104.
void CTechnology::ImportAlliedTechnologies(const unsigned char entries[kGroupCount * kAlliedItemCount * 8]) {
    for (int k = 0; k < kGroupCount * kAlliedItemCount; ++k)
        m_Allied[k / kAlliedItemCount][k % kAlliedItemCount] = ImportAlliedItem(entries + 8 * k);
}

void CTechnology::ImportAtomicBomb(const unsigned char entry[8]) { m_AtomicBomb = ImportAlliedItem(entry); }
