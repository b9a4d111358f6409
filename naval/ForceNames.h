#pragma once
// The names a new force may take: one line per force number no Japanese force of the kind bears,
// "日本軍第%d艦隊" for a task force and "日本軍第%d潜水隊" for a submarine force, counted from 1.
#include <vector>

#include "platform/Collections.h"
#include "platform/String.h"

struct ForceNameRow {
    int number; // 0-98, the force's number
    CString text;
};

// freeNumbers ascending, as the document lists them; kind 1 task force, 0 submarine force.
std::vector<ForceNameRow> ListForceNameRows(const CDWordArray& freeNumbers, int kind);
