#pragma once
// What the choice of landing places needs of a strike group in flight. The strike group belongs
// to the air operations; the document fills its list.
class CBasePoint;
class CBasePointArray;

class ILandingStrikeGroup {
public:
    virtual int GetStrikeSide() const = 0;
    virtual int GetStrikeMissionCode() const = 0;
    virtual CBasePoint* GetStrikeOrigin() const = 0;
    // The group's own list of landing candidates.
    virtual CBasePointArray& GetLandingCandidates() = 0;

protected:
    ~ILandingStrikeGroup() = default;
};
