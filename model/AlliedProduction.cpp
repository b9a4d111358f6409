#include "model/AlliedProduction.h"

#include <algorithm>

#include "model/TurnDate.h"

namespace {

constexpr int kFirstIndexedYear = 1942;
// Before the war a country's trade counts as this many merchants.
constexpr int kUsMerchantsWithoutFleet = 40;
constexpr int kIndianOceanMerchantsWithoutFleet = 20;
constexpr int kUnchanged = 100;

} // namespace

bool IsProductionWeather(const CWeather& weather, CBasePoint& point) {
    return weather.IsNoWorseThan(point, kProductionWeatherLimit);
}

int YearIndex(int turn) {
    CTurnDate date;
    date.SetTurn(turn);
    return std::clamp(date.m_nYear - kFirstIndexedYear, 0, kYearIndexCount - 1);
}

int UsShippingFactor(int merchants) { return (merchants < 0 ? kUsMerchantsWithoutFleet : merchants) + 60; }

int IndianOceanFactor(int merchants) {
    return 3 * (merchants < 0 ? kIndianOceanMerchantsWithoutFleet : merchants) + 40;
}

int ApplyFactor(int x, int factor) { return factor == kUnchanged ? x : x * factor / 100; }
