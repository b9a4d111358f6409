#pragma once
// A step of the turn posted to the main frame, for the screens that hand the turn on.
#include "core/TurnSteps.h"
#include "platform/Types.h"

// FALSE when there is no main frame or the post failed.
BOOL PostFrameStep(TurnStep step, LPARAM lParam = 0);
