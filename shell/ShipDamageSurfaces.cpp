#include "shell/ShipDamageSurfaces.h"

#include <algorithm>
#include <utility>

#include "model/DibOps.h"
#include "model/Picture24.h"
#include "platform/GdiObjects.h"
#include "shell/ShipDamageLayout.h"

CShipDamageSurfaces& CShipDamageSurfaces::Instance() {
    static CShipDamageSurfaces pictures;
    return pictures;
}

CShipDamageSurfaces::Reading CShipDamageSurfaces::ReadingOf(const CPicture24& picture) {
    return {picture.IsLoaded(), picture.SharedBlocks()};
}

bool CShipDamageSurfaces::SameReading(const Reading& kept, const CPicture24& picture) {
    if (kept.held != picture.IsLoaded()) return false;
    // A reading the cache let go of is gone for good: whatever is read now is another.
    return !kept.held || (picture.SharedBlocks() && kept.blocks.lock() == picture.SharedBlocks());
}

bool CShipDamageSurfaces::Keepable(const CPicture24& picture) { return !picture.IsLoaded() || picture.IsShared(); }

CShipDamageSurfaces::Surface CShipDamageSurfaces::Convert(const CPicture24& picture) {
    CBitmap bitmap;
    if (!picture.IsLoaded() || !bitmap.CreateFromDib(picture.Info(), picture.Bits())) return nullptr;
    ++m_conversions;
    return bitmap.GetSharedSurface();
}

CShipDamageSurfaces::Surface CShipDamageSurfaces::Frame(const CPicture24& frame) {
    if (!frame.IsLoaded()) return nullptr;
    if (m_frame && SameReading(m_frameReading, frame)) return m_frame;
    Surface surface = Convert(frame);
    if (Keepable(frame)) {
        m_frameReading = ReadingOf(frame);
        m_frame = surface;
    }
    return surface;
}

CShipDamageSurfaces::Surface CShipDamageSurfaces::ShipArea(const CPicture24& frame, const CPicture24& sea,
                                                           const CPicture24& classPicture) {
    using ShipDamageLayout::kClassKeyColor, ShipDamageLayout::kSeaSize, ShipDamageLayout::kShipArea;
    if (!frame.Holds(kShipArea)) return nullptr;
    for (auto at = m_shipAreas.begin(); at != m_shipAreas.end(); ++at) {
        if (SameReading(at->frame, frame) && SameReading(at->sea, sea) && SameReading(at->classPicture, classPicture)) {
            m_shipAreas.splice(m_shipAreas.begin(), m_shipAreas, at);
            return at->surface;
        }
    }
    CPicture24 area;
    if (!area.CreateBlank(kSeaSize)) return nullptr;
    const CRect whole(CPoint(0, 0), kSeaSize);
    CopyDibRect(frame.Header(), area.Header(), frame.Bits(), area.Bits(), kShipArea, whole);
    if (sea.Covers(kSeaSize)) CopyDibRect(sea.Header(), area.Header(), sea.Bits(), area.Bits(), whole, whole);
    const CSize shown(std::min<int>(classPicture.Width(), kSeaSize.cx),
                      std::min<int>(classPicture.Height(), kSeaSize.cy));
    if (shown.cx > 0 && shown.cy > 0) {
        const CRect part(CPoint(0, 0), shown);
        CopyDibRectKeyed(classPicture.Header(), area.Header(), classPicture.Bits(), area.Bits(), part, part,
                         kClassKeyColor);
    }
    Surface surface = Convert(std::as_const(area));
    if (surface && Keepable(frame) && Keepable(sea) && Keepable(classPicture)) {
        m_shipAreas.push_front({ReadingOf(frame), ReadingOf(sea), ReadingOf(classPicture), surface});
        if (m_shipAreas.size() > kKeptShipAreas) m_shipAreas.pop_back();
    }
    return surface;
}

CShipDamageSurfaces::Surface CShipDamageSurfaces::Sheet(const char* name) {
    CPicture24 picture;
    if (!picture.LoadAnyDepth(name)) return nullptr;
    for (auto at = m_sheets.begin(); at != m_sheets.end(); ++at) {
        if (SameReading(at->picture, picture)) {
            m_sheets.splice(m_sheets.begin(), m_sheets, at);
            return at->surface;
        }
    }
    Surface surface = Convert(picture);
    if (surface && Keepable(picture)) {
        // A sheet read from blocks nobody holds any more, the picture cache included, is never shown again.
        m_sheets.remove_if([](const KeptSheet& kept) { return kept.picture.blocks.expired(); });
        m_sheets.push_front({ReadingOf(picture), surface});
        if (m_sheets.size() > kKeptSheets) m_sheets.pop_back();
    }
    return surface;
}
