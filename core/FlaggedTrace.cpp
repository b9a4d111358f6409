#include "core/FlaggedTrace.h"

#include <cstdarg>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "platform/String.h"

void FlaggedTrace(int flag, int channel, const char* format, ...) {
    if (flag < 0 || flag >= kCheckFlagCount || !CheckFlags[flag]) return;
    CString line;
    va_list args;
    va_start(args, format);
    line.FormatV(format, args);
    va_end(args);
    DebugTrace(channel, line);
}
