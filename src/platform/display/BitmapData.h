#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <cstdint>
#include <vector>

namespace pf::display {

// A picture of 32-bit ARGB pixels. Pixels are kept with premultiplied alpha, the layout
// cairo draws from directly; getPixel32 and setPixel32 speak plain (unmultiplied) ARGB.
// An opaque picture (`transparent` false) keeps every alpha at 255.
class BitmapData : public rt::Object {
public:
    static constexpr int MAX_SIDE = 8192;

    // Throws for a side below 1 or above MAX_SIDE.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool transparent() const { return m_transparent; }
    Rectangle rect() const { return { 0, 0, double(m_width), double(m_height) }; }

    // Outside the picture: 0 for reads, nothing for writes.
    uint32_t getPixel(int x, int y) const; // 0xRRGGBB
    uint32_t getPixel32(int x, int y) const; // 0xAARRGGBB
    void setPixel(int x, int y, uint32_t rgb); // keeps the pixel's alpha
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& area, uint32_t argb);

    // Copies `sourceRect` of `source` to `destination`, clipped to both pictures. With
    // `mergeAlpha` the source is laid over what is here; without, it replaces it, alpha included.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination, bool mergeAlpha = false);

    // Raw premultiplied pixels, row after row, for the renderer and the picture decoder.
    const uint32_t* pixels() const { return m_pixels.data(); }
    uint32_t* mutablePixels();
    int stride() const { return m_width * 4; }
    // Goes up with every change of the pixels, for picture caches.
    uint64_t revision() const { return m_revision; }

private:
    uint32_t premultiplied(uint32_t argb) const;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    void touch();

    int m_width = 0;
    int m_height = 0;
    bool m_transparent = true;
    std::vector<uint32_t> m_pixels;
    uint64_t m_revision = 0;
};

} // namespace pf::display
