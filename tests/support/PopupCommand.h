#pragma once
// What the operation pop-up hands over with step 127: the command's code and the object the
// pop-up was opened for; AsLParam is the message's parameter.
#include "platform/WinTypes.h"
#include "shell/MainFrameSeams.h"

struct PopupCommand : IOperationCommandSource {
    PopupCommand(int code, CBasePoint* object) : code(code), object(object) {}
    int GetCommandCode() const override { return code; }
    CBasePoint* GetCommandObject() const override { return object; }
    LPARAM AsLParam() const { return reinterpret_cast<LPARAM>(static_cast<const IOperationCommandSource*>(this)); }
    int code;
    CBasePoint* object;
};
