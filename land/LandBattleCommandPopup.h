#pragma once
// How the land battle screen opens its command pop-up: the column of commands over the player's
// command picture, which posts kTriggerLandBattleHelp while the mouse moves over it and
// kTriggerLandBattleCommand with the chosen command to the screen. The screens use the pop-up
// window CLandBattleCommandWnd unless a test installs a scripted one.
#include "platform/Geometry.h"

class CWnd;
class ILandBattleCommandAvailability;

class ILandBattleCommandPopup {
public:
    virtual ~ILandBattleCommandPopup() = default;
    // mode 0: the attack commands, 1: the defence commands; availability answers 0 for a command
    // that may be chosen (not owned; it outlives the pop-up). False when the pop-up could not open.
    virtual bool Open(CWnd& screen, int mode, const CRect& anchor, int currentCommand,
                      const ILandBattleCommandAvailability& availability) = 0;
    // Destroys the open pop-up; nothing when none is open.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

// The pop-up the screens open (not owned); returns the one installed before. Null puts the pop-up
// window back.
ILandBattleCommandPopup* SetLandBattleCommandPopup(ILandBattleCommandPopup* popup);
ILandBattleCommandPopup* GetLandBattleCommandPopup();
