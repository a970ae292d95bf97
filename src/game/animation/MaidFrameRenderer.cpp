/*
 * Composes a maid's frame from her layer sheets and shares it through the frame cache. getFrame
 * builds a key from the prefix, the maid and the frame, with a different prefix in playtime, and
 * returns the cached picture if there is one. Otherwise renderFrame copies each layer's cell, in
 * the renderer's layer order, onto a transparent bitmap, and the result is cached. cellOf maps a
 * frame number to its cell in the grid; bad numbers, or sheets too small for the cell, throw.
 */
#include "game/animation/MaidFrameRenderer.h"

#include "game/animation/AnimationFrameCache.h"
#include "game/controller/PlayTimeController.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"

#include <stdexcept>

namespace maid {

using pf::display::BitmapData;
using pf::display::Rectangle;
using pf::rt::formatFloat;
using pf::rt::formatInt;

namespace {

// Alpha 0: the frame starts fully transparent.
constexpr uint32_t CLEAR = 0x000000FF;

void requireFrameNumber(int32_t frame)
{
    if (frame < 0)
        throw std::runtime_error("Frame out of expected bounds, frame " + formatInt(frame) + " is negative.");
}

} // namespace

MaidFrameRenderer::MaidFrameRenderer(
    FrameGrid grid, std::array<MaidLayer, 5> layerOrder, std::string keyPrefix, std::string playTimeKeyPrefix)
    : m_grid(grid)
    , m_layerOrder(layerOrder)
    , m_keyPrefix(std::move(keyPrefix))
    , m_playTimeKeyPrefix(std::move(playTimeKeyPrefix))
{
}

std::shared_ptr<BitmapData> MaidFrameRenderer::getFrame(const Maid& maid, int32_t frame)
{
    bool playtime = PlayTimeController::playtime;
    // Playtime changes both the prefix and the key, so its frames never mix with the others in the
    // cache.
    auto key = MaidLayers::cacheKey(playtime ? m_playTimeKeyPrefix : m_keyPrefix, maid, playtime, frame);
    auto& cache = AnimationFrameCache::get_singleton();
    if (auto cached = cache.getFrame(key))
        return cached;
    auto composed = renderFrame(maid, frame);
    cache.setFrame(key, composed);
    return composed;
}

std::shared_ptr<BitmapData> MaidFrameRenderer::renderFrame(const Maid& maid, int32_t frame)
{
    requireFrameNumber(frame);
    auto bitmap = std::make_shared<BitmapData>(m_grid.width, m_grid.height, true, CLEAR);
    bool playtime = PlayTimeController::playtime;
    for (MaidLayer layer : m_layerOrder) {
        auto path = MaidLayers::sheetPath(layer, maid, playtime);
        // A layer with no sheet for this maid is left out.
        if (!path)
            continue;
        // Hair sheets are decoded afresh for each composition, so none of their many
        // colours and styles stays in memory.
        bool shared = layer != MaidLayer::Hair;
        renderLayer(*bitmap, pf::assets::Assets::getBitmapData(*path, shared), frame);
    }
    return bitmap;
}

void MaidFrameRenderer::renderLayer(BitmapData& target, const std::shared_ptr<BitmapData>& sheet, int32_t frame) const
{
    // A sheet that did not load leaves the layer blank.
    if (!sheet)
        return;
    Rectangle cell = cellOf(frame);
    if (cell.right() > sheet->width())
        throw std::runtime_error(
            "Frame out of pixel bounds, " + formatFloat(cell.right()) + " > " + formatInt(sheet->width()) + ".");
    if (cell.bottom() > sheet->height())
        throw std::runtime_error(
            "Frame out of pixel bounds, " + formatFloat(cell.bottom()) + " > " + formatInt(sheet->height()) + ".");
    // Copied to the bitmap's origin, blending with the layers below through the sheet's alpha.
    target.copyPixels(*sheet, cell, {}, true);
}

Rectangle MaidFrameRenderer::cellOf(int32_t frame) const
{
    requireFrameNumber(frame);
    // For example, in the 2 by 2 pose grid, frame 3 is row 1, column 1, at x 256+127 = 383, y 192;
    // frame 4 is row 2 and throws.
    int32_t row = frame / m_grid.cols;
    int32_t column = frame % m_grid.cols;
    if (row >= m_grid.rows)
        throw std::runtime_error("Frame out of expected bounds, " + formatInt(m_grid.cols) + " columns, "
            + formatInt(m_grid.rows) + " rows.");
    return { double(m_grid.left + column * m_grid.width), double(m_grid.top + row * m_grid.height),
        double(m_grid.width), double(m_grid.height) };
}

} // namespace maid
