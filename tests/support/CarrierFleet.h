#pragma once
// A Japanese fleet of the game with a carrier that can work the aircraft in its first slot, at
// least minReady of them ready: the fleet the air dialogs' tests open over.
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"

struct CarrierFleet {
    CTF* fleet = nullptr;
    CShip* carrier = nullptr;
    CAir* type = nullptr; // the carrier's first type
};

inline CarrierFleet FindCarrierFleet(CTamrelDoc& doc, int minReady = 0) {
    for (int f = 0; f < doc.m_TFArray.GetSize(); ++f) {
        CTF* candidate = doc.m_TFArray.GetAtOrNull(f);
        if (!candidate || !candidate->IsJapanese()) continue;
        for (int s = 0; s < doc.m_ShipArray.GetSize(); ++s) {
            CShip* ship = doc.m_ShipArray.GetAtOrNull(s);
            if (!ship || ship->m_pLocation != candidate || !ship->m_pClass ||
                ship->m_pClass->GetRoleCategory() != kShipCategoryCarrier || !ship->m_pAirList ||
                !ship->CanOperateAircraft() || !ship->m_pAirList->GetAir(0) ||
                ship->m_pAirList->GetCount(0, CAirList::kNotMoved) < minReady)
                continue;
            return {candidate, ship, ship->m_pAirList->GetAir(0)};
        }
    }
    return {};
}
