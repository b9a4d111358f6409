/*
 * Builds the dialog's face in layers, the plain face first, then the frame picture, then the
 * aircraft, and makes the bitmap from the result.
 */
#include "airops/BombTargetFace.h"

#include <algorithm>

#include "airops/AirSymbolPicture.h"
#include "model/Air.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "platform/GdiObjects.h"

namespace {

// The see-through colour of an aircraft picture.
constexpr int kSymbolKey = 0x00FF00;

} // namespace

void ComposeAircraftFace(const CPicture24& plainFace, CPicture24& face, CBitmap& picture, const CRect& frame,
                         const char* framePicture, const char* symbolPattern, const CAir* type) {
    // Starting from a fresh plain face removes the aircraft drawn before.
    if (!plainFace.IsLoaded() || !face.CopyFrom(plainFace)) return;
    CPicture24 border;
    if (border.Load(framePicture)) {
        // The smaller size wins on each axis: a 210 x 60 border in a 203 x 50 frame loses its top
        // 10 rows and right 7 columns.
        const CSize size(std::min(border.Width(), frame.Width()), std::min(border.Height(), frame.Height()));
        // Bottom-left corners meet.
        const CRect from(CPoint(0, border.Height() - size.cy), size);
        const CRect to(CPoint(frame.left, frame.bottom - size.cy), size);
        CopyDibRect(border.Header(), face.Header(), border.Bits(), face.Bits(), from, to);
    }
    CPicture24 symbol;
    CString name;
    if (type) name.Format(symbolPattern, type->m_nPicture);
    // The aircraft turned to fly right, its label under it as drawn.
    if (type && symbol.Load(name)) DrawAirSymbol(symbol, face, frame, kSymbolKey, true);
    // Reached even when the border or the symbol fails to load, leaving that layer out.
    picture.CreateFromDib(face.Info(), face.Bits());
}
