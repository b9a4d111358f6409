#pragma once
// What a land battle's rules tell the screens about each command of the round: 0 when the side may
// choose it, else the refusal code whose text says why not.
class ILandBattleCommandAvailability {
public:
    virtual ~ILandBattleCommandAvailability() = default;
    // command 0 to 12.
    virtual int GetCommandRefusal(int command) const = 0;
};
