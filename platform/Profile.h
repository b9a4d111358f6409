#pragma once
// INI profile files: [SECTION] lines and KEY=value lines. Section and key names compare ignoring
// ASCII case; integers are decimal with an optional sign; a missing file, section or key gives
// the default. Writing changes only the one value and keeps every other line of the file.
#include "platform/String.h"

class CProfileFile {
public:
    explicit CProfileFile(const char* path) : m_strPath(path) {}

    // The leading decimal integer of the value (as the system's profile functions read it:
    // "12abc" is 12, a value without digits is 0); the default when the key is missing.
    int GetProfileInt(const char* section, const char* key, int defaultValue) const;
    CString GetProfileString(const char* section, const char* key, const char* defaultValue) const;
    // Create the file, the section or the key as needed; false when the file cannot be written.
    bool WriteProfileInt(const char* section, const char* key, int value);
    bool WriteProfileString(const char* section, const char* key, const char* value);

    const CString& GetPath() const { return m_strPath; }

private:
    CString m_strPath;
};
