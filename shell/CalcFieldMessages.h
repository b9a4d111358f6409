#pragma once
// The messages between a dialog's one number field and the number pad it opens, for dialogs that
// hold the two themselves.
#include <optional>

#include "platform/WindowDefs.h"

class CCalcWnd;
class CNumberEdit;

// The pad's CLOSE (wParam: the pad closed): when it is the dialog's pad, the dialog forgets it and
// the field loses its highlight. True when it was.
bool ForgetClosedCalculator(WPARAM wParam, CCalcWnd*& calc, CNumberEdit* field);

// The count a TRIGGER code of the field or the pad asks for: kTriggerUseMaximum `maximum`,
// kTriggerCalculatorEnter the pad's value (nothing without a pad), kTriggerNumberEditChanged the
// number typed in the field; nothing for any other code.
std::optional<int> RequestedFieldCount(int code, const CNumberEdit* field, const CCalcWnd* calc, int maximum);
