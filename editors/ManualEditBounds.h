#pragma once
// The one check of every numeric edit of the scenario editor's hub and pages: a value within the
// field's inclusive bounds is taken, any other is refused with the field's message. A message
// states its fixed bounds itself and leaves "%s" where a bound depends on the object shown (the
// entry value of an Allied type); the refusal fills it in full-width digits.
#include "platform/String.h"

// A field's inclusive bounds, as the last load of the object worked them out.
struct ManualEditBounds {
    int low;
    int high;
};

bool IsWithinBounds(int value, ManualEditBounds bounds);

// The message with each "%s" replaced by a bound in full-width digits: two of them take the lower
// bound, then the upper; a single one takes the bound it stands for, the lower before "から" and
// the upper after it. A message without "%s" comes back as it is.
CString FormatBoundsMessage(const char* message, ManualEditBounds bounds);
