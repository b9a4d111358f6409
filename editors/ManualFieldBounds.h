#pragma once
// What every numeric field of the player's scenario editor pages shares: its inclusive bounds for
// the object shown (none: the edit is closed for that object), the refusal that names the bound
// depending on the object in full-width digits, and the check of a typed value against both.
#include <optional>

#include "platform/String.h"

struct ManualFieldBounds {
    int low;
    int high;
};

// Which bound stands for the "%s" of a field's message.
enum class ManualNamedBound : unsigned char { Low, High };

// The message with its "%s" replaced by the named bound in full-width digits; a message with two
// takes the lower bound first and the upper second; one without is shown as it is.
CString FormatManualRangeMessage(const char* message, ManualNamedBound named, ManualFieldBounds bounds);

// What became of a typed value.
struct ManualEditVerdict {
    bool accepted = false;
    // The refusal to show (empty when accepted, or when the field is closed and takes nothing).
    CString message;
    // An accepted value after which the page loads its object again.
    bool reload = false;
};

// Accepted when the field is open and the value lies within its bounds; otherwise the verdict
// carries the field's message (none for a closed field).
ManualEditVerdict CheckManualValue(const std::optional<ManualFieldBounds>& bounds, int value, const char* message,
                                   ManualNamedBound named);
