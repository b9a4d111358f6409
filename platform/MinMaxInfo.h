#pragma once
// WM_GETMINMAXINFO's answer (lParam points at it): the sizes a window may be tracked to by the
// user. A window fills in the fields it limits and leaves the others as given.
#include "platform/Geometry.h"

struct MINMAXINFO {
    CPoint ptReserved;
    CPoint ptMaxSize;
    CPoint ptMaxPosition;
    CPoint ptMinTrackSize;
    CPoint ptMaxTrackSize;
};
