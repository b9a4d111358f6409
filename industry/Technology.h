#pragma once
// The research state of the whole game: Japan's own research by points still needed, the Allied
// technologies by the turn they come into service, and the atomic bomb (saved, never read by a
// rule). One instance lives in the document.
#include "platform/Archive.h"
#include "platform/Collections.h"
#include "platform/Object.h"

class CSinarioHeader;

class CTechnology : public CObject {
    DECLARE_SERIAL(CTechnology)
public:
    static constexpr int kGroupCount = 3;
    static constexpr int kJapaneseItemCount = 6;
    static constexpr int kAlliedItemCount = 8;
    static constexpr int kRecordVersion = 1;

    struct ResearchItem {
        int m_nRemaining = 0;   // 0: finished
        int m_nDevelopment = 0; // scenario value; no rule reads it
    };
    struct AlliedItem {
        int m_bDone = 0;
        int m_nTurn = 0; // comes into service on exactly this turn
    };

    CTechnology() = default;

    void Serialize(CArchive& ar) override;

    // First unfinished item 0-5 of the group; 6 when the whole group is done.
    int FindCurrentItem(int group) const;
    // Returns the points the item did not need.
    int SpendPoints(int group, int item, int points);
    // Switches on what comes into service this turn; each one is reported (a group/item pair
    // appended) when a draw below 100 falls under the turn's intelligence rate.
    void CompleteAlliedTechnologies(const CSinarioHeader& header, CDWordArray& groups, CDWordArray& items);

    int CountJapaneseLandRadars() const;
    int CountJapaneseShipRadars() const;
    int CountLandRadars() const;
    int CountShipRadars() const;
    int HasVtFuse() const { return m_Allied[0][3].m_bDone; }
    // Japan's guided bomb ("イ号誘導弾") and guided torpedo count once their points are spent; the
    // Allied guided torpedo once it is in service.
    bool HasJapaneseGuidedBomb() const { return m_Research[2][3].m_nRemaining == 0; }
    bool HasJapaneseGuidedTorpedo() const { return m_Research[2][4].m_nRemaining == 0; }
    bool HasAlliedGuidedTorpedo() const { return m_Allied[2][5].m_bDone != 0; }

    // The predecessor's records: 16-bit little-endian values, 4 bytes per research item and
    // 8 bytes (not-done marker, year, month, period) per Allied item.
    void ImportResearchPoints(const unsigned char entries[kGroupCount * kJapaneseItemCount * 4]);
    void ImportAlliedTechnologies(const unsigned char entries[kGroupCount * kAlliedItemCount * 8]);
    void ImportAtomicBomb(const unsigned char entry[8]);

    // The 18 Japanese names (group × 6 + item), then the 24 Allied ones (group × 8 + item).
    static const char* GetItemName(int index);
    static const char* GetJapaneseItemName(int group, int item) { return GetItemName(group * 6 + item); }
    static const char* GetAlliedItemName(int group, int item) { return GetItemName(18 + group * 8 + item); }

    ResearchItem m_Research[kGroupCount][kJapaneseItemCount];
    AlliedItem m_Allied[kGroupCount][kAlliedItemCount];
    AlliedItem m_AtomicBomb;

private:
    int CountResearched(const int (&items)[3]) const;
    int CountAllied(const int (&items)[3]) const;
};
