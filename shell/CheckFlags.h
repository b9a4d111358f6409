#pragma once
// The developer check flags: one process-wide array of ints, a flag on when non-zero. Most of
// them persist in the [CHECK3] section of the INI file.
class CProfileFile;

constexpr int kCheckFlagCount = 101;
extern int CheckFlags[kCheckFlagCount];

// Clears every flag, then reads the flags that have an INI key from [CHECK3] (default 0).
void LoadCheckFlags(const CProfileFile& profile);
// Writes the flags that have an INI key back to [CHECK3].
void SaveCheckFlags(CProfileFile& profile);
// The [CHECK3] key of a flag, or null for an index that has none.
const char* GetCheckFlagKey(int index);
