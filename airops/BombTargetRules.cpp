#include "airops/BombTargetRules.h"

#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Weather.h"

int CBombTargetRules::WeatherRefusal(int weatherCode) {
    switch (weatherCode) {
    case kWeatherFine:
    case kWeatherCloudy:
    case kWeatherRoughSea:
        return 0;
    default:
        return kRefuseBadWeather;
    }
}

void CBombTargetRules::Evaluate(const CBaseArray& usBases, const CWeather& weather) {
    m_nSelected = -1;
    for (int row = 0; row < kRowCount; ++row) {
        CBase* base = row < usBases.GetSize() ? usBases.GetAtOrNull(row) : nullptr;
        m_bases[static_cast<size_t>(row)] = base;
        m_refusal[static_cast<size_t>(row)] = base ? WeatherRefusal(base->GetWeather(weather)) : 0;
        if (m_nSelected < 0 && !IsRefused(row)) m_nSelected = row;
    }
}

CBase* CBombTargetRules::GetBase(int row) const {
    return row >= 0 && row < kRowCount ? m_bases[static_cast<size_t>(row)] : nullptr;
}

int CBombTargetRules::GetRefusal(int row) const {
    return row >= 0 && row < kRowCount ? m_refusal[static_cast<size_t>(row)] : 0;
}

bool CBombTargetRules::IsRefused(int row) const { return !GetBase(row) || GetRefusal(row) != 0; }

bool CBombTargetRules::Select(int row) {
    if (IsRefused(row)) return false;
    m_nSelected = row;
    return true;
}
