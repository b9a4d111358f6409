#pragma once
// The one document of the game: it owns every game object from start-up to exit, names every map
// object by its point index, and keeps the map pictures that several screens draw from. Nothing is
// saved through the framework; the game, scenario and master-data files have routines of their own.
#include <memory>

#include "air/PatrolArray.h"
#include "industry/AirProductHistory.h"
#include "industry/MoveStockArray.h"
#include "industry/Technology.h"
#include "industry/TrainArray.h"
#include "industry/UsaShipProductArray.h"
#include "model/AirArray.h"
#include "model/BaseArray.h"
#include "model/BaseFlag.h"
#include "model/BitmapFile.h"
#include "model/ClassArray.h"
#include "model/CorpsArray.h"
#include "model/CorpsProductHistory.h"
#include "model/Country.h"
#include "model/CountryArray.h"
#include "model/ForceWorld.h"
#include "model/HistoryArray.h"
#include "model/PointIndex.h"
#include "model/Report.h"
#include "model/SFArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/StringArrayPlus.h"
#include "model/TFArray.h"
#include "model/Weather.h"
#include "platform/Document.h"
#include "platform/String.h"

class CBase;
class CBasePoint;
class CRute;

// Which ground picture a map slot holds.
constexpr int kMapModeNone = -1;
constexpr int kMapModeNormal = 0;
constexpr int kMapModeRailway = 1;
constexpr int kMapModeWeather = 2;
constexpr int kMapModePlaceNames = 3;
constexpr int kMapModeClimate = 4;

