#pragma once
// The work of the port's loading dialog ("揚搭") without its window: the Japanese ships in one port,
// the mode they are handled in, why each is refused, and every change to them and to the base.
// Ships and base change at once; each change first saves the ship (a snapshot), so one ship can be
// undone, Cancel and Reset put everything back as it was when the session began, and OK keeps it.
//
//     CShipArray ships;
//     CLoadingSession::CollectShips(doc.m_ShipArray, *place, *base, doc.m_ClassArray, ships);
//     CLoadingSession session(*base, ships);
//     session.ChooseMode(kLoadingCargoLoad);
//     session.ActOnRow(0, dialogs);
//     if (!session.Confirm()) session.Cancel();
#include <vector>

#include "model/AirList.h"
#include "model/CorpsList.h"
#include "model/Materials.h"

class CBase;
class CBasePoint;
class CClassArray;
class CShip;
class CShipArray;

// The ship modes, one of which is current.
enum LoadingMode : int {
    kLoadingSupply,
    kLoadingFuelUnload,
    kLoadingCargoLoad,
    kLoadingCargoUnload,
    kLoadingAircraftLoad,
    kLoadingAircraftUnload,
    kLoadingRepair,
    kLoadingModeCount,
};

// The dialogs a ship row opens in the supply, fuel, cargo and aircraft modes. Each returns true
// when the player confirmed it (the dialog changed the ship and the base).
class ILoadingShipDialogs {
public:
    virtual bool PortSupply(CShip& ship, CBase& base) = 0;
    virtual bool FuelUnload(CShip& ship, CBase& base) = 0;
    virtual bool Cargo(CShip& ship, CBase& base, bool unload) = 0;
    virtual bool Aircraft(CShip& ship, CBase& base, bool unload) = 0;

protected:
    ~ILoadingShipDialogs() = default;
};

class CLoadingSession {
public:
    // The port base of the place: a base itself, or the base a force lies in; null otherwise.
    static CBase* FindPortBase(CBasePoint& place);
    // The Japanese ships afloat at a base and in the forces in its port, or those of one force in
    // port, in class order. out does not own them.
    static void CollectShips(const CShipArray& all, CBasePoint& place, const CBase& base, const CClassArray& classes,
                             CShipArray& out);

    // Takes the base's copies that Cancel and Reset restore; ships stays the caller's.
    CLoadingSession(CBase& base, CShipArray& ships);

    CBase& GetBase() const { return m_base; }
    int GetShipCount() const;
    CShip* GetShip(int row) const;
    // The refusal code of the row in the current mode, 0 when the ship can be handled.
    int GetRefusal(int row) const;
    bool IsHandled(int row) const;
    bool HasSnapshot(int row) const;
    int GetMode() const { return m_nMode; }
    bool AnyHandled() const;
    // Repair ships of the port that have not moved and are undamaged.
    int CountRepairShips() const;

    // Whether a click on the mode's button changes the mode: not the current one, and repair only
    // while a repair ship is free.
    bool CanChooseMode(int mode) const;
    bool ChooseMode(int mode);

    // A click on a ship row: the current mode's action, nothing for a refused row. Repair asks the
    // player first. True when the ship was handled.
    bool ActOnRow(int row, ILoadingShipDialogs& dialogs);
    // The three buttons under the list. Each returns how many ships it changed.
    int SupplyAll();
    int SupplySmallShips();
    int UnloadAll();
    // Takes back the row's newest change; 0 when done, else the refusal code told to the player.
    int UndoShip(int row);

    // OK: only once a ship was handled; the snapshots go and the changes stay.
    bool Confirm();
    // Cancel: the base and every ship as they were when the session began.
    void Cancel();
    // As Cancel, but the session goes on from the start.
    void Reset();

private:
    int RefusalFor(int row) const;
    void UpdateRefusals();
    void Handled(int row);
    void RepairShip(int row);
    int SupplyShips(bool smallOnly);
    // Returns the row of the ship in the list, -1 when it is not listed.
    int RowOf(const CShip* ship) const;

    CBase& m_base;
    CShipArray& m_ships;
    int m_nMode = kLoadingSupply;
    std::vector<int> m_refusals;
    std::vector<int> m_handled;
    // What the base held when the session began.
    CAirList m_airAtStart;
    CCorpsList m_corpsAtStart;
    int m_stocksAtStart[kMaterialCount * 2] = {};
};
