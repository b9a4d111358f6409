#pragma once
// The one document of the game: it owns every game object from start-up to exit, names every map
// object by its point index, and keeps the map pictures that several screens draw from. Nothing is
// saved through the framework; the game, scenario and master-data files have routines of their own.
#include <memory>

#include "air/AirReturnRules.h"
#include "air/BomberKeyTypes.h"
#include "air/PatrolArray.h"
#include "air/ResponseLevel.h"
#include "document/AlliedOrder.h"
#include "core/TurnSteps.h"
#include "industry/AirProductHistory.h"
#include "industry/MoveStockArray.h"
#include "industry/Technology.h"
#include "industry/TrainArray.h"
#include "industry/UsaShipProductArray.h"
#include "model/AirArray.h"
#include "model/BaseArray.h"
#include "model/BaseFlag.h"
#include "model/BaseOwnerServices.h"
#include "model/BitmapFile.h"
#include "model/ClassArray.h"
#include "model/CorpsArray.h"
#include "model/CorpsProductHistory.h"
#include "model/Country.h"
#include "model/CountryArray.h"
#include "model/ForceWorld.h"
#include "model/HistoryArray.h"
#include "model/IndustrialPowerWorld.h"
#include "model/LandingStrikeGroup.h"
#include "model/Picture24.h"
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

class CAirForce;
class CAirOrganizeBase;
class CAirOrganizeForce;
class CBase;
class CBasePoint;
class CRute;
class CTF;
struct ProductionTrace;

