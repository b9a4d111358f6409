// The point index: one integer for every map object, in five ranges laid end to end. The main
// bases always take the first 185, however many the array holds, so their indices never move;
// every later range moves when an array before it grows or shrinks.
#include "document/TamrelDoc.h"

#include "model/Base.h"

namespace {

const char* const kNoPointName = "なし";

} // namespace

int CTamrelDoc::GetCountryBase() const { return CBase::kMainBaseCount + m_UsMainlandBaseArray.GetSize(); }

int CTamrelDoc::GetFleetBase() const { return GetCountryBase() + m_CountryArray.GetSize(); }

int CTamrelDoc::GetSubForceBase() const { return GetFleetBase() + m_TFArray.GetSize(); }

int CTamrelDoc::GetPointCount() const { return GetSubForceBase() + m_SFArray.GetSize(); }

CBase* CTamrelDoc::GetBase(int index) const {
    return index >= 0 && index < CBase::kMainBaseCount ? m_BaseArray.GetAtOrNull(index) : nullptr;
}

int CTamrelDoc::GetBaseIndex(const CBasePoint* point) const {
    if (!point) return -1;
    const int index = m_BaseArray.IndexOfObject(point);
    return index < CBase::kMainBaseCount ? index : -1;
}

CBase* CTamrelDoc::GetUsMainlandBase(int index) const { return m_UsMainlandBaseArray.GetAtOrNull(index); }

int CTamrelDoc::GetUsMainlandBaseIndex(const CBasePoint* point) const {
    return point ? m_UsMainlandBaseArray.IndexOfObject(point) : -1;
}

int CTamrelDoc::GetBaseOrCountryIndex(const CBasePoint* point) const {
    if (IsBase(point)) {
        const int main = GetBaseIndex(point);
        if (main >= 0) return main;
        const int usMainland = GetUsMainlandBaseIndex(point);
        return usMainland >= 0 ? CBase::kMainBaseCount + usMainland : -1;
    }
    if (IsCountry(point)) {
        const int country = m_CountryArray.IndexOfObject(point);
        return country >= 0 ? GetCountryBase() + country : -1;
    }
    return -1;
}

CBasePoint* CTamrelDoc::GetBaseOrCountryByIndex(int index) const {
    if (index < 0) return nullptr;
    if (index < CBase::kMainBaseCount) return GetBase(index);
    if (index < GetCountryBase()) return GetUsMainlandBase(index - CBase::kMainBaseCount);
    return m_CountryArray.GetAtOrNull(index - GetCountryBase());
}

CBasePoint* CTamrelDoc::GetPointByIndex(int index) const {
    if (index < GetFleetBase()) return GetBaseOrCountryByIndex(index);
    if (index < GetSubForceBase()) return m_TFArray.GetAtOrNull(index - GetFleetBase());
    return m_SFArray.GetAtOrNull(index - GetSubForceBase());
}

int CTamrelDoc::GetPointIndex(const CBasePoint* point) const {
    if (IsBase(point) || IsCountry(point)) return GetBaseOrCountryIndex(point);
    // An object the arrays do not hold has no index: a neighbouring one would name another.
    if (IsTF(point)) {
        const int fleet = m_TFArray.IndexOfObject(point);
        return fleet >= 0 ? GetFleetBase() + fleet : -1;
    }
    if (IsSF(point)) {
        const int subForce = m_SFArray.IndexOfObject(point);
        return subForce >= 0 ? GetSubForceBase() + subForce : -1;
    }
    return -1;
}

CString CTamrelDoc::GetPointName(int index) const {
    CBasePoint* point = GetPointByIndex(index);
    return point ? point->GetDisplayName() : CString(kNoPointName);
}

CString CTamrelDoc::GetPointObjectName(CBasePoint* point) const { return point ? point->GetDisplayName() : CString(); }
