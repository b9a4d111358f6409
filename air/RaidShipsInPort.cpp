#include "air/RaidShipsInPort.h"

#include "air/AirForce.h"
#include "model/Base.h"
#include "model/CountryArray.h"
#include "model/ShipArray.h"

namespace {

constexpr const char* kSurfaceFleetPort = "ｻﾝﾃﾞｨｴｺﾞ";
constexpr const char* kSubmarinePort = "ｻﾝﾌﾗﾝｼｽｺ";

} // namespace

void CollectRaidShipsInPort(const CAirForce& group, const CShipArray& ships, const CCountryArray& countries,
                            CShipArray& out) {
    const CBasePoint* target = group.m_pTarget;
    if (!target) return;
    if (group.IsStrategicBombing() && IsBase(target) && static_cast<const CBase*>(target)->IsOnWestCoast()) {
        const CString& name = target->GetName();
        const bool surface = name == kSurfaceFleetPort;
        if (surface || name == kSubmarinePort) {
            if (const CBasePoint* homeland = countries.GetAtOrNull(0))
                ships.CollectSurfaceOrSubmarinesAt(homeland, out, surface);
            return;
        }
    }
    ships.CollectShipsAtBase(target, &out);
}
