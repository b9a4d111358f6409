#pragma once
// The player's ship page without a window: which ships and classes it lists, and for each numeric
// control of form 267 the value it shows, its bounds from the ship's current class, the message
// that refuses a value outside them and what an accepted value stores; and the change of a ship's
// class, after which the ship takes the new class's figures.
#include <optional>
#include <span>
#include <vector>

#include "editors/ManualFieldBounds.h"
#include "platform/Types.h"

class CClass;
class CClassArray;
class CShip;
class CShipArray;

class CManualShipEditRules {
public:
    static constexpr UINT kShipCombo = 1006;
    static constexpr UINT kLocation = 1176;
    static constexpr UINT kClassCombo = 1157;
    static constexpr UINT kUpperSteps = 1162;
    static constexpr UINT kLowerSteps = 1161;
    static constexpr UINT kArmament[4] = {1518, 1519, 1520, 1521};
    static constexpr UINT kWeaponUses[4] = {1164, 1165, 1166, 1167};
    static constexpr UINT kBackToHub = 1522;

    struct Field {
        UINT id;
        int (*value)(const CShip& ship);
        // None for a ship without a class.
        std::optional<ManualFieldBounds> (*bounds)(const CShip& ship);
        const char* message;
        ManualNamedBound named;
        void (*store)(CShip& ship, int value);
    };

    // The Japanese ships, in array order.
    static void CollectShips(const CShipArray& ships, std::vector<CShip*>& out);
    // The Japanese classes, in array order.
    static void CollectClasses(const CClassArray& classes, std::vector<CClass*>& out);
    // The item of the class combo showing the ship's class; -1 when the class is not listed.
    static int ClassItem(const CShip& ship, std::span<CClass* const> classes);

    static std::span<const Field> Fields();
    // Null for a control that is no numeric edit of the page.
    static const Field* FindField(UINT id);
    // Checks the typed value and, when accepted, stores it into the ship; nothing is reloaded.
    static ManualEditVerdict Accept(const Field& field, CShip& ship, int value);

    // The class chosen for the ship: false for the class it has (nothing changes). Otherwise the
    // ship takes the class and is set up again from it: full steps, fuel and weapon uses, its
    // load lists sized to the class with what fits kept; the page then loads the ship again.
    static bool ChangeClass(CShip& ship, CClass* chosen);
};