// The bases the rules know by name: the two west-coast ports among the US-mainland bases, Tokyo
// among the main bases.
enum class KeyBase : int { SanDiego, SanFrancisco, Tokyo };
inline constexpr int kKeyBaseCount = 3;
// The aircraft types the rules know by short name: the long-range heavy bomber and the light
// bombers that count half in a bombing force.
enum class KeyAir : int { B29, Blenheim, Mosquito4, Mosquito6 };
inline constexpr int kKeyAirCount = 4;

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
                   public IForceWorld,
                   public IBaseOwnerServices,
                   public IShipRemover,
                   public IIndustrialPowerWorld {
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

    // --- the bases and aircraft types the rules know by name, found once after every load (TamrelDocKeyBases.cpp)

    // Looks each base up by its display name (the ports among the US-mainland bases, Tokyo among the
    // main bases) and each aircraft type by its short name.
    void ResolveKeyBases();
    // Null when the game has no such base.
    CBase* GetKeyBase(KeyBase key) const;
    // Null when the game has no such type.
    CAir* GetKeyAir(KeyAir key) const;
    // The key types as the computer's bombing organisation takes them.
    BomberKeyTypes GetBomberKeyTypes() const;

    // --- saved games and scenario files: a load that fails leaves the game as it was and
    // returns 0, and damage, when given, receives the text for a damaged record (a missing file
    // leaves it as it was); a save that fails keeps the file that was there and returns false
    void WriteGameArchive(CArchive& ar);
    BOOL ReadGameArchive(CArchive& ar);
    bool SaveGameFile(const char* path);
    bool SaveSaveSlot(int slot);
    bool SaveScenarioFile(const char* path);
    int LoadGameFile(const char* path, CString* damage = nullptr);
    int LoadSaveSlot(int slot, CString* damage = nullptr);
    int LoadScenarioFile(const char* path, CString* damage = nullptr);
    int LoadScenarioNumber(int number, CString* damage = nullptr);
    // Only the header of the file; null when it cannot be read. The caller owns the header.
    std::unique_ptr<CSinarioHeader> ReadGameFileHeader(const char* path);
    std::unique_ptr<CSinarioHeader> ReadSaveHeader(int slot);
    // Tells the player when the slot could not be deleted.
    bool DeleteSaveSlot(int slot);

    // --- master-data files (document/MasterDataFiles.cpp): a load that
    // fails (no file, another magic, damaged contents) leaves the game as it was and returns
    // false; a save that fails keeps the file that was there and returns false
    bool LoadClassFile(const char* path);
    bool SaveClassFile(const char* path);
    bool LoadAirFixFile(const char* path);
    bool SaveAirFixFile(const char* path);
    bool LoadCorpsFile(const char* path);
    bool SaveCorpsFile(const char* path);
    bool LoadShipFile(const char* path);
    bool SaveShipFile(const char* path);
    bool LoadBaseFile(const char* path);
    bool SaveBaseFile(const char* path);
    bool LoadRequirementFile(const char* path);
    bool SaveRequirementFile(const char* path);
    // The program's ship-name pool.
    bool LoadShipNameFile(const char* path);
    bool SaveShipNameFile(const char* path);

    // --- the master-data editors' list helpers (TamrelDocMasterLists.cpp)

    // A default element at the end of the array.
    void AppendNewAir();
    void AppendNewClass();
    void AppendNewCorps();
    void AppendNewShip();
    // A type leaves every holder of the game before it is deleted. Refused (false) for an index
    // outside the array and while the array holds fewer than two elements.
    bool DeleteAir(int index);
    // The ships of the class take class 0, or class 1 when class 0 goes.
    bool DeleteClass(int index);
    bool DeleteCorps(int index);
    // False for an index outside the array.
    bool DeleteShip(int index);
    // Entries of the program's ship-name pool; the ships and the construction schedules that name
    // them follow. False for an index outside the pool.
    bool SwapShipNames(int i, int j);
    bool DeleteShipName(int i);

    // --- the predecessor's scenario data (document/PredecessorImport.cpp)

    // Builds the whole game from the file. False, with the game as it was, when the file cannot
    // be opened, is shorter than the predecessor's layout or holds a record the game cannot take.
    bool ImportOldVersionData(const char* path);
    // Blocks 6 to 30 of the file, from the archive.
    void ImportOldScenarioState(CArchive& ar);

    // --- world queries and force bookkeeping (TamrelDocForces.cpp)

    // Lists: a query appends to the list it is given; given none it makes a new list, which the
    // caller owns (never the objects in it). Side 4 is any side. A force lying in port (x -1) or not
    // placed stands nowhere on the map and is near nothing.
    static constexpr int kAnySide = 4;

    // --- creating and removing forces. Every removal clears what still points at the force: ship
    // locations, fleet targets and departures, submarine destinations, map links and the header's
    // memories.
    CTF* CreateFleet();
    void AddFleet(CTF* fleet);
    CSF* CreateSubForce();
    void AddSubForce(CSF* force);
    // The editors' removal: the main frame is not told.
    void RemoveFleetAt(int index);
    void RemoveSubForceAt(int index);
    // The main frame is told first; the ships that lay in it stay where the game has them, without
    // a location.
    void RemoveForce(CBasePoint* force) override;
    // A force a battle or a bombardment has beaten: removed as above unless a ship still lies in
    // it (the submarines of a fleet take no part in those fights). True when it went.
    bool RemoveBeatenForce(CBasePoint* force);
    void EnterPort(CBase* base, CBasePoint* force, int dissolve);
    void SendForceHome(CCountry* country, CBasePoint* force);
    // An empty Allied fleet anchored at a country is kept: it is the home fleet waiting for ships.
    void RemoveEmptyForces() override;
    void RemoveOneEmptyForce();
    // Numbers 0-98 free on the Japanese side, ascending; fleets when fleets is non-zero.
    void ListFreeForceNumbers(int fleets, CDWordArray& numbers) const;
    void ClearEncounters();

    // --- ships and other records
    void AddShip(CShip* ship);
    void AddMoveStock(CMoveStock* order);
    // Takes the ship out of the game: the windows let go of it, no ship keeps it as its repair
    // ship, then it is deleted.
    void RemoveShip(CShip* ship) override;
    void RemoveShips(const CShipArray& ships);
    // 11000 + the next free number after the last one handed out; 11000, with the header
    // unchanged, when all 999 are borne.
    int NextAlliedMerchantNumber();
    int NextLstNumber();
    void MarkUsedShipNames();
    // A ship of the next entry of the US schedule, at "ｼｱﾄﾙ", so an air raid can catch it in its
    // dock; null when the schedule has none, no name is free or the scenario lacks the base.
    CShip* CreateScheduledUsShip();

    // --- Allied ships the computer player makes and arms (TamrelDocAlliedShips.cpp)

    // A new afloat Allied ship of the class at full strength, appended to the ship array, with no
    // location. A warship takes a free pool name for its class, which is marked in use; null when
    // none is free. A merchant ship gets name id 0 and leaves the pool alone: the caller numbers it.
    CShip* CreateAlliedShip(CClass* shipClass);
    // As CreateAlliedShip, at the location, named from the pool entry while it is free (else from a
    // free name of the class); null when no name is free.
    CShip* CreateAlliedShipAt(int nameIndex, CClass* shipClass, CBasePoint* location);
    // A numbered merchant ship or LST of the class on the US west coast, cargo holds empty.
    CShip* CreateAlliedMerchantShip(CClass* shipClass);
    CShip* CreateAlliedLst(CClass* shipClass);
    // The pool entry a new ship of the class would be named from: the given entry while it is
    // free, else a free name of the class (a random pick); -1 when none is free.
    int ChooseAlliedShipName(int nameIndex, const CClass& shipClass) const;
    // A new afloat Allied ship of the class named from the pool entry, which is marked in use and
    // counted; appended to the ship array without a location.
    CShip* MakeNamedAlliedShip(int nameIndex, CClass& shipClass);
    // The same without a name (id 0).
    CShip* MakeAlliedShip(CClass& shipClass);
    // Refills the aircraft of the listed carriers and other aircraft-carrying ships with the
    // standard air group of their nation for a fleet of the movement mode (9 supply, 10 landing,
    // 12 transfer, 13 carrier fleet); other ships stay as they are.
    void LoadAlliedShipAircraft(const CShipArray& ships, int fleetType);

    // What the unloading of a landing needs of the landing force: its ships and each ship's load.
    class ILandingShips {
    public:
        virtual int GetLandingShipCount() const = 0;
        virtual CShip* GetLandingShip(int index) const = 0;
        // The amount the force puts ashore from cargo slot 0 or 1 of the ship.
        virtual int GetLandingLoad(int index, int slot) const = 0;

    protected:
        ~ILandingShips() = default;
    };
    // The troops and ammunition put ashore, as a new stack the caller owns.
    std::unique_ptr<CCorpsListPlus> UnloadLandingForce(const ILandingShips& landing);

    // --- force totals counted again from the ships
    // Null: every object a ship can lie at.
    void RecountShipSteps(CBasePoint* object);
    void RecountShipTypes(CBasePoint* object);
    // A ship lies at the base out of dock, or belongs to a fleet whose port is the base.
    BOOL HasShipInPort(const CBasePoint* base) const;
    void UpdateFleetSpeeds();
    void UpdateSubForceSpeeds();
    void UpdateFleetRanges();
    void UpdateSubForceRanges();
    void RecountFleetAircraft();
    void RecountSubForceAircraft();
    void RecountFleetCargo();
    void RecountSubForceCargo();

    // --- queries
    CBasePointArray* GetBasesNear(CPoint point, int side, CBasePointArray* out = nullptr) const;
    CBasePointArray* GetFleetsNear(CPoint point, int side, CBasePointArray* out = nullptr) const;
    // Only the fleets detected or scouted.
    CBasePointArray* GetVisibleFleetsNear(CPoint point, int side, CBasePointArray* out = nullptr) const;
    CBasePointArray* GetSubForcesNear(CPoint point, int side, CBasePointArray* out = nullptr) const;
    // Forces anchored at the base or country.
    CBasePointArray* GetFleetsAtBase(const CBasePoint* base, CBasePointArray* out = nullptr) const;
    CBasePointArray* GetSubForcesAtBase(const CBasePoint* base, CBasePointArray* out = nullptr) const;
    // Takes every force that no ship lies in out of the list, keeping the order of the others; the
    // forces themselves stay in the game.
    void DropShiplessForces(CBasePointArray& forces) const;
    // Within 10 cells of the object, of its side.
    CBasePointArray* GetSameSideBasesNear(const CBasePoint& object, CBasePointArray* out = nullptr) const;
    CBasePointArray* GetSameSideFleetsNear(const CBasePoint& object, CBasePointArray* out = nullptr) const;
    // The fleets of the object's side within 3 cells (48 km) of it, appended to out, which is
    // returned; with fairWeather only those under cloud at worst.
    CBasePointArray& CollectFleetsNearBase(const CBasePoint& object, bool fairWeather, CBasePointArray& out) const;
    CBasePointArray* GetBasesInRange(CPoint point, int rangeKm, CBasePointArray* out = nullptr) const;
    // Where land units can join an airborne attack on the base from: its road neighbours of any
    // side, then the Japanese fleets within 48 km.
    CBasePointArray& CollectJointAttackPoints(const CBase& base, CBasePointArray& out) const;
    CBaseArray* GetFriendlyBasesNear(CPoint point, CBaseArray* out = nullptr) const;
    int CountBasesNear(CPoint point, int all) const;
    CBaseArray* GetHomeBases(CBaseArray* out = nullptr) const;
    void GetHomeTownBases(CBaseArray& size4, CBaseArray& size3) const;
    CBaseArray* GetHomeTownBasesBySize(CBaseArray* out = nullptr) const;
    CBaseArray* GetMiningBases(CBaseArray* out = nullptr) const;
    CBaseArray* GetFactoryBases(CBaseArray* out = nullptr) const;
    CBase* FindAircraftPlantBase(int army) const;
    void GetDockedShips(const CBasePoint* yard, CShip* table[CShipArray::kDockCount]) const;
    CClassArray* GetSameHullClasses(const CClass* shipClass, CClassArray* out = nullptr) const;
    CClassArray* GetBuildableClasses(int mode, CClassArray* out = nullptr) const;
    void SumCargoAt(const CBasePoint* point, int amounts[kMaterialCount]) const;
    void TallyAircraftKindsAt(const CBasePoint* point, int counts[CShipArray::kAircraftKindSplitCount]) const;
    // Troops and vehicles aboard the ships at the point, as "%d".
    void FormatEmbarkedCorpsAt(const CBasePoint* point, CString& troops, CString& tanks) const;
    // Parallel lists: the objects holding it (bases, then ships), the not-moved and moved amounts;
    // a ship's moved amount is 0.
    void FindMaterial(int material, CObArray& objects, CDWordArray& notMoved, CDWordArray& moved) const;
    void FindAircraftType(const CAir* type, CObArray& objects, CDWordArray& notMoved, CDWordArray& moved) const;
    void FindCorpsType(const CCorps* type, CObArray& objects, CDWordArray& notMoved, CDWordArray& moved) const;
    void CollectEnemiesNear(const CBasePoint& mover, CObArray& out) const;
    int CanEnterPort(const CBase* base, const CBasePoint* force) const;
    bool HasShipUsingBase(const CBasePoint* base) const;
    // A main-map or US-mainland base, a fleet or a submarine force still held by the document.
    int IsLiveObject(const CObject* object) const;

    // What the choice of landing places needs of a strike group in flight.
    using ILandingStrikeGroup = ::ILandingStrikeGroup;
    // Refills the group's landing candidates and returns its origin's position.
    CPoint PrepareLandingCandidates(ILandingStrikeGroup& group) const;

    // --- a strike group over its target and its mission in the open battle history entry
    // (TamrelDocAirMission.cpp)

    // The bases and fleets that may rise against the raid, the target's cell as the reference
    // point: none when the target was lost; the target alone for a strategic raid on a US-mainland
    // base and for a counter-attack; otherwise the main-map bases, then the fleets, of the target's
    // side within 10 cells of it.
    void CollectDefenders(CAirForce& raid) const;
    // The group's aircraft in formation as engaged, or what comes home of it as surviving, in the
    // raid result of the open history entry; nothing while no entry with a raid result is open.
    void RecordEngagedAircraft(const CAirForce& group);
    void RecordSurvivingAircraft(const CAirForce& group);

    // --- the main map's lists of the forces and bases a player may pick, and the firepower at a
    // point (TamrelDocMapLists.cpp). Each list is appended to, in array order.

    // The Allied fleets detected or scouted; while the check flag CFDATAFREE is on every Allied
    // fleet, then every Allied submarine force.
    void CollectKnownAlliedForces(CBasePointArray& out) const;
    // The Japanese fleets, then the Japanese submarine forces, less those lying at home in a country.
    void CollectJapaneseForcesAtSea(CBasePointArray& out) const;
    // The main bases of Japan's side.
    void CollectJapaneseBases(CBasePointArray& out) const;
    // The upper steps of the ships lying at the point, less those of carriers, large transports,
    // seaplane tenders, merchant hulls and small transports.
    int GetFirepowerAt(const CBasePoint* point) const;

    // --- what a change of a base's owner reaches (the rest of IBaseOwnerServices is above)
    int GetBaseMorale(int side) const override { return m_SinarioHeader.GetBaseMorale(side); }
    void CancelRailwaysAt(CBase& base) override;
    void RemovePatrolOf(CBase& base) override;
    void RemoveTransportOf(CBase& base) override;
    void RecordLostShip(CShip& ship, int cause) override;
    // Fleets, then submarine forces.
    void CollectForcesBySide(int side, CBasePointArray& out) override;
    void RemoveSovietShips(int all) override;

    // --- what the industrial power reads beyond the bases (TamrelDocWorld.cpp)
    int CountMerchantsOfFleetsAt(int countryIndex) const override;
    int GetUsCivicLevel() const override { return m_SinarioHeader.m_nUsCivicLevel; }

    // --- detection and the construction phase (TamrelDocDetection.cpp)

    // Every fleet's detected flag afresh: what the enemy's bases and the fleets and submarine
    // forces it has at sea can see of it in the weather of the moment.
    void UpdateFleetDetection();
    // The chances in per cent (0-100) that the fleet finds the submarine force when the force
    // attacks and when it evades.
    void CalcDetectionRates(CTF& fleet, CSF& force, int& attackRate, int& evadeRate);
    // The convoy escorts of the submarine missions for the current date; null when the scenario
    // has no class of that name.
    CClass* GetUkEscortClass() const;
    CClass* GetUsEscortClass() const;
    // The header's combat-unit requirement factor (tenfold) for the current turn.
    void UpdateCombatUnitFactor();
    void EndConstructionPhase();
    void RunConstructionWork();
    void AdvanceRailwayConstruction();

    // --- new game set-up (TamrelDocSetup.cpp)

    // Varies the start of a freshly loaded scenario by its type, 1 to 5 (any other is left as
    // loaded): the Allied submarine forces go out on random patrols, chosen Allied fleets are put
    // under way, a few header values are drawn. A named base, route or force that the scenario lacks
    // skips its own step and nothing else.
    void SetupNewGame();
    // The force sails a random patrol route of a country's submarine routes, from a random start
    // cell of the area that route serves. The route is drawn before the cell. Without the route
    // the force is left as it was.
    void PlaceSubForceA(CSF& force);
    void PlaceSubForceB(CSF& force);
    void PlaceSubForceC(CSF& force);
    void PlaceSubForceD(CSF& force);
    void PlaceSubForceE(CSF& force);

    // --- turn start (TamrelDocTurnStart.cpp)

    // The chance of intelligence reports this turn, into the header.
    void ComputeIntelligenceRate();
    // The event screen's Allied ship steps at the start of its production run: refits, repairs
    // and the scenario's dated transfers, in this order.
    void RunTurnStartShipSteps();
    void CompleteRefitsAtHome();
    void RunAlliedRepairs();
    void RunScenarioEvents();
    void MoveEastCoastShips();
    // Moves up to the counts of ready ships from the reinforcement source towards the Pacific.
    void TransferAlliedShips(int battleships, int carriers, int cruisers, int smallShips);
    void MoveUsShipsFromBritain();
    void MoveBritishShipsWest();
    // The player's seven materials, both halves, at friendly bases and aboard Japanese ships.
    void CollectMaterialTotals(int out[kMaterialCount]);

    // --- the player's statistics, mining and processing steps (TamrelDocProduction.cpp)
    // The player's material totals of this turn appended to the report: its newest record.
    void RecordTurnStatistics();
    // The Japanese main bases with a mined resource, in base order, appended to out (a new array
    // when null; the caller owns it). The array does not own the bases.
    CBaseArray* CollectMiningBases(CBaseArray* out);
    // The Japanese main bases whose factory processes (製鉄所, 精錬所, 精油所, 弾薬工場,
    // 人造精油所), in base order; as above.
    CBaseArray* CollectFactoryBases(CBaseArray* out);

    // --- the Allied turn start's news (TamrelDocTurnStart.cpp); the Allied production itself is the
    // computer player's (ai/), asked through document/AlliedTurnDriver.h

    // What the turn start tells the turn-event screen. It points into the game and owns nothing.
    struct AlliedTurnNews {
        CBasePoint* previousBattleArea = nullptr;
        int battleAreaDecided = 0;
        int bazookaReported = 0;
        // Parallel: the group and item of each Allied technology the intelligence learned of.
        CDWordArray technologyGroups;
        CDWordArray technologyItems;
        CObArray aircraftTypes;   // CAir
        CObArray landWeaponTypes; // CCorps
        CShipArray ships;         // new US ships the intelligence learned of
    };
    // The bazooka and the technologies and new types due this turn.
    void CompleteAlliedTechnologies(AlliedTurnNews& news);

    // --- interception and counter-attack checks (TamrelDocAirChecks.cpp)

    // How strongly the defender (a base or a fleet of either side) may answer the raid: a new
    // interception level, or null when its weather keeps every aircraft down. A fleet in a storm at
    // sea gets level 0, no aircraft allowed.
    std::unique_ptr<CResponseLevel> CheckInterception(const CAirForce& raid, CBasePoint& defender);
    // How many of the fleet's aircraft may strike back at a fleet it met: a new counter-attack
    // level over the aircraft aboard. The weather is not asked.
    std::unique_ptr<CResponseLevel> CheckCounterAttack(CTF& fleet);

    // --- the steps the Allied computer player's rules start

    // Where a rule of the Allied computer player hands on the step that goes on with the action it
    // started (a fleet that sails, a move to animate): the computer player installs it and passes
    // the step to the main frame; tests record it.
    class IAlliedStepPoster {
    public:
        virtual void PostAlliedStep(TurnStep step, CBasePoint* force) = 0;
        // The step with the order that goes with it: from here on the order is the step's.
        virtual void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) = 0;

    protected:
        ~IAlliedStepPoster() = default;
    };
    IAlliedStepPoster* m_pAlliedStepPoster = nullptr; // not owned


    // --- the return and landing of air groups (TamrelDocAirReturn.cpp)

    // Whether the place the group comes down at still takes it: the document still holds it, a base
    // still belongs to the group's side, a fleet still has a ship. Checked before the place is read,
    // so a fleet sunk while the group flew is never touched.
    AirLandingLoss CheckAirLandingPoint(const CAirForce& group) const;
    // What a group brings home besides its aircraft, while its landing point still takes it: an
    // airborne group's troops flown back rejoin its base as moved, and a base it lands at takes its
    // cargo; both are gone from the group afterwards. An Allied raid from a base against a main base
    // that it never bombed is remembered as a lost raid.
    void SettleReturnedLoad(CAirForce& group);
    // The survivors come down at the landing point: an Allied base within its limit of types, any
    // other base as it can, an Allied fleet's ships as each takes them. A Japanese fleet with
    // survivors to take is returned for the player's landing dialog (null otherwise). A landing
    // point that no longer takes the group loses its aircraft, told for a Japanese group.
    CTF* LandAirForce(CAirForce& group);
    // The same for interceptors; at a base an airfield too small for a slot's type loses it.
    CTF* LandInterceptors(CAirForce& group);

    // --- turn end, phase steps and end of scenario (TamrelDocTurnEnd.cpp)

    // What these rules need of the air missions and the main frame; they install it. While none is
    // installed no patrol flies.
    class IAlliedTurnServices {
    public:
        // Makes a patrol mission of the base (or the fleet) and lets it assign its aircraft; when
        // that succeeds, the mission goes to the main frame with TurnStep::AlliedPatrol and the answer is true,
        // otherwise the mission is dropped.
        virtual bool LaunchBasePatrol(CBase& base) = 0;
        virtual bool LaunchFleetPatrol(CTF& fleet) = 0;

    protected:
        ~IAlliedTurnServices() = default;
    };
    IAlliedTurnServices* m_pAlliedTurnServices = nullptr; // not owned

    // The whole turn end, in its fixed order: the aircraft scrapping, retirements and reordering,
    // the bases' and ships' turn end, the aircrew's skill, the reset of the turn flags, then the
    // next turn with its flags reset once more. The turn-end command runs it before the next turn
    // starts.
    void EndTurn();
    void ScrapObsoleteAircraft();
    void RetireHomeTypes();
    void ReorderAlliedAirLists();
    void EndTurnForBases();
    void EndTurnForAlliedShips();
    void EndTurnForShips();
    void ResetTurnFlags();
    // Phase steps.
    void UpdateBaseMorale();
    // 1 when one Allied patrol flight started, 0 when none is left.
    int LaunchAlliedPatrol();
    void RunScheduledTransports();
    void RaiseUprising(CBase& base);
    // 2 Tokyo lost, 3 home industry broken, 4 last turn over, -1 the game goes on.
    int CheckScenarioEnd();
    // The game goes on as the campaign; after some scenario types the Allies get their named ships
    // of the later war at home.
    void ConvertToCampaign();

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

    // Pictures from the program folder, each loaded when first asked for. A map slot that holds a
    // picture reads the next one into the same blocks, so the screens may keep its pointers.
    CPicture24 m_MapPicture;
    CPicture24 m_BaseMarkPicture;
    CPicture24 m_LargeMapPicture;
    CPicture24 m_ButtonPicture;
    // Loaded and freed by the route checks alone.
    CPicture24 m_LandMaskPicture;
    CPicture24 m_RailPicture;

    // The scenario editor's reference copies.
    CAirArray m_AirSnapshot;
    CCorpsArray m_CorpsSnapshot;
    CClassArray m_ClassSnapshot;

private:
    // Indices by KeyBase into the array the key's base lives in; -1 none.
    int m_nKeyBaseIndex[kKeyBaseCount] = {-1, -1, -1};
    // Indices into the aircraft types by KeyAir; -1 none.
    int m_nKeyAirIndex[kKeyAirCount] = {-1, -1, -1, -1};
    // Sets the mode and loads the file into the slot, reusing its blocks when it holds a picture.
    void SelectPicture(int& mode, int wanted, const char* file, CPicture24& picture);
    void DrawWeatherSymbols();
    // The first index of the US-mainland bases, countries, fleets and submarine forces.
    int GetCountryBase() const;
    int GetFleetBase() const;
    int GetSubForceBase() const;
};
