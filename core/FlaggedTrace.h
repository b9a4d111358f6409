#pragma once
// A developer trace line written only while its check flag is on; rules call it with formats that
// begin with "%*s" (indent, empty text).
// flag -1, or one outside the check flags, writes nothing.
void FlaggedTrace(int flag, int channel, const char* format, ...) __attribute__((format(printf, 3, 4)));
