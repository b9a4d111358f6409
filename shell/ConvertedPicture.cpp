#include "shell/ConvertedPicture.h"

#include "model/Picture24.h"
#include "platform/Surface.h"

const CSurface* CConvertedPicture::Of(const CPicture24& picture) {
    if (!picture.IsLoaded()) return nullptr;
    const bool kept = m_bitmap.GetSafeHandle() && m_picture == &picture && m_changes == picture.ChangeCount();
    if (!kept) {
        m_picture = nullptr;
        if (!m_bitmap.CreateFromDib(picture.Info(), picture.Bits())) return nullptr;
        ++m_conversions;
        m_picture = &picture;
        m_changes = picture.ChangeCount();
    }
    return m_bitmap.GetSurface();
}
