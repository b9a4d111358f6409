#include "updater/VersionInfo.h"

BOOL CVersionInfo::Load(const char* path) { return ReadVersionBlock(path, m_info) ? TRUE : FALSE; }
