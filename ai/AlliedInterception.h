#pragma once
// The Allied interceptors rising against a raid: the computer chooses them within the raid's
// response level and they rise at once, with no dialog. It keeps no state of the game.
#include <memory>

class CAirForce;
class CAirOrganizeBase;
class CAirOrganizeForce;
class CBase;
class CBasePoint;
class CTamrelDoc;
class CTF;

class CAlliedInterception {
public:
    explicit CAlliedInterception(CTamrelDoc& doc) : m_doc(doc) {}

    // The Allied defender chooses its interceptors within the raid's response level and they rise
    // at once: engaged in the open raid result and attached to the raid, which owns them. 1 when
    // any rose. On the morning of the first attack (scenario 1, turn 2, the header's skip set) the
    // Allies are caught unready and none rise.
    int OrganizeAlliedInterception(CAirForce& raid, CBasePoint& defender);
    // The base's (or the fleet's) interception against the raid, limited by the raid's response
    // level; null when nothing was assigned. A base needs an airfield of 60 or more.
    std::unique_ptr<CAirOrganizeBase> OrganizeBaseInterceptors(CAirForce& raid, CBase& base);
    std::unique_ptr<CAirOrganizeForce> OrganizeFleetInterceptors(CAirForce& raid, CTF& fleet);

private:
    CTamrelDoc& m_doc;
};
