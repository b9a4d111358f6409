#pragma once
// The one way the game holds aircraft: the air units of a base, the planes on a ship, a production
// entry, the planes a strike group was drawn from. Up to nine slots, each an aircraft type with a
// count not moved this turn (ready) and a count already moved. A type takes at most one slot. The
// list does not own the types; the document's CAirArray does.
#include "model/TextLine.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/String.h"

class CAir;
class CAirArray;
class CArchive;

class CAirList : public CObject {
    DECLARE_SERIAL(CAirList)
public:
    static constexpr int kRecordVersion = 1;
    static constexpr int kMaxSlots = 9;
    // A count raised through AddCount stops here: the screens print counts in three columns.
    static constexpr int kMaxCount = 999;
    // A saved count lies within this either way: a launch adds its breakdowns past kMaxCount and
    // losses may take a count below 0 until the repairs clamp it, but never by ten times the cap.
    static constexpr int kMaxLoadedCount = 9999;
    // Which count: not moved, moved, or (to read) both.
    static constexpr int kNotMoved = 0;
    static constexpr int kMoved = 1;
    static constexpr int kBoth = 2;

    // Refusal codes of the checks.
    static constexpr int kRefuseTooManyTypes = 6;
    static constexpr int kRefuseAirfieldBelow40 = 7;
    static constexpr int kRefuseAirfieldBelow80 = 8;
    static constexpr int kRefuseNoAnchorage = 13;
    static constexpr int kRefuseCannotUndoLoading = 122;

    CAirList() = default;
    // capacity is held within 0-9.
    explicit CAirList(int capacity);
    CAirList(const CAirList& other) : CObject() { Copy(other); }
    CAirList& operator=(const CAirList& other) { return Copy(other); }
    ~CAirList() override = default;

    // A record just read, saved indices included, so that the link pass can still resolve them.
    void CopyRecord(const CAirList& other);

    // int version 1, int capacity, then for each of the nine slots its saved index and both counts.
    // The types come back with SerializeLinks. A record whose capacity lies outside 0-9, or that
    // breaks off, throws CArchiveException and leaves the list as it was.
    void Serialize(CArchive& ar) override;
    // The link pass around Serialize: storing turns each type into its index in types (run before
    // Serialize), loading turns the indices back (run after); a type not in types saves as -1.
    void SerializeLinks(CArchive& ar, const CAirArray& types);

    // Capacity, types and counts of all nine slots; the saved indices stay.
    CAirList& Copy(const CAirList& other);
    // Every slot empty; capacity and saved indices stay. Virtual, like Compact: a list that keeps
    // more per slot empties that too, whichever class the caller holds it by.
    virtual void Clear();

    // --- slots; each returns a slot or -1
    int FindSlot(const CAir* type) const;
    // The FindOrAdd forms claim the first empty slot below the capacity with both counts 0.
    int FindOrAddSlot(CAir* type);
    // Like FindOrAddSlot, but an empty slot is only reported, not claimed.
    int FindSlotOrEmpty(const CAir* type) const;
    // A base that already holds limit types of this role may only add to one of them.
    int FindOrAddSlotWithinLimit(CAir* type, int limit);
    int FindPbySlot() const;
    int FindSunderlandSlot() const;
    int FindC47Slot() const;
    // nationality -1: any.
    int FindNewModelSlot(int kind, int nationality, int start) const;
    // The old model standing last in types.
    int FindLatestOldModelSlot(int start, const CAirArray& types) const;
    int FindLowerOrderOfKind(int kind, int order) const;
    int FindEarliestOldBomberSlot() const;
    int FindEarliestOldFighterSlot() const;
    // The first empty slot below the capacity, or the capacity: the number of types of a compact
    // list.
    int GetTypeCount() const;
    CAir* GetAir(int slot) const { return IsSlot(slot) ? m_pAir[slot] : nullptr; }
    // The held type with the largest index in types below that of type (10,000 for null) and
    // above 0; feeding the result back walks the list in descending array order.
    CAir* FindPreviousType(const CAir* type, const CAirArray& types) const;

    // --- counts of one slot; a slot or count index out of range reads 0 and changes nothing
    int GetCount(int slot, int k) const;
    void AddCount(int slot, int k, int n);
    // Never below 0.
    void SubtractCount(int slot, int k, int n);
    void DecrementCount(int slot, int k);
    // What count k cannot give comes off the other count, which may go negative.
    void RemoveAircraft(int slot, int k, int n);
    // Moved aircraft are lost first; -1 loses the whole slot.
    void RemoveLosses(int slot, int n);
    void SwapSlots(int i, int j);
    // What the developer types into a slot: its type (null empties it, counts kept) and a count as
    // given. A slot or count index out of range changes nothing.
    void SetSlotType(int slot, CAir* type);
    void SetCount(int slot, int k, int n);
    // Empties the type's slot where it is.
    void RemoveType(const CAir* type);
    void FormatCount(int slot, int k, CString& text) const;

