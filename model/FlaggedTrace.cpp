/*
 * Formats a printf-style line and passes it to DebugTrace while its flag is set.
 */
#include "model/FlaggedTrace.h"

#include <cstdarg>

#include "platform/String.h"
#include "shell/CheckFlags.h"
#include "shell/DebugTrace.h"

void FlaggedTrace(int flag, int channel, const char* format, ...) {
    // The range tests come first so CheckFlags is never indexed out of bounds.
    if (flag < 0 || flag >= kCheckFlagCount || !CheckFlags[flag]) return;
    CString line;
    va_list args;
    va_start(args, format);
    line.FormatV(format, args);
    va_end(args);
    DebugTrace(channel, line);
}
