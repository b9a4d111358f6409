#pragma once
// A picture in memory is a header block (BITMAPINFOHEADER, then the palette, four bytes an entry:
// blue, green, red, unused) and a bits block (rows bottom-up, each padded to 4 bytes).
#include "platform/Dib.h"
