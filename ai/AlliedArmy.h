#pragma once
// The Allied army mobilisation and deployment of every turn start. It keeps no state of the game.
#include "document/TamrelDoc.h"

class CAlliedArmy {
public:
    explicit CAlliedArmy(CTamrelDoc& doc) : m_doc(doc) {}

    // The Allied army mobilisation of the US mainland, China, the Soviet Union and Britain, in
    // this order.
    void RunAlliedArmyMobilization();
    // New land units for the home stocks of the US west coast, China, the Soviet Union and
    // Britain: infantry by year and date, tanks from industry. On its extension turns the US
    // mainland enlarges its tank factories. A missing home country skips its own step.
    void MobilizeUsMainland();
    void MobilizeChina();
    // At war: units and tanks, ten times as many from May 1945 or after a German-Soviet peace.
    // Neutral without the treaty: the garrisons of the neutral Soviet bases take the new models,
    // and from May 1945 a special force is placed at one Soviet base drawn at random.
    void MobilizeSoviet();
    void MobilizeBritain();
    // The stocks go out to the bases: the US stock to the western bases of the Pacific emergence
    // bases up to their land quotas, the Soviet, Chinese and British stocks shared out over their
    // Allied-held emergence bases in a random order. In this order.
    void RunAlliedArmyDeployment();
    void DeployUsArmyToWesternBases();
    void DeploySovietArmy();
    void DeployChineseArmy();
    void DeployBritishArmy();

private:
    CTamrelDoc& m_doc;
};
