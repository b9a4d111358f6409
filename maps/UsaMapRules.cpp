#include "maps/UsaMapRules.h"

#include "document/TamrelDoc.h"
#include "model/BaseArray.h"
#include "model/CountryArray.h"
#include "model/ShipArray.h"

namespace UsaMapRules {

namespace {

constexpr int kMerchantFactorBase = 60;
constexpr const char* kWeatherBaseNames[] = {"ｼｱﾄﾙ", "ｻｸﾗﾒﾝﾄ", "ｻﾝﾃﾞｨｴｺﾞ"};

int SumTypes(const CBaseArray& bases, int first, int last) {
    int sum = 0;
    for (int type = first; type <= last; ++type)
        sum += bases.SumFactoryScaleByType(type);
    return sum;
}

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

int ShippingLossPercent(const Facts& facts) {
    return facts.anyFleetAtCoast ? kFullStrengthMerchants - facts.merchants : 0;
}

int EffectiveCapacity(int capacity, const Facts& facts) {
    int value = capacity;
    if (facts.anyFleetAtCoast) value = value * (facts.merchants + kMerchantFactorBase) / 100;
    return value * facts.publicOpinion / 100;
}

Figures Compute(const Facts& facts) {
    Figures f;
    f.lossPercent = ShippingLossPercent(facts);
    f.aircraftCapacity = facts.aircraftCapacity;
    f.aircraftEffective = EffectiveCapacity(facts.aircraftCapacity, facts);
    f.tankCapacity = facts.tankCapacity;
    f.tankEffective = EffectiveCapacity(facts.tankCapacity, facts);
    f.yardCapacity = facts.yardCapacity;
    f.yardEffective = facts.yardCapacity;
    return f;
}

Facts GatherFacts(CTamrelDoc& doc) {
    Facts facts;
    if (CCountry* coast = doc.m_CountryArray.FindById(kWestCoastCountryId)) {
        CBasePointArray fleets;
        doc.GetFleetsAtBase(coast, &fleets);
        facts.anyFleetAtCoast = fleets.GetSize() > 0;
        for (int i = 0; i < fleets.GetSize(); ++i) {
            CShipArray aboard;
            doc.m_ShipArray.CollectShipsAt(fleets.GetAtOrNull(i), &aboard);
            facts.merchants += aboard.CountMerchantShips();
        }
    }
    facts.publicOpinion = doc.m_SinarioHeader.m_nUsCivicLevel;
    const CBaseArray& bases = doc.m_UsMainlandBaseArray;
    facts.aircraftCapacity = SumTypes(bases, kFirstAircraftPlant, kLastAircraftPlant);
    facts.tankCapacity = SumTypes(bases, kTankFactory, kTankFactory);
    facts.yardCapacity = SumTypes(bases, kFirstNavalYard, kLastNavalYard);
    return facts;
}

Texts FormatTexts(CTamrelDoc& doc) {
    Texts texts;
    for (int i = 0; i < 3; ++i)
        if (CBase* base = doc.m_UsMainlandBaseArray.FindByName(kWeatherBaseNames[i]))
            base->GetWeatherText(doc.m_Weather, texts[kSeattleWeather + i]);
    doc.m_SinarioHeader.FormatUsWarWill(texts[kWarWill]);
    doc.m_SinarioHeader.FormatUsOpinion(texts[kPublicOpinion]);
    const Figures f = Compute(GatherFacts(doc));
    texts[kAircraftCapacity] = Number(f.aircraftCapacity);
    texts[kAircraftEffective] = Number(f.aircraftEffective);
    texts[kTankCapacity] = Number(f.tankCapacity);
    texts[kTankEffective] = Number(f.tankEffective);
    texts[kYardCapacity] = Number(f.yardCapacity);
    texts[kYardEffective] = Number(f.yardEffective);
    texts[kShippingLoss].Format("%d%%", f.lossPercent);
    return texts;
}

} // namespace UsaMapRules
