#pragma once
// Walks over a base array, skipping its empty slots: collecting, visiting and testing its bases.
#include <memory>

#include "model/Base.h"
#include "model/BaseArray.h"

// Appends the bases that pass to out, or to a new array when out is null; returns the array.
template <class Pred> CBaseArray* AppendIf(const CBaseArray& bases, CBaseArray* out, Pred&& pred) {
    std::unique_ptr<CBaseArray> made;
    if (!out) {
        made = std::make_unique<CBaseArray>();
        out = made.get();
    }
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i); base && pred(*base)) out->Add(base);
    made.release();
    return out;
}

template <class Fn> void ForEachBase(const CBaseArray& bases, Fn&& fn) {
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i)) fn(*base);
}

// True when every base passes (an empty array too).
template <class Pred> bool AllBases(const CBaseArray& bases, Pred&& pred) {
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i); base && !pred(*base)) return false;
    return true;
}
