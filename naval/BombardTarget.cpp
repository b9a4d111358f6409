#include "naval/BombardTarget.h"

#include "model/Base.h"
#include "model/RefusalTexts.h"

namespace {

constexpr int kRefusalNoFactory = 149;          // "工場なし"
constexpr int kRefusalFactoryDestroyed = 150;   // "工場は壊滅"
constexpr int kRefusalAirfieldDestroyed = 152;  // "飛行場は壊滅"
constexpr int kRefusalPositionsDestroyed = 153; // "陣地は壊滅"

// Not saved: a new run starts with no remembered target.
int s_nLastTarget = -1;

} // namespace

int CBombardTarget::GetLastTarget() { return s_nLastTarget; }

void CBombardTarget::SetLastTarget(int target) { s_nLastTarget = target; }

void CBombardTarget::Evaluate(const CBase* base) {
    m_refusals = {};
    if (!base) {
        m_refusals = {kRefusalAllowed, kRefusalNoFactory, kRefusalAirfieldDestroyed, kRefusalPositionsDestroyed};
    } else {
        if (base->m_nFactory < 0)
            m_refusals[kFactory] = kRefusalNoFactory;
        else if (base->m_nFactoryScale == 0)
            m_refusals[kFactory] = kRefusalFactoryDestroyed;
        if (base->m_nFortification == 0) m_refusals[kPositions] = kRefusalPositionsDestroyed;
        // A wrecked airfield is still worth shelling while aircraft stand on it.
        const int aircraft = base->m_AirList.GetTotal(CAirList::kBoth);
        if (base->m_nAirfield == 0 && aircraft <= 0) m_refusals[kAirfield] = kRefusalAirfieldDestroyed;
    }

    m_nSelected = kNone;
    const int last = s_nLastTarget;
    if (IsTarget(last) && m_refusals[static_cast<size_t>(last)] == kRefusalAllowed) {
        m_nSelected = last;
    } else {
        for (int target : {kFactory, kPositions, kAirfield}) {
            if (m_refusals[static_cast<size_t>(target)] == kRefusalAllowed) {
                m_nSelected = target;
                break;
            }
        }
    }
    m_bOkEnabled = m_nSelected != kNone;
}

int CBombardTarget::GetRefusal(int target) const {
    return IsTarget(target) ? m_refusals[static_cast<size_t>(target)] : kRefusalAllowed;
}

int CBombardTarget::Choose(int target) {
    if (!IsTarget(target)) return kRefusalAllowed;
    const int refusal = m_refusals[static_cast<size_t>(target)];
    if (refusal == kRefusalAllowed) m_nSelected = target;
    return refusal;
}

int CBombardTarget::Confirm() {
    if (!m_bOkEnabled || m_nSelected == kNone) return kNone;
    s_nLastTarget = m_nSelected;
    return m_nSelected;
}
