#include "model/ForceWorld.h"

#include "model/ShipArray.h"
#include "model/Weather.h"

namespace {

class CEmptyForceWorld final : public IForceWorld {
public:
    CShipArray& GetShips() override {
        // Nothing may stay behind in the stand-in between two callers.
        m_Ships.RemoveAll();
        return m_Ships;
    }
    const CWeather& GetWeather() const override { return m_Weather; }
    int GetCurrentTurn() const override { return 0; }
    bool ShowsEnemyNames() const override { return true; }
    int GetCountryIndex(const CBasePoint*) const override { return -1; }
    int CalcTargetValue(CBasePoint*) override { return 0; }
    bool IsSeaSegment(CPoint, CPoint) override { return true; }

private:
    CShipArray m_Ships;
    CWeather m_Weather;
};

IForceWorld* g_pForceWorld = nullptr;

} // namespace

IForceWorld& GetForceWorld() {
    // Built on the first call, so it is ready even for forces made while other globals are still
    // being set up.
    static CEmptyForceWorld empty;
    return g_pForceWorld ? *g_pForceWorld : empty;
}

void SetForceWorld(IForceWorld* world) { g_pForceWorld = world; }
