#pragma once
// What the land-weapon data sheet shows of a type: its texts, which label stands left of the
// man-hours value and whether the list of places holding the type may be opened.
#include "platform/String.h"

class CCorps;

struct CorpsSheetTexts {
    CString title, shortName, nation, vehicleKind, amphibious;
    CString antiTank, antiPersonnel, antiAir, security, durability;
    CString manHours, iron, airTransport, seaTransport;
    CString developmentStatus, developmentTime;
    // An infantry kind shows its mobilisation label over the vehicles' man-hours label.
    bool infantryLabel = false;
    // A Japanese or common type's list, or any with the data-free flag on.
    bool positionListEnabled = false;
};

// The development texts follow the data-free flag of the check flags.
CorpsSheetTexts MakeCorpsSheetTexts(const CCorps& type, bool dataFree);
