/*
 * Ties a fixed set of keys to the bases and aircraft types of the loaded game. ResolveKeyBases
 * looks each one up by name and stores its array index, and the getters turn that index back into
 * a pointer, so they depend on it having run first. The stored numbers are positions, good only
 * while the arrays keep their order.
 */
#include <iterator>

#include "document/TamrelDoc.h"
#include "model/Base.h"

namespace {

struct KeyBaseName {
    const char* name;
    bool usMainland; // else among the main bases
};

// By KeyBase.
constexpr KeyBaseName kKeyBaseNames[kKeyBaseCount] = {
    {"ｻﾝﾃﾞｨｴｺﾞ", true},
    {"ｻﾝﾌﾗﾝｼｽｺ", true},
    {"東京", false},
};

// By KeyAir.
constexpr const char* kKeyAirNames[kKeyAirCount] = {"B29重爆", "ﾌﾞﾚﾆﾑ軽爆", "ﾓｽｷｰﾄ4軽爆", "ﾓｽｷｰﾄ6軽爆"};

// The first match wins, empty slots are skipped, and -1 means no base has the name.
int FindBaseIndexByName(const CBaseArray& bases, const char* name) {
    for (int i = 0; i < bases.GetSize(); ++i) {
        CBase* base = bases.GetAtOrNull(i);
        if (base && base->GetDisplayName() == name) return i;
    }
    return -1;
}

} // namespace

void CTamrelDoc::ResolveKeyBases() {
    for (int key = 0; key < kKeyBaseCount; ++key) {
        const KeyBaseName& entry = kKeyBaseNames[key];
        // The index counts within the array chosen here, so GetKeyBase must choose by the same
        // flag.
        m_nKeyBaseIndex[key] = FindBaseIndexByName(entry.usMainland ? m_UsMainlandBaseArray : m_BaseArray, entry.name);
    }
    for (int key = 0; key < kKeyAirCount; ++key) {
        const CAir* type = m_AirArray.FindByShortName(kKeyAirNames[key]);
        m_nKeyAirIndex[key] = type ? m_AirArray.IndexOfObject(type) : -1;
    }
}

CBase* CTamrelDoc::GetKeyBase(KeyBase key) const {
    const int index = static_cast<int>(key);
    // The range test comes first because it guards the array read after it; an unresolved key,
    // stored as -1, gives null.
    if (index < 0 || index >= kKeyBaseCount || m_nKeyBaseIndex[index] < 0) return nullptr;
    if (!kKeyBaseNames[index].usMainland) return m_BaseArray.GetAtOrNull(m_nKeyBaseIndex[index]);
    return GetUsMainlandBase(m_nKeyBaseIndex[index]);
}

CAir* CTamrelDoc::GetKeyAir(KeyAir key) const {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= kKeyAirCount || m_nKeyAirIndex[index] < 0) return nullptr;
    return m_AirArray.GetAtOrNull(m_nKeyAirIndex[index]);
}

BomberKeyTypes CTamrelDoc::GetBomberKeyTypes() const {
    BomberKeyTypes keys;
    keys.longRangeHeavy = GetKeyAir(KeyAir::B29);
    keys.halfWeight[0] = GetKeyAir(KeyAir::Blenheim);
    keys.halfWeight[1] = GetKeyAir(KeyAir::Mosquito4);
    keys.halfWeight[2] = GetKeyAir(KeyAir::Mosquito6);
    return keys;
}
