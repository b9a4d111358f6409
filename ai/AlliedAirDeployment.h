#pragma once
// The Allied aircraft deployment of every turn start, after the production: aircraft leave the
// home stocks for the bases where the Allied air thinking uses them. It keeps no state of the game.
#include "document/TamrelDoc.h"

class CAlliedAirDeployment {
public:
    explicit CAlliedAirDeployment(CTamrelDoc& doc) : m_doc(doc) {}

    // PBYs and US aircraft to the western bases and on to the Pacific emergence bases, Soviet,
    // Chinese and British aircraft to their emergence bases.
    void RunAlliedAirDeployment();
    void DeployPbyToWesternBases();
    // The US stock's PBYs shared over the western bases of the chosen emergence bases, which are
    // drawn at random and removed from the list.
    void SharePbyOverWesternBases(CBaseArray& chosen);
    void DeployPbyToEmergenceBases();
    void MovePbyToEmergenceBase(CBase& emergence);
    void DeployUsAircraftToWesternBases();
    void DeployUsAircraftToEmergenceBases();
    void DeploySovietAircraft();
    void DeployChineseAircraft();
    void DeployBritishAircraft();

private:
    CTamrelDoc& m_doc;
};
