#pragma once
// Keeping the ships' name ids in step with the ship-name pool, and the questions the renaming
// dialog and the numbered-name allocation ask about names already borne. They run over any list
// of ships (the document's ship array, or a part of it); the list's elements are CShip.
#include "platform/Collections.h"

// Every ship named a gets b and every ship named b gets a: pool entries a and b have swapped.
void SwapNameIds(CObArray& ships, int a, int b);
// Pool entry a is gone: its ships fall back to entry 0 and the pool names above it move down one.
void RemoveNameId(CObArray& ships, int a);
// Some Japanese ship has the name id, or (for a pool id) bears the same name text.
bool IsNameInUse(const CObArray& ships, int nameId);
// Some Japanese ship's display name is text.
bool IsNameTextInUse(const CObArray& ships, const char* text);
// For every ship of the allegiance whose name id lies in base .. base + 999, used[id - base] = 1.
void MarkUsedNumbers(const CObArray& ships, int used[1000], int base, int allegiance);
