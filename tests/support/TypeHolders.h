#pragma once
// Every place of a game that holds an aircraft type, a land-weapon type or a ship class, walked by
// kind of holder: what a test of a type's deletion looks through afterwards, and before it to
// make sure the type was held everywhere the test means to look. The kinds are those that
// document/TypeForgetting takes a type out of: a holder kind added to the game joins both. One that
// is saved with the game and joins neither is found all the same by the saved-game check of
// tests/assets/MasterListPurgeWorldTest, which names no kind.
//
//     const TypeHolders held = CollectTypeHolders(doc);
//     EXPECT_EQ(held.HoldersOf(type), std::set<std::string>{});
#include <map>
#include <set>
#include <string>

class CTamrelDoc;

struct TypeHolders {
    // The holder kinds ("base air list", "country stock" …) of each type pointer found. The keys
    // are only compared, never followed: a deleted type may still be looked up by its old address.
    std::map<const void*, std::set<std::string>> kinds;

    std::set<std::string> HoldersOf(const void* type) const {
        const auto found = kinds.find(type);
        return found == kinds.end() ? std::set<std::string>{} : found->second;
    }
};

// The holder kinds walked, by the kind of type they hold.
const std::set<std::string>& AirTypeHolderKinds();
const std::set<std::string>& CorpsTypeHolderKinds();
const std::set<std::string>& ClassHolderKinds();

TypeHolders CollectTypeHolders(const CTamrelDoc& doc);

class CAir;
class CClass;
class CCorps;

// Puts the types into one holder of every kind above (the first bases, ship, country, history
// entry …), so that a deletion test finds each kind holding them. The document needs at least one
// main-map base, US-mainland base, ship and country; a history entry is added when it has none.
void PlantTypesEverywhere(CTamrelDoc& doc, CAir* air, CCorps* corps, CClass* shipClass);
