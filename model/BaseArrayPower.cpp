#include "document/TamrelDoc.h"
#include "model/BaseArray.h"
#include "model/TF.h"
#include "shell/CheckFlags.h"
#include "shell/DebugTrace.h"

namespace {

constexpr int kCommerceCountryIndex = 8;
constexpr int kMerchantsWithoutFleet = 40;

void Trace(bool on, int channel, const CString& line) {
    if (on) DebugTrace(channel, line);
}

} // namespace

int CBaseArray::IndustrialPower(int factoryType, int divisor, int flagIndex, int channel, int indent,
                                const CTamrelDoc& doc) const {
    const bool trace = flagIndex >= 0 && flagIndex < kCheckFlagCount && CheckFlags[flagIndex] != 0;
    CString line;
    int sum = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CBase* base = GetAtOrNull(i);
        if (!base || base->m_nFactory != factoryType) continue;
        sum += base->m_nFactoryScale;
        line.Format("%*s%s 工業力 %d", indent, "", base->GetDisplayName().GetString(), base->m_nFactoryScale);
        Trace(trace, channel, line);
    }
    line.Format("%*s 工業力合計 %d", indent, "", sum);
    Trace(trace, channel, line);

    int merchants = kMerchantsWithoutFleet;
    if (const CBasePoint* country = doc.m_CountryArray.GetAtOrNull(kCommerceCountryIndex)) {
        bool anyFleet = false;
        int counted = 0;
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i) {
            const CTF* fleet = doc.m_TFArray.GetAtOrNull(i);
            if (!fleet || fleet->m_pPortBase != country) continue;
            anyFleet = true;
            CShipArray aboard;
            doc.m_ShipArray.CollectShipsAt(fleet, &aboard);
            counted += aboard.CountMerchantShips();
        }
        if (anyFleet) merchants = counted;
    }
    int value = sum;
    if (merchants + 60 != 100) value = (merchants + 60) * sum / 100;
    line.Format("%*s 通商破壊修正後 %d", indent, "", value);
    Trace(trace, channel, line);

    // A divisor of 0 would end the program; no power is the sound answer.
    const int power = divisor != 0 ? value * doc.m_SinarioHeader.m_nUsCivicLevel / 100 / divisor : 0;
    line.Format("%*s 民度修正後 %d", indent, "", power);
    Trace(trace, channel, line);
    return power;
}
