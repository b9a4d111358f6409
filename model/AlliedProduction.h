#pragma once
// What the steps of the Allied turn-start production share: the roles of the home countries, the
// emergence categories of the bases, the year index, the shipping factors and the weather limit,
// and the check flag and trace channel of each step.
#include "core/CheckFlags.h"
#include "model/Weather.h"

class CBasePoint;

// The document's countries by data id (= index), as the scenarios lay them out.
constexpr int kUsHomeCountry = 0;            // west coast: US stocks, new US merchants and LSTs
constexpr int kBritishHomeCountry = 2;       // 英本土: British stocks and new British ships
constexpr int kSovietHomeCountry = 4;        // Soviet stocks
constexpr int kChineseHomeCountry = 5;       // Chinese stocks
constexpr int kIndianOceanCountry = 6;       // インド洋作戦: its merchants set the Indian Ocean factor
constexpr int kUsShippingCountry = 8;        // US coastal shipping: its merchants set the US factor
constexpr int kBritishReserveCountry = 10;   // 英軍戦略予備
constexpr int kUsEastCoastCountry = 11;      // the second US home port

// CBase::m_nEmergence.
constexpr int kEmergenceNone = 0;            // 非出現根拠地
constexpr int kEmergencePacific = 1;         // 出現根拠地・太平洋・豪州
constexpr int kEmergenceOther = 2;           // 出現根拠地・その他区域
constexpr int kEmergenceChina = 3;           // 出現根拠地中国
constexpr int kEmergenceSoviet = 4;          // 出現根拠地ソ連
constexpr int kEmergenceBritish = 5;         // 出現根拠地英軍

// A base must have weather no worse than this for a step that needs good weather.
constexpr int kProductionWeatherLimit = kWeatherSnow;
bool IsProductionWeather(const CWeather& weather, CBasePoint& point);

// The index of the turn's year into the production tables: 1942 or earlier 0, 1943 1, 1944 2,
// 1945 3, 1946 or later 4.
constexpr int kYearIndexCount = 5;
int YearIndex(int turn);

// merchants: the merchant ships in the fleets based at the country, -1 when no fleet is based there.
int UsShippingFactor(int merchants);
int IndianOceanFactor(int merchants);
// x scaled by a factor in per cent; 100 leaves it as it is.
int ApplyFactor(int x, int factor);

// The developer trace of a production step: its [CHECK3] flag and its channel.
struct ProductionTrace {
    int flag;
    int channel;
};
constexpr ProductionTrace kShipConstructionTrace{CFUSASHIPPRODUCT, 26};
constexpr ProductionTrace kAirProductionTrace{CFUSAAIRPRODUCT, 2};
constexpr ProductionTrace kAirDeploymentTrace{CFUSAAIRROUND, 3};
constexpr ProductionTrace kArmyMobilizationTrace{CFUSALANDPRODUCT, 12};
constexpr ProductionTrace kArmyDeploymentTrace{CFUSALANDROUND, 13};
constexpr ProductionTrace kBattleAreaTrace{CFUSATACTICALTURN, 17};

// One name each. The Allied production's rules also go by the names on the left; this game calls
// them by the name on the right, and the shared model names win over the rules' own.
//
//   rules' name                          name here
//   CBase::m_nEmergenceCategory          CBase::m_nEmergence (kEmergence… above)
//   CBase::m_pWesternBase                CBase::m_pWestBase
//   CBase::m_apAirAdvanceBases           CBase::m_pAirAdvance
//   CBase::m_nFighterQuota, m_nBomberQuota
//                                        CBase::m_nAirEstablishment[0], [1]
//   CBase::m_nCombatUnitQuota, m_nTankQuota, m_nMaintenanceQuota, m_nEngineerQuota
//                                        CBase::m_nLandEstablishment[0] to [3]
//   CBase::m_bPbyRelayBase               CBase::m_bPbyRelay
//   CBase::m_bPbyResidentBase            CBase::m_bPbyResident
//   CBase::m_nFactoryType                CBase::m_nFactory
//   CBase::m_bSectorCentre               CBase::m_bBattleAreaCentre
//   CBase::m_nSectorNumber               CBase::m_nBattleAreaNumber
//   CBase::m_apSectorMembers             CBase::m_pMember
//   CBase::GetApproachBonus (a fleet)    the landing's bonus in IsWeaklyHeldAgainstLanding
//   CTechnology::CompleteDueTechnologies CTechnology::CompleteAlliedTechnologies, run by
//                                        CTamrelDoc::CompleteAlliedTechnologies
//   CAirArray::IntroduceNewTypes         CAirArray::IntroduceNewModels
//   CCorpsArray::IntroduceNewTypes       CCorpsArray::UpdateForeignDevelopment
//   CTamrelDoc::MobilizeUssr             CAlliedArmy::MobilizeSoviet
//   CBase::AddSovietSpecialForce         CBase::AddSpecialDeployment
//   CBaseArray::CollectSovietDeploymentBases
//                                        CollectSovietReinforcementBases (ai/AlliedBaseQueries.h)
//   CBaseArray::RemoveUnconnected        CBaseArray::RemoveBasesWithoutNeighbours
//   CTamrelDoc::GetFleetsAtBase          CTamrelDoc::GetFleetsAtBase; the merchants of the fleets
//                                        based at a country: CTamrelDoc::CountMerchantsOfFleetsAt
//   CBaseArray::IndustrialPower on the US-mainland bases
//                                        CAlliedTurnStartProduction::GetUsIndustrialPower
//   the turn-event screen's production   RunAlliedTurnStartProduction (document/AlliedTurnDriver.h)
//   CBaseArray::CountLostPacificEmergenceBases
//                                        CBaseArray::CountEmergence1NotAllied
//   CBaseArray::EmergenceBasesHavePby    AllEmergence1PbyFull (ai/AlliedBaseQueries.h)
//   CBaseArray::RelayBasesHavePby        AllPbyRelaysFull
//   CBaseArray::GetPbyQuota              GetPbyRequirement
//   CBaseArray::CollectPacificAirArea    gathered in CAlliedAirProduction::CountUsPacificAircraft
//   CCountryArray::CountPbyStock         CCountryArray::GetPbyStockTotal
//   CAirList::UpgradeSovietModels        CAirList::UpgradeSovietTypes
//   CCountryAir::RemoveOldModels         CCountryAir::RemoveNonNewTypes
//   CCountryAir::SortByRange             CCountryAir::SortByMoveRange
//   CCountryAir::CountNewFighters, CountNewBombers
//                                        CCountryAir::GetNewFighterStock, GetNewBomberStock
//   half of the man-hours to a category  CAlliedAirProduction::ProduceHalfOf
//   CShipArray::CollectAlliedShipsAtHome CShipArray::SelectAlliedPacificShips
//   CClass::m_bEscortLargeShip           CClass::m_bLargeEscort
//   CClass::m_nDestroyerLevel, m_nSubmarineLevel
//                                        CClass::m_nUsDestroyerLevel, m_nUsSubmarineLevel
//   IAlliedTurnServices::CreateAlliedShipNamed
//                                        CTamrelDoc::CreateAlliedShipAt
