/*
 * Supplies tests with bases, aircraft types, uniform weather and optional trace recording, on top
 * of the land-weapon types of CorpsListFixture. Objects made here are handed out as plain pointers
 * and stay owned by the fixture, so tests must not delete them. Trace recording is off until
 * RecordTraces is called, and the destructor undoes the global flags it set.
 */
#pragma once
// A small world for the base rules: land-weapon and aircraft types, bases made to order, weather
// of one code everywhere and a record of the trace lines of one channel.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/Base.h"
#include "model/Weather.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/TraceCapture.h"

// One air slot as the tests see it.
struct AirSlot {
    const CAir* type;
    int notMoved;
    int moved;
    bool operator==(const AirSlot&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const AirSlot& s) {
    os << "{";
    // An empty slot has a null type, printed as a dash.
    PrintTo(s.type ? s.type->m_strShortName : CString("-"), &os);
    return os << ", " << s.notMoved << ", " << s.moved << "}";
}

class BaseRulesFixture : public CorpsListFixture {
public:
    BaseRulesFixture() {
        m_airTypes.m_bOwnsElements = 1;
        SetWeather(kWeatherFine);
    }
    ~BaseRulesFixture() {
        // Recording stops before the flags are cleared. The flags are global and would otherwise
        // stay on for later tests.
        m_trace.reset();
        for (int flag : m_flagsSet)
            CheckFlags[flag] = 0;
    }

    CAir* MakeAir(const char* name, int role, int iron = 0, int aluminium = 0) {
        auto* type = new CAir;
        type->m_strShortName = name;
        type->m_strName = name;
        type->m_nRole = role;
        type->m_nTakeoffClass = 1; // 陸上機
        type->m_nIron = iron;
        type->m_nAluminium = aluminium;
        m_airTypes.Add(type);
        return type;
    }

    CBase* MakeBase(const char* name, int side = kSideJapan) {
        // Each base has its own allocation, so pointers to earlier bases stay valid when the
        // vector grows.
        m_bases.push_back(std::make_unique<CBase>());
        CBase* base = m_bases.back().get();
        base->m_strName = name;
        base->m_nSide = side;
        base->m_nArea = 1;
        base->m_ptPosition = CPoint(10, 10);
        return base;
    }

    void SetWeather(int code) {
        unsigned char codes[kWeatherZoneCount];
        for (unsigned char& c : codes)
            c = static_cast<unsigned char>(code);
        m_weather.SetFromBytes(codes);
    }

    static void AddAir(CBase& base, CAir* type, int notMoved, int moved) {
        const int slot = base.m_AirList.FindOrAddSlot(type);
        // A full list gives no slot; the assertion then leaves the function before the counts are
        // touched.
        ASSERT_GE(slot, 0);
        base.m_AirList.AddCount(slot, CAirList::kNotMoved, notMoved);
        base.m_AirList.AddCount(slot, CAirList::kMoved, moved);
    }

    static std::vector<AirSlot> AirContents(const CAirList& list) {
        std::vector<AirSlot> out;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
            out.push_back({list.GetAir(slot), list.GetCount(slot, 0), list.GetCount(slot, 1)});
        // Only empty slots at the end are trimmed. A gap between used slots stays visible, so
        // comparisons also check slot order.
        while (!out.empty() && out.back() == AirSlot{nullptr, 0, 0})
            out.pop_back();
        return out;
    }

    // Every trace line written since RecordTraces or ClearTraced, as CP932 text.
    const std::vector<std::string>& Traced() const {
        // Static, so that a reference can be returned when nothing is being recorded.
        static const std::vector<std::string> none;
        return m_trace ? m_trace->Lines() : none;
    }
    void ClearTraced() {
        if (m_trace) m_trace->Clear();
    }
    void RecordTraces(int flag) {
        CheckFlags[flag] = 1;
        m_flagsSet.push_back(flag);
        // Calling this again replaces the recorder, and the lines gathered so far are lost.
        m_trace.emplace();
    }

    CAirArray m_airTypes;
    CWeather m_weather;
    std::vector<std::unique_ptr<CBase>> m_bases;

private:
    std::vector<int> m_flagsSet;
    std::optional<TraceCapture> m_trace;
};
