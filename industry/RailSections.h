#pragma once
// The railway sections the map can draw: a base-name pair, where the railway lies on the main
// map and where its picture lies in "rail1.bmp". Names compare as Shift-JIS bytes, either order.
#include <span>

#include "platform/Geometry.h"

struct CRailSection {
    const char* m_pszBase1;
    const char* m_pszBase2;
    CPoint m_ptMap;
    CSize m_size;
    CPoint m_ptPicture;
};

// The 42 rows in their fixed order (row = section number).
std::span<const CRailSection> GetRailSections();
// The row of the pair in either order, -1 when no row has it.
int FindRailSection(const char* name1, const char* name2);
