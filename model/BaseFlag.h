#pragma once
// A bare cell of the map that can stand wherever a map object is expected, such as the target
// cell of an order at sea. The document keeps three of them; they are never saved.
#include "model/BasePoint.h"

class CBaseFlag : public CBasePoint {
    DECLARE_SERIAL(CBaseFlag)
public:
    CBaseFlag() = default;
    ~CBaseFlag() override = default;

    // "X=%3d,Y=%3d" of the current position, kept as the name too, so the name follows the last
    // time the marker was shown rather than where it stands now.
    CString GetDisplayName() override;
};
