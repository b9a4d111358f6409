#pragma once
// What a change of a base's owner reaches beyond the base itself: the ships and forces, railways,
// regular patrols and transports and the battle history the document holds. The document provides
// it; the base rules see no more of the world than this.
class CBase;
class CBasePoint;
class CBasePointArray;
class CShip;
class CShipArray;

class IBaseOwnerServices {
public:
    virtual ~IBaseOwnerServices() = default;
    // The document's array of every ship.
    virtual CShipArray& GetShips() = 0;
    // The morale a side's bases start a turn with.
    virtual int GetBaseMorale(int side) const = 0;
    // Railway construction to or from the base stops; the railway list tells the player itself.
    virtual void CancelRailwaysAt(CBase& base) = 0;
    virtual void RemovePatrolOf(CBase& base) = 0;
    virtual void RemoveTransportOf(CBase& base) = 0;
    // Adds the ship to the open history entry as lost to cause; nothing while no entry is open.
    virtual void RecordLostShip(CShip& ship, int cause) = 0;
    // Takes the ship out of the game and deletes it.
    virtual void RemoveShip(CShip* ship) = 0;
    // Appends every fleet and submarine force of the side.
    virtual void CollectForcesBySide(int side, CBasePointArray& out) = 0;
    // Takes the force out of the game and deletes it; its ships stay where they are.
    virtual void RemoveForce(CBasePoint* force) = 0;
    // Soviet submarines stay unless all is set.
    virtual void RemoveSovietShips(int all) = 0;
    virtual void RemoveEmptyForces() = 0;
};
