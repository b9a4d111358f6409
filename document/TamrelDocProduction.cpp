// The player's statistics, mining and processing steps: the record of the turn's materials and
// the bases the two screens list.
#include "document/TamrelDoc.h"
#include "industry/ProcessingRules.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Materials.h"

// The totals start at zero, one slot per material, and are filled before the record is pushed.
void CTamrelDoc::RecordTurnStatistics() {
    int totals[kMaterialCount] = {};
    CollectMaterialTotals(totals);
    m_Report.PushTurnRecord(totals);
}

namespace {

// Appends to the caller's array without clearing it. With a null out it allocates one, which the
// caller receives as the return value. Empty base slots are passed over.
template <class TTest> CBaseArray* CollectJapaneseMainBases(CTamrelDoc& doc, CBaseArray* out, TTest&& test) {
    if (!out) out = new CBaseArray;
    for (int i = 0; i < CBase::kMainBaseCount; ++i) {
        CBase* base = doc.GetBase(i);
        if (base && base->IsJapanese() && test(*base)) out->Add(base);
    }
    return out;
}

} // namespace

CBaseArray* CTamrelDoc::CollectMiningBases(CBaseArray* out) {
    // A resource number outside 0 to kMaterialCount - 1 names no material, so such a base is left
    // out.
    return CollectJapaneseMainBases(
        *this, out, [](const CBase& base) { return base.m_nResource >= 0 && base.m_nResource < kMaterialCount; });
}

CBaseArray* CTamrelDoc::CollectFactoryBases(CBaseArray* out) {
    return CollectJapaneseMainBases(*this, out, [](const CBase& base) { return IsProcessingFactory(base.m_nFactory); });
}
