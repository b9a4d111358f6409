#pragma once
// The aircraft types that the computer's bombing organisation treats apart, as the document found
// them by short name after a load or a new game; a type the game lacks stays null and so matches
// no type at all.
class CAir;

struct BomberKeyTypes {
    // Its strategic raids reach 3,000 km instead of 2,000.
    const CAir* longRangeHeavy = nullptr;
    // Light bombers that count half toward the ten a bombing range is chosen for.
    const CAir* halfWeight[3] = {nullptr, nullptr, nullptr};

    bool IsLongRangeHeavy(const CAir* type) const { return type && type == longRangeHeavy; }
    bool IsHalfWeight(const CAir* type) const {
        if (!type) return false;
        for (const CAir* key : halfWeight)
            if (key == type) return true;
        return false;
    }
};
