/*
 * Applies the rules of the processing step to single factories and then to the whole list.
 * MakeProcessingRow gathers capacity, output, texts and the extension refusal for display without
 * changing the base; ApplyProcessing changes stocks and scale. It does not call ExtensionCode
 * again, so marks must come from factories that passed it.
 */
#include "industry/ProcessingRules.h"

#include <algorithm>

#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Materials.h"

namespace {

constexpr int kProcessingFactories[] = {0, 1, 2, 6, 7};

// A cost other than 500 or 1000 gets the code for 700.
int ShortIronCode(int cost) {
    if (cost == 500) return kRefusalExtensionIron500;
    if (cost == 1000) return kRefusalExtensionIron1000;
    return kRefusalExtensionIron700;
}

} // namespace

bool IsProcessingFactory(int factory) {
    return std::find(std::begin(kProcessingFactories), std::end(kProcessingFactories), factory) !=
           std::end(kProcessingFactories);
}

// Multiplies before dividing, then drops the fraction: scale 155 at level 70 gives 10850 / 100 =
// 108.
int ProcessingCapacity(const CBase& base) { return base.m_nFactoryScale * base.m_nPublicOrder / 100; }

int ExtensionCode(const CBase& base, int period) {
    if (period != 1 && period != 6) return kRefusalExtensionPeriod;
    if (base.m_nFactoryScale >= CBase::kMaxFactoryScale) return kRefusalExtensionAtMost;
    if (base.m_nPublicOrder < kExtensionCivicLevel) return kRefusalExtensionCivic;
    // Iron is tested last, so a shortage is reported only when period, scale and civic level all
    // pass.
    const int cost = base.GetExtensionIron();
    if (base.GetStock(kMaterialIron, CBase::kBoth) < cost) return ShortIronCode(cost);
    return 0;
}

ProcessingRow MakeProcessingRow(const CBase& base, int period, int syntheticOilLevel) {
    ProcessingRow row;
    row.capacity = ProcessingCapacity(base);
    row.output = base.GetProcessingOutput(syntheticOilLevel);
    row.code = ExtensionCode(base, period);
    CString name, number;
    if (base.GetProcessingInput() == kMaterialNone) {
        // Seven dashes, a colon and eight dashes match the widths of the format used below.
        row.input = "-------:--------";
    } else {
        base.GetProcessingInputName(name);
        number.Format("%d", base.GetStock(base.GetProcessingInput(), CBase::kBoth));
        row.input.Format("%-7s:%8s", name.GetString(), number.GetString());
    }
    base.GetFactoryMaterialName(name);
    number.Format("%d", row.output);
    row.produced.Format("%-7s:%8s", name.GetString(), number.GetString());
    return row;
}

void ApplyProcessing(const CBaseArray& factories, const std::vector<int>& marks, int syntheticOilLevel) {
    for (int i = 0; i < factories.GetSize(); ++i) {
        CBase* base = factories.GetAtOrNull(i);
        if (!base) continue;
        // The marks may be shorter than the list; the index test keeps the read in range.
        const bool marked = i < static_cast<int>(marks.size()) && marks[i] != 0;
        if (marked) {
            // Charged whatever the stock became since the mark: the mark was only allowed with the iron.
            base->UseStock(kMaterialIron, CBase::kMoved, base->GetExtensionIron());
            // Grows only after the charge above, so the price is read at the old scale.
            base->AddFactoryScale(base->GetExtensionStep());
            continue;
        }
        // One output figure, taken before any stock changes, drives both the input used and the
        // product added.
        const int output = base->GetProcessingOutput(syntheticOilLevel);
        base->ConsumeProcessingInput(output);
        base->AddStock(base->GetFactoryMaterial(), CBase::kMoved, output);
    }
}
