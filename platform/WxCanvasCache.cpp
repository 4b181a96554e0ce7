/*
 * Stores text extents and rendered text pictures under one shared limit: an insert of either kind
 * may empty both maps first, and the new entry then goes in.
 */
#include "platform/WxCanvasCache.h"

#include <utility>

namespace vtr {

void WxCanvasCache::ClearTexts()
{
    m_extents.clear();
    m_pictures.clear();
    m_pictureBytes = 0;
}

void WxCanvasCache::KeepExtent(ExtentKey key, Extent extent)
{
    if (m_extents.size() + m_pictures.size() >= kMaxTexts)
        ClearTexts();
    m_extents.emplace(std::move(key), extent);
}

void WxCanvasCache::KeepPicture(PictureKey key, const wxBitmap& picture)
{
    const std::size_t bytes = static_cast<std::size_t>(picture.GetWidth()) *
                              static_cast<std::size_t>(picture.GetHeight()) * 4;
    if (m_extents.size() + m_pictures.size() >= kMaxTexts || m_pictureBytes + bytes > kMaxPictureBytes)
        ClearTexts();
    // A key already present keeps its old picture, so its bytes must not be counted twice.
    if (m_pictures.emplace(std::move(key), picture).second)
        m_pictureBytes += bytes;
}

}  // namespace vtr
