#pragma once
// A picture a screen holds and paints again and again (a symbol in an announcement box, painted on
// every paint of the box), converted to the screen's pixels once and kept until the picture changes:
// its change count moves with every load and with every hand-out of its blocks for writing. One per
// picture held.
#include "platform/GdiObjects.h"

class CPicture24;
class CSurface;

class CConvertedPicture {
public:
    // The picture in the screen's pixels: the kept conversion while it is of this picture unchanged,
    // else converted now. Null when nothing is held or the conversion fails.
    const CSurface* Of(const CPicture24& picture);
    // How many times a picture was converted.
    long Conversions() const { return m_conversions; }

private:
    CBitmap m_bitmap;
    const CPicture24* m_picture = nullptr;
    unsigned m_changes = 0;
    long m_conversions = 0;
};
