#include "info/InPortShipList.h"

#include "document/TamrelDoc.h"
#include "model/BaseArray.h"
#include "model/BasePoint.h"
#include "model/BaseTables.h"
#include "model/ShipArray.h"
#include "model/SinarioTables.h"

namespace {

// The base the Free Indian aid is handed over at.
constexpr const char* kFreeIndiaTransferBase = "ｼﾝｶﾞﾎﾟｰﾙ";

// The region whose Japanese-held bases a partner takes its ships at; -1 for none.
int PartnerRegion(int partner) {
    switch (partner) {
    case kCountryManchukuo:
        return kRegionManchuria;
    case kCountryIndochina:
        return kRegionIndochina;
    case kCountryThailand:
        return kRegionThailand;
    default:
        return -1;
    }
}

} // namespace

void CollectShipsInPort(const CTamrelDoc& doc, const CBase* base, CShipArray& out) {
    if (!base) return;
    doc.m_ShipArray.CollectShipsAtBase(base, &out);
    out.SortByClass(doc.m_ClassArray);
}

void CollectTransferCandidates(const CTamrelDoc& doc, int partner, CShipArray& out) {
    CBaseArray bases;
    doc.m_BaseArray.CollectJapaneseInRegion(kRegionJapan, &bases);
    if (const int region = PartnerRegion(partner); region >= 0) {
        CBaseArray more;
        doc.m_BaseArray.CollectJapaneseInRegion(region, &more);
        bases.Append(more);
    }
    if (partner == kCountryFreeIndia) {
        if (CBase* base = doc.m_BaseArray.FindByName(kFreeIndiaTransferBase)) bases.Add(base);
    }
    // Only Japan's own ships can be handed over: an Allied or neutral ship lying at one of these
    // bases (the partner's own ships at its port, any ship at an Allied-held ｼﾝｶﾞﾎﾟｰﾙ) is not ours.
    CShipArray found;
    for (int i = 0; i < bases.GetSize(); ++i)
        doc.m_ShipArray.CollectSideShipsAtBase(kSideJapan, bases.GetAtOrNull(i), &found);
    found.KeepUndamagedMerchants();
    out.Append(found);
}
