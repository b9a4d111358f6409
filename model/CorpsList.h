#pragma once
// A stack of land units: a garrison, a landing force, one side of a land battle or one production
// run. Up to eight land-weapon types, each with the units that have not moved this turn and those
// that already moved; the moved ones stay apart until the turn ends. The stack does not own the
// types; the document's CCorpsArray does.
#include "model/TextLine.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/String.h"

class CArchive;
class CCarryList;
class CCorps;
class CCorpsArray;

class CCorpsList : public CObject {
    DECLARE_SERIAL(CCorpsList)
public:
    static constexpr int kRecordVersion = 1;
    static constexpr int kMaxSlots = 8;
    // Adding to a count stops here; subtracting has no floor (the load repairs clamp negatives).
    static constexpr int kMaxCount = 999;
    // A saved count lies within this either way: additions stop at kMaxCount and losses take a
    // count below 0 only until the repairs clamp it, never by a hundred times the cap.
    static constexpr int kMaxLoadedCount = 99999;
    // Count selectors: not moved, moved, or both added together.
    static constexpr int kNotMoved = 0;
    static constexpr int kMoved = 1;
    static constexpr int kBoth = 2;

    CCorpsList() = default;
    ~CCorpsList() override = default;
    CCorpsList(const CCorpsList&) = default;
    CCorpsList& operator=(const CCorpsList&) = default;

    // The eight slots with their saved type indices. A record that breaks off throws
    // CArchiveException and leaves the stack as it was; loaded slots hold only their index until
    // the link pass.
    void Serialize(CArchive& ar) override;
    // The link pass: storing turns each type into its index in types (run before Serialize),
    // loading turns the indices back (run after).
    void SerializeLinks(CArchive& ar, const CCorpsArray& types);

    // --- structure
    void Clear();
    void Copy(const CCorpsList& other);
    // A type of other that finds no free slot here is left out.
    void Merge(const CCorpsList& other);
    // -1 when every slot is used by other types. FindOrAdd claims the empty slot it finds.
    int FindOrAdd(CCorps* type);
    int FindSlot(const CCorps* type) const;
    int FindType(const CCorps* type) const;
    int FindKind(int kind) const;
    void RemoveType(const CCorps* type);
    int CountLeadingSlots() const;
    // Slots whose two counts add up to 0 go, typed or not; the rest close up in order.
    void Compact();

    // --- counts; a slot or selector out of range reads 0 and changes nothing
    int GetCount(int slot, int k) const;
    void GetCountText(int slot, int k, CString& text) const;
    // What the player's base editor types into a slot: its type (null empties it, counts kept)
    // and a count as given.
    void SetSlotType(int slot, CCorps* type);
    void SetCount(int slot, int k, int n);
    void AddCount(int slot, int k, int n);
    void SubCount(int slot, int k, int n);
    // A shortfall below 0 is taken from the slot's other count, which may go negative.
    void UseCount(int slot, int k, int n);
    void MarkMoved(int slot, int n);
    void MarkAllMoved();
    void ResetMoved();
    void ClearCounts(int k);
    // Halving rounds up, so one unit survives as one.
    void HalveCounts();
    // Slot by slot, same index.
    void SubtractCounts(const CCorpsList& other);
    void SubtractFromMoved(const CCorpsList& other);
    // By type: other's not-moved units leave this stack's not-moved counts.
    void SubtractList(const CCorpsList& other);
    // 0 at the first type that finds no free slot; the additions before it stay.
    int AddCargoUnits(const CCarryList& cargo, int k);
    void AddCargoUnitsIfRoom(const CCarryList& cargo);
    // 0 at the first type that is not here; the subtractions before it stay.
    int SubtractCargoUnits(const CCarryList& cargo, int k);

    // --- totals over the slots with a type
    int GetTotal(int k) const;
    int GetKindTotal(int kind) const;
    void GetKindTotalText(int kind, CString& text) const;
    int GetKindCount(int kind, int k) const;
    int GetTroopTotal(int k) const;
    int GetVehicleTotal(int k) const;
    int GetDefenceTroopTotal(int k) const;
    int GetAirborneCount(int k) const;
    // A type without public-order firepower (-1) costs one point per unit: militia unsettle a town.
    int GetSecurityFire(bool includeMoved) const;
    int GetAntiAircraftFire() const;

    // --- selection and removal by kind
    void ClearVehicles();
    void ClearNonAttackKinds(int k);
    void ClearKind(int kind, int k);
    int FindNextVehicleByCompletion(const CCorps* type) const;
    int FindPrevVehicleByCompletion(const CCorps* type) const;
    int RemoveFirstMilitia();
    int RemoveOldestVehicle();
    int DropMilitiaOrOldestVehicle();
    // Drops militia and old vehicles, from incoming first, until every type of incoming would find a
    // slot here. 1 when they fit; 0 when nothing more can be dropped and they still do not.
    int MakeRoomFor(CCorpsList& incoming);
    // Cuts militia, then old vehicles, then one slot each of the kinds 6, 2, 3, 1, 0. Airborne
    // troops are never cut, so the total may stay above the limit.
    void CutToTotal(int limit);
    // Old Soviet models give way to the new model of their development line; where the stack holds
    // the new model already, the old units join its slot and the stack closes up.
    void UpgradeSovietTypes(const CCorpsArray& types);

    // --- texts
    void TraceContents(int channel, int indent) const;
    // The production entry's line in the history window; the point moves one line down.
    void DrawHistoryLines(TextLines& lines, CPoint& point) const;
    void WriteHistoryText(CArchive& ar) const;
    // Widths in Shift-JIS bytes; the height gains the entry's title line and this line.
    void MeasureHistoryLines(CSize& size) const;
    void FormatHistoryLine(CString& text) const;

    CCorps* GetCorps(int slot) const { return IsSlot(slot) ? m_pCorps[slot] : nullptr; }
    int GetSavedIndex(int slot) const { return IsSlot(slot) ? m_nSavedIndex[slot] : -1; }
    // For the import of the predecessor's data, which names types by index before its link pass.
    void SetSavedIndex(int slot, int index) {
        if (IsSlot(slot)) m_nSavedIndex[slot] = index;
    }

protected:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kMaxSlots; }
    static bool IsCount(int k) { return k == kNotMoved || k == kMoved; }
    // The slot's count k, both for kBoth.
    int CountOf(int slot, int k) const;
    void EmptyCounts(int slot);
    void ClearCountsOf(int slot, int k);
    void ReadSlots(CArchive& ar);
    void WriteSlots(CArchive& ar) const;
    // The kind-7 slot with the smallest completion turn below the bound, the first of equal ones.
    int FindOldestVehicle(int bound, const CCorps* const* skip = nullptr, int skipCount = 0) const;
    // Takes up to excess units from the moved count and then the not-moved count; returns what is
    // still to take.
    int TakeExcess(int slot, int excess);

    CCorps* m_pCorps[kMaxSlots] = {};
    int m_nCount[kMaxSlots][2] = {};
    int m_nSavedIndex[kMaxSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
