#pragma once
// The player's material totals of the last eleven turns, for the charts of the mining and
// factory screens.
#include "platform/Object.h"

class CReport : public CObject {
    DECLARE_SERIAL(CReport)
public:
    static constexpr int kRecordCount = 11;
    // Material codes 0-6: crude oil, iron ore, bauxite, iron, aluminium, fuel, ammunition.
    static constexpr int kValueCount = 7;
    static constexpr int kTableSize = kRecordCount * kValueCount;
    // A record whose first value is this is empty.
    static constexpr int kEmpty = -1;

    CReport();
    ~CReport() override = default;
    void Serialize(CArchive& ar) override;

    // Fills the first empty record; when all are used, the oldest goes and the rest move down.
    void PushTurnRecord(const int (&values)[kValueCount]);
    // The whole table, record after record, oldest first.
    void GetRecords(int (&out)[kTableSize]) const;

private:
    // Record r holds values r * kValueCount onward.
    int m_values[kTableSize];
};
