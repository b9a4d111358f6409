#pragma once
// What a base needs of a strike group coming home to land: the aircraft that came back and the
// mission they flew. The strike group itself belongs to the air operations.
class CAirList;

class ILandingAirForce {
public:
    virtual ~ILandingAirForce() = default;
    // Adds the aircraft still in the formation or repelled to the not-moved counts of list.
    virtual void CollectSurvivors(CAirList& list) const = 0;
    // 0: a transfer, whose runway aircraft land only as far as the airfield has room.
    virtual int GetMissionCode() const = 0;
};
