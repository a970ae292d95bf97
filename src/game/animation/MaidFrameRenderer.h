#pragma once

#include "game/animation/MaidLayers.h"
#include "platform/display/BitmapData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace maid {

class Maid;

// One grid of frames on the layer sheets: the cell size, the columns and rows, counted row by
// row from the top left, and where the grid's top left corner lies on the sheet.
struct FrameGrid {
    int32_t width;
    int32_t height;
    int32_t cols;
    int32_t rows;
    int32_t left;
    int32_t top;
};

// Composes a maid's frames of one grid from her layer sheets, in the renderer's layer order
// (a later layer covers an earlier one), and hands them out through the frame cache.
class MaidFrameRenderer {
public:
    virtual ~MaidFrameRenderer() = default;
    MaidFrameRenderer(const MaidFrameRenderer&) = delete;
    MaidFrameRenderer& operator=(const MaidFrameRenderer&) = delete;

    // The picture of her frame, shared with every figure of the same look: from the frame cache,
    // or composed and stored there. The play-time switch is read afresh on every call.
    std::shared_ptr<pf::display::BitmapData> getFrame(const Maid& maid, int32_t frame);
    // A new picture of her frame, without consulting or filling the cache. A layer whose sheet
    // does not exist is left out. Throws for a negative frame number.
    std::shared_ptr<pf::display::BitmapData> renderFrame(const Maid& maid, int32_t frame);
    // Lays the frame's cell of the sheet over the target's top left corner; a null sheet draws
    // nothing. Throws for a frame outside the grid and for a sheet too small for the cell.
    void renderLayer(
        pf::display::BitmapData& target, const std::shared_ptr<pf::display::BitmapData>& sheet, int32_t frame) const;

    const FrameGrid& grid() const { return m_grid; }

protected:
    MaidFrameRenderer(
        FrameGrid grid, std::array<MaidLayer, 5> layerOrder, std::string keyPrefix, std::string playTimeKeyPrefix);

private:
    pf::display::Rectangle cellOf(int32_t frame) const;

    const FrameGrid m_grid;
    const std::array<MaidLayer, 5> m_layerOrder;
    const std::string m_keyPrefix;
    const std::string m_playTimeKeyPrefix;
};

} // namespace maid
