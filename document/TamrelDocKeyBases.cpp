#include <iterator>

#include "document/TamrelDoc.h"
#include "model/Base.h"

namespace {

// By KeyBase.
constexpr const char* kKeyBaseNames[kKeyBaseCount] = {"ｻﾝﾃﾞｨｴｺﾞ", "ｻﾝﾌﾗﾝｼｽｺ"};

} // namespace

void CTamrelDoc::ResolveKeyBases() {
    for (int key = 0; key < kKeyBaseCount; ++key) {
        m_nKeyBaseIndex[key] = -1;
        for (int i = 0; i < m_UsMainlandBaseArray.GetSize(); ++i) {
            CBase* base = m_UsMainlandBaseArray.GetAtOrNull(i);
            if (base && base->GetDisplayName() == kKeyBaseNames[key]) {
                m_nKeyBaseIndex[key] = i;
                break;
            }
        }
    }
}

CBase* CTamrelDoc::GetKeyBase(KeyBase key) const {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= kKeyBaseCount || m_nKeyBaseIndex[index] < 0) return nullptr;
    return GetUsMainlandBase(m_nKeyBaseIndex[index]);
}
