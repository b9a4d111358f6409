#pragma once
// The organisation of an invasion force, without its window: the units and the ammunition that
// march from a Japanese base (the source) over the road into its enemy neighbour (the target). One
// entry per unit row of the source garrison and one for ammunition, each cut to its limit; the
// source as it would stand, the force as it would stand at the target (the stack of a battle that
// goes on there, or the paratroops of a co-operative attack, plus the entries), which rows may
// invade and why not, and whether OK may be pressed. Nothing here changes a base: OK hands the
// caller a new force, which the caller takes off the source.
#include <memory>

#include "model/CorpsList.h"
#include "model/CorpsListPlus.h"
#include "platform/String.h"

class CBase;

class CInvasionOrganizeRules {
public:
    static constexpr int kRows = CCorpsList::kMaxSlots;
    // The entries: unit rows 0..7, then ammunition.
    static constexpr int kAmmunition = kRows;
    static constexpr int kEntryCount = kRows + 1;
    // A request for as much as the entry allows.
    static constexpr int kMaximum = -1;
    // The most ammunition a force carries.
    static constexpr int kMaxForceAmmo = 9999999;

    // Why a row may not invade (refusal codes): 0 when it may.
    static constexpr int kReasonTooManyTypes = 157; // "種類数オーバー"
    static constexpr int kReasonNoInvasion = 158;   // "侵攻には参加不可"
    static constexpr int kReasonThirdGrade = 159;   // "３級道路のため戦車は侵攻不可"
    static constexpr int kReasonFourthGrade = 160;  // "４級道路のため戦車は侵攻不可"

    // What the right table shows of an unscouted garrison.
    static constexpr const char* kUnknownName = "?????????";
    static constexpr const char* kUnknownCount = "???";
    static constexpr const char* kNoAmmoText = "-------";

    // The bases (and the paratroops of a co-operative attack with the base they took off from) are
    // the caller's and must outlive the rules.
    CInvasionOrganizeRules(CBase& source, CBase& target, const CCorpsList* paratroops = nullptr,
                           const CBase* paratroopBase = nullptr);

    // A row of the source garrison that holds a type.
    bool HasRow(int row) const;
    int GetEntry(int entry) const;
    // The reason the row may not invade, 0 when it may (and for a row without a type).
    int GetRowReason(int row) const;
    bool IsRowEnabled(int row) const { return HasRow(row) && GetRowReason(row) == 0; }
    // The most the entry may take, the other entries as they are.
    int GetLimit(int entry);
    // Sets the entry from a request (kMaximum, or a value cut to the limit; below 0 gives 0) and
    // returns the entry taken.
    int Apply(int entry, int value);
    // A battle goes on at the target: the force joins its stack.
    bool JoinsBattle() const;
    // A new invasion needs units and ammunition; a battle that goes on takes either alone.
    bool IsOkEnabled() const;
    // What a grey OK waits for, said when it is pressed; null while OK may be pressed.
    const char* GetOkHint() const;

    // The source garrison and its ammunition (by half) less the entries.
    const CCorpsList& GetSourceCopy() const { return m_source; }
    int GetSourceAmmo(int half) const;
    const CCorpsList& GetGarrisonCopy() const { return m_garrison; }
    const CCorpsListPlus& GetForce() const { return m_force; }
    // The source's security firepower with every unit counted, against what its public order needs.
    void FormatSecurityFire(CString& text) const;

    // The right table's row in the garrison view (garrison true) or the force view: the type name
    // and the count, true when the row has a data button.
    bool GetRightRow(int row, bool garrison, CString& name, CString& count) const;
    void FormatRightAmmo(bool garrison, CString& text) const;

    // The force OK hands over: every type of the source garrison in the order of its rows, each
    // with its entry as not-moved units, and the ammunition entry; no battle flags.
    std::unique_ptr<CCorpsListPlus> MakeForce() const;

private:
    void Recompute();
    bool HasUnitEntries() const;
    int LimitOf(int entry) const;
    bool IsEntry(int entry) const {
        return entry >= 0 && entry < kEntryCount && (entry == kAmmunition || HasRow(entry));
    }

    CBase& m_sourceBase;
    CBase& m_targetBase;
    const CCorpsList* m_pParatroops;
    const CBase* m_pParatroopBase;
    CCorpsList m_source;
    CCorpsList m_garrison;
    CCorpsListPlus m_force;
    int m_ammo[2] = {};
    int m_entries[kEntryCount] = {};
};
