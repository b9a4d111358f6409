#pragma once
// What an air mission dialog's grey OK waits for, said in its hint line when the player presses
// it or Enter: the refusal OK carries (a patrol's eight aircraft), else transports for an
// airborne drop, else any aircraft at all; or that nothing here can fly.

// okRefusal is OK's refusal code (0 for none); needsTransports: aircraft are assigned to an
// airborne drop, none of them transports.
const char* AirGreyOkText(bool canFlyAny, int okRefusal, bool needsTransports);
