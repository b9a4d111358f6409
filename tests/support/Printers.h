#pragma once
// Shows CP932 strings as UTF-8 in test failures.
#include <ostream>

#include "platform/String.h"

void PrintTo(const CString& s, std::ostream* os);
