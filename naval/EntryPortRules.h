#pragma once
// The bases a sea force may enter: those within 3 cells of where the force being plotted ends, or
// of the force at sea, each with its refusal when its anchorage cannot take the arriving ships.
#include <vector>

class CBase;
class CBasePoint;
class CForceOrganize;
class CShipArray;
class CTamrelDoc;

struct EntryPortCandidate {
    CBase* base = nullptr;
    int refusal = 0; // 0 or kRefuseAnchorageFull
};

namespace EntryPortRules {

constexpr int kSearchCells = 3;
constexpr int kRefuseAnchorageFull = 92; // "泊地制限オーバー"

// Bases in index order. With an organiser: around its cursor point, the friendly ones refused
// by their anchorage on an operation voyage, every base unrefused on a route or path voyage.
// Without one: the friendly bases around the force, refused by their anchorage.
std::vector<EntryPortCandidate> ListCandidates(CTamrelDoc& doc, const CForceOrganize* organiser, CBasePoint* force);

// The arriving steps fit the port's capacity less the steps of the afloat ships lying there;
// the ships of leaving (may be null: the ships chosen for the force being formed) do not count
// as lying there.
bool FitsAnchorage(CTamrelDoc& doc, const CBase& base, int arrivingSteps, const CShipArray* leaving);

} // namespace EntryPortRules