class CTamrelDoc : public CDocument,
                   public IPointIndex,
                   public ICountryStockTypes,
                   public IShipLinkSource,
                   public IForceWorld {
    DECLARE_DYNCREATE(CTamrelDoc)
public:
    CTamrelDoc();
    ~CTamrelDoc() override;
    CTamrelDoc(const CTamrelDoc&) = delete;
    CTamrelDoc& operator=(const CTamrelDoc&) = delete;

    // The game file has its own routines; the framework's save path is never taken.
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;

    // --- lookups and maintenance

    // The first of the main bases, in index order, whose display name is the text; null when none.
    // US-mainland bases are not searched.
    CBase* FindBaseByName(const char* name);
    // Keeps the return copy at the far end of an edited route in step. An addition passes an empty
    // route as before, a deletion an empty route as after.
    void UpdateReturnRoute(const CRute& before, const CRute& after, int submarine);
    // Fresh copies of the aircraft types, land-weapon types and ship classes, index for index,
    // as the reference values of the player's scenario editor.
    void SnapshotMasterData();

    // --- saved games and scenario files: a load that fails leaves the game as it was and
    // returns 0; a save that fails keeps the file that was there and returns false
    void WriteGameArchive(CArchive& ar);
    BOOL ReadGameArchive(CArchive& ar);
    bool SaveGameFile(const char* path);
    bool SaveSaveSlot(int slot);
    bool SaveScenarioFile(const char* path);
    int LoadGameFile(const char* path);
    int LoadSaveSlot(int slot);
    int LoadScenarioFile(const char* path);
    int LoadScenarioNumber(int number);
    // Only the header of the file; null when it cannot be read. The caller owns the header.
    std::unique_ptr<CSinarioHeader> ReadGameFileHeader(const char* path);
    std::unique_ptr<CSinarioHeader> ReadSaveHeader(int slot);
    // Tells the player when the slot could not be deleted.
    bool DeleteSaveSlot(int slot);

    // --- point index: main bases 0-184, then US-mainland bases, countries, fleets, submarine forces

    CBase* GetBase(int index) const;
    int GetBaseIndex(const CBasePoint* point) const;
    CBase* GetUsMainlandBase(int index) const;
    int GetUsMainlandBaseIndex(const CBasePoint* point) const;
    // Bases of both arrays and countries; -1 for anything else.
    int GetBaseOrCountryIndex(const CBasePoint* point) const;
    CBasePoint* GetBaseOrCountryByIndex(int index) const;
    CBasePoint* GetPointByIndex(int index) const override;
    int GetPointIndex(const CBasePoint* point) const override;
    int GetPointCount() const;
    // The names as the player sees them (enemy forces hide theirs): for showing, never for finding.
    // "なし" for -1 and for every index outside the space.
    CString GetPointName(int index) const;
    // "" for null.
    CString GetPointObjectName(CBasePoint* point) const;

    // --- the type arrays that country stocks link against
    const CCorpsArray& GetStockCorpsTypes() const override { return m_CorpsArray; }
    const CAirArray& GetStockAirTypes() const override { return m_AirArray; }

    // --- what the ships' link passes and the forces ask of the world
    ShipLinkTargets GetShipLinkTargets() const override;
    CShipArray& GetShips() override { return m_ShipArray; }
    const CWeather& GetWeather() const override { return m_Weather; }
    int GetCurrentTurn() const override { return m_SinarioHeader.m_nTurn; }
    bool ShowsEnemyNames() const override { return m_SinarioHeader.m_bShowEnemyNames != 0; }
    int GetCountryIndex(const CBasePoint* point) const override;
    // The strength of the ships lying at the object as a target.
    int CalcTargetValue(CBasePoint* point) override;
    // Whether the straight line from one cell to another crosses no land; the start cell is not
    // tested. Keeps the land mask loaded.
    bool IsSeaSegment(CPoint from, CPoint to) override;
    // Every leg of the route at sea; frees the land mask afterwards.
    bool IsSeaRoute(const CRute& route);
    void LoadLandMask();
    void FreeLandMask();

    // army non-zero: the army's registered pattern, else the navy's.
    CAirProductHistory* GetAirProductHistory(int army) { return &m_AirProductHistory[army ? 0 : 1]; }

    // --- shared pictures: the caller draws from them and never frees them; null when not loaded

    // Selects the phase's ground picture first when the slot is empty or no mode is chosen.
    void GetMapImage(BITMAPINFOHEADER** header, BYTE** bits);
    void SelectNormalMap();
    void SelectRailwayMap();
    // Draws the weather symbols of the moment onto the picture.
    void SelectWeatherMap();
    void SelectPlaceNameMap();
    void SelectClimateMap();
    void GetLargeMapImage(BITMAPINFOHEADER** header, BYTE** bits);
    void SelectNormalLargeMap();
    void SelectRailwayLargeMap();
    void SelectWeatherLargeMap();
    void SelectPlaceNameLargeMap();
    void SelectClimateLargeMap();
    void GetRailImage(BITMAPINFOHEADER** header, BYTE** bits);
    void GetBaseMarkImage(BITMAPINFOHEADER** header, BYTE** bits);
    void GetButtonImage(BITMAPINFOHEADER** header, BYTE** bits);
    void LoadRailImage();
    void LoadBaseMarkImage();
    void LoadButtonImage();

    // Members in construction order. Every array owns its elements (see the constructor).
    CUsaShipProductArray m_UsShipSchedule;
    CUsaShipProductArray m_UkShipSchedule;
    CUsaShipProductArray m_UkSubmarineSchedule;
    CAirArray m_AirArray;
    CBaseArray m_BaseArray; // always the 185 main bases
    CBaseArray m_UsMainlandBaseArray;
    CCorpsArray m_CorpsArray;
    CClassArray m_ClassArray;
    CShipArray m_ShipArray;
    CSinarioHeader m_SinarioHeader;
    CTFArray m_TFArray;
    CSFArray m_SFArray;
    CWeather m_Weather;
    CTechnology m_Technology;
    CTrainArray m_TrainArray;
    CCountryArray m_CountryArray;
    CAirProductHistory m_AirProductHistory[2]; // 0 army, 1 navy
    CCorpsProductHistory m_CorpsProductHistory;
    CStringArrayPlus m_ShipNameList; // offered when a ship is named
    CStringArrayPlus m_UnitNameList; // offered when a unit is named
    CReport m_Report;
    CMoveStockArray m_MoveStockArray;
    CPatrolArray m_PatrolArray;
    CHistoryArray m_HistoryArray;

    // Never saved from here on.
    CString m_strMemo;
    int m_nMapMode = kMapModeNone;
    int m_nLargeMapMode = kMapModeNone;
    CBaseFlag m_ScaleStartFlag;
    CBaseFlag m_ScaleEndFlag;
    CBaseFlag m_UserFlag;

    // Picture slots: both pointers null, or a picture from the program folder.
    BITMAPINFOHEADER* m_pMapHeader = nullptr;
    BYTE* m_pMapBits = nullptr;
    BITMAPINFOHEADER* m_pBaseMarkHeader = nullptr;
    BYTE* m_pBaseMarkBits = nullptr;
    BITMAPINFOHEADER* m_pLargeMapHeader = nullptr;
    BYTE* m_pLargeMapBits = nullptr;
    BITMAPINFOHEADER* m_pButtonHeader = nullptr;
    BYTE* m_pButtonBits = nullptr;
    // Loaded and freed by the route checks alone.
    BITMAPINFOHEADER* m_pLandMaskHeader = nullptr;
    BYTE* m_pLandMaskBits = nullptr;
    BITMAPINFOHEADER* m_pRailHeader = nullptr;
    BYTE* m_pRailBits = nullptr;

    // The scenario editor's reference copies.
    CAirArray m_AirSnapshot;
    CCorpsArray m_CorpsSnapshot;
    CClassArray m_ClassSnapshot;

private:
    // Sets the mode and loads the file into the slot, reusing its blocks when it holds a picture.
    void SelectPicture(int& mode, int wanted, const char* file, BITMAPINFOHEADER*& header, BYTE*& bits);
    void DrawWeatherSymbols();
    // The first index of the US-mainland bases, countries, fleets and submarine forces.
    int GetCountryBase() const;
    int GetFleetBase() const;
    int GetSubForceBase() const;
};
