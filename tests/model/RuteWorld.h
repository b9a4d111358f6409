#pragma once
// A small world for the route tests: map objects of the kinds a route can lead to, numbered as
// the document numbers them, and a readable printer for cells.
#include <memory>
#include <vector>

#include "model/BasePoint.h"
#include "model/PointIndex.h"
#include "model/Rute.h"
#include "platform/Document.h"
#include "tests/support/Printers.h"

namespace rute_test {

// A map object that passes the kind test of the named class; bases have an offshore point apart
// from their position.
template <const char* Name> class FakeKind : public CBasePoint {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &s_class; }
    CPoint GetOffshorePoint() const override { return m_offshore; }
    CPoint m_offshore{0, 0};

private:
    static inline const CRuntimeClass s_class{Name, 0, 1, nullptr, RUNTIME_CLASS(CBasePoint)};
};
inline constexpr char kBaseName[] = "CBase";
inline constexpr char kCountryName[] = "CCountry";
inline constexpr char kFleetName[] = "CTF";
using FakeBase = FakeKind<kBaseName>;
using FakeCountry = FakeKind<kCountryName>;
using FakeFleet = FakeKind<kFleetName>;

// Three bases, two countries and a fleet, with point indices 0-5 in that order.
class FakeWorld : public CDocument, public IPointIndex {
public:
    static constexpr int kBases = 3;
    static constexpr int kFirstCountry = 3;
    static constexpr int kFleet = 5;

    FakeWorld() {
        const char* names[] = {"横須賀", "呉", "トラック", "日本", "米国", "第一艦隊"};
        for (int i = 0; i < kBases; ++i)
            Keep(std::make_unique<FakeBase>(), names[i]);
        Keep(std::make_unique<FakeCountry>(), names[3]);
        Keep(std::make_unique<FakeCountry>(), names[4]);
        Keep(std::make_unique<FakeFleet>(), names[5]);
    }
    int GetPointIndex(const CBasePoint* point) const override {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (point && m_points[i].get() == point) return static_cast<int>(i);
        return -1;
    }
    CBasePoint* GetPointByIndex(int index) const override {
        return index >= 0 && index < static_cast<int>(m_points.size()) ? m_points[static_cast<size_t>(index)].get()
                                                                       : nullptr;
    }
    CBasePoint* At(int index) const { return GetPointByIndex(index); }
    FakeBase* Base(int index) const { return static_cast<FakeBase*>(At(index)); }

private:
    void Keep(std::unique_ptr<CBasePoint> point, const char* name) {
        point->SetName(name);
        m_points.push_back(std::move(point));
    }
    std::vector<std::unique_ptr<CBasePoint>> m_points;
};

inline CRute MakeRoute(std::vector<CPoint> points, CBasePoint* start = nullptr, CBasePoint* end = nullptr) {
    CRute route;
    for (CPoint p : points)
        route.AddPoint(p);
    route.m_pStart = start;
    route.m_pEnd = end;
    return route;
}

inline std::vector<CPoint> PointsOf(const CRute& route) {
    std::vector<CPoint> points;
    for (int i = 0; i < route.GetCount(); ++i)
        points.push_back(route.GetPoint(i));
    return points;
}

} // namespace rute_test