    // --- totals and queries
    int GetTotal(int k) const;
    void FormatTotal(CString& text) const;
    // out[role] = both counts; stops at the first empty slot.
    void CountByRole(int out[2]) const;
    int CountRolesPresent() const;
    void CountByKind(int out[11], bool clear) const;
    // Not moved into out[kind], moved into out[11 + kind].
    void CountByKindSplit(int out[22], bool clear) const;
    // Runway and deck aircraft into out[role], seaplanes into out[2].
    void CountForDisplay(int out[3]) const;
    int CountFighterRole() const;
    int CountBomberRole() const;
    // Adds the ready aircraft of the fighter-role slots whose type flies high to highAltitude, and of
    // those whose type flies at night to night (a type with both flags counts in both).
    void CountSpecialFighters(int& highAltitude, int& night) const;
    // Without the seaplanes.
    int CountFighters() const;
    int CountBombers() const;
    int CountSeaplanes() const;
    int CountAirfieldAircraft() const;
    int CountBombersExceptPby() const;
    int CountRegularBombers() const;
    // The slots that count against a base's per-role limit.
    int CountTypesOfRole(const CAir* type) const;
    int CountOfTypes(CAir* const types[5], int k) const;
    int GetPbyCount(int k) const;
    int GetB36Count(int k) const;
    int GetC47ReadyCount() const;
    bool HasReadyCarrierBombers() const;
    bool HasShipBomberGroup() const;
    // Adds the ready fighters able to fly high and at night.
    void CountFighterCapabilities(int& highAltitude, int& night) const;
    // Tenths of a ton, ready aircraft only.
    int GetTransportCapacity() const;
    int GetSpecialFloatplaneCount() const;
    // Takes up to n ready special floatplanes; n keeps what could not be taken.
    void TakeSpecialFloatplanes(int& n);

    // --- checks: 0 allowed, else a refusal code
    // Claims slots as it goes: ask on a copy.
    int CheckTypeRoom(const CAirList& other);
    int CheckAirfield(int scale) const;
    int CheckSeaplaneAnchorage(int hasAnchorage) const;
    // Undoing a loading: other's moved aircraft come back ready and the other way round. Stops at
    // the first type without room, leaving those before it added.
    int AddListSwapped(const CAirList& other);

    // --- list to list and maintenance
    void SubtractList(const CAirList& other);
    void SubtractListSwapped(const CAirList& other);
    // Turn end: moved aircraft are ready again, as far as the ready count has room; the rest stay
    // moved so that nothing is lost.
    void ResetMoved();
    void RestoreWithMaintenance(int points);
    // Used slots that hold aircraft close up in order; the rest are emptied. ClampAndCompact,
    // DropLowestPriorityType and UpgradeSovietTypes compact through this, so a list that keeps
    // more per slot moves it with the slot.
    virtual void Compact();
    void ClampAndCompact();
    // Takes a new capacity (held within 0-9) and keeps what the list holds: a smaller capacity
    // closes the list up first, and only what still lies beyond it is lost.
    void Resize(int capacity);
    void DropLowestPriorityType(const CAir* type);
    void SortForAlliedUse(const CAirArray& types);
    // Allied production: Soviet old models become the next model of their line once it is new.
    void UpgradeSovietTypes(const CAirArray& types);
    // Takes count aircraft off the slot's ready count; those that fail stay behind as moved and go
    // into failedList too. count returns those that fly, failed those that did not. failed = -1 on
    // entry: no failures.
    void Launch(int slot, int& count, int& failed, CAirList& failedList);

    // --- texts
    void FormatComposition(CString& text) const;
    void FormatCompositionTwoLines(CString& line1, CString& line2) const;
    void TraceList(int channel, int indent) const;
    // The history's report line at pos, which moves 16 pixels down.
    void PaintReportLine(TextLines& lines, CPoint& pos) const;
    // The history export: the report line and CR LF, as raw bytes.
    void WriteReportLine(CArchive& ar) const;
    // In characters; grows size.cx to the line's width and size.cy by two rows.
    void MeasureReportLine(CSize& size) const;

    int GetSavedIndex(int slot) const { return IsSlot(slot) ? m_nSavedIndex[slot] : -1; }

    // The slots that may be used; a strike group uses four.
    int m_nCapacity = kMaxSlots;

protected:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kMaxSlots; }
    static bool IsCount(int k) { return k == kNotMoved || k == kMoved; }
    int UsableSlots() const;
    void EmptySlot(int slot);
    // What Compact keeps: a type and counts that do not sum to 0 (summed wide, as a damaged file
    // may hold any counts).
    bool IsKeptByCompact(int slot) const;
    void GetReportLine(CString& text) const;

    CAir* m_pAir[kMaxSlots] = {};
    int m_nCount[kMaxSlots][2] = {};
    int m_nSavedIndex[kMaxSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};

private:
    template <class Pred> int FindFirst(Pred pred) const;
    template <class Pred> int SumBoth(Pred pred) const;
    int FindEarliestOld(int role) const;
};
