#include "shell/StepScreenBackgrounds.h"

#include "model/Picture24.h"
#include "platform/GdiObjects.h"

CStepScreenBackgrounds& CStepScreenBackgrounds::Instance() {
    static CStepScreenBackgrounds backgrounds;
    return backgrounds;
}

CStepScreenBackgrounds::Surface CStepScreenBackgrounds::Converted(const CPicture24& picture) {
    if (!picture.IsLoaded()) return nullptr;
    const std::shared_ptr<const PictureBlocks>& reading = picture.SharedBlocks();
    if (reading) {
        for (auto at = m_kept.begin(); at != m_kept.end(); ++at) {
            if (at->blocks.lock() != reading) continue;
            m_kept.splice(m_kept.begin(), m_kept, at);
            return at->surface;
        }
    }
    CBitmap bitmap;
    if (!bitmap.CreateFromDib(picture.Info(), picture.Bits())) return nullptr;
    ++m_conversions;
    Surface surface = bitmap.GetSharedSurface();
    if (reading) {
        // A reading nobody holds any more, the picture cache included, is never shown again.
        m_kept.remove_if([](const Kept& kept) { return kept.blocks.expired(); });
        m_kept.push_front({reading, surface});
        if (m_kept.size() > kKept) m_kept.pop_back();
    }
    return surface;
}
