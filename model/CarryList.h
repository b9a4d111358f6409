#pragma once
// What a ship, a fleet or an air transport carries: up to eight slots, each a land-weapon type or a
// material, with an amount not moved and an amount moved this turn. Amounts are not capped and may
// go below zero. The list does not own the land-weapon types; the document's CCorpsArray does.
#include "model/Materials.h"
#include "platform/Object.h"
#include "platform/String.h"

class CCorps;
class CCorpsArray;

class CCarryList : public CObject {
    DECLARE_SERIAL(CCarryList)
public:
    static constexpr int kRecordVersion = 1;
    static constexpr int kMaxSlots = 8;
    // A saved amount lies within this either way: cargo comes out of a base's stock and goes back
    // into one, whose halves never pass it.
    static constexpr int kMaxLoadedAmount = 9999999;
    // Which amount: not moved, moved, or (to read) both.
    static constexpr int kNotMoved = 0;
    static constexpr int kMoved = 1;
    static constexpr int kBoth = 2;

    CCarryList() = default;
    // slotCount is held within 0-8.
    explicit CCarryList(int slotCount);
    ~CCarryList() override = default;
    CCarryList(const CCarryList&) = default;
    CCarryList& operator=(const CCarryList&) = default;

    // The slots below the slot count, each with the saved index of its type. A record whose slot
    // count lies outside 0-8, or that breaks off, throws CArchiveException and leaves the list as
    // it was.
    void Serialize(CArchive& ar) override;
    // The link pass around Serialize: storing turns each type into its index in types (run before
    // Serialize), loading turns the indices back (run after).
    void FixupPointers(CArchive& ar, const CCorpsArray& types);

    // The slot count and every slot's contents; the saved indices stay.
    void Copy(const CCarryList& other);
    // Every slot empty; the slot count stays.
    void Clear();

    // Slot searches run over the slots below the slot count. The FindOrAdd forms claim an empty
    // slot with both amounts 0; the FindSlotFor forms only report it. -1 when there is none.
    int FindOrAddMaterial(int material);
    int FindOrAddCorps(CCorps* type);
    int FindSlotForMaterial(int material) const;
    int FindSlotForCorps(const CCorps* type) const;
    int FindMaterial(int material) const;
    int FindCorps(const CCorps* type) const;
    // The slot count when every slot is used.
    int FindFreeSlot() const;

    // A slot or an amount index out of range reads 0 and changes nothing.
    int GetAmount(int slot, int k) const;
    void FormatAmount(int slot, int k, CString& text) const;
    void AddAmount(int slot, int k, int n);
    void SubtractAmount(int slot, int k, int n);
    // What the developer types: an amount as given.
    void SetAmount(int slot, int k, int n);
    // Takes both amounts of each of other's slots from the slot here with the same contents.
    void Subtract(const CCarryList& other);
    // Empties the slots of the type where they are, over all eight slots.
    void RemoveCorpsType(const CCorps* type);
    // Empties every land-unit slot where it is; materials stay.
    void ClearCorps();
    // At turn end what moved becomes not moved.
    void ResetMoved();
    // The slots that hold something with a non-zero sum move to the front, in order; the rest empty.
    void Compact();
    // Takes a new slot count (held within 0-8) and keeps what the list holds: fewer slots close
    // the list up first, and only what still lies beyond them is lost.
    void Resize(int slotCount);
    // Troops put ashore: the not-moved units leave, then the list closes up.
    void UnloadUnits();

    // out[0] gains the units (kinds 0-6), out[1] the vehicles (kind 7), both amounts.
    void TallyCorps(int out[2]) const;
    void TallyMaterials(int out[kMaterialCount]) const;
    int GetCorpsCount() const;
    // Units that can fight ashore: attack, security or armour.
    bool HasCombatCorps() const;
    bool HasAmmunition() const;
    // Tons by sea: each unit at its type's weight, each ton of material as itself.
    int GetTotalWeight() const;
    void FormatTotalWeight(CString& text) const;
    // Tenths of a ton by air, of the not-moved amounts only.
    int GetAirLoadTenths() const;
    void FormatAirLoad(CString& text) const;

    void GetSlotName(int slot, CString& text) const;
    // Appends "name × n" per slot up to the first empty one, blank-separated.
    void FormatCargo(CString& text) const;
    // The first two items, "name×n", into whichever of the two lines is still empty.
    void FormatCargoTwoLines(CString& line1, CString& line2) const;
    void TraceCargo(int channel, int indent) const;

    bool IsSlotEmpty(int slot) const;
    // What a slot holds, a land-weapon type or a material; the amounts stay. Out of range: nothing.
    void SetSlotContents(int slot, CCorps* type, int material);
    CCorps* GetCorps(int slot) const { return IsSlot(slot) ? m_pCorps[slot] : nullptr; }
    int GetMaterial(int slot) const { return IsSlot(slot) ? m_nMaterial[slot] : kMaterialNone; }
    int GetSavedIndex(int slot) const { return IsSlot(slot) ? m_nSavedIndex[slot] : -1; }

    // The slots in use: the kinds of cargo the carrier can take, at most kMaxSlots.
    int m_nSlotCount = kMaxSlots;

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kMaxSlots; }
    int UsedSlots() const;
    void EmptySlot(int slot);
    // The short name of a land-weapon type or the narrow material name.
    const char* GetItemName(int slot) const;
    void FormatItem(int slot, const char* format, CString& text) const;

    CCorps* m_pCorps[kMaxSlots] = {};
    int m_nMaterial[kMaxSlots] = {kMaterialNone, kMaterialNone, kMaterialNone, kMaterialNone,
                                  kMaterialNone, kMaterialNone, kMaterialNone, kMaterialNone};
    int m_nAmount[kMaxSlots][2] = {};
    int m_nSavedIndex[kMaxSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
