#pragma once
// The texts of the negotiated peaces, endings 11-15: the ending screen composes them itself rather
// than reading them from "endinf.txt", since their first sentence names the mediating country.
#include "platform/String.h"

bool IsPeaceEnding(int ending);
// The name of country 0-8 ("米国" ... "自由インド仮政府"); empty for any other number.
const char* MediatorName(int country);
// The first sentence with the mediator's name, then the closing paragraph, lines separated by
// "\n". Empty for an ending that is no peace.
CString ComposePeaceText(int ending, int mediator);
