#pragma once
// A home territory or off-map theatre of the Allied side: a map point with no place on the grid
// that owns the sea routes leading to it and the home stocks the Allied player draws from. Its
// data id is its index in the document's country array and picks the few rules of its own.
#include <cstdint>

#include "model/BasePoint.h"
#include "model/CountryAir.h"
#include "model/CountryCorps.h"
#include "model/RuteArray.h"

class CCarryList;
class CClass;
class CCorpsList;
class CCorps;
class CShip;
class CShipArray;
class CWeather;
class IBaseOwnerServices;

// The document's type arrays, as the stock link passes need them. The document answers it; a
// country loaded through an archive whose document does not leaves its stocks unresolved.
class ICountryStockTypes {
public:
    virtual const CCorpsArray& GetStockCorpsTypes() const = 0;
    virtual const CAirArray& GetStockAirTypes() const = 0;

protected:
    ~ICountryStockTypes() = default;
};

class CCountry : public CBasePoint {
    DECLARE_SERIAL(CCountry)
public:
    static constexpr int kRecordVersion = 2;
    static constexpr int kPartialTag = 3;
    // Data id 0 (the US west coast) keeps no more than this of any kind but attack units.
    static constexpr int kHomeKindCap = 60;
    static constexpr int kUncappedRoom = 10000000;
    static constexpr int kMaxPlannedShips = 14;

    CCountry();
    ~CCountry() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeLinks(CArchive& ar) override;
    void SerializeLinks(CArchive& ar, const IPointIndex& points, const ICountryStockTypes* types);
    void SerializePartial(CArchive& ar) override;

    // --- home stocks
    void AddCorpsStock(CCorps* type, int n) { m_Corps.AddCount(m_Corps.FindOrAddType(type), n); }
    // The Allied army production: the first type of the kind, with the home cap spilling into
    // attack units. Nothing when the array has no type of the kind.
    void AddCorpsStockOfKind(int kind, int n, const CCorpsArray& types);
    void TakeCorpsStockOfKind(const CCorps* type, int n);
    // The predecessor's four counts, kinds 0-3; a 0 leaves the kind alone.
    void SetCorpsStockFromImport(const std::int16_t counts[4], const CCorpsArray& types);
    void AddAirStock(CAir* type, int n) { m_Air.AddCount(m_Air.FindOrAddType(type), n); }
    int GetPbyStock() const;
    void AddCargoToStock(const CCarryList& cargo) { m_Corps.AddCargo(cargo); }
    // Types that leave service on fixed dates, by their index in the document's array.
    void RetireDatedTypes(int turn, const CCorpsArray& types);
    void TraceCorpsStock(int channel, int indent) const { m_Corps.TraceStock(channel, indent); }
    double GetVehicleRatioFactor() const;

    // --- transports from the home stock; the stock is only read by the count and the plan
    int CountVehiclesForShips(int ships, const CClass& shipClass) const;
    void LoadVehiclesInto(CCarryList& cargo, const CClass& shipClass);
    // out gains what ships of the class would carry, up to the vehicle limit; returns 1.
    int PlanVehicleTransport(int ships, int vehicleLimit, const CClass& shipClass, CCorpsList& out);
    void LoadShipWithVehicles(CShip& ship);
    // Loads the ships in order while the limit lasts, at most 14; out gains each ship loaded.
    // Returns the number loaded.
    int LoadTransportsWithVehicles(const CShipArray& ships, CShipArray& out, int vehicleLimit);
    // Transports take units of the type and ammunition, tankers fuel; other ships stay as they are.
    void LoadConvoy(const CShipArray& ships, CCorps* type);
    // The land units aboard every cargo ship go into the home stock.
    void UnloadShipsIntoStock(const CShipArray& ships);
    // A force home from sea: its ships lie at the country from now on, Thai ships leave the game,
    // and the force is dissolved.
    void ReceiveForce(CBasePoint* force, IBaseOwnerServices& world);

    // 1 on every second sinking: the submarine battle then strengthens the escorts.
    int CountSunkMerchant();
    // The weather zone of the theatre, -1 where the weather is always fair.
    int GetWeatherZone() const;
    int GetWeather(const CWeather& weather) const;
    void GetWeatherText(const CWeather& weather, CString& text) const;

    void NormalizeRoutes(CBasePoint* firstBase) { m_SurfaceRoutes.NormalizeAll(firstBase); }

    int m_nDataId = 0;
    CRuteArray m_SurfaceRoutes;
    CRuteArray m_SubmarineRoutes; // 潜水艦ルート
    CCountryCorps m_Corps;        // 本土部隊
    CCountryAir m_Air;            // 本土航空機
    int m_nEscorts = 0;           // 護衛艦数
    int m_nSunkMerchants = 0;     // 沈没商船数
};
