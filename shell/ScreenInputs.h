#pragma once
// The inputs the main frame hands a full-screen screen between making its view and the view's
// set-up, and the calls it makes on a screen it returns to. Each screen's view implements the
// interface of its kind; the frame sets nothing on a view that does not.
class CAirForce;
class CBase;
class CBasePoint;
class CCorpsList;
class CCorpsListPlus;
class CSF;
class CTF;

// Aircraft development: 0 the first screen, 1 the second.
class IAirDevelopmentScreen {
public:
    virtual ~IAirDevelopmentScreen() = default;
    virtual void SetScreenNumber(int screen) = 0;
};

// Air combat and the air raids on a fleet or a base: the strike group in flight (not owned).
class IAirBattleScreen {
public:
    virtual ~IAirBattleScreen() = default;
    virtual void SetAirForce(CAirForce* force) = 0;
};

// Aircraft production: 0 navy, 1 army.
class IAirProductScreen {
public:
    virtual ~IAirProductScreen() = default;
    virtual void SetArmy(int army) = 0;
};

// Scenario settings: 1 for a new game, 0 during play.
class IOptionScreen {
public:
    virtual ~IOptionScreen() = default;
    virtual void SetMode(int mode) = 0;
};

// Land battle: where the attack comes from (a base, a fleet or null), the base fought for, the
// attacking and the defending units (owned by the view from here on; either may be null) and
// the airborne troops (not owned; null when none).
class ILandBattleScreen {
public:
    virtual ~ILandBattleScreen() = default;
    virtual void SetBattle(CBasePoint* source, CBase* target, CCorpsListPlus* attackers, CCorpsListPlus* defenders,
                           CCorpsList* airborne) = 0;
};

// Sea battle: the Japanese fleet, the Allied fleet, 0 encounter or 1 pursuit, the number of
// rounds, 1 by day or 0 by night, and the side whose move made the meeting.
class ISeaBattleScreen {
public:
    virtual ~ISeaBattleScreen() = default;
    virtual void SetBattle(CTF* japanese, CTF* allied, int battleType, int rounds, int day, int moverSide) = 0;
};

// Scenario selection: shown again after the information screen, it wipes in once more.
class ISinarioSelectScreen {
public:
    virtual ~ISinarioSelectScreen() = default;
    virtual void StartReturnWipe() = 0;
};

// Scenario information: the scenario shown.
class ISinarioInfoScreen {
public:
    virtual ~ISinarioInfoScreen() = default;
    virtual void SetScenarioNumber(int number) = 0;
};

// Shore bombardment: the fleet, the base and the distance the approach ends at (-1 for an Allied
// fleet, which chooses its own).
class ILandCannonScreen {
public:
    virtual ~ILandCannonScreen() = default;
    virtual void SetBombardment(CTF* fleet, CBase* base, int finalDistance) = 0;
};

// Submarine battle: the surface force, the submarine force, whether the escorts detected the
// submarines, and the weather code of the place.
class ISSBattleScreen {
public:
    virtual ~ISSBattleScreen() = default;
    virtual void SetBattle(CTF* escorts, CSF* submarines, int detected, int weather) = 0;
};

// Save slots: 0 save, 1 load, 2 delete.
class IDataFileScreen {
public:
    virtual ~IDataFileScreen() = default;
    virtual void SetMode(int mode) = 0;
};

// US-mainland map: 0 information, 1 strategic-bombing target (the view's own default).
class IUsaMapScreen {
public:
    virtual ~IUsaMapScreen() = default;
    virtual void SetMode(int mode) = 0;
};

// Submarine special missions: non-zero when opened from the map, to be returned from; and the
// wipe back in after a submarine battle it started.
class ISSOperationScreen {
public:
    virtual ~ISSOperationScreen() = default;
    virtual void SetReturnFlag(int flag) = 0;
    virtual void StartReturnWipe() = 0;
};

// Diplomacy: non-zero when opened from the map, to be returned from.
class IDiplomacyScreen {
public:
    virtual ~IDiplomacyScreen() = default;
    virtual void SetReturnFlag(int flag) = 0;
};

// Ending: the ending kind, 0 to 4 (peace, surrender, 東京 lost, industry broken, last turn).
class IEndingScreen {
public:
    virtual ~IEndingScreen() = default;
    virtual void SetEndingKind(int kind) = 0;
};

// The scenario editor's hub and pages: while the main frame asks whether to end the game, the
// page's edits are not checked as they lose the focus, so the focus the question takes raises no
// range message; 1 suspended, 0 checking again.
class IManualEditScreen {
public:
    virtual ~IManualEditScreen() = default;
    virtual void SetValidationSuspended(int suspended) = 0;
};
