#pragma once
// One program file's version information, as the updater compares it.
#include "platform/VersionBlock.h"

class CVersionInfo {
public:
    // FALSE when the file carries no version information (or cannot be read).
    BOOL Load(const char* path);
    // TRUE when this file's product version is lower than other's; the file versions do not count.
    BOOL IsOlderThan(const CVersionInfo& other) const { return CompareVersions(m_info, other.m_info) < 0; }

private:
    VersionInfo m_info;
};
