#pragma once
// A land force on the move or in battle: a stack of land units with the ammunition it carries
// and whether each side has chosen to continue its land battle this turn.
#include "model/CorpsList.h"

class CCorpsListPlus : public CCorpsList {
    DECLARE_SERIAL(CCorpsListPlus)
public:
    static constexpr int kRecordVersion = 2;
    // Allied forces are supplied without limit.
    static constexpr int kUnlimitedAmmo = -1;

    CCorpsListPlus() = default;
    ~CCorpsListPlus() override = default;
    CCorpsListPlus(const CCorpsListPlus&) = default;
    CCorpsListPlus& operator=(const CCorpsListPlus&) = default;

    // The stack's record, then the ammunition and the two flags. A record that breaks off throws
    // CArchiveException and leaves the force as it was.
    void Serialize(CArchive& ar) override;

    // The flags belong to the battle at this base and are not copied.
    void Copy(const CCorpsListPlus& other);
    void CopyFromList(const CCorpsList& list);
    void Merge(const CCorpsListPlus& other);
    void MergeList(const CCorpsList& list);
    void Clear();
    // Unlimited supply stays unlimited, whatever is added or used.
    void AddAmmo(int n);
    void UseAmmo(int n);
    void FormatAmmo(CString& text) const;
    // Land units into the not-moved counts where a slot is free; ammunition into the supply.
    void AddCargo(const CCarryList& cargo);
    void ClearContinueFlags();
    void TraceContents(int channel, int indent) const;

    // Firepower in whole points (the types give tenths).
    int GetAntiPersonnelPower(int k) const;
    int GetAntiTankPower(int k, int a, int b, int c) const;
    // A force with ammunition for every unit fires four times, for half of them twice.
    int GetAntiPersonnelPowerWithAmmo(int k) const;
    int GetAntiTankPowerWithAmmo(int k, int a, int b, int c) const;
    // The land-battle screen's fire mode: the more ammunition a mode spends, the harder a short
    // supply cuts it.
    int GetAntiPersonnelPowerForMode(int k, int mode) const;
    int GetAntiTankPowerForMode(int k, int a, int b, int c, int mode) const;

    int GetAmmo() const { return m_nAmmo; }
    void SetAmmo(int ammo) { m_nAmmo = ammo; }

    int m_bJapanContinued = 0;  // 日本継戦済み
    int m_bAlliedContinued = 0; // 連合継戦済み

private:
    int AmmoFactor(int k) const;
    // The supply level 1-4 of the mode table; 0 for unlimited supply.
    int SupplyLevel(int k) const;
    int ApplyMode(int power, int level, int mode) const;

    int m_nAmmo = 0;
};
