#pragma once
// A map object that answers to a kind's class name (CBase, CCountry, CTF …), for rules that
// tell kinds apart by their runtime class before the real classes are at hand.
#include "model/BasePoint.h"

namespace fakes {

template <const char* Name> class FakeKind : public CBasePoint {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &s_class; }

private:
    static inline const CRuntimeClass s_class{Name, 0, 1, nullptr, RUNTIME_CLASS(CBasePoint)};
};

} // namespace fakes
